#pragma once

#include <utility>

#include "data/db_error.h"
#include "lookup/controls.h"

namespace lookup {

// The window's handlers run each step on its own. A step that fails as data and files can fail has no effect,
// shows nothing, and the handler goes on with its next step: db::Error from the database layer (a query that
// cannot run, a missing column, an empty or non-numeric value) and ControlError from a control (a value that
// cannot be read, a picture that does not load). Any other exception is a fault of the program, or memory
// running out, and leaves the handler (see event_handler.h).

template <class Step>
void RunStep(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const db::Error&) {
    } catch (const ControlError&) {
    }
}

// The test of a conditional step whose failure leads into the conditional's first branch: true when the test
// holds, and also when it fails.
template <class Test>
bool TrueOrUnknown(Test&& test) {
    bool result = true;
    RunStep([&] { result = std::forward<Test>(test)(); });
    return result;
}

// True only when the test runs and holds: a test that fails counts as false.
template <class Test>
bool KnownTrue(Test&& test) {
    bool result = false;
    RunStep([&] { result = std::forward<Test>(test)(); });
    return result;
}

}  // namespace lookup
