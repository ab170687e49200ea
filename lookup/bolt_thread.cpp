#include "lookup/bolt_thread.h"

#include <array>
#include <cmath>
#include <utility>

#include "data/number_text.h"
#include "lookup/fraction_number.h"

namespace lookup {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kSameSize = 1e-9;

// The coarse series (UNC) up to 1 in: diameter in inches, threads per inch.
constexpr std::array<std::pair<double, double>, 10> kUnifiedCoarse = {{
    {0.25, 20},
    {0.3125, 18},
    {0.375, 16},
    {0.4375, 14},
    {0.5, 13},
    {0.5625, 12},
    {0.625, 11},
    {0.75, 10},
    {0.875, 9},
    {1.0, 8},
}};
constexpr double kEightPitchFrom = 1.125;
constexpr double kEightPitchTo = 6.0;

// The ISO metric coarse series up to M27: diameter and pitch in millimetres.
constexpr std::array<std::pair<double, double>, 9> kMetricCoarse = {{
    {10, 1.5},
    {12, 1.75},
    {14, 2},
    {16, 2},
    {18, 2.5},
    {20, 2.5},
    {22, 2.5},
    {24, 3},
    {27, 3},
}};
constexpr double kThreeMillimetreFrom = 30;
constexpr double kThreeMillimetreTo = 100;

// A positive decimal number, nothing around it.
std::optional<double> PositiveNumber(std::string_view text) {
    const std::optional<double> value = db::ParseNumber(text);
    if (!value || db::TrimSpaces(text).size() != text.size() || !(*value > 0)) return {};
    return value;
}

std::optional<BoltThread> InchThread(std::string_view text) {
    const std::optional<double> diameter = ParseFractionNumber(text);
    if (!diameter) return {};
    for (const auto& [size, threadsPerInch] : kUnifiedCoarse)
        if (std::abs(*diameter - size) < kSameSize) return BoltThread{ThreadSystem::Inch, size, 1 / threadsPerInch};
    const double eighths = *diameter * 8;
    if (*diameter >= kEightPitchFrom - kSameSize && *diameter <= kEightPitchTo + kSameSize &&
        std::abs(eighths - std::round(eighths)) < kSameSize * 8)
        return BoltThread{ThreadSystem::Inch, *diameter, 1.0 / 8};
    return {};
}

std::optional<double> MetricSeriesPitch(double diameter) {
    for (const auto& [size, pitch] : kMetricCoarse)
        if (std::abs(diameter - size) < kSameSize) return pitch;
    if (diameter >= kThreeMillimetreFrom && diameter <= kThreeMillimetreTo && diameter == std::floor(diameter))
        return 3.0;
    return {};
}

std::optional<BoltThread> MetricThread(std::string_view text) {
    if (text.empty() || (text.front() != 'M' && text.front() != 'm')) return {};
    text.remove_prefix(1);
    const std::size_t join = text.find_first_of("-xX");
    const std::optional<double> diameter = PositiveNumber(text.substr(0, join));
    if (!diameter) return {};
    if (join == std::string_view::npos) {
        const std::optional<double> pitch = MetricSeriesPitch(*diameter);
        if (!pitch) return {};
        return BoltThread{ThreadSystem::Metric, *diameter, *pitch};
    }
    const std::optional<double> pitch = PositiveNumber(text.substr(join + 1));
    // A pitch so coarse that the root vanishes is no thread.
    if (!pitch || *diameter - 1.299038 * *pitch <= 0) return {};
    return BoltThread{ThreadSystem::Metric, *diameter, *pitch};
}

}  // namespace

std::optional<BoltThread> ParseBoltThread(std::string_view text) {
    if (std::optional<BoltThread> metric = MetricThread(text)) return metric;
    return InchThread(text);
}

double RootArea(const BoltThread& thread) {
    const double rootDiameter = thread.diameter - 1.299038 * thread.pitch;
    return M_PI / 4 * rootDiameter * rootDiameter;
}

double DiameterMillimetres(const BoltThread& thread) {
    return thread.system == ThreadSystem::Inch ? thread.diameter * kMillimetresPerInch : thread.diameter;
}

double PitchMillimetres(const BoltThread& thread) {
    return thread.system == ThreadSystem::Inch ? thread.pitch * kMillimetresPerInch : thread.pitch;
}

}  // namespace lookup
