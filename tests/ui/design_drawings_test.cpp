#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>
#include <string_view>

#include "drawings/drawing_set.h"
#include "drawings/palette.h"
#include "layout/window_layout.h"

namespace ui_testing {
namespace {

// The design-time drawing a picture box of either window names is built into the program, at both scales, and
// is the drawing set's drawing of that name: a page never opens on another part's drawing or on none.
TEST(DesignDrawings, EveryPictureBoxNamesItsBuiltInDrawing) {
    constexpr std::string_view kPrefix = ":/drawings/";
    int pictures = 0;
    for (const layout::WindowLayout* window : {&layout::MainWindowLayout(), &layout::OtherWindowLayout()}) {
        for (const layout::PageLayout& page : window->pages) {
            for (const layout::ControlLayout& control : page.controls) {
                if (control.kind != layout::ControlKind::PictureBox) {
                    continue;
                }
                ++pictures;
                const std::string resource = control.caption;
                SCOPED_TRACE(std::string(page.name) + ", " + resource);
                ASSERT_TRUE(resource.starts_with(kPrefix));
                const std::string file = resource.substr(kPrefix.size());
                const std::string atTwice = file.substr(0, file.rfind('.')) + "@2x.bmp";
                for (const std::string& name : {file, atTwice}) {
                    const drawings::NamedDrawing* drawing = drawings::FindDrawing(name);
                    ASSERT_NE(drawing, nullptr) << name;
                    const QImage built(QString::fromStdString(std::string(kPrefix) + name));
                    ASSERT_FALSE(built.isNull()) << name;
                    EXPECT_EQ(built, drawings::WithPalette(drawings::Draw(*drawing))) << name;
                }
            }
        }
    }
    EXPECT_EQ(pictures, 6);
}

}  // namespace
}  // namespace ui_testing
