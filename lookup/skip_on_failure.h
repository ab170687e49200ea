#pragma once

#include <exception>
#include <utility>

namespace lookup {

// The window's handlers run each step on its own: a step that fails (a query that cannot run, a missing
// column, an empty or non-numeric value, a missing picture) has no effect, shows nothing, and the handler
// goes on with its next step.

// Runs one step; true when it succeeded.
template <class Step>
bool RunStep(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The test of a conditional step. When the test itself fails, the answer is `onFailure`.
template <class Test>
bool TestOr(bool onFailure, Test&& test) {
    try {
        return std::forward<Test>(test)();
    } catch (const std::exception&) {
        return onFailure;
    }
}

}  // namespace lookup
