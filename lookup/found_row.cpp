#include "lookup/found_row.h"

#include "data/format_weight.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "lookup/facings.h"
#include "lookup/skip_on_failure.h"

namespace lookup {

namespace {

// The drawing the page shows for the row's facing and own rating, in its metric designation where it has one.
std::string DrawingOf(const PageDescription& page, const FoundRow& row) {
    const Facing* facing = FindFacing(row.facing);
    if (facing == nullptr) {
        return DesignDrawingFile(page);
    }
    const std::optional<double> pn = db::ParseNumber(row.pn);
    const int number = pn ? facing->drawingFor(pn, "mm") : facing->drawingFor(db::ParseNumber(row.flangeClass), "in");
    return FacingDrawingFile(page, *facing, number);
}

}  // namespace

FoundRow ReadFoundRow(const db::Recordset& cursor, const PageDescription& page, const std::string& standard) {
    const auto text = [&cursor](std::string_view column) {
        std::string shown;
        RunStep([&] { shown = cursor.value(column).toText(); });
        return shown;
    };
    const auto number = [&cursor](std::string_view column) {
        std::optional<double> value;
        RunStep([&] { value = cursor.value(column).toNumber(); });
        return value;
    };
    FoundRow row{.part = page.part,
                 .standard = standard,
                 .pn = text(db::hg20615::kFLPN),
                 .flangeClass = text(db::hg20615::kFLClass),
                 .dn = text(db::hg20615::kFLDN),
                 .nps = text(db::hg20615::kFLNPS),
                 .facing = text(db::hg20615::kFLFACING),
                 .boltHoles = number(db::hg20615::kFLn),
                 .studWeight = number(db::hg20615::kLZRWT),
                 .nutWeight = number(db::hg20615::kNUTWT)};
    row.drawing = DrawingOf(page, row);

    for (const ReadoutColumn& readout : page.readouts) {
        FoundValue& value = row.values.emplace_back(FoundValue{readout.box, readout.column, std::nullopt});
        RunStep([&] {
            const db::Value& cell = cursor.value(readout.column);
            value.shown = readout.shown == Shown::Weight ? db::FormatWeight(cell.toNumber()) : cell.toText();
        });
    }
    return row;
}

}  // namespace lookup
