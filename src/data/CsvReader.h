#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// Splits a table file into rows of cells, one row per line. Cells are
// separated by commas; a cell may be wrapped in double quotes (a doubled
// quote inside stands for one) so that texts can hold commas. A quoted cell
// never spans lines. Empty lines are allowed only at the end of the file,
// so a row's line number is always its position in the file.
class CsvReader {
public:
    struct Cell {
        std::string_view text;
        int column = 0;  // 1-based position of the cell in its row
    };

    // The reader keeps a view of text; the caller keeps the text alive.
    CsvReader(std::string_view text, std::string fileName);

    // Advances to the next row; false at the end of the file.
    bool NextRow();
    const std::vector<Cell>& Cells() const { return cells_; }
    int Line() const { return line_; }
    const std::string& FileName() const { return fileName_; }

    // Throws TableError at the current line.
    [[noreturn]] void Fail(int column, const std::string& message) const;

private:
    void SplitLine(std::string_view line);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string fileName_;
    int line_ = 0;
    std::vector<Cell> cells_;
    std::deque<std::string> unquoted_;  // texts of quoted cells with "" folded
};

}  // namespace dv
