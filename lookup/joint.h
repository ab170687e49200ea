#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_digest.h"
#include "lookup/trust_marks.h"

namespace lookup {

// A row of one of the joint's tables: its columns as text, by name, the column Marks among them.
using JointRow = std::map<std::string, std::string, std::less<>>;

// Where the joint's rows come from: the database, or a fixture in tests.
class JointSource {
public:
    virtual ~JointSource() = default;
    // Whether the database holds the table at all.
    virtual bool hasTable(std::string_view table) const = 0;
    // The row of a table keyed by class and size, none when the table has none for them.
    virtual std::optional<JointRow> sizeRow(std::string_view table, std::string_view flangeClass,
                                            std::string_view nps) const = 0;
    // The row of RJRing for a ring number.
    virtual std::optional<JointRow> ringRow(std::string_view ringNo) const = 0;
    // Whether the table matches the digest its file carries, no longer does, or the file carries none.
    virtual db::TableState tableState(std::string_view table) const = 0;
};

// One value of the joint, as a table gives it, with its mark.
struct JointValue {
    std::string_view column;
    std::string text;
    std::optional<TrustMark> mark;
};

// The values of one table's row, in the table's order of value columns; empty cells are left out.
struct JointPart {
    std::string_view table;
    std::vector<JointValue> values;

    // The value of a column, none when the row left it empty.
    const JointValue* value(std::string_view column) const;
};

// Everything the tables give for one class and size.
struct Joint {
    std::optional<JointPart> flatGasket;
    std::optional<JointPart> spiralWound;
    std::optional<JointPart> groove;
    std::optional<JointPart> ring;
    std::optional<JointPart> studLength;
    // The tables the database lacks, in the order above.
    std::vector<std::string_view> missingTables;
    // The tables a part above was read from that no longer match their digest, in the order above.
    std::vector<std::string_view> changedTables;

    // A ring-joint facing exists for the size: the groove table has its row.
    bool hasGroove() const { return groove.has_value(); }
};

Joint LookupJoint(const JointSource& source, std::string_view flangeClass, std::string_view nps);

}  // namespace lookup
