#include "data/CsvReader.h"

#include "data/TableError.h"

namespace dv {

CsvReader::CsvReader(std::string_view text, std::string fileName)
    : text_(text), fileName_(std::move(fileName)) {
    // Spreadsheet programs like to save a byte order mark.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool CsvReader::NextRow() {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t next = end + 1;
    ++line_;

    if (line.empty()) {
        // Only blank lines may follow a blank line: anything else would shift
        // every later row's line number away from its position.
        for (std::size_t i = next; i < text_.size(); ++i) {
            char c = text_[i];
            if (c != '\n' && c != '\r') {
                int lineOfText = line_;
                for (std::size_t j = next; j < i; ++j) lineOfText += text_[j] == '\n';
                throw TableError(fileName_, lineOfText + 1, 1, "row after an empty line");
            }
        }
        pos_ = text_.size();
        return false;
    }
    pos_ = next;
    // A row ends at its line break; a carriage return anywhere else is a
    // damaged line ending, and a cell holding one could not be written back.
    if (const std::size_t cr = line.find('\r'); cr != std::string_view::npos)
        Fail(static_cast<int>(cr) + 1, "carriage return inside a row");
    SplitLine(line);
    return true;
}

void CsvReader::SplitLine(std::string_view line) {
    cells_.clear();
    unquoted_.clear();
    std::size_t i = 0;
    int column = 1;
    while (true) {
        if (i < line.size() && line[i] == '"') {
            std::string& text = unquoted_.emplace_back();
            ++i;
            while (true) {
                if (i >= line.size()) Fail(column, "unterminated quoted cell");
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        text.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text.push_back(line[i++]);
            }
            if (i < line.size() && line[i] != ',') Fail(column, "text after the closing quote");
            cells_.push_back({text, column});
        } else {
            std::size_t comma = line.find(',', i);
            std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            std::string_view text = line.substr(i, end - i);
            if (text.find('"') != std::string_view::npos) Fail(column, "quote inside an unquoted cell");
            cells_.push_back({text, column});
            i = end;
        }
        if (i >= line.size()) break;
        ++i;  // the comma
        ++column;
    }
}

void CsvReader::Fail(int column, const std::string& message) const {
    throw TableError(fileName_, line_, column, message);
}

}  // namespace dv
