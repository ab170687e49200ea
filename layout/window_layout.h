#pragma once

#include <span>

#include "layout/point_geometry.h"

// A window's layout as data: every control of its pages with its kind, caption, place, tab index and text
// alignment. The rows of a container are in stacking order, back to front.

namespace layout {

enum class ControlKind { Label, CommandButton, ComboBox, TextBox, Frame, OptionButton, PictureBox };
enum class TextAlign { Left, Centred };

struct ControlLayout {
    const char* name;
    ControlKind kind;
    // The caption or initial text; for a picture box, the resource of its design-time drawing.
    const char* caption;
    PointRect place;
    int tabIndex;
    TextAlign align;
    bool visible = true;
};

// A page of the tab control: its name, its tab's caption and its controls.
struct PageLayout {
    const char* name;
    const char* caption;
    std::span<const ControlLayout> controls;
};

// The controls inside a frame, placed in the frame's client area.
struct FrameLayout {
    const char* name;
    std::span<const ControlLayout> controls;
};

struct WindowLayout {
    const char* caption;
    const char* fontFamily;
    // Stands in for fontFamily where it is missing, with the Chinese glyphs the captions need.
    const char* fallbackFontFamily;
    int fontPointSize;
    double clientWidth;
    double clientHeight;
    const char* pageSwitcherName;
    // The tab control in the window, and the client area of its pages in the tab control.
    PointRect pageSwitcher;
    PointRect pageArea;
    // A frame's client area begins inside its etched border, below the line the caption sits on.
    double frameClientLeft;
    double frameClientTop;
    // In tab order; the page in front when the window opens.
    std::span<const PageLayout> pages;
    int startPage;
    std::span<const FrameLayout> frames;
};

const WindowLayout& MainWindowLayout();
// The window of the other flange types: slip-on, socket-welding, threaded and lap-joint.
const WindowLayout& OtherWindowLayout();

}  // namespace layout
