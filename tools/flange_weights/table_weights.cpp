#include "tools/flange_weights/table_weights.h"

#include <cmath>
#include <stdexcept>

#include "data/number_text.h"
#include "tools/flange_weights/bolting.h"

namespace weights {

namespace {

std::size_t RequiredColumn(const db::TableText& table, const std::string& column) {
    const std::size_t index = table.columnIndex(column);
    if (index == table.columns.size()) {
        throw std::runtime_error("the table has no column " + column);
    }
    return index;
}

std::string& Cell(db::TableText& table, std::size_t row, const std::string& column) {
    return table.rows[row - 1][RequiredColumn(table, column)];
}

const std::string& Cell(const db::TableText& table, std::size_t row, const std::string& column) {
    return table.rows[row - 1][RequiredColumn(table, column)];
}

std::optional<double> Number(const db::TableText& table, std::size_t row, const std::string& column) {
    return db::ParseNumber(Cell(table, row, column));
}

}  // namespace

std::optional<FlangeDimensions> FlangeOfRow(const db::TableText& table, std::size_t row) {
    const auto D = Number(table, row, "FLD");
    const auto C = Number(table, row, "FLC");
    const auto fd = Number(table, row, "FLfd");
    const auto f1 = Number(table, row, "FLf1");
    const auto n = Number(table, row, "FLn");
    const auto L = Number(table, row, "FLL");
    const auto N = Number(table, row, "FLWNN");
    const auto A = Number(table, row, "Pipedo");
    const auto H = Number(table, row, "FLWNH");
    if (!D || !C || !fd || !f1 || !n || !L || !N || !A || !H) {
        return std::nullopt;
    }
    return FlangeDimensions{*D, *C, *fd, *f1, static_cast<int>(*n), *L, *N, *A, *H};
}

std::string WeightText(double kg) { return db::ShortestNumberText(std::round(kg * 1000) / 1000); }

std::vector<WeightGap> FillWeights(db::TableText& table) {
    for (const char* column : {"FLD", "FLC", "FLfd", "FLf1", "FLn", "FLL", "FLWNN", "Pipedo", "FLWNH", "FLNPS", "FLth",
                               "LZR", "LZRWT", "NUTWT", "FLWNWT", "BLWT"}) {
        RequiredColumn(table, column);
    }
    std::vector<WeightGap> gaps;
    for (std::size_t row = 1; row <= table.rows.size(); ++row) {
        auto fill = [&](const std::string& column, std::optional<double> kg, const std::string& reason) {
            Cell(table, row, column) = kg ? WeightText(*kg) : std::string();
            if (!kg) {
                gaps.push_back({row, column, reason});
            }
        };

        const std::string& thread = Cell(table, row, "FLth");
        const BoltSize* bolt = FindBoltSize(thread);
        const auto studLength = Number(table, row, "LZR");
        const std::string unknownThread = "no stud size '" + thread + "'";
        fill("LZRWT", bolt && studLength ? std::optional(StudWeightKg(*bolt, *studLength)) : std::nullopt,
             bolt ? "no stud length" : unknownThread);
        fill("NUTWT", bolt ? std::optional(NutWeightKg(*bolt)) : std::nullopt, unknownThread);

        const auto flange = FlangeOfRow(table, row);
        const std::string& nps = Cell(table, row, "FLNPS");
        const auto wall = StandardWallMm(nps);
        fill("BLWT", flange ? std::optional(BlindWeightKg(*flange)) : std::nullopt, "a dimension is missing");
        fill("FLWNWT",
             flange && wall ? std::optional(WeldNeckWeightKg(*flange, flange->pipeDiameter - 2 * *wall)) : std::nullopt,
             flange ? "no standard wall for NPS '" + nps + "'" : "a dimension is missing");
    }
    return gaps;
}

}  // namespace weights
