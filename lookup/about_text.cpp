#include "lookup/about_text.h"

#include <cmath>

#include "data/hg20615_queries.h"
#include "data/recordset.h"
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
    RunStep([&] {
        db::Recordset count;
        count.open(db::hg20615::TheQueries().rowCount, *connection);
        facts.rows = std::llround(count.value("n").toNumber());
    });
    return facts;
}

std::string AboutText(std::string_view program, const DatabaseFacts& facts, std::string_view licence) {
    std::string text = std::string(program) + "\n标准零件 — HG20615 钢制管法兰查询 — steel pipe flange look-up\n\n";
    text += "数据库 Database: " + facts.file.string();
    if (!facts.open) {
        text += "\n未能打开 not opened\n";
    } else {
        text += facts.format.empty() ? "\n" : " (" + facts.format + ")\n";
        text += "HG20615: " + (facts.rows ? std::to_string(*facts.rows) : std::string("?")) + " 行 rows\n";
    }
    text += "\n" + std::string(kSourceLineChinese) + "\n" + std::string(kSourceLine) + "\n\n";
    text += "许可 Licence: " + std::string(licence) + "\n";
    return text;
}

}  // namespace lookup
