#include "data/value.h"

#include "data/db_error.h"
#include "data/number_text.h"
#include "data/sql_identifier.h"

namespace db {

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Integer:
            return std::to_string(std::get<std::int64_t>(v_));
        case Kind::Real:
            return ShortestNumberText(std::get<double>(v_));
        case Kind::Text:
            return std::get<std::string>(v_);
        case Kind::Null:
            break;
    }
    throw Error(kErrTypeMismatch, "The value is empty (null) and has no text.");
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Integer:
            return static_cast<double>(std::get<std::int64_t>(v_));
        case Kind::Real:
            return std::get<double>(v_);
        case Kind::Text:
            if (const auto number = ParseNumber(std::get<std::string>(v_))) {
                return *number;
            }
            throw Error(kErrTypeMismatch,
                        "Type mismatch: " + QuotedText(std::get<std::string>(v_)) + " is not a number.");
        case Kind::Null:
            break;
    }
    throw Error(kErrTypeMismatch, "The value is empty (null) and is not a number.");
}

}  // namespace db
