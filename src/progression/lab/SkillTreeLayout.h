#pragma once

#include <vector>

#include "data/DataTables.h"

namespace dv {

// Where a path's nodes stand in its tree: the root at the top, each node a row below its parent,
// each leaf a column of its own and every parent centred over its children, so no two nodes and no
// two links cross.
struct SkillNodePlace {
    int id = 0;
    int parent = -1;   // -1 for a root, or a parent outside the path's nodes
    float column = 0;  // 0 at the left; fractional for a parent over several children
    int row = 0;       // 0 at the top
};

struct SkillTreePlan {
    std::vector<SkillNodePlace> nodes;  // in the order of the rows given
    int columns = 0;                    // leaves side by side
    int rows = 0;
};

// `nodes`: one path's rows, in table order (children keep that order from left to right).
SkillTreePlan PlanSkillTree(const std::vector<const DataTables::SkillRow*>& nodes);

}  // namespace dv
