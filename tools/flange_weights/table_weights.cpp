#include "tools/flange_weights/table_weights.h"

#include <cmath>
#include <stdexcept>

#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "tools/flange_weights/bolting.h"

namespace weights {

namespace {

std::size_t RequiredColumn(const db::TableText& table, std::string_view column) {
    const std::size_t index = table.columnIndex(column);
    if (index == table.columns.size()) {
        throw std::runtime_error("the table has no column " + std::string(column));
    }
    return index;
}

std::string& Cell(db::TableText& table, std::size_t row, std::string_view column) {
    return table.rows[row - 1][RequiredColumn(table, column)];
}

const std::string& Cell(const db::TableText& table, std::size_t row, std::string_view column) {
    return table.rows[row - 1][RequiredColumn(table, column)];
}

std::optional<double> Number(const db::TableText& table, std::size_t row, std::string_view column) {
    return db::ParseNumber(Cell(table, row, column));
}

}  // namespace

std::optional<FlangeDimensions> FlangeOfRow(const db::TableText& table, std::size_t row) {
    const auto D = Number(table, row, db::hg20615::kFLD);
    const auto C = Number(table, row, db::hg20615::kFLC);
    const auto fd = Number(table, row, db::hg20615::kFLfd);
    const auto f1 = Number(table, row, db::hg20615::kFLf1);
    const auto n = Number(table, row, db::hg20615::kFLn);
    const auto L = Number(table, row, db::hg20615::kFLL);
    const auto N = Number(table, row, db::hg20615::kFLWNN);
    const auto A = Number(table, row, db::hg20615::kPipedo);
    const auto H = Number(table, row, db::hg20615::kFLWNH);
    if (!D || !C || !fd || !f1 || !n || !L || !N || !A || !H) {
        return std::nullopt;
    }
    return FlangeDimensions{*D, *C, *fd, *f1, static_cast<int>(*n), *L, *N, *A, *H};
}

std::string WeightText(double kg) { return db::ShortestNumberText(std::round(kg * 1000) / 1000); }

std::vector<WeightGap> FillWeights(db::TableText& table) {
    for (const std::string_view column :
         {db::hg20615::kFLD, db::hg20615::kFLC, db::hg20615::kFLfd, db::hg20615::kFLf1, db::hg20615::kFLn,
          db::hg20615::kFLL, db::hg20615::kFLWNN, db::hg20615::kPipedo, db::hg20615::kFLWNH, db::hg20615::kFLNPS,
          db::hg20615::kFLth, db::hg20615::kLZR, db::hg20615::kLZRWT, db::hg20615::kNUTWT, db::hg20615::kFLWNWT,
          db::hg20615::kBLWT}) {
        RequiredColumn(table, column);
    }
    std::vector<WeightGap> gaps;
    for (std::size_t row = 1; row <= table.rows.size(); ++row) {
        auto fill = [&](std::string_view column, std::optional<double> kg, const std::string& reason) {
            Cell(table, row, column) = kg ? WeightText(*kg) : std::string();
            if (!kg) {
                gaps.push_back({row, std::string(column), reason});
            }
        };

        const std::string& thread = Cell(table, row, db::hg20615::kFLth);
        const BoltSize* bolt = FindBoltSize(thread);
        const auto studLength = Number(table, row, db::hg20615::kLZR);
        const std::string unknownThread = "no stud size '" + thread + "'";
        fill(db::hg20615::kLZRWT, bolt && studLength ? std::optional(StudWeightKg(*bolt, *studLength)) : std::nullopt,
             bolt ? "no stud length" : unknownThread);
        fill(db::hg20615::kNUTWT, bolt ? std::optional(NutWeightKg(*bolt)) : std::nullopt, unknownThread);

        const auto flange = FlangeOfRow(table, row);
        const std::string& nps = Cell(table, row, db::hg20615::kFLNPS);
        const auto wall = StandardWallMm(nps);
        fill(db::hg20615::kBLWT, flange ? std::optional(BlindWeightKg(*flange)) : std::nullopt,
             "a dimension is missing");
        fill(db::hg20615::kFLWNWT,
             flange && wall ? std::optional(WeldNeckWeightKg(*flange, flange->pipeDiameter - 2 * *wall)) : std::nullopt,
             flange ? "no standard wall for NPS '" + nps + "'" : "a dimension is missing");
    }
    return gaps;
}

}  // namespace weights
