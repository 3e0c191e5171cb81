// Tables as people edit them: a row of column names, then the rows. A cell with a comma, a line
// break or a quote (doubled) stands in quotes. Empty lines and lines that begin with # are skipped.
#pragma once

#include <string>
#include <vector>

namespace samples {

class Csv {
public:
    /// `name` is for error messages.
    Csv(std::string name, const std::string& text);

    const std::vector<std::string>& columns() const { return m_columns; }
    size_t rowCount() const { return m_rows.size(); }

    const std::string& text(size_t row, const std::string& column) const;
    /// An empty cell is 0.
    int number(size_t row, const std::string& column) const;

    /// Throws, naming the file and the row's line.
    [[noreturn]] void fail(size_t row, const std::string& problem) const;

private:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    void add(Row row);

    std::string m_name;
    std::vector<std::string> m_columns;
    std::vector<Row> m_rows;
};

}  // namespace samples
