#include "lookup/rating_name.h"

#include <charconv>
#include <cmath>

#include "data/hg20615_table.h"
#include "lookup/flange_table.h"

namespace lookup {

namespace {

// The PN in bar of a PN in MPa when it is a whole number of bar, as every HG/T 20615 rating is.
bool WholeBar(std::string_view pnMpa, long& bar) {
    double mpa = 0;
    const char* end = pnMpa.data() + pnMpa.size();
    const auto [stop, error] = std::from_chars(pnMpa.data(), end, mpa);
    if (error != std::errc() || stop != end || !std::isfinite(mpa) || mpa <= 0 || mpa > 1000) {
        return false;
    }
    const double tenths = mpa * 10;
    if (std::fabs(tenths - std::round(tenths)) > 1e-9) {
        return false;
    }
    bar = std::lround(tenths);
    return true;
}

}  // namespace

std::string PnName(std::string_view pnMpa) {
    if (pnMpa.empty()) {
        return {};
    }
    long bar = 0;
    if (!WholeBar(pnMpa, bar)) {
        return "PN " + std::string(pnMpa);
    }
    return "PN " + std::to_string(bar) + " (" + std::string(pnMpa) + " MPa)";
}

std::string ClassName(std::string_view flangeClass) {
    return flangeClass.empty() ? std::string() : "Class " + std::string(flangeClass);
}

std::string RatingName(std::string_view pnMpa, std::string_view flangeClass) {
    const std::string pn = PnName(pnMpa);
    const std::string cls = ClassName(flangeClass);
    if (pn.empty() || cls.empty()) {
        return pn + cls;
    }
    return pn + " / " + cls;
}

std::string RatingNameOfRow(const FlangeTable& table, std::size_t row) {
    return RatingName(table.cell(row, db::hg20615::kFLPN).text, table.cell(row, db::hg20615::kFLClass).text);
}

}  // namespace lookup
