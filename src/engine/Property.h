#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace dv {

using Json = nlohmann::json;

class ComponentRegistry;

// A resource path as a template property; checked to name an existing
// resource when the template is built. Empty means none.
struct ResourcePath {
    std::string path;
    bool Empty() const { return path.empty(); }
    bool operator==(const ResourcePath&) const = default;
};

// The key of a text in the language tables (Languages.h) as a template
// property; checked to name a text of the language in use when the template
// is built. Empty means none.
struct TextKeyName {
    std::string key;
    bool Empty() const { return key.empty(); }
    bool operator==(const TextKeyName&) const = default;
};

// Enum properties are written by name. Give an enum its names once:
//   DV_ENUM_NAMES(CoinType, {"Cash", CoinType::Cash}, {"SuperCash", CoinType::SuperCash});
template <class E>
struct EnumNames;

#define DV_ENUM_NAMES(E, ...)                                                      \
    template <>                                                                    \
    struct dv::EnumNames<E> {                                                      \
        static constexpr std::pair<std::string_view, E> kValues[] = {__VA_ARGS__}; \
    }

// What a property codec sees while one member is read: where it is (for the
// error), and the build it belongs to (references resolve after the whole file
// is built, so a reference may point forwards).
class PropertyReader {
public:
    using Bind = std::function<bool(GameObject& target)>;
    struct Sink {
        virtual ~Sink() = default;
        virtual void AddReference(std::string member, std::string path, std::string wanted, Bind bind) = 0;
        virtual bool ResourceExists(std::string_view path) const = 0;
    };

    PropertyReader(const std::string& file, std::string member, Sink& sink, const ComponentRegistry& registry)
        : file_(file), member_(std::move(member)), sink_(sink), registry_(registry) {}

    const std::string& File() const { return file_; }
    const std::string& Member() const { return member_; }
    const ComponentRegistry& Registry() const { return registry_; }
    [[noreturn]] void Fail(const std::string& message) const;
    PropertyReader Element(size_t index) const;
    // `wanted` names what the target must carry, for the error when it does not.
    void Reference(std::string path, std::string wanted, Bind bind) const {
        sink_.AddReference(member_, std::move(path), std::move(wanted), std::move(bind));
    }
    bool ResourceExists(std::string_view path) const { return sink_.ResourceExists(path); }

private:
    const std::string& file_;
    std::string member_;
    Sink& sink_;
    const ComponentRegistry& registry_;
};

// How one C++ type is read from a template. Specialised below for the types a
// template can hold; a member of any other type does not compile.
template <class T>
struct PropertyCodec;

template <>
struct PropertyCodec<bool> {
    static void Read(bool& out, const Json& j, const PropertyReader& r);
};
template <std::integral T>
requires(!std::same_as<T, bool>) struct PropertyCodec<T> {
    static void Read(T& out, const Json& j, const PropertyReader& r) {
        if (!j.is_number_integer()) r.Fail("expected an integer, got " + std::string(j.type_name()));
        out = static_cast<T>(j.get<int64_t>());
    }
};
template <std::floating_point T>
struct PropertyCodec<T> {
    static void Read(T& out, const Json& j, const PropertyReader& r) {
        if (!j.is_number()) r.Fail("expected a number, got " + std::string(j.type_name()));
        out = j.get<T>();
    }
};
template <>
struct PropertyCodec<std::string> {
    static void Read(std::string& out, const Json& j, const PropertyReader& r);
};
template <>
struct PropertyCodec<Vector2> {
    static void Read(Vector2& out, const Json& j, const PropertyReader& r);
};
template <>
struct PropertyCodec<Vector3> {
    static void Read(Vector3& out, const Json& j, const PropertyReader& r);
};
// "#RRGGBB" or "#RRGGBBAA".
template <>
struct PropertyCodec<Color> {
    static void Read(Color& out, const Json& j, const PropertyReader& r);
};
template <>
struct PropertyCodec<ResourcePath> {
    static void Read(ResourcePath& out, const Json& j, const PropertyReader& r);
};
template <>
struct PropertyCodec<TextKeyName> {
    static void Read(TextKeyName& out, const Json& j, const PropertyReader& r);
};
template <class E>
requires std::is_enum_v<E>
struct PropertyCodec<E> {
    static void Read(E& out, const Json& j, const PropertyReader& r) {
        if (!j.is_string()) r.Fail("expected an enum name, got " + std::string(j.type_name()));
        const auto name = j.get<std::string>();
        for (const auto& [n, v] : EnumNames<E>::kValues)
            if (n == name) {
                out = v;
                return;
            }
        std::string known;
        for (const auto& [n, v] : EnumNames<E>::kValues)
            known += (known.empty() ? "" : ", ") + std::string(n);
        r.Fail("unknown value '" + name + "' (one of " + known + ")");
    }
};
template <class T>
struct PropertyCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, const Json& j, const PropertyReader& r) {
        if (!j.is_array()) r.Fail("expected a list, got " + std::string(j.type_name()));
        // Sized before reading: references keep the element's address until the build resolves them.
        out.assign(j.size(), T{});
        for (size_t i = 0; i < j.size(); ++i) PropertyCodec<T>::Read(out[i], j[i], r.Element(i));
    }
};

// A reference to another object of the same file, or to a component on it:
// {"ref": "Panel/Button"} (a path below the template's root, "" for the root
// itself; in a scene the first name is a root of the scene). null is none.
std::string ReadReferencePath(const Json& j, const PropertyReader& r);
std::string ComponentTypeName(const ComponentRegistry& registry, std::type_index type);

template <>
struct PropertyCodec<Handle<GameObject>> {
    static void Read(Handle<GameObject>& out, const Json& j, const PropertyReader& r);
};
template <class T>
requires std::is_base_of_v<Component, T>
struct PropertyCodec<Handle<T>> {
    static void Read(Handle<T>& out, const Json& j, const PropertyReader& r) {
        out = nullptr;
        if (j.is_null()) return;
        std::string path = ReadReferencePath(j, r);
        Handle<T>* slot = &out;
        r.Reference(std::move(path), ComponentTypeName(r.Registry(), typeid(T)), [slot](GameObject& target) {
            T* found = target.GetComponent<T>();
            *slot = found;
            return found != nullptr;
        });
    }
};

}  // namespace dv
