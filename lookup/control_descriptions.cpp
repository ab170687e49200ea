#include "lookup/control_descriptions.h"

#include <span>
#include <string>

#include "data/column_names.h"

namespace lookup {

namespace {

// The controls a page has in common, whatever part it shows.
struct DescribedPage {
    db::Subject part;
    PickList& standard;
    PickList& rating;
    PickList& size;
    PickList& facing;
    PictureBox& picture;
    std::span<const ReadoutColumn> columns;
    std::span<const std::reference_wrapper<ReadoutBox>> boxes;
};

std::string DrawingDescription(db::Subject part) {
    const db::Names& partNames = db::NameOf(part);
    const db::Names& drawing = db::NameOf(db::Subject::DimensionDrawing);
    const std::string chinese = std::string(partNames.chinese) + std::string(drawing.chinese);
    const std::string english = std::string(drawing.english) + " of the " + std::string(partNames.english);
    return db::DescribeColumn({"", chinese, english, ""});
}

void Describe(const DescribedPage& page) {
    page.standard.setDescription(db::DescribeColumn(db::NameOf(db::Subject::Standard)));
    page.rating.setDescription(db::DescribeDesignations(db::NameOfColumn("FLPN"), db::NameOfColumn("FLClass")));
    page.size.setDescription(db::DescribeDesignations(db::NameOfColumn("FLDN"), db::NameOfColumn("FLNPS")));
    page.facing.setDescription(db::DescribeColumn(db::NameOfColumn("FLFACING")));
    page.picture.setDescription(DrawingDescription(page.part));
    for (std::size_t i = 0; i < page.columns.size(); ++i) {
        page.boxes[i].get().setDescription(db::DescribeColumn(db::NameOfColumn(page.columns[i].column)));
    }
}

std::string Symbol(std::string_view column) { return std::string(db::NameOfColumn(column).symbol); }

}  // namespace

std::string UnitOptionDescription(bool inch) {
    if (inch) {
        return "in — 英制代号 imperial designations: the lists offer ratings as " + Symbol("FLClass") + " instead of " +
               Symbol("FLPN") + " and sizes as " + Symbol("FLNPS") + " instead of " + Symbol("FLDN") +
               ". 尺寸数值仍为 mm: the values stay in mm.";
    }
    return "mm — 公制代号 metric designations: the lists offer ratings as " + Symbol("FLPN") + " (MPa) and sizes as " +
           Symbol("FLDN") + ". 尺寸数值均为 mm: the values are in mm with either option.";
}

std::string FindButtonDescription(db::Subject part) {
    const db::Names& names = db::NameOf(part);
    return "查找" + std::string(names.chinese) + " Find the " + std::string(names.english) +
           " of the standard, rating, size and facing chosen above and show its dimensions; Enter in the rating, "
           "size or facing list does the same.";
}

void DescribeControls(const WindowControls& controls) {
    const FlangePage& flange = controls.Flange;
    Describe({db::Subject::WeldNeckFlange, flange.Flangestandard, flange.FlangePN, flange.FlangeDN, flange.FlangeFACING,
              flange.FlangePic, kFlangeReadouts, flange.readouts});
    const BlindPage& blind = controls.blind;
    Describe({db::Subject::BlindFlange, blind.Blindstandard, blind.BLinDPN, blind.BLinDDN, blind.BLinDFACING,
              blind.BlindPic, kBlindReadouts, blind.readouts});
}

}  // namespace lookup
