#pragma once

#include <string>

#include "progression/lab/SkillTree.h"

namespace dv {

// What a node does, in the language in use ({0}, {1} of the node texts filled in); empty for a
// root or a teaser.
std::string SkillDetailText(const DataTables::SkillRow& row, double value);
// The detail panel's text: the node's value now, and below it the next level's while there is one
// and the node is bought.
std::string SkillDetailTextWithNext(const SkillTree& tree, int id);

}  // namespace dv
