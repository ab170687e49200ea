#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "lookup/window_controls.h"

namespace ui {

// The named controls of a window, indexed once, for the window to bind its behaviour and events while it is
// built. Asking for a name the window lacks, or for a control of another kind, throws std::logic_error.
class WidgetFinder final : public lookup::ControlFinder {
public:
    explicit WidgetFinder(const QWidget& window);

    lookup::PickList& pickList(std::string_view name) override { return find<lookup::PickList>(name, "pick list"); }
    lookup::ReadoutBox& readoutBox(std::string_view name) override {
        return find<lookup::ReadoutBox>(name, "read-out box");
    }
    lookup::OptionButton& optionButton(std::string_view name) override {
        return find<lookup::OptionButton>(name, "option button");
    }
    lookup::PictureBox& pictureBox(std::string_view name) override {
        return find<lookup::PictureBox>(name, "picture box");
    }

    template <class Control>
    Control& find(std::string_view name, std::string_view kind) const {
        const auto named = controls_.find(name);
        auto* found = named == controls_.end() ? nullptr : dynamic_cast<Control*>(named->second);
        if (!found) {
            Missing(name, kind);
        }
        return *found;
    }

private:
    [[noreturn]] static void Missing(std::string_view name, std::string_view kind);

    std::map<std::string, QWidget*, std::less<>> controls_;
};

}  // namespace ui
