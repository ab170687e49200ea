#include "data/table_digest.h"

#include <blake2.h>

#include <array>
#include <cstdint>

#include "data/db_error.h"
#include "data/sql_identifier.h"
#include "data/statement.h"

namespace db {

namespace {

constexpr std::size_t kDigestBytes = 32;

class Hasher {
public:
    Hasher() {
        if (blake2b_init(&state_, kDigestBytes) != 0) {
            throw Error(SQLITE_INTERNAL, "The digest cannot be computed.");
        }
    }

    // A tag, then the text with its length in front, so that no two sequences of values hash alike.
    void add(char tag, std::string_view text) {
        const auto size = static_cast<std::uint32_t>(text.size());
        const std::array<std::uint8_t, 5> head = {
            static_cast<std::uint8_t>(tag), static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
            static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)};
        blake2b_update(&state_, head.data(), head.size());
        blake2b_update(&state_, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

    std::string hex() {
        std::array<std::uint8_t, kDigestBytes> digest{};
        blake2b_final(&state_, digest.data(), digest.size());
        static constexpr char kHex[] = "0123456789abcdef";
        std::string text = "blake2b-256:";
        for (const std::uint8_t byte : digest) {
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
        return text;
    }

private:
    blake2b_state state_{};
};

}  // namespace

std::string TableDigest(sqlite3* db, std::string_view schema, std::string_view table, const std::string& context) {
    Statement rows(db, "SELECT * FROM " + QuotedIdentifier(schema) + "." + QuotedIdentifier(table) + " ORDER BY rowid",
                   context);
    Hasher hasher;
    for (int column = 0; column < rows.columnCount(); ++column) {
        hasher.add('C', rows.columnName(column));
    }
    while (rows.step()) {
        hasher.add('R', "");
        for (int column = 0; column < rows.columnCount(); ++column) {
            const Value value = rows.value(column);
            switch (value.kind()) {
                case Value::Kind::Null:
                    hasher.add('N', "");
                    break;
                case Value::Kind::Integer:
                    hasher.add('I', value.toText());
                    break;
                case Value::Kind::Real:
                    hasher.add('F', value.toText());
                    break;
                case Value::Kind::Text:
                    hasher.add('T', value.toText());
                    break;
            }
        }
    }
    return hasher.hex();
}

}  // namespace db
