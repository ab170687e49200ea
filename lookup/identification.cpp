#include "lookup/identification.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/ascii_case.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"

namespace lookup {

namespace {

// Measurements and table values are written to 0.1 mm or so. Their difference, rounded to a micrometre, loses
// the binary rounding of the decimals: 68.7 then lies exactly 2 mm from 66.7, and rows that deviate equally
// keep their table order.
double Difference(double a, double b) { return std::round(std::fabs(a - b) * 1000) / 1000; }

struct Check {
    std::size_t column;
    double value;
    bool count;
};

}  // namespace

bool IsCount(std::string_view column) {
    return std::ranges::any_of(db::hg20615::kColumns, [column](const db::ColumnSpec& spec) {
        return spec.type == db::ColumnType::Integer && db::EqualsIgnoringCase(spec.name, column);
    });
}

std::vector<Match> Identify(const FlangeTable& table, const Measurements& measurements) {
    if (measurements.measured.empty()) {
        return {};
    }
    std::vector<Check> checks;
    for (const Measurement& measurement : measurements.measured) {
        checks.push_back(
            {FlangeTable::columnIndex(measurement.column), measurement.value, IsCount(measurement.column)});
    }

    std::vector<Match> matches;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        std::optional<double> largest = 0.0;
        for (const Check& check : checks) {
            const TableCell& cell = table.cell(row, check.column);
            const double deviation = Difference(cell.number, check.value);
            if (cell.kind != TableCell::Kind::Number ||
                (check.count ? deviation != 0 : deviation > measurements.toleranceMm)) {
                largest.reset();
                break;
            }
            if (!check.count) {
                largest = std::max(*largest, deviation);
            }
        }
        if (largest) {
            matches.push_back({row, *largest});
        }
    }
    // The rows of one flange's types deviate alike; they rank together, in table order.
    std::ranges::stable_sort(matches, [&](const Match& a, const Match& b) {
        return a.deviation != b.deviation ? a.deviation < b.deviation
                                          : table.keysGroup(a.row) < table.keysGroup(b.row);
    });
    return matches;
}

std::string DeviationText(double deviation) { return db::ShortestNumberText(std::round(deviation * 100) / 100); }

}  // namespace lookup
