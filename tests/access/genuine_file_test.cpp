#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "data/access_import.h"
#include "data/connection.h"
#include "data/db_error.h"
#include "data/program_database.h"
#include "data/wqcon_ado.h"
#include "tests/access/access_test_support.h"

namespace {

using namespace testing_support;

const std::string kDateFormat = "'%Y-%m-%d %H:%M:%S'";

std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Whether a value the reader handed over is what mdb-export prints for it: text as text, whole numbers as
// they are, a Double as its 16 digits, a Single as its 8, Currency and Numeric as their exact decimals.
::testing::AssertionResult SameAsExported(const db::Cell& cell, const ExportedField& field) {
    bool same = false;
    if (std::holds_alternative<std::monostate>(cell)) {
        same = field.isNull();
    } else if (const auto* text = std::get_if<std::string>(&cell)) {
        same = field.quoted && field.text == *text;
    } else if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
        same = !field.quoted && field.text == std::to_string(*integer);
    } else {
        const double real = std::get<double>(cell);
        same = !field.quoted &&
               (field.text == Printed("%.16g", real) || field.text == Printed("%.8g", static_cast<float>(real)) ||
                std::strtod(field.text.c_str(), nullptr) == real);
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream ours;
    std::visit(
        [&ours](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                ours << "null";
            } else {
                ours << v;
            }
        },
        cell);
    return ::testing::AssertionFailure() << "read " << ours.str() << ", mdb-export printed "
                                         << (field.quoted ? "\"" + field.text + "\"" : field.text);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct GenuineFile {
    const char* name;
    const char* format;  // what mdb-ver says
    std::vector<std::string> tables;
    friend std::ostream& operator<<(std::ostream& out, const GenuineFile& f) { return out << f.name; }
};

const std::vector<GenuineFile> kGenuineFiles = {
    {"testodbc.mdb", "JET3", {"FPdev"}},
    {"Monitor.mdb", "JET4", {"Monitor_Authenticate"}},
    {"fruit.mdb", "JET4", {"Fruit", "Fruit Salad", "Veggie Salad", "Muffin/Bread", "Dried"}},
};

class GenuineFileValues : public GenuineFileTest, public ::testing::WithParamInterface<GenuineFile> {};

TEST_P(GenuineFileValues, EveryValueIsWhatMdbExportPrints) {
    const auto file = folder / GetParam().name;
    const std::string quotedFile = ShellQuoted(file.string());
    EXPECT_EQ(CommandOutput("mdb-ver " + quotedFile), std::string(GetParam().format) + "\n");
    EXPECT_EQ(Lines(CommandOutput("mdb-tables -1 " + quotedFile)), GetParam().tables);

    std::size_t values = 0;
    for (const auto& table : GetParam().tables) {
        const db::StreamedTable read = db::ReadAccessTable(file, table, testing_support::AccessReader());
        const auto exported = ParseExport(CommandOutput("mdb-export -D " + kDateFormat + " -T " + kDateFormat + " " +
                                                        quotedFile + " " + ShellQuoted(table)));
        ASSERT_FALSE(exported.empty()) << table;
        std::vector<std::string> header;
        for (const auto& field : exported[0]) {
            header.push_back(field.text);
        }
        EXPECT_EQ(read.columns, header) << table;
        ASSERT_EQ(read.rows.size(), exported.size() - 1) << table;
        EXPECT_FALSE(read.rows.empty()) << table;
        for (std::size_t r = 0; r < read.rows.size(); ++r) {
            ASSERT_EQ(read.rows[r].size(), exported[r + 1].size()) << table << " row " << r + 1;
            for (std::size_t c = 0; c < read.rows[r].size(); ++c) {
                EXPECT_TRUE(SameAsExported(read.rows[r][c], exported[r + 1][c]))
                    << table << " row " << r + 1 << " column " << read.columns[c];
                ++values;
            }
        }
    }
    EXPECT_GT(values, 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, GenuineFileValues, ::testing::ValuesIn(kGenuineFiles), [](const auto& info) {
    std::string name = info.param.name;
    return name.substr(0, name.find('.'));
});

// Each genuine file is recognised as Access and read through the reader, which then finds no HG20615.
TEST_F(GenuineFileTest, OpensThroughTheConnectionWithoutHg20615) {
    for (const auto& genuine : kGenuineFiles) {
        db::Connection connection(testing_support::AccessReader());
        try {
            connection.open(folder / genuine.name, db::ProgramDatabase());
            ADD_FAILURE() << genuine.name << " opened";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.number(), db::kErrTableMissing) << error.description();
            EXPECT_EQ(error.description(),
                      "The database \"" + (folder / genuine.name).string() + "\" has no table HG20615.");
        }
        EXPECT_FALSE(connection.isOpen());
    }
}

}  // namespace
