/*
 * Parses text into a header and rows, all in the constructor. Lines are gathered into a record
 * until its quotes balance, then split into cells and handed to `add`, which takes the first
 * record as the column names. Lookups go by row index and column name. Errors carry the given
 * name, with the line where the record began if a row is at fault.
 */
#include "samples/toolkit/csv.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace samples {
namespace {

// A doubled quote adds two to the count, so only an open cell leaves it odd: `"a ""b` has three
// and goes on.
bool endsInsideQuotes(const std::string& record) {
    return std::count(record.begin(), record.end(), '"') % 2 != 0;
}

std::vector<std::string> splitCells(const std::string& record) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < record.size(); ++i) {
        // Has to come before the plain quote test, which would take the pair for a close and a
        // reopen. `"a ""b"""` gives `a "b"`.
        if (quoted && record.compare(i, 2, "\"\"") == 0) {
            cells.back() += record[++i];
        } else if (record[i] == '"') {
            quoted = !quoted;
        } else if (record[i] == ',' && !quoted) {
            cells.emplace_back();
        } else if (record[i] != '\r') {
            cells.back() += record[i];
        }
    }
    return cells;
}

}  // namespace

Csv::Csv(std::string name, const std::string& text) : m_name(std::move(name)) {
    std::istringstream lines(text);
    std::string record;
    for (int line = 1; std::getline(lines, record); ++line) {
        if (record.empty() || record == "\r" || record[0] == '#') {
            continue;
        }
        const int firstLine = line;
        // Each line taken in here also advances `line`, so later rows still report the right
        // place.
        for (std::string more; endsInsideQuotes(record); ++line) {
            if (!std::getline(lines, more)) {
                throw std::runtime_error(m_name + ":" + std::to_string(firstLine) +
                                         ": a quote is never closed");
            }
            record += "\n" + more;
        }
        add({firstLine, splitCells(record)});
    }
}

const std::string& Csv::text(size_t row, const std::string& column) const {
    const auto found = std::find(m_columns.begin(), m_columns.end(), column);
    if (found == m_columns.end()) {
        throw std::runtime_error(m_name + ": no column is named \"" + column + "\"");
    }
    return m_rows.at(row).cells[found - m_columns.begin()];
}

int Csv::number(size_t row, const std::string& column) const {
    const std::string& cell = text(row, column);
    const char* end = cell.data() + cell.size();
    int value = 0;
    const auto parsed = std::from_chars(cell.data(), end, value);
    // `from_chars` stops at the first character it can't use, so "12x" parses as 12 and only the
    // end pointer gives it away.
    if (!cell.empty() && (parsed.ec != std::errc() || parsed.ptr != end)) {
        fail(row, "column \"" + column + "\" needs a whole number, not \"" + cell + "\"");
    }
    return value;
}

void Csv::fail(size_t row, const std::string& problem) const {
    throw std::runtime_error(m_name + ":" + std::to_string(m_rows.at(row).line) + ": " + problem);
}

void Csv::add(Row row) {
    if (m_columns.empty()) {
        m_columns = std::move(row.cells);
        return;
    }
    // Stored before the check, because `fail` finds the line number through the row's index.
    m_rows.push_back(std::move(row));
    if (m_rows.back().cells.size() != m_columns.size()) {
        fail(m_rows.size() - 1, "expected " + std::to_string(m_columns.size()) + " cells");
    }
}

}  // namespace samples
