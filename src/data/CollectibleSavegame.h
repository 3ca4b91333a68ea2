#pragma once

namespace dv {

// Progress of one worker card; `Level` 0 means not owned yet.
struct CollectibleSavegame {
    int CollectibleId = 0;
    int Level = 0;
    int Parts = 0;

    friend bool operator==(const CollectibleSavegame&, const CollectibleSavegame&) = default;
};

}  // namespace dv
