#include "ui/page_builder.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ui/command_button.h"
#include "ui/option_radio.h"
#include "ui/pick_list_combo.h"
#include "ui/picture_view.h"
#include "ui/readout_edit.h"

namespace ui {
namespace {

std::span<const layout::ControlLayout> FrameControls(const layout::WindowLayout& layout, const char* frameName) {
    const auto frame = std::ranges::find_if(layout.frames, [frameName](const layout::FrameLayout& candidate) {
        return std::strcmp(candidate.name, frameName) == 0;
    });
    if (frame == layout.frames.end()) {
        throw std::logic_error(std::string("no layout for the frame ") + frameName);
    }
    return frame->controls;
}

Qt::Alignment TextAlignment(layout::TextAlign align) {
    return (align == layout::TextAlign::Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

void BuildInto(QWidget& container, QPoint clientOrigin, std::span<const layout::ControlLayout> controls,
               QButtonGroup* optionGroup, const layout::WindowLayout& layout);

QWidget* CreateControl(QWidget& container, const layout::ControlLayout& row, QButtonGroup* optionGroup,
                       const layout::WindowLayout& layout) {
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
        case layout::ControlKind::Label: {
            auto* label = new QLabel(caption, &container);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case layout::ControlKind::CommandButton:
            return new CommandButton(caption, &container);
        case layout::ControlKind::ComboBox: {
            auto* combo = new PickListCombo(&container);
            combo->setEditText(caption);
            return combo;
        }
        case layout::ControlKind::TextBox: {
            auto* box = new ReadoutEdit(caption, &container);
            box->setAlignment(TextAlignment(row.align));
            return box;
        }
        case layout::ControlKind::Frame: {
            auto* frame = new QGroupBox(caption, &container);
            auto* group = new QButtonGroup(frame);
            BuildInto(*frame, layout::PointsToPixels(layout.frameClientLeft, layout.frameClientTop),
                      FrameControls(layout, row.name), group, layout);
            return frame;
        }
        case layout::ControlKind::OptionButton: {
            auto* option = new OptionRadio(caption, &container);
            if (optionGroup) {
                optionGroup->addButton(option);
            }
            return option;
        }
        case layout::ControlKind::PictureBox: {
            auto* picture = new PictureView(&container);
            picture->showPictureFile(caption);
            return picture;
        }
    }
    throw std::logic_error("unknown control kind");
}

void BuildInto(QWidget& container, QPoint clientOrigin, std::span<const layout::ControlLayout> controls,
               QButtonGroup* optionGroup, const layout::WindowLayout& layout) {
    for (const layout::ControlLayout& row : controls) {
        QWidget* control = CreateControl(container, row, optionGroup, layout);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(layout::PointsToPixels(row.place).translated(clientOrigin));
        if (!row.visible) {
            control->hide();
        }
    }
}

}  // namespace

void BuildControls(QWidget& page, std::span<const layout::ControlLayout> controls, const layout::WindowLayout& layout) {
    BuildInto(page, QPoint(0, 0), controls, nullptr, layout);
}

std::vector<QWidget*> TabStops(const QWidget& page, std::span<const layout::ControlLayout> controls,
                               const layout::WindowLayout& layout) {
    std::vector<const layout::ControlLayout*> byTabIndex;
    for (const layout::ControlLayout& row : controls) {
        byTabIndex.push_back(&row);
    }
    std::ranges::stable_sort(byTabIndex, {}, &layout::ControlLayout::tabIndex);

    std::vector<QWidget*> stops;
    for (const layout::ControlLayout* row : byTabIndex) {
        auto* control = page.findChild<QWidget*>(QString::fromUtf8(row->name));
        if (row->kind == layout::ControlKind::Frame) {
            const std::vector<QWidget*> inFrame = TabStops(*control, FrameControls(layout, row->name), layout);
            stops.insert(stops.end(), inFrame.begin(), inFrame.end());
        } else if (row->visible && (control->focusPolicy() & Qt::TabFocus)) {
            stops.push_back(control);
        }
    }
    return stops;
}

}  // namespace ui
