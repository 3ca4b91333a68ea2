#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "data/OrderedMap.h"

namespace dv {

// A station table's rows by level, in a plain array: stats read rows many
// times a frame, and the tables never change once loaded. A level the table
// lacks throws, like the dictionary look-up it replaces.
template <typename Row>
class LevelRows {
public:
    LevelRows() = default;
    explicit LevelRows(const OrderedMap<int, const Row*>& byLevel) {
        for (const auto& [level, row] : byLevel) {
            if (level < 0) continue;
            if (level >= static_cast<int>(rows_.size())) rows_.resize(level + 1, nullptr);
            rows_[level] = row;
        }
    }

    const Row& At(int level) const {
        if (level < 0 || level >= static_cast<int>(rows_.size()) || !rows_[level])
            throw std::out_of_range("no table row for level " + std::to_string(level));
        return *rows_[level];
    }

private:
    std::vector<const Row*> rows_;
};

}  // namespace dv
