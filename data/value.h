#pragma once

#include <cstdint>
#include <string>

#include "data/cell.h"

namespace db {

// One value of a result row, as the database returned it.
class Value {
public:
    enum class Kind { Null, Integer, Real, Text };

    Value() = default;
    explicit Value(std::int64_t integer) : v_(integer) {}
    explicit Value(double real) : v_(real) {}
    explicit Value(std::string text) : v_(std::move(text)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    const Cell& cell() const { return v_; }

    // Whole numbers show without decimals ("95"), other reals in their shortest exact form ("60.3"),
    // text as stored. A null has no text: throws Error.
    std::string toText() const;

    // Integers and reals as they are; text through ParseNumber. Throws Error for a null, empty or
    // non-numeric text.
    double toNumber() const;

private:
    Cell v_;
};

}  // namespace db
