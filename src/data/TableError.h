#pragma once

#include <stdexcept>
#include <string>

namespace dv {

// A table that does not parse or breaks a rule the game relies on. The game
// cannot run on a broken table set, so start-up reports this and exits
// before the saved game is touched. Line and column are 1-based; 0 means
// the fault is not tied to one place (a missing file, a missing row).
class TableError : public std::runtime_error {
public:
    TableError(std::string file, int line, int column, const std::string& message);

    const std::string& File() const { return file_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    // The message without the place, for tests that check which rule failed.
    const std::string& Reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    int column_;
    std::string reason_;
};

}  // namespace dv
