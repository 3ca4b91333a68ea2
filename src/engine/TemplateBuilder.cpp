/*
 * Creates object trees from parsed JSON and either returns them or hands them to the World as
 * scene roots. Build and BuildSceneRoots fetch the parsed file through Load, create objects
 * recursively with BuildObject, and give the run its own FileBuild, which collects references
 * along the way. Those are bound once that file's tree is complete, so a nested template is fully
 * bound before the including file continues. Nested builds share the map of parsed files and the
 * stack of templates under construction. Problems detected here are thrown as AssetError with the
 * file and usually the member.
 */
#include "engine/TemplateBuilder.h"

#include <algorithm>
#include <typeindex>

#include "engine/AssetError.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace dv {

// One file being built: its pending references, resolved once every object
// of the file exists so that a reference may point at a later sibling.
class TemplateBuilder::FileBuild : public PropertyReader::Sink {
public:
    explicit FileBuild(const std::string& file) : file_(file) {}

    const std::string& FileName() const { return file_; }
    [[noreturn]] void Fail(const std::string& member, const std::string& message) const {
        throw AssetError(file_, member, message);
    }

    void AddReference(std::string member, std::string path, std::string wanted,
                      PropertyReader::Bind bind) override {
        references_.push_back({std::move(member), std::move(path), std::move(wanted), std::move(bind)});
    }
    bool ResourceExists(std::string_view path) const override { return Resources::Exists(path); }

    // Runs after the tree is complete. A null lookup result and a bind that returns false are
    // separate errors: the first means the path is wrong, the second that the object lacks what
    // the property wants. Either one throws and ends the whole build.
    template <class Lookup>
    void Resolve(Lookup lookup) {
        for (auto& ref : references_) {
            GameObject* target = lookup(ref.path);
            if (!target) Fail(ref.member, "no object at '" + ref.path + "'");
            if (!ref.bind(*target)) Fail(ref.member, "'" + ref.path + "' has no " + ref.wanted);
        }
    }

private:
    struct Reference {
        std::string member, path, wanted;
        PropertyReader::Bind bind;
    };
    // Not a copy, so the string must outlive the build. Both callers pass the name inside a files_
    // entry, and std::map entries stay put while nested templates add more files.
    const std::string& file_;
    std::vector<Reference> references_;
};

// The returned reference is still held by outer builds while nested templates load, which works
// because inserting into a std::map moves no existing entry. An entry is added only after a
// successful parse, so a failed load is tried again on the next call.
const TemplateBuilder::File& TemplateBuilder::Load(const std::string& resourcePath) {
    if (auto it = files_.find(resourcePath); it != files_.end()) return it->second;
    auto path = Resources::Find(resourcePath, {".json"});
    if (!path)
        throw AssetError(resourcePath + ".json", "", "no such file under " + Resources::Root().string());
    const std::string name = path->string();
    auto text = Resources::ReadText(resourcePath, {".json"});
    if (!text) throw AssetError(name, "", "cannot be read");
    File file{name, {}};
    try {
        file.json = Json::parse(*text);
    } catch (const Json::exception& e) {
        // Not only syntax: a number too large for a double is refused as well.
        throw AssetError(name, "", std::string("does not parse: ") + e.what());
    }
    return files_.emplace(resourcePath, std::move(file)).first->second;
}

// Each call has its own FileBuild, so reference paths in a template are looked up from that
// template's root, even when another file includes it.
std::unique_ptr<GameObject> TemplateBuilder::Build(std::string_view templatePath) {
    const std::string key(templatePath);
    const File& file = Load(key);
    FileBuild build(file.name);
    // The key stays on the stack while the tree is built, which is how BuildObject notices a
    // template that includes itself. It must come off on failure too, or a caller that catches the
    // error could never nest this template again.
    building_.push_back(key);
    std::unique_ptr<GameObject> root;
    try {
        root = BuildObject(file.json, "", 0, build);
        build.Resolve([&](std::string_view path) { return root->Find(path); });
    } catch (...) {
        building_.pop_back();
        throw;
    }
    building_.pop_back();
    return root;
}

// Members other than "objects" are refused, while a file without "objects" is a valid empty scene.
// Any failure destroys the roots built so far as the exception leaves.
std::vector<std::unique_ptr<GameObject>> TemplateBuilder::BuildSceneRoots(std::string_view sceneName) {
    const File& file = Load("Scenes/" + std::string(sceneName));
    FileBuild build(file.name);
    if (!file.json.is_object()) build.Fail("", "expected an object with \"objects\"");
    for (const auto& [key, value] : file.json.items())
        if (key != "objects") build.Fail(key, "unknown member");
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!file.json.contains("objects")) return roots;
    const Json& objects = file.json["objects"];
    if (!objects.is_array()) build.Fail("objects", "expected a list of objects");
    for (size_t i = 0; i < objects.size(); ++i) roots.push_back(BuildObject(objects[i], "", i, build));
    // A scene has no single root, so the first path segment picks one by name: "Canvas/Panel/Icon"
    // finds the root "Canvas" and asks it for "Panel/Icon". With no slash the whole path is the
    // root's name. If two roots share a name the first is used, and the second is not tried even
    // when the rest of the path is missing.
    build.Resolve([&](std::string_view path) -> GameObject* {
        const size_t slash = path.find('/');
        for (auto& root : roots)
            if (root->Name() == path.substr(0, slash))
                return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        return nullptr;
    });
    return roots;
}

// Every root is built and every reference bound before the first AddRoot, so a broken file throws
// before the scene receives anything.
void TemplateBuilder::BuildScene(Scene& scene) {
    for (auto& root : BuildSceneRoots(scene.Name()))
        world_.AddRoot(scene, std::move(root), scene.RootCount());
}

void TemplateBuilder::CheckScene(std::string_view sceneName) {
    BuildSceneRoots(sceneName);
}

std::unique_ptr<GameObject> TemplateBuilder::BuildObject(const Json& node, const std::string& parentPath,
                                                         size_t index, FileBuild& build) {
    // Errors locate a nameless object by its position and a named one by its name: under "Panel",
    // the third child is "Panel/[2]" without a name and "Panel/Icon" with the name "Icon". The
    // name is read first because later messages use the resulting path.
    const std::string slot = (parentPath.empty() ? "" : parentPath + "/") + "[" + std::to_string(index) + "]";
    if (!node.is_object()) build.Fail(slot, "expected an object");
    std::string name;
    if (auto it = node.find("name"); it != node.end()) {
        if (!it->is_string()) build.Fail(slot + ".name", "expected a text");
        name = it->get<std::string>();
    }
    const std::string path = name.empty() ? slot : (parentPath.empty() ? "" : parentPath + "/") + name;
    const auto reader = [&](const char* member) {
        return PropertyReader(build.FileName(), path + "." + member, build, world_.Registry());
    };

    std::unique_ptr<GameObject> object;
    if (auto it = node.find("template"); it != node.end()) {
        if (!it->is_string()) build.Fail(path + ".template", "expected a template path");
        const std::string nested = it->get<std::string>();
        // Without this check a cycle would recurse until the stack overflows. If A includes B and
        // B includes A, building_ holds A and B when A is met again. The keys are compared as
        // text.
        if (std::find(building_.begin(), building_.end(), nested) != building_.end())
            build.Fail(path + ".template", "'" + nested + "' includes itself");
        // The nested build binds its own references before returning. References set by this file
        // are bound later, by this file's own Resolve, so they are applied on top.
        object = Build(nested);
        if (!name.empty()) object->SetName(name);
    } else {
        object = world_.NewObject(name.empty() ? "GameObject" : name);
    }

    Transform& transform = object->GetTransform();
    // Only members present in the node are applied, so an instance keeps the template's values for
    // the rest. Members skipped here are handled before or after the loop; anything else
    // unrecognised is an error, which exposes misspelt keys.
    for (const auto& [key, value] : node.items()) {
        if (key == "name" || key == "template" || key == "components" || key == "children" || key == "set")
            continue;
        if (key == "tag") {
            std::string tag;
            PropertyCodec<std::string>::Read(tag, value, reader("tag"));
            object->SetTag(std::move(tag));
        } else if (key == "active") {
            bool active = true;
            PropertyCodec<bool>::Read(active, value, reader("active"));
            object->activeSelf_ = active;
        } else if (key == "position") {
            Vector3 p;
            PropertyCodec<Vector3>::Read(p, value, reader("position"));
            transform.SetLocalPosition(p);
        } else if (key == "rotation") {
            float degrees = 0.f;
            PropertyCodec<float>::Read(degrees, value, reader("rotation"));
            transform.SetLocalRotation(degrees);
        } else if (key == "scale") {
            Vector2 s{1.f, 1.f};
            // A single number scales both axes, so 2 gives (2, 2); other values are read as a
            // Vector2.
            if (value.is_number())
                s.x = s.y = value.get<float>();
            else
                PropertyCodec<Vector2>::Read(s, value, reader("scale"));
            transform.SetLocalScale(s);
        } else {
            build.Fail(path + "." + key, "unknown member");
        }
    }

    // Components come first, then children, then "set", because ApplySet searches the tree
    // immediately and must find what this node has just added as well as what its template
    // brought.
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) build.Fail(path + ".components", "expected a list of components");
        for (size_t i = 0; i < it->size(); ++i) ReadComponent(*object, (*it)[i], path, i, build);
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) build.Fail(path + ".children", "expected a list of objects");
        for (size_t i = 0; i < it->size(); ++i) {
            std::unique_ptr<GameObject> child = BuildObject((*it)[i], path, i, build);
            // Linked directly, in file order; children from a nested template stay in front of
            // those listed here.
            child->parent_ = object.get();
            object->children_.push_back(std::move(child));
        }
    }
    if (auto it = node.find("set"); it != node.end()) {
        if (!it->is_array()) build.Fail(path + ".set", "expected a list of property settings");
        for (size_t i = 0; i < it->size(); ++i) ApplySet(*object, (*it)[i], path, i, build);
    }
    return object;
}

// The checks run left to right, so "type" is fetched only from an object that contains it. Returns
// a reference to the registry's entry, since Fail never returns.
const ComponentType& TemplateBuilder::TypeOf(const Json& entry, const std::string& member,
                                             FileBuild& build) const {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        build.Fail(member, "expected an object with a \"type\"");
    const std::string typeName = entry["type"].get<std::string>();
    const ComponentType* type = world_.Registry().Find(typeName);
    if (!type) build.Fail(member, "unknown component type '" + typeName + "'");
    return *type;
}

// Shared by new components and "set" entries. Properties not listed keep their current value.
// "type" and "path" are skipped because they select the component rather than describe it.
void TemplateBuilder::ReadProperties(Component& component, const ComponentType& type, const Json& entry,
                                     const std::string& objectPath, FileBuild& build) const {
    const std::string prefix = objectPath + "." + type.Name() + ".";
    for (const auto& [key, value] : entry.items()) {
        if (key == "type" || key == "path") continue;
        const PropertyInfo* property = type.FindProperty(key);
        if (!property) build.Fail(prefix + key, "unknown property of " + type.Name());
        property->read(component, value,
                       PropertyReader(build.FileName(), prefix + key, build, world_.Registry()));
    }
}

void TemplateBuilder::ReadComponent(GameObject& object, const Json& entry, const std::string& objectPath,
                                    size_t index, FileBuild& build) {
    const std::string member = objectPath + ".components[" + std::to_string(index) + "]";
    const ComponentType& type = TypeOf(entry, member, build);
    // Refused here because ReadProperties skips "path" and would silently ignore it.
    if (entry.contains("path")) build.Fail(member + ".path", "unknown member (\"path\" belongs in \"set\")");
    // Attached first: a detached tree runs no hook, and a reference keeps the member's address.
    Component& component = *object.AttachComponent(type.Create());
    ReadProperties(component, type, entry, objectPath, build);
}

void TemplateBuilder::ApplySet(GameObject& object, const Json& entry, const std::string& objectPath,
                               size_t index, FileBuild& build) {
    const std::string member = objectPath + ".set[" + std::to_string(index) + "]";
    const ComponentType& type = TypeOf(entry, member, build);
    std::string relative;
    if (auto it = entry.find("path"); it != entry.end()) {
        if (!it->is_string()) build.Fail(member + ".path", "expected a path");
        relative = it->get<std::string>();
    }
    // Looked up at once, unlike references, so the target must already exist below this object.
    GameObject* target = object.Find(relative);
    if (!target) build.Fail(member, "no object at '" + relative + "'");
    Component* component = nullptr;
    // Matches the exact dynamic type, so a component of a derived class does not count. When the
    // object has several of the type, the first is changed.
    for (const auto& c : target->components_)
        if (std::type_index(typeid(*c)) == type.Type()) {
            component = c.get();
            break;
        }
    if (!component) build.Fail(member, "'" + relative + "' has no " + type.Name());
    ReadProperties(*component, type, entry, relative.empty() ? objectPath : objectPath + "/" + relative,
                   build);
}

}  // namespace dv
