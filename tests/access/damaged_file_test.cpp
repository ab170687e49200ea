#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/db_error.h"
#include "data/program_database.h"
#include "data/wqcon_ado.h"
#include "lookup/window_behaviour.h"
#include "tests/access/access_test_support.h"
#include "tests/support/fake_controls.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr std::size_t kPage = 4096;

// The shipped rows as an Access file: header, page maps, catalog definition and data, HG20615's definition
// and one data page.
std::string GoodFile(std::string properties = {}) {
    jet4::Table table = AccessForm(ShippedTable());
    table.properties = std::move(properties);
    return jet4::FileWith({table});
}

std::string RandomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>(random());
    }
    return bytes;
}

// Properties of the table in the catalog (its LvProp) that libmdb mishandles: a record of length zero,
// which it reads forever; a value record of length zero after a list of names, which it adds forever; a
// list of names longer than the data, which it reads past its buffer.
const std::string kLoopingProperties = std::string(
    "MR2\0"
    "\0\0\0\0"
    "\3\0",
    10);
const std::string kGrowingProperties = std::string(
    "MR2\0"
    "\x0a\0\0\0"
    "\x80\0"
    "\x02\0"
    "x\0"
    "\0\0\0\0"
    "\0\0",
    20);
// A property block that claims 2 GB: the reader's library reads that far past its buffer and crashes. A claim of
// only 8 MB crashed it in most runs, not all, depending on where the address space put its buffers.
const std::string kCrashingProperties = std::string(
    "MR2\0"
    "\0\0\0\x80"
    "\x80\0",
    10);

struct DamagedFile {
    const char* name;
    std::function<std::string()> bytes;
    int number;
    const char* saying;  // part of the description after the file's name
    friend std::ostream& operator<<(std::ostream& out, const DamagedFile& f) { return out << f.name; }
};

std::vector<DamagedFile> DamagedFiles() {
    return {
        {"empty", [] { return std::string(); }, 26, "is not a database"},
        {"random_bytes", [] { return RandomBytes(16 * kPage); }, 26, "is not a database"},
        {"jet_signature_then_garbage", [] { return GoodFile().substr(0, 0x18) + RandomBytes(16 * kPage); },
         db::kErrAccessDamaged, "it ends before the page list of the list of tables"},
        {"header_page_then_garbage", [] { return GoodFile().substr(0, kPage) + RandomBytes(16 * kPage); },
         db::kErrAccessDamaged, "it ends before the page list of the list of tables"},
        {"unknown_jet_version",
         [] {
             std::string file = GoodFile();
             file[0x14] = 9;
             return file;
         },
         db::kErrAccessUnrecognised, "it is not a file the Access reader recognises"},
        {"cut_inside_the_header", [] { return GoodFile().substr(0, 100); }, db::kErrAccessDamaged,
         "it ends before the definition of the list of tables"},
        {"cut_before_the_list_of_tables", [] { return GoodFile().substr(0, 2 * kPage); }, db::kErrAccessDamaged,
         "it ends before the definition of the list of tables"},
        {"cut_before_the_table_definition", [] { return GoodFile().substr(0, 4 * kPage); }, db::kErrAccessDamaged,
         "it ends before the definition of table HG20615"},
        {"cut_inside_the_table_data", [] { return GoodFile().substr(0, 5 * kPage + kPage / 2); }, db::kErrAccessDamaged,
         "it ends before page 5 of table HG20615"},
        {"no_table_hg20615",
         [] {
             return jet4::FileWith({{"Other", {{"FLPN", jet4::Type::Text}}, {{std::string("2.0")}}}});
         },
         db::kErrTableMissing, "has no table HG20615"},
        {"properties_that_loop", [] { return GoodFile(kLoopingProperties); }, db::kErrAccessDamaged,
         "the reader timed out after 5 s"},
        {"properties_that_eat_memory", [] { return GoodFile(kGrowingProperties); }, db::kErrAccessDamaged,
         "the reader ran out of memory (more than 512 MB)"},
        {"properties_that_crash", [] { return GoodFile(kCrashingProperties); }, db::kErrAccessDamaged,
         "the reader crashed (signal 11)"},
    };
}

// What the window shows at start-up on the database: one failure message, saying one of the things given, and
// empty lists.
void ExpectConnectionFailure(const fs::path& file, int number, const std::vector<std::string>& sayings) {
    testing_support::LinkAccessReaderInto(file.parent_path());
    FakeControls controls;
    db::WqconAdo ado(file.parent_path());
    lookup::WindowBehaviour window(controls.bind(), ado);
    window.UserForm_Initialize();

    ASSERT_EQ(controls.messages.shown.size(), 1u);
    const auto& message = controls.messages.shown[0];
    EXPECT_EQ(message.icon, lookup::MessageIcon::Critical);
    EXPECT_EQ(message.title, "ADOCode.ConnectToDatabase");
    EXPECT_EQ(message.text.rfind("Error " + std::to_string(number) + ": ", 0), 0u) << message.text;
    EXPECT_NE(message.text.find("\"" + file.string() + "\""), std::string::npos) << message.text;
    EXPECT_TRUE(std::ranges::any_of(sayings, [&](const std::string& saying) {
        return message.text.find(saying) != std::string::npos;
    })) << message.text;
    for (const char* name : {"BLinDPN", "BLinDDN", "FlangePN", "FlangeDN"}) {
        EXPECT_TRUE(controls.list(name).items.empty()) << name;
    }
    EXPECT_EQ(controls.list("FlangeFACING").items, std::vector<std::string>{"RF"});
    EXPECT_EQ(controls.list("BLinDFACING").items, std::vector<std::string>{"RF"});
}

class DamagedFileTest : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedFileTest, IsAConnectionFailureSayingWhatWentWrong) {
    ScratchFolder folder;
    const fs::path file = folder.path() / "wqmat.mdb";
    WriteFile(file, GetParam().bytes());
    ExpectConnectionFailure(file, GetParam().number, {GetParam().saying});
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(DamagedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedFile, GoodFileOpens) {
    ScratchFolder folder;
    WriteFile(folder.path() / "wqmat.mdb", GoodFile());
    testing_support::LinkAccessReaderInto(folder.path());
    db::WqconAdo ado(folder.path());
    const std::optional<db::ConnectMessage> message = ado.ConnectToDatabase();
    EXPECT_FALSE(message) << message->text;
    EXPECT_TRUE(ado.connection().isOpen());
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// One byte changed in Monitor.mdb of Debian's mrtg-contrib, found by mutating the file: each sends libmdb
// astray while it reads the properties of the file's objects. A loop that takes memory as it goes meets the
// reader's time limit or, on a fast machine, its memory limit first: either is the failure of a damaged file.
struct GenuineDamage {
    const char* name;
    std::size_t offset;
    char original;
    char changed;
    std::vector<std::string> sayings;
    friend std::ostream& operator<<(std::ostream& out, const GenuineDamage& d) { return out << d.name; }
};

class GenuineDamageTest : public GenuineFileTest, public ::testing::WithParamInterface<GenuineDamage> {};

TEST_P(GenuineDamageTest, IsAConnectionFailureSayingWhatWentWrong) {
    std::string bytes = Contents(folder / "Monitor.mdb");
    ASSERT_GT(bytes.size(), GetParam().offset);
    ASSERT_EQ(bytes[GetParam().offset], GetParam().original) << "not the Monitor.mdb these offsets were found in";
    bytes[GetParam().offset] = GetParam().changed;
    ScratchFolder scratch;
    WriteFile(scratch.path() / "wqmat.mdb", bytes);
    ExpectConnectionFailure(scratch.path() / "wqmat.mdb", db::kErrAccessDamaged, GetParam().sayings);
}

INSTANTIATE_TEST_SUITE_P(
    Monitor, GenuineDamageTest,
    ::testing::Values(GenuineDamage{"loops", 108713, '\x00', '\x80', {"timed out after 5 s", "ran out of memory"}},
                      GenuineDamage{"eats_memory", 109113, '\x41', '\x00', {"ran out of memory"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Genuine files cut short at several points: the failure comes from the connection, not from a crash.
TEST_F(GenuineFileTest, CutShortFilesAreConnectionFailures) {
    for (const char* name : {"testodbc.mdb", "Monitor.mdb", "fruit.mdb"}) {
        const std::string bytes = Contents(folder / name);
        for (const std::size_t size :
             {std::size_t{1}, std::size_t{30}, kPage, 3 * kPage + 17, bytes.size() / 2, bytes.size() - 1}) {
            SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(size) + " bytes");
            ScratchFolder scratch;
            WriteFile(scratch.path() / "wqmat.mdb", bytes.substr(0, size));
            db::Connection connection(testing_support::AccessReader());
            EXPECT_THROW(connection.open(scratch.path() / "wqmat.mdb", db::ProgramDatabase()), db::Error);
            EXPECT_FALSE(connection.isOpen());
        }
    }
}

}  // namespace
