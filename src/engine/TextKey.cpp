#include "engine/TextKey.h"

#include <deque>
#include <unordered_map>

namespace dv {

namespace {

// Filled by static initialisers of keys in many files, so it is made on first use.
struct Registry {
    std::deque<std::string> names;  // a deque: the views handed out stay valid as it grows
    std::vector<std::string_view> views;
    std::unordered_map<std::string_view, std::size_t> index;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

TextKey::TextKey(std::string_view name) {
    Registry& r = TheRegistry();
    if (auto it = r.index.find(name); it != r.index.end()) {
        index_ = it->second;
        return;
    }
    index_ = r.views.size();
    const std::string& stored = r.names.emplace_back(name);
    r.views.push_back(stored);
    r.index.emplace(stored, index_);
}

std::string_view TextKey::Name() const {
    return TheRegistry().views[index_];
}

const std::vector<std::string_view>& RegisteredTextKeys() {
    return TheRegistry().views;
}

}  // namespace dv
