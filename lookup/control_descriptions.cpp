#include "lookup/control_descriptions.h"

#include <string>

#include "data/column_names.h"

namespace lookup {

namespace {

std::string DrawingDescription(db::Subject part) {
    const db::Names& partNames = db::NameOf(part);
    const db::Names& drawing = db::NameOf(db::Subject::DimensionDrawing);
    const std::string chinese = std::string(partNames.chinese) + std::string(drawing.chinese);
    const std::string english = std::string(drawing.english) + " of the " + std::string(partNames.english);
    return db::DescribeColumn({"", chinese, english, ""});
}

void Describe(const PageControls& page) {
    page.standard.setDescription(db::DescribeColumn(db::NameOf(db::Subject::Standard)));
    page.rating.setDescription(db::DescribeDesignations(db::NameOfColumn("FLPN"), db::NameOfColumn("FLClass")));
    page.size.setDescription(db::DescribeDesignations(db::NameOfColumn("FLDN"), db::NameOfColumn("FLNPS")));
    page.facing.setDescription(db::DescribeColumn(db::NameOfColumn("FLFACING")));
    page.picture.setDescription(DrawingDescription(page.page.part));
    for (std::size_t i = 0; i < page.readouts.size(); ++i) {
        page.readouts[i].get().setDescription(db::DescribeColumn(db::NameOfColumn(page.page.readouts[i].column)));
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
    for (const PageControls& page : controls.pages) {
        Describe(page);
    }
}

}  // namespace lookup
