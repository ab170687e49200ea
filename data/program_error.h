#pragma once

#include <stdexcept>

namespace db {

// A fault of the program itself, never of its data or files: a query of its own that does not fit the tables it
// describes, a statement used wrongly, a cursor opened twice. Unlike Error it is never skipped; it reaches the top
// of the event handler, which reports it and ends the program.
class ProgramError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace db
