#pragma once

#include <string>

namespace db {

enum class MessageIcon { None, Critical };

// A modal message box with an OK button; show() returns when the user has closed it.
// An empty title leaves the application's name as the caption.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, MessageIcon icon, const std::string& title) = 0;
};

}  // namespace db
