#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BehaviourList.h"
#include "engine/CallbackList.h"
#include "engine/ComponentCast.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"

namespace dv {

class TemplateBuilder;

// Where other engine parts plug into the frame. Hooks of one phase run in the
// order they were added and get the frame's delta time.
enum class FramePhase {
    Input,        // first: this frame's pointer and key events, before any Start or Update
    AfterUpdate,  // between Update and LateUpdate: tweens and waiting routines
    Render,       // last, after the end-of-frame destroys and scene loads
};

// Owns every scene and object and runs the frame:
//   Input hooks → pending Starts → Update → AfterUpdate hooks → LateUpdate
//   → end-of-frame destroys → requested scene loads and unloads → Render hooks.
// Behaviours run in the order they were first awoken. Destroy always waits for
// the end of a frame; a scene load or unload asked for during a frame waits
// for the end of that frame, one asked for between frames happens at once
// (requests made while a load runs, by an Awake or a loaded listener, follow it).
class World {
public:
    explicit World(ComponentRegistry& registry = ComponentRegistry::Global());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- the frame
    void Step(double deltaSeconds);
    double DeltaTime() const { return deltaTime_; }
    uint64_t FrameCount() const { return frameCount_; }
    bool InFrame() const { return inFrame_; }
    // The game time at which the next frame is needed (Behaviour::NextFrameNeeded
    // over every live behaviour that updates; `now` while starts, destroys or
    // scene loads wait for a frame).
    double NextFrameNeeded(double now);
    // Starts, destroys or scene loads wait for the next frame.
    bool HasFrameWork() const;
    // Inside a step that stands for many frames (Scheduler::CatchUp), between
    // two of them: what the end of one frame and the start of the next do with
    // objects made or let go meanwhile, the destroys and then the Starts, so a
    // short-lived effect (a delivery's rising amount) need not end the step.
    // False when that is not enough: a scene load waits, or a behaviour that
    // just started wants frames of its own (its next at `now` or later).
    bool SettleBetweenFrames(double now);

    using FrameHook = std::function<void(double deltaSeconds)>;
    int AddFrameHook(FramePhase phase, FrameHook hook);
    void RemoveFrameHook(int id);

    // The app went to the background (true) or came back (false); it is closing.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    // Brings a loaded language into use (Languages::Use) and tells every live
    // behaviour at once, so texts written by code are written again before the
    // next frame is drawn. False, and nothing happens, for a language not loaded.
    bool ChangeLanguage(std::string_view language);
    // Every live behaviour writes its texts again (OnLanguageChanged): after a
    // change of language, or of anything else every text depends on.
    void RewriteTexts();

    // --- objects
    // A new active object: a child of parent, or a root of the active scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* CreateObject(std::string name, Scene& scene);
    // Builds the template "Prefabs/…" under parent (or as a root of the active
    // scene); throws AssetError when the file cannot be used.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Moves the object's root into the scene that survives every scene load.
    void DontDestroyOnLoad(GameObject* object);

    // Active objects only, across all loaded scenes in load order. A name with
    // '/' is a path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // The first live behaviour of type T in the order they awoke: for a kind
    // the game has one of at a time (a controller, an open advert), the same
    // answer as FindObjectOfType from a walk of a flat list instead of the tree.
    template <class T>
    T* FindLive() const {
        for (size_t i = 0; i < behaviours_.Size(); ++i)
            if (Behaviour* b = behaviours_[i]; b && b->IsLive() && !b->IsDestroying())
                if (T* found = ComponentAs<T>(b)) return found;
        return nullptr;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : Scenes())
            for (GameObject* root : scene->GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    // --- scenes
    // A scene made by code instead of a file; a builder wins over a file of the same name.
    using SceneBuilder = std::function<void(World&, Scene&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    // Replaces every loaded scene but the persistent one.
    void LoadScene(std::string_view name);
    void LoadSceneAdditive(std::string_view name);
    void UnloadScene(std::string_view name);
    // An empty scene, loaded at once alongside the others; active if none was.
    Scene& CreateScene(std::string name);

    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    // The first loaded scene of that name.
    Scene* GetScene(std::string_view name) const;
    // Every loaded scene in load order, the persistent one first.
    std::vector<Scene*> Scenes() const;
    Scene& PersistentScene() { return *scenes_.front(); }

    // Run with the scene's name: loaded once its objects exist and are awake,
    // unloaded once they are gone.
    CallbackList<const std::string&>& SceneLoaded() { return sceneLoaded_; }
    CallbackList<const std::string&>& SceneUnloaded() { return sceneUnloaded_; }

    // --- assets
    ComponentRegistry& Registry() const { return registry_; }
    // Builds a template or scene file without adding it to the world and
    // without running any hook: the asset check. Throws AssetError.
    void CheckTemplate(std::string_view templatePath);
    void CheckScene(std::string_view sceneName);

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class TemplateBuilder;

    struct Hook {
        int id;
        FramePhase phase;
        FrameHook fn;
    };
    struct SceneRequest {
        enum Kind { Replace, Additive, Unload } kind;
        std::string name;
    };

    std::unique_ptr<GameObject> NewObject(std::string name);
    void AddRoot(Scene& scene, std::unique_ptr<GameObject> object, size_t index);

    // Brings every hook of the subtree up to date with its activity: Awake,
    // OnEnable and OnDisable as needed. Held back while a scene is being built.
    void Refresh(GameObject& object);
    void RefreshComponent(Component& component);
    void Unlist(Behaviour& behaviour);
    void CloseBehaviourGaps();
    bool Attached(const GameObject& object) const;
    void MarkDestroying(GameObject& object);
    void DestroyNow(std::unique_ptr<GameObject> object);
    void DestroyComponentNow(Component& component);
    void RunDestroys();
    void RunSceneRequests();
    // Fills `started` (when given) with the behaviours it started.
    void RunStarts(std::vector<Handle<Behaviour>>* started = nullptr);
    void RunHooks(FramePhase phase);
    template <class Fn>
    void ForEachLive(Fn fn);

    bool Deferring() const { return inFrame_ || sceneWork_ > 0; }
    void DoLoad(std::string_view name, bool additive);
    void DoUnload(Scene& scene);
    void BuildScene(Scene& scene);

    ComponentRegistry& registry_;
    std::unique_ptr<TemplateBuilder> templates_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<std::pair<std::string, SceneBuilder>> builders_;

    // Every awoken behaviour, and those of them the frame visits for Update
    // and for LateUpdate.
    BehaviourList behaviours_{BehaviourList::All};
    BehaviourList updaters_{BehaviourList::Updating};
    BehaviourList lateUpdaters_{BehaviourList::LateUpdating};
    std::vector<Handle<Behaviour>> pendingStarts_;
    std::vector<Handle<GameObject>> pendingDestroys_;
    std::vector<Handle<Component>> pendingComponentDestroys_;
    std::vector<SceneRequest> sceneRequests_;
    int sceneWork_ = 0;
    int holdRefresh_ = 0;
    std::vector<Handle<GameObject>> heldRefreshes_;

    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    double deltaTime_ = 0.0;
    uint64_t frameCount_ = 0;
    bool inFrame_ = false;

    CallbackList<const std::string&> sceneLoaded_;
    CallbackList<const std::string&> sceneUnloaded_;
};

}  // namespace dv
