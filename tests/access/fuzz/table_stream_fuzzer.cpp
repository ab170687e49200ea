// Parses each input as the table stream the Access reader sends: it is either a table, the reader's
// failure, or refused with TableStreamError, whatever the bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/table_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        db::ParseTableStream(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const db::TableStreamError&) {
    }
    return 0;
}
