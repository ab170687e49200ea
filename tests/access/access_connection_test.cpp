#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "data/connection.h"
#include "data/db_error.h"
#include "data/format_weight.h"
#include "data/hg20615_table.h"
#include "data/program_database.h"
#include "data/recordset.h"
#include "data/wqcon_ado.h"
#include "lookup/window_behaviour.h"
#include "tests/access/access_test_support.h"
#include "tests/support/fake_controls.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using jet4::Cell;
using jet4::Type;

struct TypedValue {
    const char* column;
    Type type;
    Cell stored;
    db::Value::Kind kind;
    const char* text;  // as the window shows it; nullptr for a null
};

const std::vector<TypedValue> kTypedValues = {
    {"ByteColumn", Type::Byte, std::int64_t{250}, db::Value::Kind::Integer, "250"},
    {"IntegerColumn", Type::Integer, std::int64_t{-3}, db::Value::Kind::Integer, "-3"},
    {"LongColumn", Type::Long, std::int64_t{70000}, db::Value::Kind::Integer, "70000"},
    {"SingleColumn", Type::Single, 60.3, db::Value::Kind::Real, "60.3"},
    {"SmallSingle", Type::Single, 0.1, db::Value::Kind::Real, "0.1"},
    {"WholeSingle", Type::Single, 127.0, db::Value::Kind::Real, "127"},
    {"DoubleColumn", Type::Double, 0.12345, db::Value::Kind::Real, "0.12345"},
    {"CurrencyColumn", Type::Currency, 12.3456, db::Value::Kind::Real, "12.3456"},
    {"DateColumn", Type::DateTime, 36700.5, db::Value::Kind::Text, "2000-06-23 12:00:00"},
    {"TextColumn", Type::Text, std::string("1/2 螺栓"), db::Value::Kind::Text, "1/2 螺栓"},
    {"MemoColumn", Type::Memo, std::string("法兰盖，带颈对焊法兰"), db::Value::Kind::Text, "法兰盖，带颈对焊法兰"},
    {"NullSingle", Type::Single, std::monostate{}, db::Value::Kind::Null, nullptr},
    {"NullText", Type::Text, std::monostate{}, db::Value::Kind::Null, nullptr},
};

fs::path WriteAccessFile(const fs::path& folder, const std::vector<jet4::Table>& tables) {
    const fs::path file = folder / "wqmat.mdb";
    WriteFile(file, jet4::FileWith(tables));
    return file;
}

// HG20615 with one row of its keys, an optional table beside it, and the two as Access tables.
constexpr std::array<std::string_view, 1> kBoltKeys = {"Thread"};
constexpr std::array<db::ColumnSpec, 2> kBoltColumns = {
    {{"Thread", db::ColumnType::Text}, {"Pitch", db::ColumnType::Real}}};
const db::TableDescription kBolts{"BOLTS", kBoltKeys, kBoltColumns, true};
const jet4::Table kFlanges{
    "HG20615",
    {{"FLPN", Type::Text},
     {"FLClass", Type::Text},
     {"FLDN", Type::Text},
     {"FLNPS", Type::Text},
     {"FLFACING", Type::Text}},
    {{std::string("2.0"), std::string("150"), std::string("15"), std::string("1/2"), std::string("RF")}}};
jet4::Table BoltRows(double pitch) {
    return {"BOLTS", {{"Thread", Type::Text}, {"Pitch", Type::Double}}, {{std::string("M16"), pitch}}};
}

TEST(AccessConnection, ValuesKeepTheirAccessTypes) {
    jet4::Table table = kFlanges;
    for (const auto& typed : kTypedValues) {
        table.columns.push_back({typed.column, typed.type});
        table.rows[0].push_back(typed.stored);
    }
    ScratchFolder folder;
    db::Connection connection(testing_support::AccessReader());
    connection.open(WriteAccessFile(folder.path(), {table}), db::ProgramDatabase());

    db::Recordset cursor;
    cursor.open("SELECT * FROM HG20615", connection);
    for (const auto& typed : kTypedValues) {
        const db::Value& value = cursor.value(typed.column);
        EXPECT_EQ(value.kind(), typed.kind) << typed.column;
        if (typed.text) {
            EXPECT_EQ(value.toText(), typed.text) << typed.column;
        }
    }
    EXPECT_EQ(db::FormatWeight(cursor.value("DoubleColumn").toNumber()), "0.123");
    EXPECT_EQ(cursor.value("SingleColumn").toNumber(), 60.3);
}

// Keys stored as numbers or in another letter case still compare as text, without regard to case.
TEST(AccessConnection, KeysAreTextComparedWithoutRegardToCase) {
    const jet4::Table table{
        "hg20615",
        {{"flpn", Type::Single},
         {"FLDN", Type::Long},
         {"FLFACING", Type::Text},
         {"FLD", Type::Long},
         {"FLClass", Type::Text},
         {"FLNPS", Type::Text}},
        {{2.0, std::int64_t{100}, std::string("RF"), std::int64_t{1}, std::string("150"), std::string("4")},
         {2.0, std::int64_t{15}, std::string("rf"), std::int64_t{2}, std::string("150"), std::string("1/2")},
         {5.0, std::int64_t{15}, std::string("Rf"), std::int64_t{3}, std::string("300"), std::string("1/2")}}};
    ScratchFolder folder;
    db::Connection connection(testing_support::AccessReader());
    connection.open(WriteAccessFile(folder.path(), {table}), db::ProgramDatabase());

    const auto column = [&](const std::string& sql, const std::string& name, std::vector<std::string> parameters) {
        return testing_support::ColumnTexts(connection, sql, name, parameters);
    };
    EXPECT_EQ(column("SELECT distinct FLFACING FROM HG20615", "FLFACING", {}).size(), 1u);
    EXPECT_EQ(
        column("SELECT FLD FROM HG20615 WHERE FLPN = ?1 AND FLDN = ?2 AND FLFACING = ?3", "FLD", {"2.0", "15", "RF"}),
        std::vector<std::string>{"2"});
    EXPECT_EQ(column("SELECT distinct HG20615.FLDN FROM HG20615 order By HG20615.FLDN", "FLDN", {}),
              (std::vector<std::string>{"100", "15"}));
}

// A page's lists, boxes and messages after each step, to compare two runs of the window.
class Transcript {
public:
    explicit Transcript(const FakeControls& controls) : controls_(controls) {}

    void record(const std::string& step) {
        out_ << "== " << step << "\n";
        for (const auto& [name, list] : controls_.lists) {
            out_ << name << ":";
            for (const auto& item : list.items) {
                out_ << " [" << item << "]";
            }
            out_ << "\n";
        }
        for (const auto& [name, box] : controls_.boxes) {
            out_ << name << "=" << box.text << "\n";
        }
        for (const auto& message : controls_.messages.shown) {
            out_ << "message: " << message.text << " / " << message.title << "\n";
        }
    }
    std::string text() const { return out_.str(); }

private:
    const FakeControls& controls_;
    std::ostringstream out_;
};

// Starts the window on the database in the folder, then looks up every row's rating, size and facing on
// both pages, first in metric and then in imperial designations, and one that is not there.
std::string RunWindow(const fs::path& folder, const db::TableText& rows) {
    FakeControls controls;
    db::WqconAdo ado(folder);
    lookup::WindowBehaviour window(controls.bind(), ado);
    Transcript transcript(controls);
    window.UserForm_Initialize();
    transcript.record("start");

    const auto lookUp = [&](const std::string& rating, const std::string& size, const std::string& facing) {
        controls.list("FlangePN").shown = controls.list("BLinDPN").shown = rating;
        controls.list("FlangeDN").shown = controls.list("BLinDDN").shown = size;
        controls.list("FlangeFACING").shown = controls.list("BLinDFACING").shown = facing;
        window.Flangefind_Click();
        window.blindfind_Click();
        transcript.record(rating + " " + size + " " + facing);
    };
    const auto lookUpEveryRow = [&](const char* rating, const char* size) {
        for (const auto& row : rows.rows) {
            lookUp(row[rows.columnIndex(rating)], row[rows.columnIndex(size)], row[rows.columnIndex("FLFACING")]);
        }
    };
    lookUpEveryRow("FLPN", "FLDN");
    lookUp("2.0", "15", "rf");
    lookUp("2.0", "999", "RF");

    window.FLUnit_in_Click();
    window.BLUnit_in_Click();
    transcript.record("imperial lists");
    controls.option("FLUnit_in").selected = controls.option("BLUnit_in").selected = true;
    lookUpEveryRow("FLClass", "FLNPS");
    return transcript.text();
}

// Rows beyond the shipped ones, of a rating the table does not have: a null nut weight, a Chinese thread
// note, the facing in other letter cases.
constexpr const char* kFurtherRows =
    "99.0,9999,15,1/2,RF,95,66.7,4,15.9,12.7,35.1,2,1/2 螺栓,65,0.15,,1.1,21.3,38,51,0.62\n"
    "99.0,9999,20,3/4,rf,95,66.7,4,15.9,14.3,35.1,7,1/2,75,0.12345,0.0456,1.5,21.3,38,52,0.8\n"
    "99.0,9999,25,1,Rf,150,101.6,4,25.4,28.6,50.8,7,7/8,120,0.7,0.21,5.7,33.4,52,73,3.1\n";

// The reader is asked for each described table; an optional one the file lacks leaves the others readable.
TEST(AccessConnection, AnOptionalTableMayBeMissing) {
    const db::DatabaseDescription database{{db::hg20615::kTable, kBolts}, {}};
    const jet4::Table boltRows = BoltRows(2.0);
    for (const bool withBolts : {true, false}) {
        SCOPED_TRACE(withBolts ? "with_bolts" : "without_bolts");
        ScratchFolder folder;
        std::vector<jet4::Table> tables = {kFlanges};
        if (withBolts) {
            tables.push_back(boltRows);
        }
        db::Connection connection(testing_support::AccessReader());
        connection.open(WriteAccessFile(folder.path(), tables), database);
        EXPECT_EQ(ColumnTexts(connection, "SELECT FLPN FROM HG20615", "FLPN"), std::vector<std::string>{"2.0"});
        EXPECT_EQ(connection.hasTable("BOLTS"), withBolts);
        if (withBolts) {
            EXPECT_EQ(ColumnTexts(connection, "SELECT Pitch FROM BOLTS", "Pitch"), std::vector<std::string>{"2"});
        }
    }
}

// An optional table is read when first asked for, from the file as it was at the open: from a file replaced since,
// that table fails, saying so, and the table read at the open stays.
TEST(AccessConnection, AnOptionalTableOfAFileReplacedSinceTheOpenFailsAlone) {
    const db::Query pn{db::hg20615::kName, "SELECT FLPN FROM HG20615"};
    const db::Query pitch{kBolts.name, "SELECT Pitch FROM BOLTS"};
    const db::DatabaseDescription database{{db::hg20615::kTable, kBolts}, {pn, pitch}};
    ScratchFolder folder;
    const fs::path file = WriteAccessFile(folder.path(), {kFlanges, BoltRows(2.0)});
    db::Connection connection(testing_support::AccessReader());
    connection.open(file, database);
    const fs::path other = folder.path() / "other";
    fs::create_directory(other);
    fs::rename(WriteAccessFile(other, {kFlanges, BoltRows(9.0)}), file);

    db::Recordset bolt;
    try {
        bolt.open(pitch, connection);
        ADD_FAILURE() << "read from the replaced file: " << bolt.value("Pitch").toText();
    } catch (const db::Error& error) {
        EXPECT_EQ(error.number(), db::kErrChangedSinceOpen);
        EXPECT_NE(error.description().find("Cannot read the table BOLTS of"), std::string::npos) << error.description();
    }
    EXPECT_TRUE(connection.hasTable(kBolts.name));
    db::Recordset flange;
    flange.open(pn, connection);
    EXPECT_EQ(flange.value("FLPN").toText(), "2.0");
}

TEST(AccessConnection, WindowShowsTheSameListsAndLookupsAsWithTheSqliteForm) {
    db::TableText rows = ShippedTable();
    std::string header;
    for (const auto& column : rows.columns) {
        header += (header.empty() ? "" : ",") + column;
    }
    std::istringstream extra(header + "\n" + kFurtherRows);
    for (auto& row : db::ReadTableCsv(extra).rows) {
        rows.rows.push_back(std::move(row));
    }

    ScratchFolder sqliteFolder;
    ScratchFolder accessFolder;
    WriteSqliteForm(sqliteFolder.path() / "wqmat.mdb", rows);
    WriteAccessFile(accessFolder.path(), {AccessForm(rows)});
    testing_support::LinkAccessReaderInto(accessFolder.path());

    const std::string withSqlite = RunWindow(sqliteFolder.path(), rows);
    const std::string withAccess = RunWindow(accessFolder.path(), rows);
    EXPECT_EQ(withAccess, withSqlite);
    for (const char* shown :
         {"[99.0]", "[9999]", "Flangeth=1/2 螺栓", "FlangeLZRWT=0.123", "BLinDK=60.3", "message: NO find"}) {
        EXPECT_NE(withAccess.find(shown), std::string::npos) << shown;
    }
    EXPECT_EQ(withAccess.find("ADOCode.ConnectToDatabase"), std::string::npos);
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(AccessConnection, LeavesTheFileAndItsFolderUntouched) {
    ScratchFolder folder;
    const fs::path file = WriteAccessFile(folder.path(), {AccessForm(ShippedTable())});
    const std::string before = Contents(file);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    {
        db::Connection connection(testing_support::AccessReader());
        connection.open(file, db::ProgramDatabase());
        EXPECT_TRUE(connection.isOpen());
    }
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(Contents(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(AccessConnection, MissingReaderIsAConnectionFailure) {
    ScratchFolder folder;
    const fs::path file = WriteAccessFile(folder.path(), {AccessForm(ShippedTable())});
    const fs::path reader = folder.path() / "no-such-reader";
    db::Connection connection(reader);
    try {
        connection.open(file, db::ProgramDatabase());
        FAIL() << "opened";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.number(), db::kErrAccessReaderMissing);
        EXPECT_EQ(error.description(), "Cannot read the Access database \"" + file.string() + "\": its reader \"" +
                                           reader.string() + "\" is missing.");
    }
    EXPECT_FALSE(connection.isOpen());
}

}  // namespace
