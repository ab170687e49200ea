#include "lookup/about_text.h"

#include <cmath>

#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "data/recordset.h"
#include "lookup/rating_name.h"
#include "lookup/result_text.h"
#include "lookup/skip_on_failure.h"

namespace lookup {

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
                const auto text = [&ratings](std::string_view column) {
                    const db::Value& value = ratings.value(column);
                    return value.isNull() ? std::string() : value.toText();
                };
                facts.ratings.push_back(RatingName(text(db::hg20615::kFLPN), text(db::hg20615::kFLClass)));
            }
            ++facts.ratingCount;
        }
    });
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
    }
    text += "\n" + std::string(kSourceLineChinese) + "\n" + std::string(kSourceLine) + "\n\n";
    text += "许可 Licence: " + std::string(licence) + "\n";
    return text;
}

}  // namespace lookup
