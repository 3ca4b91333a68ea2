/*
 * Turns one path's rows into grid positions for drawing the tree. Nodes are copied in the given
 * order, linked to their parents by index, and then placed depth first from each root, with leaves
 * taking columns from left to right.
 */
#include "progression/lab/SkillTreeLayout.h"

#include <algorithm>
#include <functional>
#include <map>

namespace dv {

SkillTreePlan PlanSkillTree(const std::vector<const DataTables::SkillRow*>& nodes) {
    SkillTreePlan plan;
    std::map<int, std::size_t> indexOf;
    for (const auto* row : nodes) {
        indexOf[row->SkillID] = plan.nodes.size();
        plan.nodes.push_back({row->SkillID, row->ParentId, 0, 0});
    }
    std::vector<std::vector<std::size_t>> children(plan.nodes.size());
    std::vector<std::size_t> roots;
    for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
        const auto parent = indexOf.find(plan.nodes[i].parent);
        // A parent outside the given rows, or a node naming itself, makes the node a root.
        if (parent == indexOf.end() || parent->second == i) {
            plan.nodes[i].parent = -1;
            roots.push_back(i);
        } else {
            children[parent->second].push_back(i);
        }
    }
    // A circle of parents (the table check refuses one) would leave nodes unreached: they become roots.
    std::vector<bool> placed(plan.nodes.size(), false);
    float nextLeaf = 0;
    // Children are placed before their parent's column is known. A leaf takes the next free
    // column, a parent the middle of its first and last child: leaves at 0 and 1 put it at 0.5.
    std::function<float(std::size_t, int)> place = [&](std::size_t i, int row) {
        placed[i] = true;
        SkillNodePlace& node = plan.nodes[i];
        node.row = row;
        plan.rows = std::max(plan.rows, row + 1);
        float first = -1, last = -1;
        for (std::size_t child : children[i]) {
            // Stops the recursion when parents form a circle.
            if (placed[child]) continue;
            const float column = place(child, row + 1);
            if (first < 0) first = column;
            last = column;
        }
        node.column = first < 0 ? nextLeaf++ : (first + last) / 2;
        return node.column;
    };
    for (std::size_t root : roots) place(root, 0);
    for (std::size_t i = 0; i < plan.nodes.size(); ++i)
        if (!placed[i]) {
            plan.nodes[i].parent = -1;
            place(i, 0);
        }
    plan.columns = static_cast<int>(nextLeaf);
    return plan;
}

}  // namespace dv
