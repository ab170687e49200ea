#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "lookup/window_controls.h"

namespace testing_support {

struct FakePickList : lookup::PickList {
    std::string description;
    std::vector<std::string> items;
    std::string shown;
    bool unreadable = false;
    // Fails every operation as a fault of the program would, not as data can.
    bool faulty = false;
    // Raised when clear() blanks the shown text, as the window's combo boxes do.
    std::function<void()> onChange;

    void clear() override {
        failIfFaulty();
        items.clear();
        if (!shown.empty()) {
            shown.clear();
            if (onChange) {
                onChange();
            }
        }
    }
    void addItem(const std::string& text) override {
        failIfFaulty();
        items.push_back(text);
    }
    std::string value() const override {
        failIfFaulty();
        if (unreadable) {
            throw lookup::ControlError("unreadable list");
        }
        return shown;
    }
    void setDescription(const std::string& text) override { description = text; }
    void failIfFaulty() const {
        if (faulty) {
            throw std::logic_error("faulty list");
        }
    }
};

struct FakeReadoutBox : lookup::ReadoutBox {
    std::string text;
    std::string description;
    std::string remark;
    void setText(const std::string& t) override { text = t; }
    void setDescription(const std::string& t) override { description = t; }
    void setRemark(const std::string& r) override { remark = r; }
};

struct FakeOptionButton : lookup::OptionButton {
    bool selected = false;
    bool unreadable = false;
    bool isSelected() const override {
        if (unreadable) {
            throw lookup::ControlError("unreadable option");
        }
        return selected;
    }
};

struct FakePictureBox : lookup::PictureBox {
    std::string shown = "design-time";
    std::string description;
    const std::set<std::string>* loadable = nullptr;
    void loadPicture(const std::string& fileName) override {
        if (loadable && !loadable->contains(fileName)) {
            throw lookup::ControlError("no such picture " + fileName);
        }
        shown = fileName;
    }
    void setDescription(const std::string& text) override { description = text; }
};

struct ShownMessage {
    std::string text;
    lookup::MessageIcon icon;
    std::string title;
    std::string details;
};

struct FakeMessageBox : lookup::MessageBox {
    std::vector<ShownMessage> shown;
    void show(const std::string& text, lookup::MessageIcon icon, const std::string& title,
              const std::string& details) override {
        shown.push_back({text, icon, title, details});
    }
};

// The window's controls that the behaviour uses, and a few it does not, by their names, for the behaviour to
// be bound to with lookup::FindControls. An unknown name throws, failing the test.
class FakeControls : public lookup::ControlFinder {
public:
    // The controls of the described pages: the main window's, or another window's.
    explicit FakeControls(std::span<const lookup::PageDescription> pages = lookup::kWindowPages);

    lookup::PickList& pickList(std::string_view name) override { return list(name); }
    lookup::ReadoutBox& readoutBox(std::string_view name) override { return box(name); }
    lookup::OptionButton& optionButton(std::string_view name) override { return option(name); }
    lookup::PictureBox& pictureBox(std::string_view name) override { return picture(name); }

    // The behaviour's view of these controls.
    lookup::WindowControls bind() { return lookup::FindControls(*this, messages, pages_); }

    FakePickList& list(std::string_view name) { return lists.at(std::string(name)); }
    FakeReadoutBox& box(std::string_view name) { return boxes.at(std::string(name)); }
    FakeOptionButton& option(std::string_view name) { return options.at(std::string(name)); }
    FakePictureBox& picture(std::string_view name) { return pictures.at(std::string(name)); }

    // The texts of the named boxes, in the given order.
    std::vector<std::string> texts(const std::vector<std::string>& names);

    std::map<std::string, FakePickList> lists;
    std::map<std::string, FakeReadoutBox> boxes;
    std::map<std::string, FakeOptionButton> options;
    std::map<std::string, FakePictureBox> pictures;
    FakeMessageBox messages;

private:
    std::span<const lookup::PageDescription> pages_;
};

}  // namespace testing_support
