#include "tools/table_check/table_text.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "data/ascii_case.h"

namespace db {

namespace {

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        cells.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) {
            return cells;
        }
        start = comma + 1;
    }
}

}  // namespace

std::size_t TableText::columnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (EqualsIgnoringCase(columns[i], name)) {
            return i;
        }
    }
    return columns.size();
}

TableText ReadTableCsv(std::istream& in) {
    TableText table;
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find('"') != std::string::npos) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": quotes are not allowed in a cell");
        }
        if (lineNumber == 1) {
            table.columns = SplitCells(line);
            continue;
        }
        if (line.empty()) {
            continue;
        }
        auto cells = SplitCells(line);
        if (cells.size() != table.columns.size()) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + std::to_string(cells.size()) +
                                     " cells where the header names " + std::to_string(table.columns.size()));
        }
        table.rows.push_back(std::move(cells));
    }
    if (lineNumber == 0) {
        throw std::runtime_error("the table has no header line");
    }
    return table;
}

void WriteTableCsv(std::ostream& out, const TableText& table) {
    auto writeLine = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            out << (i == 0 ? "" : ",") << cells[i];
        }
        out << '\n';
    };
    writeLine(table.columns);
    for (const auto& row : table.rows) {
        writeLine(row);
    }
}

}  // namespace db
