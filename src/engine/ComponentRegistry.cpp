/*
 * Maps registered names to component types and C++ types back to names. Add fills both maps during
 * registration; Find, NameOf and Names read them.
 */
#include "engine/ComponentRegistry.h"

#include <stdexcept>

namespace dv {

const PropertyInfo* ComponentType::FindProperty(std::string_view name) const {
    for (const auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
    // Built on first use: registrations run from static initialisers of other files.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    const std::string name = type->Name();
    // Checked before either map changes, so a duplicate name throws and leaves both as they were.
    if (types_.count(name)) throw std::logic_error("component type '" + name + "' is registered twice");
    // Assignment overwrites, so a C++ type registered under two names answers NameOf with the
    // later one.
    names_[type->Type()] = name;
    types_.emplace(name, std::move(type));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    // The map is ordered by key, so names come out sorted.
    for (const auto& [name, type] : types_) out.push_back(name);
    return out;
}

}  // namespace dv
