#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dv {

// The named sorting layers, back to front. Pictures name their layer; a name
// that is not in the list draws on the first layer (and is logged once).
class SortingLayers {
public:
    static void Set(std::vector<std::string> backToFront);
    static const std::vector<std::string>& Names();
    static int IndexOf(std::string_view name);
};

}  // namespace dv
