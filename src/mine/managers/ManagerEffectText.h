#pragma once

#include <string>

#include "data/TableRows.h"

namespace dv {

// What a manager's skill does, as the list item and the sale dialog both show
// it: "2x 采矿速度提升" for a boost, "-10% 升级费用 " for a cost cut. A cost cut
// keeps the fraction `ValueX` of the price, so it shows the saved share,
// rounded to one decimal: 0.9 saves 10 %, though 1 − 0.9 is a hair below 0.1
// in binary and a cut-off would show 9.
std::string ManagerEffectText(const ManagerEntity::Param& row);

}  // namespace dv
