#include "tests/access/jet4_writer.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace testing_support::jet4 {

namespace {

constexpr std::size_t kPageSize = 4096;
constexpr std::uint32_t kStructureTag = 1625;
constexpr std::uint8_t kDataPage = 0x01;
constexpr std::uint8_t kTableDefinitionPage = 0x02;
constexpr std::uint8_t kUserTable = 0x4E;
constexpr std::uint8_t kSystemTable = 0x53;
constexpr std::uint16_t kGeneralSortOrder = 0x0409;
constexpr std::uint8_t kFixedLength = 0x01;
constexpr std::uint8_t kUpdatable = 0x02;
constexpr std::int64_t kSystemObject = 0x80000000;
constexpr std::int64_t kTableObject = 1;
// A data page's header: type, a constant 1, free space, owning table, write stamp, row count.
constexpr std::size_t kDataPageHeader = 14;
// A type 0 usage map: its type, the first page it covers, then a bit a page.
constexpr std::size_t kUsageMapBytes = 64;

// The page that holds every usage map, and the catalog's definition, where readers look for it.
constexpr std::uint32_t kMapPage = 1;
constexpr std::uint32_t kCatalogPage = 2;

using Bytes = std::string;

void Put(Bytes& bytes, std::size_t at, std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void Append(Bytes& bytes, std::uint64_t value, std::size_t size) {
    bytes.resize(bytes.size() + size);
    Put(bytes, bytes.size() - size, value, size);
}

// UTF-8 to UCS-2, little-endian: the form of Jet 4 text.
Bytes Ucs2(const std::string& utf8) {
    Bytes out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 4 || i + length > utf8.size()) {
            throw std::invalid_argument("only text of the basic multilingual plane is written");
        }
        std::uint32_t code = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        Append(out, code, 2);
        i += length;
    }
    return out;
}

std::size_t FixedSize(Type type) {
    switch (type) {
        case Type::Byte:
            return 1;
        case Type::Integer:
            return 2;
        case Type::Long:
        case Type::Single:
            return 4;
        case Type::Currency:
        case Type::Double:
        case Type::DateTime:
            return 8;
        case Type::Text:
        case Type::Ole:
        case Type::Memo:
            break;
    }
    return 0;
}

// Where a column's values stand in a row.
struct Placed {
    Column column;
    std::uint16_t number;
    bool fixed;
    std::uint16_t fixedOffset;
    std::uint16_t varIndex;
};

std::vector<Placed> Place(const std::vector<Column>& columns) {
    std::vector<Placed> placed;
    std::uint16_t fixedOffset = 0;
    std::uint16_t varIndex = 0;
    for (const auto& column : columns) {
        const auto size = static_cast<std::uint16_t>(FixedSize(column.type));
        Placed p{column, static_cast<std::uint16_t>(placed.size()), size != 0, 0, 0};
        if (p.fixed) {
            p.fixedOffset = fixedOffset;
            fixedOffset = static_cast<std::uint16_t>(fixedOffset + size);
        } else {
            p.varIndex = varIndex++;
        }
        placed.push_back(p);
    }
    return placed;
}

std::uint64_t FixedValue(Type type, const Cell& cell) {
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
        if (type == Type::Byte || type == Type::Integer || type == Type::Long) {
            return static_cast<std::uint64_t>(*integer);
        }
    }
    const auto* number = std::get_if<double>(&cell);
    if (!number) {
        throw std::invalid_argument("a cell that does not suit its column");
    }
    std::uint64_t bits = 0;
    if (type == Type::Single) {
        const float single = static_cast<float>(*number);
        std::uint32_t raw = 0;
        std::memcpy(&raw, &single, sizeof raw);
        bits = raw;
    } else if (type == Type::Double || type == Type::DateTime) {
        std::memcpy(&bits, number, sizeof bits);
    } else if (type == Type::Currency) {
        bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(*number * 10000 + (*number < 0 ? -0.5 : 0.5)));
    } else {
        throw std::invalid_argument("a number in a column of whole numbers");
    }
    return bits;
}

Bytes VariableValue(Type type, const Cell& cell) {
    const auto* text = std::get_if<std::string>(&cell);
    if (!text) {
        throw std::invalid_argument("a cell that does not suit its column");
    }
    Bytes value = type == Type::Ole ? *text : Ucs2(*text);
    if (type == Type::Memo || type == Type::Ole) {
        // An inline long value: its length flagged 0x80000000, then two words that point nowhere.
        Bytes memo;
        Append(memo, 0x80000000u | value.size(), 4);
        Append(memo, 0, 8);
        value = memo + value;
    }
    return value;
}

// A row: column count, fixed values, variable values, their end, their offsets last to first, their count,
// and the mask of columns that are not null.
Bytes Row(const std::vector<Placed>& placed, const std::vector<Cell>& cells) {
    if (cells.size() != placed.size()) {
        throw std::invalid_argument("a row of the wrong width");
    }
    Bytes row;
    Append(row, placed.size(), 2);
    std::size_t fixedBytes = 0;
    std::vector<std::uint16_t> varStarts;
    for (const auto& p : placed) {
        fixedBytes += FixedSize(p.column.type);
    }
    row.resize(2 + fixedBytes);
    Bytes nullMask((placed.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const bool present = !std::holds_alternative<std::monostate>(cells[i]);
        if (present) {
            nullMask[i / 8] = static_cast<char>(nullMask[i / 8] | (1 << (i % 8)));
        }
        if (placed[i].fixed) {
            if (present) {
                Put(row, 2 + placed[i].fixedOffset, FixedValue(placed[i].column.type, cells[i]),
                    FixedSize(placed[i].column.type));
            }
            continue;
        }
        varStarts.push_back(static_cast<std::uint16_t>(row.size()));
        if (present) {
            row += VariableValue(placed[i].column.type, cells[i]);
        }
    }
    if (!varStarts.empty()) {
        Append(row, row.size(), 2);
        for (auto start = varStarts.rbegin(); start != varStarts.rend(); ++start) {
            Append(row, *start, 2);
        }
        Append(row, varStarts.size(), 2);
    }
    return row + nullMask;
}

Bytes DataPage(std::uint32_t owner, const std::vector<Bytes>& rows) {
    Bytes page(kPageSize, '\0');
    page[0] = static_cast<char>(kDataPage);
    page[1] = 1;
    Put(page, 4, owner, 4);
    Put(page, 12, rows.size(), 2);
    std::size_t start = kPageSize;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        start -= rows[i].size();
        page.replace(start, rows[i].size(), rows[i]);
        Put(page, kDataPageHeader + 2 * i, start, 2);
    }
    Put(page, 2, start - (kDataPageHeader + 2 * rows.size()), 2);
    return page;
}

// Rows spread over as few data pages as hold them.
std::vector<std::vector<Bytes>> Paginate(const std::vector<Bytes>& rows) {
    std::vector<std::vector<Bytes>> pages;
    std::size_t free = 0;
    for (const auto& row : rows) {
        if (row.size() + 2 > kPageSize - kDataPageHeader) {
            throw std::invalid_argument("a row larger than a page");
        }
        if (pages.empty() || row.size() + 2 > free) {
            pages.emplace_back();
            free = kPageSize - kDataPageHeader;
        }
        pages.back().push_back(row);
        free -= row.size() + 2;
    }
    return pages;
}

Bytes UsageMap(std::uint32_t firstPage, std::size_t pageCount) {
    Bytes map(5 + kUsageMapBytes, '\0');
    for (std::size_t page = firstPage; page < firstPage + pageCount; ++page) {
        if (page >= kUsageMapBytes * 8) {
            throw std::invalid_argument("more pages than one usage map covers");
        }
        map[5 + page / 8] = static_cast<char>(map[5 + page / 8] | (1 << (page % 8)));
    }
    return map;
}

// A table's definition page: its header, a block for each column, then the columns' names.
Bytes Definition(const std::vector<Placed>& placed, std::size_t rowCount, bool system, std::uint32_t usedMap,
                 std::uint32_t freeMap) {
    Bytes page(63, '\0');
    page[0] = static_cast<char>(kTableDefinitionPage);
    page[1] = 1;
    Put(page, 12, kStructureTag, 4);
    Put(page, 16, rowCount, 4);
    page[40] = static_cast<char>(system ? kSystemTable : kUserTable);
    std::size_t varCount = 0;
    for (const auto& p : placed) {
        varCount += p.fixed ? 0 : 1;
    }
    Put(page, 41, placed.size(), 2);
    Put(page, 43, varCount, 2);
    Put(page, 45, placed.size(), 2);
    Put(page, 55, usedMap, 4);
    Put(page, 59, freeMap, 4);
    for (const auto& p : placed) {
        const bool text = p.column.type == Type::Text || p.column.type == Type::Memo;
        Append(page, static_cast<std::uint8_t>(p.column.type), 1);
        Append(page, kStructureTag, 4);
        Append(page, p.number, 2);
        Append(page, p.varIndex, 2);
        Append(page, p.number, 2);
        Append(page, text ? kGeneralSortOrder : 0, 2);
        Append(page, 0, 2);
        Append(page, p.fixed ? kFixedLength | kUpdatable : kUpdatable, 1);
        Append(page, 0, 5);
        Append(page, p.fixedOffset, 2);
        Append(page, p.column.type == Type::Text ? 510 : FixedSize(p.column.type), 2);
    }
    for (const auto& p : placed) {
        const Bytes name = Ucs2(p.column.name);
        Append(page, name.size(), 2);
        page += name;
    }
    Append(page, 0xFFFF, 2);
    if (page.size() > kPageSize) {
        throw std::invalid_argument("a table definition larger than a page");
    }
    Put(page, 2, kPageSize - page.size(), 2);
    Put(page, 8, page.size() - 8, 4);
    page.resize(kPageSize, '\0');
    return page;
}

// RC4, with which Jet masks part of the header page under a fixed key.
void Rc4(const std::array<std::uint8_t, 4>& key, char* data, std::size_t size) {
    std::array<std::uint8_t, 256> state{};
    for (int i = 0; i < 256; ++i) {
        state[i] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % key.size()]) & 0xFF;
        std::swap(state[i], state[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < size; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        data[n] = static_cast<char>(data[n] ^ state[(state[i] + state[j]) & 0xFF]);
    }
}

Bytes HeaderPage() {
    Bytes page(kPageSize, '\0');
    Put(page, 0, 0x00000100, 4);
    page.replace(4, 16, std::string("Standard Jet DB\0", 16));
    Put(page, 0x14, 1, 4);  // Jet 4
    Put(page, 0x3C, 1252, 2);
    Put(page, 0x6E, kGeneralSortOrder, 4);
    Rc4({0xC7, 0xDA, 0x39, 0x6B}, page.data() + 0x18, 128);
    return page;
}

const std::vector<Column> kCatalogColumns = {
    {"Id", Type::Long},      {"ParentId", Type::Long}, {"Name", Type::Text},
    {"Type", Type::Integer}, {"Flags", Type::Long},    {"LvProp", Type::Ole},
};

std::vector<Bytes> CatalogRows(const std::vector<Table>& tables, const std::vector<std::uint32_t>& definitionPages) {
    const auto placed = Place(kCatalogColumns);
    std::vector<Bytes> rows = {Row(placed, {std::int64_t{kCatalogPage}, std::int64_t{0}, std::string("MSysObjects"),
                                            kTableObject, kSystemObject, std::monostate{}})};
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const Cell properties = tables[t].properties.empty() ? Cell(std::monostate{}) : Cell(tables[t].properties);
        rows.push_back(Row(placed, {std::int64_t{definitionPages[t]}, std::int64_t{0}, tables[t].name, kTableObject,
                                    std::int64_t{0}, properties}));
    }
    return rows;
}

}  // namespace

std::string FileWith(const std::vector<Table>& tables) {
    std::vector<std::vector<std::vector<Bytes>>> tablePages;
    for (const auto& table : tables) {
        const auto placed = Place(table.columns);
        std::vector<Bytes> rows;
        for (const auto& cells : table.rows) {
            rows.push_back(Row(placed, cells));
        }
        tablePages.push_back(Paginate(rows));
    }
    const std::uint32_t catalogDataPage = kCatalogPage + 1;
    const std::size_t catalogPageCount =
        Paginate(CatalogRows(tables, std::vector<std::uint32_t>(tables.size()))).size();
    std::vector<std::uint32_t> definitionPages;
    std::uint32_t next = static_cast<std::uint32_t>(catalogDataPage + catalogPageCount);
    for (const auto& pages : tablePages) {
        definitionPages.push_back(next);
        next += static_cast<std::uint32_t>(1 + pages.size());
    }

    // Row 2t of the map page lists table t's pages, row 2t+1 those with free space (none); the catalog first.
    std::vector<Bytes> maps = {UsageMap(catalogDataPage, catalogPageCount), UsageMap(0, 0)};
    for (std::size_t t = 0; t < tables.size(); ++t) {
        maps.push_back(UsageMap(definitionPages[t] + 1, tablePages[t].size()));
        maps.push_back(UsageMap(0, 0));
    }
    const auto mapRow = [](std::size_t row) { return static_cast<std::uint32_t>(kMapPage << 8 | row); };

    std::string file = HeaderPage() + DataPage(0, maps);
    file += Definition(Place(kCatalogColumns), 1 + tables.size(), true, mapRow(0), mapRow(1));
    for (const auto& rows : Paginate(CatalogRows(tables, definitionPages))) {
        file += DataPage(kCatalogPage, rows);
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
        std::size_t rowCount = 0;
        for (const auto& rows : tablePages[t]) {
            rowCount += rows.size();
        }
        file += Definition(Place(tables[t].columns), rowCount, false, mapRow(2 + 2 * t), mapRow(3 + 2 * t));
        for (const auto& rows : tablePages[t]) {
            file += DataPage(definitionPages[t], rows);
        }
    }
    return file;
}

}  // namespace testing_support::jet4
