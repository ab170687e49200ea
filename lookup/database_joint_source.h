#pragma once

#include "data/wqcon_ado.h"
#include "lookup/joint.h"

namespace lookup {

// The joint's tables of the window's database, read through its connection as each row is asked for; a table is
// missing while the database is not open or when it lacks that table.
class DatabaseJointSource final : public JointSource {
public:
    explicit DatabaseJointSource(const db::WqconAdo& ado) : ado_(ado) {}

    bool hasTable(std::string_view table) const override;
    std::optional<JointRow> sizeRow(std::string_view table, std::string_view flangeClass,
                                    std::string_view nps) const override;
    std::optional<JointRow> ringRow(std::string_view ringNo) const override;
    db::TableState tableState(std::string_view table) const override;

private:
    const db::WqconAdo& ado_;
};

}  // namespace lookup
