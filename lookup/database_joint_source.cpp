#include "lookup/database_joint_source.h"

namespace lookup {

bool DatabaseJointSource::hasTable(std::string_view) const { return false; }

std::optional<JointRow> DatabaseJointSource::sizeRow(std::string_view, std::string_view, std::string_view) const {
    return std::nullopt;
}

std::optional<JointRow> DatabaseJointSource::ringRow(std::string_view) const { return std::nullopt; }

}  // namespace lookup
