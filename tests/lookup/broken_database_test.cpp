#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <random>

#include "tests/lookup/window_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WriteDatabase;

struct BrokenFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    // The error number expected, or 0 where the engine decides it.
    int number;
    friend std::ostream& operator<<(std::ostream& out, const BrokenFile& f) { return out << f.name; }
};

std::vector<BrokenFile> BrokenFiles() {
    return {
        {"missing", [](const fs::path&) {}, 14},
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::binary); }, 26},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, 14},
        {"random_bytes",
         [](const fs::path& f) {
             std::mt19937 random(7);
             std::ofstream out(f, std::ios::binary);
             for (int i = 0; i < 8192; ++i) {
                 out.put(static_cast<char>(random()));
             }
         },
         26},
        {"header_then_garbage",
         [](const fs::path& f) {
             std::ofstream out(f, std::ios::binary);
             out.write("SQLite format 3\0", 16);
             out << std::string(4080, 'x');
         },
         0},
        {"truncated",
         [](const fs::path& f) {
             std::string rows;
             for (int i = 0; i < 200; ++i) {
                 rows += "INSERT INTO HG20615 VALUES ('2.0','" + std::to_string(i) + "','RF','" +
                         std::string(100, 'a') + "');";
             }
             WriteDatabase(f, "CREATE TABLE HG20615 (FLPN, FLDN, FLFACING, FLth);" + rows);
             fs::resize_file(f, fs::file_size(f) / 2 + 100);
         },
         0},
        {"no_table", [](const fs::path& f) { WriteDatabase(f, "CREATE TABLE other (x);"); }, 3078},
        {"empty_table",
         [](const fs::path& f) { WriteDatabase(f, "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING);"); },
         3021},
        {"no_size_column",
         [](const fs::path& f) {
             WriteDatabase(f,
                           "CREATE TABLE HG20615 (FLPN, FLClass, FLNPS, FLFACING);"
                           "INSERT INTO HG20615 VALUES ('2.0', '150', '1/2', 'RF');");
         },
         3265},
        {"named_pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, 14},
    };
}

class BrokenDatabaseTest : public testing_support::WindowFixture, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenDatabaseTest, ShowsOneMessageAndOpensWithOnlyTheFacingLists) {
    const fs::path file = folder.path() / "wqmat.mdb";
    GetParam().make(file);
    window.UserForm_Initialize();

    ASSERT_EQ(controls.messages.shown.size(), 1u);
    const auto& message = controls.messages.shown[0];
    EXPECT_EQ(message.icon, lookup::MessageIcon::Critical);
    EXPECT_EQ(message.title, "ADOCode.ConnectToDatabase");
    const std::string expectedStart =
        GetParam().number != 0 ? "Error " + std::to_string(GetParam().number) + ": " : "Error ";
    EXPECT_EQ(message.text.rfind(expectedStart, 0), 0u) << message.text;
    EXPECT_EQ(message.text.rfind("Error 0:", 0), std::string::npos) << message.text;
    EXPECT_NE(message.text.find(file.string()), std::string::npos) << message.text;

    for (const char* name : {"BLinDPN", "BLinDDN", "FlangePN", "FlangeDN"}) {
        EXPECT_TRUE(list(name).items.empty()) << name;
    }
    EXPECT_EQ(list("BLinDFACING").items, std::vector<std::string>{"RF"});
    EXPECT_EQ(list("FlangeFACING").items, std::vector<std::string>{"RF"});
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenDatabaseTest, ::testing::ValuesIn(BrokenFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
