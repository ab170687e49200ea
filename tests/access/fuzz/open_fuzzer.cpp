// Opens each input as the program opens its database: written to a file "wqmat.mdb" and read through
// db::Connection, then queried as the window queries it. A SQLite input is read in this process; an Access
// input by the reader process beside this program, whose crashes and hangs must come back as db::Error.
// Anything else that goes wrong here, a crash, a sanitizer's report, an exception of another type, is a
// fault of the program.
//
// When HGFLANGE_FUZZ_READER_FAILURES names a folder, a few inputs of each way the reader failed (crashed,
// timed out, ran out of memory) are kept there, to become regression inputs of the normal tests.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/connection.h"
#include "data/db_error.h"
#include "data/program_database.h"
#include "data/recordset.h"

namespace {

std::filesystem::path InputFile() {
    const auto folder = std::filesystem::temp_directory_path() / ("hgflange-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder / "wqmat.mdb";
}

void Query(const db::Connection& connection, const char* sql, const std::vector<std::string>& parameters) {
    try {
        db::Recordset cursor;
        cursor.open(sql, connection, parameters);
        for (; !cursor.isEof(); cursor.moveNext()) {
            cursor.value("FLPN").toText();
        }
    } catch (const db::Error&) {
    }
}

void KeepReaderFailure(const db::Error& error, std::string_view input) {
    static const char* folder = std::getenv("HGFLANGE_FUZZ_READER_FAILURES");
    static std::map<std::string, int> kept;
    if (!folder || error.number() != db::kErrAccessDamaged) {
        return;
    }
    for (const char* kind : {"crashed", "timed out", "ran out of memory"}) {
        if (error.description().find(kind) == std::string::npos || kept[kind]++ >= 3) {
            continue;
        }
        std::string name = kind;
        std::replace(name.begin(), name.end(), ' ', '-');
        name += "-" + std::to_string(std::hash<std::string_view>{}(input)) + ".mdb";
        std::filesystem::create_directories(folder);
        std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
            .write(input.data(), static_cast<std::streamsize>(input.size()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = InputFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    db::Connection connection(HGFLANGE_ACCESS_READER);
    try {
        connection.open(file, db::ProgramDatabase());
    } catch (const db::Error& error) {
        KeepReaderFailure(error, std::string_view(reinterpret_cast<const char*>(data), size));
        return 0;
    }
    Query(connection, "SELECT distinct FLPN FROM HG20615", {});
    Query(connection, "SELECT * FROM HG20615 WHERE FLPN = ?1 AND FLDN = ?2 AND FLFACING = ?3", {"2.0", "15", "RF"});
    return 0;
}
