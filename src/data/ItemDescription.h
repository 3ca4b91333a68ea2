#pragma once

#include <string>

#include "data/TableRows.h"

namespace dv {

// The text that names what an item gives ("3 稀有 宝箱", "x2 收入 1小时"),
// shown by reward pop-ups and reminders. Types without a description give "".
std::string ItemDescription(const ItemsEntity::Param& item);

}  // namespace dv
