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

}  // namespace

void DescribeControls(const WindowControls& controls) {
    for (const PageControls& page : controls.pages) {
        Describe(page);
    }
}

}  // namespace lookup
