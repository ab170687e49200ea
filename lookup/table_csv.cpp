#include "lookup/table_csv.h"

#include <string_view>
#include <vector>

#include "lookup/column_names.h"
#include "lookup/identification.h"
#include "lookup/row_types.h"

namespace lookup {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr lookup::Names kMarkNames{"", "标记", "marks", ""};

void AppendField(std::string& csv, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        csv += field;
        return;
    }
    csv += '"';
    for (char c : field) {
        csv += c;
        if (c == '"') {
            csv += '"';
        }
    }
    csv += '"';
}

void AppendLine(std::string& csv, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            csv += ',';
        }
        AppendField(csv, fields[i]);
    }
    csv += "\r\n";
}

// "B unknown: HG20615's pipe at DN 20 …; C unresolved: …"
std::string MarksOfRow(const FlangeTable& table, std::size_t row) {
    std::string marks;
    for (std::size_t column = 0; column < FlangeTable::columnCount(); ++column) {
        if (const CellMark* mark = table.markOf(row, column)) {
            marks += (marks.empty() ? "" : "; ") + std::string(lookup::ShortName(FlangeTable::columns()[column].names)) +
                     " " + mark->kind + ": " + mark->reason;
        }
    }
    return marks;
}

}  // namespace

std::string TableCsv(const FlangeTable& table, const BrowsedRows& browsed, std::span<const std::size_t> rows) {
    std::string csv(kByteOrderMark);
    std::vector<std::string> fields;
    if (browsed.identifying) {
        fields.push_back(lookup::DescribeColumn(kDeviationNames));
    }
    fields.push_back(lookup::DescribeColumn(lookup::NameOf(lookup::Subject::Type)));
    for (const lookup::ColumnName& column : FlangeTable::columns()) {
        fields.push_back(lookup::DescribeColumn(column.names));
    }
    fields.push_back(lookup::DescribeColumn(kMarkNames));
    AppendLine(csv, fields);
    for (std::size_t row : rows) {
        fields.clear();
        if (browsed.identifying) {
            const auto& shown = browsed.rows[row];
            fields.push_back(shown ? DeviationText(shown->deviation) : std::string());
        }
        fields.push_back(TypeName(table.type(row)));
        for (std::size_t column = 0; column < FlangeTable::columnCount(); ++column) {
            fields.push_back(table.cell(row, column).text);
        }
        fields.push_back(MarksOfRow(table, row));
        AppendLine(csv, fields);
    }
    return csv;
}

}  // namespace lookup
