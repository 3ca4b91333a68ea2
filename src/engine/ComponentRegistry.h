#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Property.h"

namespace dv {

// One property of a registered component type: its name in template files and
// how to read it into a component.
struct PropertyInfo {
    std::string name;
    std::function<void(Component&, const Json&, const PropertyReader&)> read;
};

// A component type templates can name: how to make one and its property table.
class ComponentType {
public:
    ComponentType(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> make)
        : name_(std::move(name)), type_(type), make_(std::move(make)) {}

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    std::unique_ptr<Component> Create() const { return make_(); }
    const std::vector<PropertyInfo>& Properties() const { return properties_; }
    const PropertyInfo* FindProperty(std::string_view name) const;

private:
    template <class T>
    friend class PropertyTable;

    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> make_;
    std::vector<PropertyInfo> properties_;
};

// The declarative property table a component type fills in its static
// `Describe`; the member's C++ type picks how the value is read:
//   static void Describe(PropertyTable<Elevator>& t) { t.Add("speed", &Elevator::speed_).Add("cabin",
//   &Elevator::cabin_); }
template <class T>
class PropertyTable {
public:
    explicit PropertyTable(ComponentType& type) : type_(type) {}

    template <class M>
    PropertyTable& Add(std::string name, M T::*member) {
        type_.properties_.push_back(
            {std::move(name), [member](Component& c, const Json& j, const PropertyReader& r) {
                 PropertyCodec<M>::Read(static_cast<T&>(c).*member, j, r);
             }});
        return *this;
    }

private:
    ComponentType& type_;
};

// Every component type a template or scene file may name. Types register
// themselves with DV_REGISTER_COMPONENT in their .cpp; the game's libraries are
// linked whole so that no registration is dropped by the linker.
class ComponentRegistry {
public:
    static ComponentRegistry& Global();

    template <class T>
    bool Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        auto type = std::make_unique<ComponentType>(name, std::type_index(typeid(T)),
                                                    [] { return std::unique_ptr<Component>(MakeComponent<T>()); });
        if constexpr (requires(PropertyTable<T> & t) { T::Describe(t); }) {
            PropertyTable<T> table(*type);
            T::Describe(table);
        }
        return Add(std::move(type));
    }

    const ComponentType* Find(std::string_view name) const;
    // The registered name of a C++ type, or empty.
    std::string NameOf(std::type_index type) const;
    std::vector<std::string> Names() const;

private:
    // A second registration of a name is a programming error: it throws.
    bool Add(std::unique_ptr<ComponentType> type);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
    std::map<std::type_index, std::string> names_;
};

#define DV_REGISTER_COMPONENT_AS(Type, Name)                  \
    [[maybe_unused]] static const bool dv_registered_##Type = \
        ::dv::ComponentRegistry::Global().Register<Type>(Name)
#define DV_REGISTER_COMPONENT(Type) DV_REGISTER_COMPONENT_AS(Type, #Type)

}  // namespace dv
