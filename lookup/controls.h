#pragma once

#include <stdexcept>
#include <string>

namespace lookup {

// A control operation that could not be carried out (a value that cannot be read, a picture file that is
// missing or unreadable).
class ControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A control that names what it shows, in its tooltip.
class Described {
public:
    virtual ~Described() = default;
    virtual void setDescription(const std::string& text) = 0;
};

// An editable drop-down list. Appending leaves the selection and the shown text as they are.
// The window raises the list's change event on every change of its value, clear() included when it
// blanks the shown text.
class PickList : public Described {
public:
    virtual void clear() = 0;
    virtual void addItem(const std::string& text) = 0;
    // The chosen or typed text, possibly empty. Throws ControlError when the value cannot be read.
    virtual std::string value() const = 0;
};

// A single-line box the lookups write into; nothing reads it back.
class ReadoutBox : public Described {
public:
    virtual void setText(const std::string& text) = 0;
    // A remark on the value shown, which the box's tooltip gives after the box's description; empty for none.
    virtual void setRemark(const std::string& remark) = 0;
};

class OptionButton {
public:
    virtual ~OptionButton() = default;
    // True when the button is selected. Throws ControlError when the state cannot be read.
    virtual bool isSelected() const = 0;
};

class PictureBox : public Described {
public:
    // Loads a picture by its bare file name, from the current working directory, and shows it in place of
    // the current one. Throws ControlError when the file is missing or not a readable picture; the box then
    // keeps what it showed.
    virtual void loadPicture(const std::string& fileName) = 0;
};

}  // namespace lookup
