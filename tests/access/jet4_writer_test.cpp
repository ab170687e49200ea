#include "tests/access/jet4_writer.h"

#include <gtest/gtest.h>

#include "tests/access/access_test_support.h"
#include "tests/support/fixture_database.h"

namespace {

using namespace testing_support;
using jet4::Cell;
using jet4::Type;

const jet4::Table kEveryType = {
    "Every Type",
    {{"Name", Type::Text},
     {"Count", Type::Long},
     {"Small", Type::Integer},
     {"Tiny", Type::Byte},
     {"Length", Type::Single},
     {"Weight", Type::Double},
     {"Price", Type::Currency},
     {"Checked", Type::DateTime},
     {"Note", Type::Memo}},
    {{std::string("螺栓 \"M16\", long"), std::int64_t{-70000}, std::int64_t{-3}, std::int64_t{250}, 60.3, 0.12345,
      12.3456, 36700.5, std::string("多行\n备注")},
     {std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{},
      std::monostate{}, std::monostate{}, std::monostate{}}},
};

std::string MdbTool(const std::string& command, const std::filesystem::path& file, const std::string& rest = "") {
    return CommandOutput(command + " " + ShellQuoted(file.string()) + rest);
}

TEST(Jet4Writer, WritesWhatMdbtoolsReadsBack) {
    ScratchFolder folder;
    const auto file = folder.path() / "written.mdb";
    WriteFile(file, jet4::FileWith({kEveryType, {"Second", {{"x", Type::Long}}, {{std::int64_t{7}}}}}));

    EXPECT_EQ(MdbTool("mdb-ver", file), "JET4\n");
    EXPECT_EQ(MdbTool("mdb-tables -1", file), "Every Type\nSecond\n");
    const std::string schema = MdbTool("mdb-schema", file);
    for (const char* line :
         {"[Name]\t\t\tText (255)", "[Count]\t\t\tLong Integer", "[Small]\t\t\tInteger", "[Tiny]\t\t\tByte",
          "[Length]\t\t\tSingle", "[Weight]\t\t\tDouble", "[Price]\t\t\tCurrency", "[Checked]\t\t\tDateTime",
          "[Note]\t\t\tMemo/Hyperlink", "CREATE TABLE [Second]"}) {
        EXPECT_NE(schema.find(line), std::string::npos) << line << " not in\n" << schema;
    }
    EXPECT_EQ(
        MdbTool("mdb-export -T '%Y-%m-%d %H:%M:%S'", file, " 'Every Type'"),
        "Name,Count,Small,Tiny,Length,Weight,Price,Checked,Note\n"
        "\"螺栓 \"\"M16\"\", long\",-70000,-3,250,60.299999,0.12345,12.3456,\"2000-06-23 12:00:00\",\"多行\n备注\"\n"
        ",,,,,,,,\n");
    EXPECT_EQ(MdbTool("mdb-export", file, " Second"), "x\n7\n");
}

TEST(Jet4Writer, SpreadsManyRowsOverDataPagesInOrder) {
    jet4::Table many{"Many", {{"Number", Type::Long}, {"Text", Type::Text}}, {}};
    std::string expected = "Number,Text\n";
    for (std::int64_t i = 0; i < 400; ++i) {
        many.rows.push_back({i, std::string(30, static_cast<char>('a' + i % 26))});
        expected += std::to_string(i) + ",\"" + std::string(30, static_cast<char>('a' + i % 26)) + "\"\n";
    }
    ScratchFolder folder;
    const auto file = folder.path() / "many.mdb";
    WriteFile(file, jet4::FileWith({many}));
    EXPECT_GT(std::filesystem::file_size(file), 8 * 4096u);
    EXPECT_EQ(MdbTool("mdb-export", file, " Many"), expected);
}

}  // namespace
