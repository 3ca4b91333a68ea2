/*
 * Turns the JSON values of a template into typed members. Each codec checks the shape of its value
 * first and hands a mismatch to Fail, which throws, so the lines after a check rely on it.
 * Resource paths and text keys are looked up on the spot, while a reference to an object is only
 * recorded with the sink and bound later.
 */
#include "engine/Property.h"

#include "engine/AssetError.h"
#include "engine/ComponentRegistry.h"
#include "engine/Languages.h"
#include "engine/RichText.h"

namespace dv {

void PropertyReader::Fail(const std::string& message) const {
    throw AssetError(file_, member_, message);
}

// Element 2 of "coins" reports its errors as "coins[2]"; the sink is shared, so references inside
// a list join the same build.
PropertyReader PropertyReader::Element(size_t index) const {
    return PropertyReader(file_, member_ + "[" + std::to_string(index) + "]", sink_, registry_);
}

void PropertyCodec<bool>::Read(bool& out, const Json& j, const PropertyReader& r) {
    if (!j.is_boolean()) r.Fail("expected true or false, got " + std::string(j.type_name()));
    out = j.get<bool>();
}

void PropertyCodec<std::string>::Read(std::string& out, const Json& j, const PropertyReader& r) {
    if (!j.is_string()) r.Fail("expected a text, got " + std::string(j.type_name()));
    out = j.get<std::string>();
}

namespace {
// Callers check the array's size first, because indexing a const Json past its end is undefined.
float Coordinate(const Json& j, size_t i, const PropertyReader& r) {
    if (!j[i].is_number()) r.Fail("expected numbers in [x, y], got " + std::string(j[i].type_name()));
    return j[i].get<float>();
}
}  // namespace

void PropertyCodec<Vector2>::Read(Vector2& out, const Json& j, const PropertyReader& r) {
    if (!j.is_array() || j.size() != 2) r.Fail("expected [x, y]");
    out = {Coordinate(j, 0, r), Coordinate(j, 1, r)};
}

void PropertyCodec<Vector3>::Read(Vector3& out, const Json& j, const PropertyReader& r) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) r.Fail("expected [x, y] or [x, y, z]");
    // [4, 5] becomes (4, 5, 0).
    out = {Coordinate(j, 0, r), Coordinate(j, 1, r), j.size() == 3 ? Coordinate(j, 2, r) : 0.f};
}

void PropertyCodec<Color>::Read(Color& out, const Json& j, const PropertyReader& r) {
    // A value that isn't a string becomes an empty text and so ends in the same error as a
    // malformed colour.
    const std::string text = j.is_string() ? j.get<std::string>() : std::string();
    // Only the two long hex forms: a template spells every channel out.
    const bool hex = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    const auto color = hex ? ParseColorValue(text) : std::nullopt;
    if (!color) r.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = *color;
}

void PropertyCodec<ResourcePath>::Read(ResourcePath& out, const Json& j, const PropertyReader& r) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) r.Fail("expected a resource path, got " + std::string(j.type_name()));
    out.path = j.get<std::string>();
    if (!out.path.empty() && !r.ResourceExists(out.path)) r.Fail("no resource '" + out.path + "'");
}

void PropertyCodec<TextKeyName>::Read(TextKeyName& out, const Json& j, const PropertyReader& r) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) r.Fail("expected the key of a text, got " + std::string(j.type_name()));
    out.key = j.get<std::string>();
    // Leaving here lets a template with an empty key load before any language table.
    if (out.key.empty()) return;
    if (Languages::Current().empty()) r.Fail("names the text '" + out.key + "' before any language table is loaded");
    if (!Languages::Find(out.key))
        r.Fail("no text '" + out.key + "' in Text/" + Languages::Current() + ".json");
}

std::string ReadReferencePath(const Json& j, const PropertyReader& r) {
    // The order matters: indexing a const object by a key it lacks is undefined, so
    // contains("ref") comes before j["ref"].
    if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string())
        r.Fail("expected a reference {\"ref\": \"path/of/object\"} or null");
    return j["ref"].get<std::string>();
}

std::string ComponentTypeName(const ComponentRegistry& registry, std::type_index type) {
    std::string name = registry.NameOf(type);
    return name.empty() ? "component of the referenced type" : name;
}

void PropertyCodec<Handle<GameObject>>::Read(Handle<GameObject>& out, const Json& j,
                                             const PropertyReader& r) {
    out = nullptr;
    if (j.is_null()) return;
    // The binding writes through this address later, so the member must not move before references
    // are resolved.
    Handle<GameObject>* slot = &out;
    r.Reference(ReadReferencePath(j, r), "object", [slot](GameObject& target) {
        *slot = &target;
        // Any object will do here, unlike a component handle, whose binding fails when the
        // component is absent.
        return true;
    });
}

}  // namespace dv
