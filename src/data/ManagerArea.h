#pragma once

namespace dv {

// The three kinds of station. 0 is used by lookups for "belongs to no station".
enum class ManagerArea { None = 0, Corridor = 1, Ground = 2, Elevator = 3 };

}  // namespace dv
