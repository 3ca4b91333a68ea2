/*
 * Keeps one process-wide list of layer names, in which a layer's index is its depth and 0 is the
 * back.
 */
#include "engine/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace dv {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> backToFront) {
    // The list is never left empty, so index 0, which IndexOf falls back to, always names a layer.
    if (backToFront.empty()) backToFront.push_back("Default");
    Layers() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    const auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int>(it - layers.begin());
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second) log::Warn("unknown sorting layer '{}'", name);
    return 0;
}

}  // namespace dv
