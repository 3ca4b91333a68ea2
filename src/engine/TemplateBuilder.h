#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Property.h"

namespace dv {

class Component;
class ComponentType;
class GameObject;
class Scene;
class World;

// Turns template files (assets/Prefabs/…) and scene files (assets/Scenes/<Name>)
// into object trees; docs/formats.md describes both. Trees are built detached
// from every scene, so no hook runs until the World attaches them. Parsed
// files are kept, so instantiating a template again reads no file.
class TemplateBuilder {
public:
    explicit TemplateBuilder(World& world) : world_(world) {}

    // The template's tree with every property and reference set; throws AssetError.
    std::unique_ptr<GameObject> Build(std::string_view templatePath);
    // Adds the scene file's roots to the scene.
    void BuildScene(Scene& scene);
    // Reads and parses the scene file, or throws.
    void LoadScene(std::string_view sceneName) { Load("Scenes/" + std::string(sceneName)); }
    // Builds the scene file and throws the tree away.
    void CheckScene(std::string_view sceneName);

private:
    struct File {
        std::string name;  // as errors show it
        Json json;
    };
    class FileBuild;

    const File& Load(const std::string& resourcePath);
    std::vector<std::unique_ptr<GameObject>> BuildSceneRoots(std::string_view sceneName);
    std::unique_ptr<GameObject> BuildObject(const Json& node, const std::string& parentPath, size_t index,
                                            FileBuild& build);
    const ComponentType& TypeOf(const Json& entry, const std::string& member, FileBuild& build) const;
    void ReadProperties(Component& component, const ComponentType& type, const Json& entry,
                        const std::string& objectPath, FileBuild& build) const;
    void ReadComponent(GameObject& object, const Json& entry, const std::string& objectPath, size_t index,
                       FileBuild& build);
    // Changes properties of a component already in the tree (one an instance brought along).
    void ApplySet(GameObject& object, const Json& entry, const std::string& objectPath, size_t index,
                  FileBuild& build);

    World& world_;
    std::map<std::string, File, std::less<>> files_;
    std::vector<std::string> building_;  // templates being built, innermost last
};

}  // namespace dv
