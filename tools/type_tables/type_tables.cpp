#include "tools/type_tables/type_tables.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

#include "data/flange_type_columns.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "tools/flange_weights/flange_mass.h"
#include "tools/flange_weights/table_weights.h"

namespace types {

namespace {

// Where a column of a type table takes its value from.
enum class From {
    WeldNeck,             // the weld-neck table's column `source`, of the same class and size
    Reference,            // the type's reference column `source`
    ReferenceOrWeldNeck,  // the reference column `source`; where it is empty, the weld-neck's column `fallback`
    PipeSizedBore,        // the reference column `source`, unknown where HG20615's pipe differs from B16.5's
    Nothing,              // always empty
    Weight,               // the flange's weight, computed from the row's dimensions
};

struct ColumnRule {
    std::string_view column;
    From from;
    std::string_view source = {};
    std::string_view fallback = {};
};

// The shape whose steel the weight counts: a drilled ring with its raised face and a cylindrical hub, less its
// bore (the hub's slight taper, the lap-joint corner radius and the threaded flange's counterbore left out).
enum class Body {
    SlipOn,      // bored through at `Bore`
    SocketWeld,  // the socket `Bore` over `SocketDepth`, then the standard-weight pipe's inside diameter
    Threaded,    // bored at HG20615's pipe outside diameter, which the thread is cut to
    LapJoint,    // bored through at `Bore`, no raised face
};

struct TypeRule {
    std::string_view table;
    std::string_view exists;  // the reference column holding "y" where the type exists
    Body body;
    std::vector<ColumnRule> ownColumns;
};

constexpr std::string_view kKeyColumns[] = {db::hg20615::kFLPN, db::hg20615::kFLClass, db::hg20615::kFLDN,
                                            db::hg20615::kFLNPS, db::hg20615::kFLFACING};
constexpr std::string_view kSharedColumns[] = {db::hg20615::kFLD,   db::hg20615::kFLK,  db::hg20615::kFLn,
                                               db::hg20615::kFLL,   db::hg20615::kFLC,  db::hg20615::kFLfd,
                                               db::hg20615::kFLf1,  db::hg20615::kFLth, db::hg20615::kLZR,
                                               db::hg20615::kLZRWT, db::hg20615::kNUTWT};

const std::vector<TypeRule>& TypeRules() {
    static const std::vector<TypeRule> rules = {
        {"HG20615SO",
         "SO",
         Body::SlipOn,
         {{db::flange_types::kHubN, From::WeldNeck, db::hg20615::kFLWNN},
          {db::flange_types::kHubH, From::Reference, "Y_SO_SW_Th_mm"},
          {db::flange_types::kBore, From::PipeSizedBore, "B_SO_SW_mm"},
          {db::flange_types::kFlangeWT, From::Weight}}},
        {"HG20615SW",
         "SW",
         Body::SocketWeld,
         {{db::flange_types::kHubN, From::WeldNeck, db::hg20615::kFLWNN},
          {db::flange_types::kHubH, From::Reference, "Y_SO_SW_Th_mm"},
          {db::flange_types::kBore, From::PipeSizedBore, "B_SO_SW_mm"},
          {db::flange_types::kSocketDepth, From::Reference, "D_SW_mm"},
          {db::flange_types::kFlangeWT, From::Weight}}},
        {"HG20615TH",
         "Th",
         Body::Threaded,
         {{db::flange_types::kHubN, From::WeldNeck, db::hg20615::kFLWNN},
          {db::flange_types::kHubH, From::Reference, "Y_SO_SW_Th_mm"},
          {db::flange_types::kThreadLength, From::Reference, "T_Th_mm"},
          {db::flange_types::kCounterbore, From::Reference, "Q_Th_mm"},
          {db::flange_types::kFlangeWT, From::Weight}}},
        {"HG20615LJ",
         "LJ",
         Body::LapJoint,
         {{db::flange_types::kHubN, From::WeldNeck, db::hg20615::kFLWNN},
          {db::flange_types::kHubH, From::Reference, "Y_LJ_mm"},
          {db::flange_types::kBore, From::PipeSizedBore, "B_LJ_mm"},
          {db::flange_types::kCornerRadius, From::Reference, "r_LJ_mm"},
          {db::flange_types::kFlangeWT, From::Weight}}},
    };
    return rules;
}

// The shared columns of a type: the weld-neck's, but the lap-joint flange's own thickness where the reference
// gives one, and no raised face on the lap-joint flange (its stub end carries the face).
ColumnRule SharedColumnRule(const TypeRule& type, std::string_view column) {
    if (type.body == Body::LapJoint && column == db::hg20615::kFLC) {
        return {column, From::ReferenceOrWeldNeck, "tf_LJ_mm", db::hg20615::kFLC};
    }
    if (type.body == Body::LapJoint && (column == db::hg20615::kFLfd || column == db::hg20615::kFLf1)) {
        return {column, From::Nothing};
    }
    return {column, From::WeldNeck, column};
}

std::vector<ColumnRule> ColumnRules(const TypeRule& type) {
    std::vector<ColumnRule> rules;
    for (const auto column : kKeyColumns) {
        rules.push_back({column, From::WeldNeck, column});
    }
    for (const auto column : kSharedColumns) {
        rules.push_back(SharedColumnRule(type, column));
    }
    rules.insert(rules.end(), type.ownColumns.begin(), type.ownColumns.end());
    return rules;
}

db::TableText ReadCsv(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    try {
        return db::ReadTableCsv(in);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.string() + ", " + error.what());
    }
}

std::size_t ColumnOf(const db::TableText& table, std::string_view column, std::string_view tableName) {
    const std::size_t index = table.columnIndex(std::string(column));
    if (index == table.columns.size()) {
        throw std::runtime_error(std::string(tableName) + " has no column " + std::string(column));
    }
    return index;
}

const std::string& CellOf(const db::TableText& table, const std::vector<std::string>& row, std::string_view column,
                          std::string_view tableName) {
    return row[ColumnOf(table, column, tableName)];
}

// A source row by its key cell (the DN, or a whole key), or nullptr when there is none.
const std::vector<std::string>* FindRow(const db::TableText& table, std::string_view column, std::string_view key,
                                        std::string_view tableName) {
    const std::size_t index = ColumnOf(table, column, tableName);
    for (const auto& row : table.rows) {
        if (row[index] == key) {
            return &row;
        }
    }
    return nullptr;
}

// A number of a source, written plainly; the empty text for an empty cell.
std::string PlainNumber(const std::string& cell, std::string_view where) {
    if (cell.empty()) {
        return cell;
    }
    const auto number = db::ParseNumber(cell);
    if (!number) {
        throw std::runtime_error(std::string(where) + ": \"" + cell + "\" is not a number");
    }
    return db::ShortestNumberText(*number);
}

struct Mark {
    std::string column;
    std::string kind;
    std::string reason;
};

// One class and size of one type being filled: its sources, the cells made so far and their marks.
class RowBuilder {
public:
    RowBuilder(const TypeSources& sources, const TypeRule& type, const std::vector<std::string>& weldNeckRow,
               const db::TableText& reference, const std::vector<std::string>& referenceRow)
        : sources_(sources),
          type_(type),
          weldNeck_(weldNeckRow),
          reference_(reference),
          referenceRow_(referenceRow),
          where_(std::string(type.table) + " Class " + weldNeck(db::hg20615::kFLClass) + " DN " +
                 weldNeck(db::hg20615::kFLDN)) {}

    void add(const ColumnRule& rule) {
        columns_.push_back(std::string(rule.column));
        cells_.push_back(valueOf(rule));
        if (!cells_.back().empty()) {
            markDoubts(rule);
        }
    }

    const std::vector<std::string>& cells() const { return cells_; }
    const std::vector<Mark>& marks() const { return marks_; }

private:
    const std::string& weldNeck(std::string_view column) const {
        return CellOf(sources_.hg20615, weldNeck_, column, "HG20615.csv");
    }

    const std::string& referenceCell(std::string_view column) const {
        return CellOf(reference_, referenceRow_, column, "the reference of Class " + weldNeck(db::hg20615::kFLClass));
    }

    std::string valueOf(const ColumnRule& rule) {
        const std::string where = where_ + ", " + std::string(rule.column);
        switch (rule.from) {
            case From::WeldNeck:
                return weldNeck(rule.source);
            case From::Reference:
                return PlainNumber(referenceCell(rule.source), where);
            case From::ReferenceOrWeldNeck: {
                const std::string& own = referenceCell(rule.source);
                return own.empty() ? weldNeck(rule.fallback) : PlainNumber(own, where);
            }
            case From::PipeSizedBore:
                return pipeSizedBore(rule, where);
            case From::Nothing:
                return {};
            case From::Weight:
                return weight(rule, where);
        }
        return {};
    }

    std::string pipeSizedBore(const ColumnRule& rule, const std::string& where) {
        const std::string& dn = weldNeck(db::hg20615::kFLDN);
        const auto* pipe = FindRow(sources_.pipeDiameters, "DN", dn, "hg20615_dn_nps_od.csv");
        if (pipe == nullptr) {
            throw std::runtime_error("hg20615_dn_nps_od.csv has no DN " + dn);
        }
        const std::string& ours = CellOf(sources_.pipeDiameters, *pipe, "A_HG20615", "hg20615_dn_nps_od.csv");
        const std::string& theirs = CellOf(sources_.pipeDiameters, *pipe, "A_B16.5", "hg20615_dn_nps_od.csv");
        if (db::ParseNumber(ours) == db::ParseNumber(theirs)) {
            return PlainNumber(referenceCell(rule.source), where);
        }
        marks_.push_back({std::string(rule.column), "unknown",
                          "HG20615's pipe at DN " + dn + " is " + PlainNumber(ours, where) + " mm against B16.5's " +
                              PlainNumber(theirs, where) + " mm; the bore for HG20615's pipe is not published"});
        return {};
    }

    double number(std::string_view column, const std::string& where) const {
        const auto value = db::ParseNumber(cells_[columnIndex(column, where)]);
        if (!value) {
            throw std::runtime_error(where + ": no number in " + std::string(column));
        }
        return *value;
    }

    double numberOrZero(std::string_view column, const std::string& where) const {
        return type_.body == Body::LapJoint ? 0.0 : number(column, where);
    }

    std::string weight(const ColumnRule& rule, const std::string& where) {
        const bool bored = type_.body != Body::Threaded;
        if (bored && cells_[columnIndex(db::flange_types::kBore, where)].empty()) {
            marks_.push_back({std::string(rule.column), "unknown",
                              "the weight needs the bore (not known for HG20615's pipe at this size)"});
            return {};
        }
        const double hub = number(db::flange_types::kHubN, where);
        const weights::FlangeDimensions body{
            number(db::hg20615::kFLD, where),
            number(db::hg20615::kFLC, where),
            numberOrZero(db::hg20615::kFLfd, where),
            numberOrZero(db::hg20615::kFLf1, where),
            static_cast<int>(number(db::hg20615::kFLn, where)),
            number(db::hg20615::kFLL, where),
            hub,
            hub,
            number(db::flange_types::kHubH, where),
        };
        switch (type_.body) {
            case Body::SlipOn:
            case Body::LapJoint:
                return weights::WeightText(weights::WeldNeckWeightKg(body, number(db::flange_types::kBore, where)));
            case Body::Threaded: {
                const auto pipe = db::ParseNumber(weldNeck(db::hg20615::kPipedo));
                if (!pipe) {
                    throw std::runtime_error(where + ": no pipe diameter");
                }
                return weights::WeightText(weights::WeldNeckWeightKg(body, *pipe));
            }
            case Body::SocketWeld: {
                const auto pipe = db::ParseNumber(weldNeck(db::hg20615::kPipedo));
                const auto wall = weights::StandardWallMm(weldNeck(db::hg20615::kFLNPS));
                if (!pipe || !wall) {
                    throw std::runtime_error(where + ": no pipe diameter or standard wall");
                }
                return weights::WeightText(weights::SocketWeldWeightKg(body, *pipe - 2 * *wall,
                                                                       number(db::flange_types::kBore, where),
                                                                       number(db::flange_types::kSocketDepth, where)));
            }
        }
        return {};
    }

    std::size_t columnIndex(std::string_view column, const std::string& where) const {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (columns_[i] == column) {
                return i;
            }
        }
        throw std::runtime_error(where + ": no column " + std::string(column) + " before it");
    }

    // The source column a cell's value was taken from; empty for a computed or empty cell.
    std::string_view sourceOf(const ColumnRule& rule) const {
        if (rule.from == From::ReferenceOrWeldNeck && referenceCell(rule.source).empty()) {
            return rule.fallback;
        }
        return rule.source;
    }

    // Marks a cell whose source is one that the doubts name for this class and size.
    void markDoubts(const ColumnRule& rule) {
        const std::string_view source = sourceOf(rule);
        if (source.empty()) {
            return;
        }
        const db::TableText& doubts = sources_.doubts;
        for (const auto& doubt : doubts.rows) {
            if (CellOf(doubts, doubt, db::hg20615::kFLClass, "doubts.csv") == weldNeck(db::hg20615::kFLClass) &&
                CellOf(doubts, doubt, "DN", "doubts.csv") == weldNeck(db::hg20615::kFLDN) &&
                CellOf(doubts, doubt, "column", "doubts.csv") == source) {
                marks_.push_back({std::string(rule.column), CellOf(doubts, doubt, "kind", "doubts.csv"),
                                  CellOf(doubts, doubt, "reason", "doubts.csv")});
            }
        }
    }

    const TypeSources& sources_;
    const TypeRule& type_;
    const std::vector<std::string>& weldNeck_;
    const db::TableText& reference_;
    const std::vector<std::string>& referenceRow_;
    std::string where_;
    std::vector<std::string> columns_;
    std::vector<std::string> cells_;
    std::vector<Mark> marks_;
};

db::TableText MarksHeader() {
    return {{"MarkTable", std::string(db::hg20615::kFLClass), std::string(db::hg20615::kFLDN), "MarkColumn", "MarkKind",
             "MarkReason"},
            {}};
}

// Every doubt must reach a cell: one that reaches none names a class, size or column the tables do not have.
void CheckEveryDoubtIsUsed(const TypeSources& sources, const db::TableText& marks) {
    const db::TableText& doubts = sources.doubts;
    for (const auto& doubt : doubts.rows) {
        const std::string& rating = CellOf(doubts, doubt, db::hg20615::kFLClass, "doubts.csv");
        const std::string& dn = CellOf(doubts, doubt, "DN", "doubts.csv");
        const std::string& reason = CellOf(doubts, doubt, "reason", "doubts.csv");
        bool used = false;
        for (const auto& mark : marks.rows) {
            used = used || (mark[1] == rating && mark[2] == dn && mark[5] == reason);
        }
        if (!used) {
            throw std::runtime_error("doubts.csv: Class " + rating + " DN " + dn + " " +
                                     CellOf(doubts, doubt, "column", "doubts.csv") + " marks no cell");
        }
    }
}

}  // namespace

TypeSources ReadTypeSources(const std::filesystem::path& hg20615Csv, const std::filesystem::path& referenceFolder) {
    TypeSources sources;
    sources.hg20615 = ReadCsv(hg20615Csv);
    const std::size_t rating = ColumnOf(sources.hg20615, db::hg20615::kFLClass, "HG20615.csv");
    for (const auto& row : sources.hg20615.rows) {
        if (!sources.otherTypesByClass.contains(row[rating])) {
            sources.otherTypesByClass[row[rating]] =
                ReadCsv(referenceFolder / ("other_types_class" + row[rating] + ".csv"));
        }
    }
    sources.pipeDiameters = ReadCsv(referenceFolder / "hg20615_dn_nps_od.csv");
    sources.doubts = ReadCsv(referenceFolder / "doubts.csv");
    return sources;
}

std::vector<NamedTable> BuildTypeTables(const TypeSources& sources) {
    std::vector<NamedTable> tables;
    db::TableText marks = MarksHeader();
    for (const TypeRule& type : TypeRules()) {
        const std::vector<ColumnRule> rules = ColumnRules(type);
        db::TableText table;
        for (const auto& rule : rules) {
            table.columns.push_back(std::string(rule.column));
        }
        for (const auto& weldNeck : sources.hg20615.rows) {
            const std::string& rating = CellOf(sources.hg20615, weldNeck, db::hg20615::kFLClass, "HG20615.csv");
            const std::string& dn = CellOf(sources.hg20615, weldNeck, db::hg20615::kFLDN, "HG20615.csv");
            const db::TableText& reference = sources.otherTypesByClass.at(rating);
            const auto* referenceRow = FindRow(reference, "DN", dn, "other_types_class" + rating + ".csv");
            if (referenceRow == nullptr ||
                CellOf(reference, *referenceRow, type.exists, "other_types_class" + rating + ".csv") != "y") {
                continue;
            }
            RowBuilder row(sources, type, weldNeck, reference, *referenceRow);
            for (const auto& rule : rules) {
                row.add(rule);
            }
            table.rows.push_back(row.cells());
            for (const auto& mark : row.marks()) {
                marks.rows.push_back({std::string(type.table), rating, dn, mark.column, mark.kind, mark.reason});
            }
        }
        tables.push_back({std::string(type.table), std::move(table)});
    }
    CheckEveryDoubtIsUsed(sources, marks);
    tables.push_back({"HG20615Marks", std::move(marks)});
    return tables;
}

}  // namespace types
