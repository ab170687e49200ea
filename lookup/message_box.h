#pragma once

#include <string>

namespace lookup {

enum class MessageIcon { None, Warning, Critical };

// A modal message box with an OK button; show() returns when the user has closed it.
// An empty title leaves the application's name as the caption. Details, when given, are the whole text
// behind a shortened one, which the user can open in the box.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, MessageIcon icon, const std::string& title,
                      const std::string& details = {}) = 0;
};

}  // namespace lookup
