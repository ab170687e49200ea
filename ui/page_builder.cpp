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

std::span<const ControlLayout> FrameControls(const WindowLayout& layout, const char* frameName) {
    const auto frame = std::ranges::find_if(layout.frames, [frameName](const FrameLayout& candidate) {
        return std::strcmp(candidate.name, frameName) == 0;
    });
    if (frame == layout.frames.end()) {
        throw std::logic_error(std::string("no layout for the frame ") + frameName);
    }
    return frame->controls;
}

Qt::Alignment TextAlignment(TextAlign align) {
    return (align == TextAlign::Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

void BuildInto(QWidget& container, QPoint clientOrigin, std::span<const ControlLayout> controls,
               QButtonGroup* optionGroup, const WindowLayout& layout);

QWidget* CreateControl(QWidget& container, const ControlLayout& row, QButtonGroup* optionGroup,
                       const WindowLayout& layout) {
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(caption, &container);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::CommandButton:
            return new CommandButton(caption, &container);
        case ControlKind::ComboBox: {
            auto* combo = new PickListCombo(&container);
            combo->setEditText(caption);
            return combo;
        }
        case ControlKind::TextBox: {
            auto* box = new ReadoutEdit(caption, &container);
            box->setAlignment(TextAlignment(row.align));
            return box;
        }
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(caption, &container);
            auto* group = new QButtonGroup(frame);
            BuildInto(*frame, PointsToPixels(layout.frameClientLeft, layout.frameClientTop),
                      FrameControls(layout, row.name), group, layout);
            return frame;
        }
        case ControlKind::OptionButton: {
            auto* option = new OptionRadio(caption, &container);
            if (optionGroup) {
                optionGroup->addButton(option);
            }
            return option;
        }
        case ControlKind::PictureBox: {
            auto* picture = new PictureView(&container);
            picture->showPictureFile(caption);
            return picture;
        }
    }
    throw std::logic_error("unknown control kind");
}

void BuildInto(QWidget& container, QPoint clientOrigin, std::span<const ControlLayout> controls,
               QButtonGroup* optionGroup, const WindowLayout& layout) {
    for (const ControlLayout& row : controls) {
        QWidget* control = CreateControl(container, row, optionGroup, layout);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(PointsToPixels(row.place).translated(clientOrigin));
        if (!row.visible) {
            control->hide();
        }
    }
}

}  // namespace

void BuildControls(QWidget& page, std::span<const ControlLayout> controls, const WindowLayout& layout) {
    BuildInto(page, QPoint(0, 0), controls, nullptr, layout);
}

std::vector<QWidget*> TabStops(const QWidget& page, std::span<const ControlLayout> controls,
                               const WindowLayout& layout) {
    std::vector<const ControlLayout*> byTabIndex;
    for (const ControlLayout& row : controls) {
        byTabIndex.push_back(&row);
    }
    std::ranges::stable_sort(byTabIndex, {}, &ControlLayout::tabIndex);

    std::vector<QWidget*> stops;
    for (const ControlLayout* row : byTabIndex) {
        auto* control = page.findChild<QWidget*>(QString::fromUtf8(row->name));
        if (row->kind == ControlKind::Frame) {
            const std::vector<QWidget*> inFrame = TabStops(*control, FrameControls(layout, row->name), layout);
            stops.insert(stops.end(), inFrame.begin(), inFrame.end());
        } else if (row->visible && (control->focusPolicy() & Qt::TabFocus)) {
            stops.push_back(control);
        }
    }
    return stops;
}

}  // namespace ui
