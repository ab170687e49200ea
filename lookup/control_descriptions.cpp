#include "lookup/control_descriptions.h"

#include <string>

#include "data/hg20615_table.h"
#include "lookup/column_names.h"

namespace lookup {

namespace {

std::string DrawingDescription(Subject part) {
    const Names& partNames = NameOf(part);
    const Names& drawing = NameOf(Subject::DimensionDrawing);
    const std::string chinese = std::string(partNames.chinese) + std::string(drawing.chinese);
    const std::string english = std::string(drawing.english) + " of the " + std::string(partNames.english);
    return DescribeColumn({"", chinese, english, ""});
}

void Describe(const PageControls& page) {
    page.standard.setDescription(DescribeColumn(NameOf(Subject::Standard)));
    page.rating.setDescription(
        DescribeDesignations(NameOfColumn(db::hg20615::kFLPN), NameOfColumn(db::hg20615::kFLClass)));
    page.size.setDescription(DescribeDesignations(NameOfColumn(db::hg20615::kFLDN), NameOfColumn(db::hg20615::kFLNPS)));
    page.facing.setDescription(DescribeColumn(NameOfColumn(db::hg20615::kFLFACING)));
    page.picture.setDescription(DrawingDescription(page.page.part));
    for (std::size_t i = 0; i < page.readouts.size(); ++i) {
        page.readouts[i].get().setDescription(DescribeColumn(NameOfColumn(page.page.readouts[i].column)));
    }
}

std::string Symbol(std::string_view column) { return std::string(NameOfColumn(column).symbol); }

}  // namespace

std::string UnitOptionDescription(bool inch) {
    if (inch) {
        return "in — 英制代号 imperial designations: the lists offer ratings as " + Symbol(db::hg20615::kFLClass) +
               " instead of " + Symbol(db::hg20615::kFLPN) + " and sizes as " + Symbol(db::hg20615::kFLNPS) +
               " instead of " + Symbol(db::hg20615::kFLDN) + ". 尺寸数值仍为 mm: the values stay in mm.";
    }
    return "mm — 公制代号 metric designations: the lists offer ratings as " + Symbol(db::hg20615::kFLPN) +
           " (MPa) and sizes as " + Symbol(db::hg20615::kFLDN) +
           ". 尺寸数值均为 mm: the values are in mm with either option.";
}

std::string FindButtonDescription(Subject part) {
    const Names& names = NameOf(part);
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
