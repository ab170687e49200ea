// write_fuzz_seeds FOLDER: writes small, well-formed Access files into FOLDER for the open fuzzer to start
// from: HG20615 with a column of every type the writer knows, and with properties in the catalog.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/access/jet4_writer.h"

namespace {

using testing_support::jet4::Table;
using testing_support::jet4::Type;

Table Hg20615() {
    return {"HG20615",
            {{"FLPN", Type::Text},
             {"FLDN", Type::Text},
             {"FLFACING", Type::Text},
             {"FLD", Type::Single},
             {"FLn", Type::Long},
             {"LZRWT", Type::Double},
             {"FLC", Type::Integer},
             {"FLf1", Type::Byte},
             {"BLWT", Type::Currency},
             {"FLth", Type::Memo}},
            {{std::string("2.0"), std::string("15"), std::string("RF"), 90.0, std::int64_t{4}, 0.12345,
              std::int64_t{10}, std::int64_t{2}, 0.9, std::string("1/2")},
             {std::string("5.0"), std::string("20"), std::string("rf"), 100.0, std::monostate{}, std::monostate{},
              std::monostate{}, std::monostate{}, std::monostate{}, std::string("3/4 螺栓")}}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_fuzz_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Table withProperties = Hg20615();
    withProperties.properties = std::string(
        "MR2\0"
        "\x0e\0\0\0"
        "\x80\0"
        "\x06\0"
        "F\0o\0r\0",
        18);
    std::ofstream(folder / "hg20615.mdb", std::ios::binary) << testing_support::jet4::FileWith({Hg20615()});
    std::ofstream(folder / "properties.mdb", std::ios::binary) << testing_support::jet4::FileWith({withProperties});
    return 0;
}
