#pragma once

#include <string>
#include <string_view>

namespace dv {

// The CSV form of a table record: a header row with the column names in
// declaration order, then one row per line. Lists are written with `;`
// between their items; booleans as true/false (1/0 are read too); numbers in
// the shortest text that reads back to the same value. Defined for the
// fourteen table records of TableRows.h.

// The asset's name: "Mine" for "Data/Mine", stored as Data/Mine.csv.
template <class Entity>
std::string_view TableName();

// Parses a whole file. Throws TableError naming fileName, line and column
// (columns count cells from 1) for a header that is not the expected one,
// a row with the wrong number of cells, or a cell that does not read as its
// column's type. Non-finite numbers are refused.
template <class Entity>
Entity ParseTable(std::string_view text, const std::string& fileName);

template <class Entity>
std::string FormatTable(const Entity& table);

// 1-based position of a column in the table's header, 0 if there is none.
template <class Entity>
int ColumnNumber(std::string_view columnName);

}  // namespace dv
