#include "lookup/found_row.h"

#include "data/format_weight.h"
#include "data/number_text.h"
#include "lookup/facing_choice.h"
#include "lookup/skip_on_failure.h"

namespace lookup {

FoundRow ReadFoundRow(const db::Recordset& cursor, db::Subject part, const std::string& standard,
                      std::span<const ReadoutColumn> columns) {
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
    FoundRow row{.part = part,
                 .standard = standard,
                 .pn = text("FLPN"),
                 .flangeClass = text("FLClass"),
                 .dn = text("FLDN"),
                 .nps = text("FLNPS"),
                 .facing = text("FLFACING"),
                 .boltHoles = number("FLn"),
                 .studWeight = number("LZRWT"),
                 .nutWeight = number("NUTWT")};
    // The drawing the page shows for the row's own rating, in its metric designation where it has one.
    const std::optional<double> pn = db::ParseNumber(row.pn);
    row.firstDrawing = pn ? ShowsFirstDrawing(pn, "mm") : ShowsFirstDrawing(db::ParseNumber(row.flangeClass), "in");

    for (const ReadoutColumn& readout : columns) {
        FoundValue& value = row.values.emplace_back(FoundValue{readout.box, readout.column, std::nullopt});
        RunStep([&] {
            const db::Value& cell = cursor.value(readout.column);
            value.shown = readout.shown == Shown::Weight ? db::FormatWeight(cell.toNumber()) : cell.toText();
        });
    }
    return row;
}

}  // namespace lookup
