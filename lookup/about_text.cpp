#include "lookup/about_text.h"

#include <cmath>

#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "data/recordset.h"
#include "lookup/other_pages.h"
#include "lookup/rating_name.h"
#include "lookup/result_text.h"
#include "lookup/skip_on_failure.h"

namespace lookup {

namespace {

// A column of a row of the ratings, empty where the row has none.
std::string TextOf(const db::Recordset& row, std::string_view column) {
    const db::Value& value = row.value(column);
    return value.isNull() ? std::string() : value.toText();
}

// The rows of each other flange type's table and its ratings by their Class, or by their PN where a row has no Class.
TypeFacts ReadTypeFacts(const PageDescription& page, const db::Connection& connection) {
    TypeFacts facts{.part = page.part, .table = std::string(page.table)};
    facts.held = connection.hasTable(page.table);
    if (!facts.held) {
        return facts;
    }
    RunStep([&] {
        db::Recordset count;
        count.open(page.queries().rowCount, connection);
        facts.rows = std::llround(count.value("n").toNumber());
    });
    RunStep([&] {
        db::Recordset ratings;
        for (ratings.open(page.queries().ratingsInOrder, connection); !ratings.isEof(); ratings.moveNext()) {
            const std::string flangeClass = TextOf(ratings, db::hg20615::kFLClass);
            facts.ratings.push_back(flangeClass.empty() ? PnName(TextOf(ratings, db::hg20615::kFLPN))
                                                        : ClassName(flangeClass));
        }
    });
    return facts;
}

}  // namespace

DatabaseFacts ReadDatabaseFacts(const db::WqconAdo& ado, const std::filesystem::path& file) {
    DatabaseFacts facts{.file = file};
    const db::Connection* connection = ado.openConnection();
    facts.open = connection != nullptr;
    if (!facts.open) {
        return facts;
    }
    facts.format = connection->format() == db::DatabaseFormat::Sqlite ? "SQLite" : "Access";
    facts.table = connection->tableState(db::hg20615::kName);
    RunStep([&] {
        db::Recordset count;
        count.open(db::hg20615::TheQueries().rowCount, *connection);
        facts.rows = std::llround(count.value("n").toNumber());
    });
    RunStep([&] {
        db::Recordset ratings;
        ratings.open(db::hg20615::TheQueries().ratingsInOrder, *connection);
        for (; !ratings.isEof(); ratings.moveNext()) {
            if (facts.ratings.size() < kMostRatingsNamed) {
                facts.ratings.push_back(
                    RatingName(TextOf(ratings, db::hg20615::kFLPN), TextOf(ratings, db::hg20615::kFLClass)));
            }
            ++facts.ratingCount;
        }
    });
    for (const PageDescription& page : kOtherPages) {
        facts.types.push_back(ReadTypeFacts(page, *connection));
    }
    return facts;
}

std::string AboutText(std::string_view program, const DatabaseFacts& facts, std::string_view licence) {
    std::string text = std::string(program) + "\n标准零件 — " + std::string(kStandardName) +
                       " 钢制管法兰查询 — steel pipe flange look-up\n\n";
    text += "数据库 Database: " + facts.file.string();
    if (!facts.open) {
        text += "\n未能打开 not opened\n";
    } else {
        text += facts.format.empty() ? "\n" : " (" + facts.format + ")\n";
        text += "HG20615: " + (facts.rows ? std::to_string(*facts.rows) : std::string("?")) + " 行 rows\n";
        const StateNames state = NamesOfTableState(facts.table);
        text += "数据校验 Table check: " + std::string(state.chinese) + "\n" + std::string(state.english) + "\n";
        if (!facts.ratings.empty()) {
            text += "压力等级 Ratings (" + std::to_string(facts.ratingCount) + "):";
            for (const std::string& rating : facts.ratings) {
                text += "\n  " + rating;
            }
            if (facts.ratingCount > static_cast<long long>(facts.ratings.size())) {
                text += "\n  …";
            }
            text += "\n";
        }
        if (!facts.types.empty()) {
            text += "其他法兰 Other flange types:\n";
        }
        for (const TypeFacts& type : facts.types) {
            const Names& names = NameOf(type.part);
            text += "  " + std::string(names.symbol) + " " + BothNames(names) + ": ";
            if (!type.held) {
                text += "此数据库无此表 this database has no table " + type.table + "\n";
                continue;
            }
            text += (type.rows ? std::to_string(*type.rows) : std::string("?")) + " 行 rows";
            for (std::size_t i = 0; i < type.ratings.size(); ++i) {
                text += (i == 0 ? "; " : ", ") + type.ratings[i];
            }
            text += "\n";
        }
    }
    text += "\n" + std::string(kSourceLineChinese) + "\n" + std::string(kSourceLine) + "\n\n";
    text += "许可 Licence: " + std::string(licence) + "\n";
    return text;
}

}  // namespace lookup
