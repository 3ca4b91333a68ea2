#pragma once

#include <string>

namespace dv {

// One shaft's part of the mine's output as the overview prints it, without the
// percent sign: kept between 0.01 and 99.9 so a shaft never reads 0 or 100,
// and a shaft that is the whole mine reads "99.99". A mine that makes nothing
// yet gives every shaft the floor instead of a division by zero.
std::string MineOverviewShare(double shaftPerSecond, double minePerSecond);

}  // namespace dv
