// The other flange types' tables of the shipped database, read through the data layer as the program reads
// them, against the reference data they come from: every cell, the sizes each type exists in, the bores that
// HG20615's own pipe leaves unknown, and the marks.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/connection.h"
#include "data/number_text.h"
#include "data/recordset.h"
#include "data/shipped_tables.h"
#include "tests/support/fixture_database.h"
#include "tools/table_check/table_text.h"

namespace {

db::TableText Csv(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return db::ReadTableCsv(in);
}

const std::string kReference = std::string(ASSETS_FOLDER) + "/reference/";

// Every table of the shipped database, as the tools read them.
db::DatabaseDescription ShippedTables() { return {{db::ShippedTables().begin(), db::ShippedTables().end()}, {}}; }

// A source row's cells by column name.
using SourceRow = std::map<std::string, std::string>;

// The rows of a CSV by Class and DN. The weld-neck table names them FLClass and FLDN; a reference file holds
// one class, the one its name gives, and names its sizes DN.
std::map<std::pair<std::string, std::string>, SourceRow> RowsByClassAndDn(const db::TableText& table,
                                                                          const std::string& rating = {}) {
    std::map<std::pair<std::string, std::string>, SourceRow> rows;
    for (const auto& cells : table.rows) {
        SourceRow row;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            row[table.columns[c]] = cells[c];
        }
        const std::pair<std::string, std::string> key =
            rating.empty() ? std::pair(row.at("FLClass"), row.at("FLDN")) : std::pair(rating, row.at("DN"));
        rows[key] = row;
    }
    return rows;
}

// Where a column of a type table comes from: the weld-neck table's column of that name, or the reference's.
struct ColumnSource {
    const char* column;
    const char* weldNeck;   // nullptr: not from the weld-neck table
    const char* reference;  // nullptr: not from the reference
};

struct TypeCase {
    const char* table;
    const char* exists;  // the reference column saying "y" where the type exists
    std::vector<ColumnSource> own;
    bool boreSizedToThePipe;
    friend std::ostream& operator<<(std::ostream& out, const TypeCase& c) { return out << c.table; }
};

const char* const kShared[] = {"FLPN", "FLClass", "FLDN", "FLNPS", "FLFACING", "FLD", "FLK",   "FLn",
                               "FLL",  "FLC",     "FLfd", "FLf1",  "FLth",     "LZR", "LZRWT", "NUTWT"};
const std::set<std::string> kDnsWithHg20615sOwnPipe = {"20", "25", "32", "65", "125", "300"};
const char* const kClasses[] = {"150", "300", "600", "900", "1500", "2500"};

const TypeCase kTypes[] = {
    {"HG20615SO",
     "SO",
     {{"HubN", "FLWNN", nullptr}, {"HubH", nullptr, "Y_SO_SW_Th_mm"}, {"Bore", nullptr, "B_SO_SW_mm"}},
     true},
    {"HG20615SW",
     "SW",
     {{"HubN", "FLWNN", nullptr},
      {"HubH", nullptr, "Y_SO_SW_Th_mm"},
      {"Bore", nullptr, "B_SO_SW_mm"},
      {"SocketDepth", nullptr, "D_SW_mm"}},
     true},
    {"HG20615TH",
     "Th",
     {{"HubN", "FLWNN", nullptr},
      {"HubH", nullptr, "Y_SO_SW_Th_mm"},
      {"ThreadLength", nullptr, "T_Th_mm"},
      {"Counterbore", nullptr, "Q_Th_mm"}},
     false},
    // The lap-joint flange: its own thickness where the reference prints one, no raised face.
    {"HG20615LJ",
     "LJ",
     {{"FLC", "FLC", "tf_LJ_mm"},
      {"FLfd", nullptr, nullptr},
      {"FLf1", nullptr, nullptr},
      {"HubN", "FLWNN", nullptr},
      {"HubH", nullptr, "Y_LJ_mm"},
      {"Bore", nullptr, "B_LJ_mm"},
      {"CornerRadius", nullptr, "r_LJ_mm"}},
     true},
};

class ShippedTypeTable : public testing::TestWithParam<TypeCase> {
protected:
    void SetUp() override { connection.open(SHIPPED_DATABASE, ShippedTables()); }
    db::Connection connection;
};

// What a cell should read: a number compared as a number, a text as text, empty for a null.
std::string Expected(const TypeCase& type, const std::string& column, const SourceRow& weldNeck,
                     const SourceRow& reference) {
    for (const ColumnSource& source : type.own) {
        if (column != source.column) {
            continue;
        }
        if (column == "Bore" && type.boreSizedToThePipe && kDnsWithHg20615sOwnPipe.contains(weldNeck.at("FLDN"))) {
            return {};
        }
        const std::string own = source.reference ? reference.at(source.reference) : std::string();
        return own.empty() && source.weldNeck ? weldNeck.at(source.weldNeck) : own;
    }
    return weldNeck.at(column);
}

bool SameCell(const db::Value& value, const std::string& expected) {
    if (value.isNull() || expected.empty()) {
        return value.isNull() && expected.empty();
    }
    const auto number = db::ParseNumber(expected);
    if (value.kind() == db::Value::Kind::Text || !number) {
        return value.kind() == db::Value::Kind::Text && value.toText() == expected;
    }
    return value.toNumber() == *number;
}

TEST_P(ShippedTypeTable, EveryCellIsTheReferencesAndEveryRowWhereTheTypeExists) {
    const TypeCase& type = GetParam();
    const auto weldNecks = RowsByClassAndDn(Csv(ASSETS_FOLDER "/HG20615.csv"));
    std::map<std::pair<std::string, std::string>, SourceRow> references;
    for (const char* rating : kClasses) {
        references.merge(RowsByClassAndDn(Csv(kReference + "other_types_class" + rating + ".csv"), rating));
    }
    std::set<std::pair<std::string, std::string>> expectedRows;
    for (const auto& [key, reference] : references) {
        if (reference.at(type.exists) == "y") {
            expectedRows.insert(key);
        }
    }

    std::vector<std::string> columns(std::begin(kShared), std::end(kShared));
    for (const ColumnSource& source : type.own) {
        if (std::ranges::find(columns, source.column) == columns.end()) {
            columns.push_back(source.column);
        }
    }
    db::Recordset cursor;
    cursor.open("SELECT * FROM " + std::string(type.table), connection);
    std::set<std::pair<std::string, std::string>> seen;
    for (; !cursor.isEof(); cursor.moveNext()) {
        const std::pair<std::string, std::string> key{cursor.value("FLClass").toText(), cursor.value("FLDN").toText()};
        ASSERT_TRUE(expectedRows.contains(key))
            << "Class " << key.first << " DN " << key.second << " has no " << type.exists;
        EXPECT_TRUE(seen.insert(key).second) << "Class " << key.first << " DN " << key.second << " twice";
        for (const auto& column : columns) {
            const std::string expected = Expected(type, column, weldNecks.at(key), references.at(key));
            const db::Value& value = cursor.value(column);
            EXPECT_TRUE(SameCell(value, expected))
                << "Class " << key.first << " DN " << key.second << ", " << column << ": "
                << (value.isNull() ? "null" : value.toText()) << " where the reference gives '" << expected << "'";
        }
        const db::Value& weight = cursor.value("FlangeWT");
        const bool boreKnown = !(type.boreSizedToThePipe && kDnsWithHg20615sOwnPipe.contains(key.second));
        EXPECT_EQ(weight.isNull(), !boreKnown) << "Class " << key.first << " DN " << key.second;
        if (!weight.isNull()) {
            EXPECT_GT(weight.toNumber(), 0) << "Class " << key.first << " DN " << key.second;
        }
    }
    EXPECT_EQ(seen, expectedRows);
}

// The published first and last size of each type in each class, which the reference derives from its tables.
TEST_P(ShippedTypeTable, SpansThePublishedRangeOfSizes) {
    const TypeCase& type = GetParam();
    const db::TableText ranges = Csv(kReference + "b165_type_ranges.csv");
    for (const auto& range : ranges.rows) {
        if (range[ranges.columnIndex("type")] != type.exists) {
            continue;
        }
        const std::string rating = range[ranges.columnIndex("class")];
        std::vector<double> dns;
        db::Recordset cursor;
        cursor.open("SELECT FLDN FROM " + std::string(type.table) + " WHERE FLClass = ?1 ORDER BY CAST(FLDN AS REAL)",
                    connection, std::vector<std::string>{rating});
        for (; !cursor.isEof(); cursor.moveNext()) {
            dns.push_back(cursor.value("FLDN").toNumber());
        }
        EXPECT_EQ(std::to_string(dns.size()), range[ranges.columnIndex("sizes")]) << "Class " << rating;
        if (!dns.empty()) {
            EXPECT_EQ(db::ShortestNumberText(dns.front()), range[ranges.columnIndex("DN_from")]) << "Class " << rating;
            EXPECT_EQ(db::ShortestNumberText(dns.back()), range[ranges.columnIndex("DN_to")]) << "Class " << rating;
        }
    }
}

// Every empty bore, and the weight that needs it, carries a mark of kind "unknown" saying why; no filled cell
// carries one.
TEST_P(ShippedTypeTable, EveryUnknownCellIsMarkedWithItsReason) {
    const TypeCase& type = GetParam();
    std::set<std::tuple<std::string, std::string, std::string>> unknown;
    db::Recordset marks;
    marks.open("SELECT * FROM HG20615Marks WHERE MarkTable = ?1 AND MarkKind = 'unknown'", connection,
               std::vector<std::string>{type.table});
    for (; !marks.isEof(); marks.moveNext()) {
        EXPECT_NE(marks.value("MarkReason").toText(), "");
        unknown.insert(
            {marks.value("FLClass").toText(), marks.value("FLDN").toText(), marks.value("MarkColumn").toText()});
    }
    std::set<std::tuple<std::string, std::string, std::string>> empty;
    db::Recordset cursor;
    cursor.open("SELECT * FROM " + std::string(type.table), connection);
    for (; !cursor.isEof(); cursor.moveNext()) {
        for (const char* column : {"Bore", "FlangeWT"}) {
            if (type.boreSizedToThePipe || std::string(column) == "FlangeWT") {
                if (cursor.value(column).isNull()) {
                    empty.insert({cursor.value("FLClass").toText(), cursor.value("FLDN").toText(), column});
                }
            }
        }
    }
    EXPECT_EQ(unknown, empty);
    EXPECT_EQ(empty.empty(), !type.boreSizedToThePipe);
}

INSTANTIATE_TEST_SUITE_P(Types, ShippedTypeTable, testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.table); });

// The doubtful values the reference names, each marked where a type shows it.
TEST(ShippedMarks, NameTheUnresolvedValues) {
    db::Connection connection;
    connection.open(SHIPPED_DATABASE, ShippedTables());
    db::Recordset marks;
    marks.open("SELECT * FROM HG20615Marks WHERE MarkKind = 'unresolved' ORDER BY MarkTable, FLClass, FLDN",
               connection);
    std::multiset<std::string> cells;
    for (; !marks.isEof(); marks.moveNext()) {
        cells.insert(marks.value("MarkTable").toText() + " " + marks.value("FLClass").toText() + " " +
                     marks.value("FLDN").toText() + " " + marks.value("MarkColumn").toText());
    }
    const std::multiset<std::string> expected = {
        "HG20615LJ 300 600 FLC",  // 69.9 against 68.8
        "HG20615SO 900 15 LZR",   "HG20615SW 900 15 LZR",  "HG20615TH 900 15 LZR",  "HG20615LJ 900 15 LZR",
        "HG20615SO 1500 15 LZR",  "HG20615SW 1500 15 LZR", "HG20615TH 1500 15 LZR", "HG20615LJ 1500 15 LZR",
        "HG20615LJ 1500 150 LZR",  // the only type at NPS 6 and 20 in Class 1500
        "HG20615LJ 1500 500 LZR",
    };
    EXPECT_EQ(cells, expected);
}

// The digests the builder writes cover every table: a cell changed since, in any of them, is told by its table.
TEST(ShippedTypeTables, AChangedCellIsToldByItsTablesDigest) {
    // A value changed by another program, through SQLite, so that the file itself stays sound.
    const std::pair<const char*, const char*> changes[] = {
        {"HG20615SO", "Bore = Bore + 0.1"},
        {"HG20615SW", "SocketDepth = SocketDepth + 1"},
        {"HG20615TH", "ThreadLength = ThreadLength + 1"},
        {"HG20615LJ", "CornerRadius = CornerRadius + 1"},
        {"HG20615Marks", "MarkReason = MarkReason || '!'"},
    };
    for (const auto& [table, change] : changes) {
        testing_support::ScratchFolder folder;
        const auto copy = folder.path() / "wqmat.mdb";
        std::filesystem::copy_file(SHIPPED_DATABASE, copy);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
        const std::string update = std::string("UPDATE ") + table + " SET " + change + " WHERE rowid = 1";
        EXPECT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << update;
        sqlite3_close(db);

        db::Connection connection;
        connection.open(copy, ShippedTables());
        EXPECT_TRUE(connection.changedSinceBuilt()) << table;
        EXPECT_EQ(connection.changedTable(), table);
    }
}

}  // namespace
