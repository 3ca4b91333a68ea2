#pragma once

namespace dv {

// The station a manager (or worker card) serves.
enum class ManagerArea : int { Corridor = 1, Ground = 2, Elevator = 3 };

}  // namespace dv
