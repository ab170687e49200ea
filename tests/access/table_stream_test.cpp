#include "data/table_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using db::Cell;

// What a writer puts out, written through a temporary file as the reader writes to its pipe.
template <typename Write>
std::string Written(Write write) {
    std::FILE* file = std::tmpfile();
    db::TableStreamWriter out(file);
    write(out);
    EXPECT_TRUE(out.ok());
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    return bytes;
}

const std::vector<std::string> kColumns = {"FLPN", "FLn", "FLD", "FLth"};
const std::vector<std::vector<Cell>> kRows = {
    {std::string("2.0"), std::int64_t{4}, 60.3, std::string("1/2 螺栓")},
    {std::monostate{}, std::numeric_limits<std::int64_t>::min(), -0.0, std::string()},
};

std::string SampleStream() {
    return Written([](db::TableStreamWriter& out) {
        out.columns(kColumns);
        for (const auto& row : kRows) {
            out.row(row);
        }
        out.end();
    });
}

TEST(TableStream, CarriesEveryKindOfCellUnchanged) {
    const auto parsed = db::ParseTableStream(SampleStream());
    const auto& table = std::get<db::StreamedTable>(parsed);
    EXPECT_EQ(table.columns, kColumns);
    EXPECT_EQ(table.rows, kRows);
    EXPECT_TRUE(std::signbit(std::get<double>(table.rows[1][2])));
}

TEST(TableStream, CarriesTheReadersFailureAlsoAfterSomeRows) {
    const auto failed = Written([](db::TableStreamWriter& out) {
        out.columns(kColumns);
        out.row(kRows[0]);
        out.failure(db::StreamFailureKind::Damaged, "a value lies outside its row");
    });
    const auto cutShort = db::ParseTableStream(failed);
    const auto& failure = std::get<db::StreamFailure>(cutShort);
    EXPECT_EQ(failure.kind, db::StreamFailureKind::Damaged);
    EXPECT_EQ(failure.message, "a value lies outside its row");

    const auto noTable =
        Written([](db::TableStreamWriter& out) { out.failure(db::StreamFailureKind::NoTable, "it has no table"); });
    const auto parsed = db::ParseTableStream(noTable);
    EXPECT_EQ(std::get<db::StreamFailure>(parsed).kind, db::StreamFailureKind::NoTable);
}

TEST(TableStream, RefusesEveryStreamCutShort) {
    const std::string stream = SampleStream();
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_THROW(db::ParseTableStream(stream.substr(0, size)), db::TableStreamError) << "cut at " << size;
    }
}

struct Malformed {
    const char* name;
    std::string bytes;
    friend std::ostream& operator<<(std::ostream& out, const Malformed& m) { return out << m.name; }
};

std::string Magic() { return std::string(db::kTableStreamMagic); }
std::string U32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string U64(std::uint64_t v) {
    return U32(static_cast<std::uint32_t>(v)) + U32(static_cast<std::uint32_t>(v >> 32));
}
std::string OneColumn() { return Magic() + "C" + U32(1) + U32(1) + "x"; }

std::vector<Malformed> MalformedStreams() {
    return {
        {"wrong_first_line", "hgflange-table 2\n" + SampleStream().substr(Magic().size())},
        {"unknown_first_record", Magic() + "Z"},
        {"no_columns", Magic() + "C" + U32(0) + "E" + U64(0)},
        {"too_many_columns", Magic() + "C" + U32(256)},
        {"column_name_too_long", Magic() + "C" + U32(1) + U32(100000)},
        {"unknown_cell", OneColumn() + "R" + "\x07" + "E" + U64(1)},
        {"unknown_record", OneColumn() + "X"},
        {"wrong_row_count", OneColumn() + "R" + std::string(1, '\0') + "E" + U64(2)},
        {"text_longer_than_the_rest", OneColumn() + "R" + "\x03" + U32(50) + "abc"},
        {"failure_of_unknown_kind", Magic() + "F" + "\x09" + U32(0)},
        {"data_after_the_end", SampleStream() + "R"},
    };
}

class MalformedStreamTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedStreamTest, IsRefused) { EXPECT_THROW(db::ParseTableStream(GetParam().bytes), db::TableStreamError); }

INSTANTIATE_TEST_SUITE_P(Streams, MalformedStreamTest, ::testing::ValuesIn(MalformedStreams()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
