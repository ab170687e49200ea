#include "lookup/event_handler.h"

namespace lookup {

std::string FaultMessage(std::string_view what) {
    return "The program met an internal error and closes, as what it shows may be incomplete.\n\n" + std::string(what);
}

void ReportFault(MessageBox& messages, std::string_view what) noexcept {
    try {
        messages.show(FaultMessage(what), MessageIcon::Critical, "");
    } catch (...) {
    }
}

}  // namespace lookup
