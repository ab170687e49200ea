#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "lookup/message_box.h"

namespace lookup {

// The text of the one message that reports a fault of the program.
std::string FaultMessage(std::string_view what);

// Shows FaultMessage(what) with the critical icon. Never throws: a report that itself fails is dropped.
void ReportFault(MessageBox& messages, std::string_view what) noexcept;

// The top of every event handler of the window. The handlers skip, step by step, the failures they expect of
// data, files and controls (skip_on_failure.h); an exception that still leaves one is a fault of the program,
// or memory ran out. It stopped the handler midway, so a page may show part of one row and part of another:
// it is reported once, in a critical message, and the result is false, for the window to close.
template <class Handler>
bool RunEventHandler(MessageBox& messages, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& fault) {
        ReportFault(messages, fault.what());
    } catch (...) {
        ReportFault(messages, "an exception of unknown kind");
    }
    return false;
}

}  // namespace lookup
