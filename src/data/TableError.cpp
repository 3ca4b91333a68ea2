/*
 * Builds the exception's what() text as place, colon, message, and keeps each part for separate
 * reading.
 */
#include "data/TableError.h"

#include <fmt/format.h>

#include <utility>

namespace dv {

namespace {
std::string Place(const std::string& file, int line, int column) {
    if (line <= 0) return file;
    if (column <= 0) return fmt::format("{}:{}", file, line);
    return fmt::format("{}:{}:{}", file, line, column);
}
}  // namespace

// The base class is initialised first, so Place reads file before std::move takes its contents.
TableError::TableError(std::string file, int line, int column, const std::string& message)
    : std::runtime_error(Place(file, line, column) + ": " + message),
      file_(std::move(file)),
      line_(line),
      column_(column),
      reason_(message) {}

}  // namespace dv
