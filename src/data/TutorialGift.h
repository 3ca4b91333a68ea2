#pragma once

namespace dv {

class DataTables;

// The boost a new player is given with the second shaft, which the tutorial
// then shows how to use: the one-hour ×2 income item. 0 when the tables have none.
int TutorialGiftItem(const DataTables& tables);

}  // namespace dv
