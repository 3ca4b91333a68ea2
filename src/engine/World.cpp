/*
 * Runs the frame loop and keeps scenes, objects and components in step with it. Creating and
 * activating objects leads to Refresh, which compares the flags a component carries (awake_,
 * live_, started_) with its object's present state and runs the hooks still due. Destroys and
 * scene requests are queued, then drained by RunDestroys and RunSceneRequests at the end of Step,
 * or earlier where no frame is running. Hooks may create or destroy objects in the middle of a
 * walk, so the loops go by index and hold Handles that turn null once their target is gone.
 */
#include "engine/World.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Languages.h"
#include "engine/Log.h"
#include "engine/TemplateBuilder.h"

namespace dv {

namespace {
// GetScene passes over the front scene, so UnloadScene cannot reach the persistent scene by this
// name.
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

// Walks parent before children and stops at the first object for which `match` returns true. An
// inactive object ends its whole branch, so active children are not looked for below it. A `match`
// that returns false throughout turns this into a visit of every active object.
template <class F>
bool AnyActive(GameObject& object, F&& match) {
    if (!object.ActiveInHierarchy()) return false;
    if (match(object)) return true;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (AnyActive(*object.Child(i), match)) return true;
    return false;
}
}  // namespace

World::World(ComponentRegistry& registry)
    : registry_(registry), templates_(std::make_unique<TemplateBuilder>(*this)) {
    // The persistent scene must stay at index 0: PersistentScene returns the front, and a
    // replacing load unloads scenes until one is left.
    scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName));
}

World::~World() {
    // The hooks of the last objects still run, newest scene first, but nobody
    // hears of the unloads: the world itself is going.
    while (!scenes_.empty()) {
        Scene& scene = *scenes_.back();
        // Emptiness is tested afresh each round, so a root that a dying object's hook adds to this
        // scene is destroyed too.
        while (!scene.roots_.empty()) {
            std::unique_ptr<GameObject> root = std::move(scene.roots_.back());
            scene.roots_.pop_back();
            root->scene_ = nullptr;
            DestroyNow(std::move(root));
        }
        scenes_.pop_back();
    }
}

// ---------------------------------------------------------------- the frame

void World::Step(double deltaSeconds) {
    // While this is set, Deferring makes scene requests wait for RunSceneRequests below, so no
    // scene disappears under the Update walks.
    inFrame_ = true;
    deltaTime_ = deltaSeconds;
    ++frameCount_;
    RunHooks(FramePhase::Input);
    RunStarts();
    // One awoken during the walk has not started: the walk can stop at the
    // count it began with.
    const size_t count = updaters_.Size();
    // Entries can be null, because a behaviour unlisted during the walk leaves a gap rather than
    // shifting those after it.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = updaters_[i];
        if (b && b->live_ && b->started_ && !b->IsDestroying()) b->Update();
    }
    RunHooks(FramePhase::AfterUpdate);
    // The size is read anew each round, so a behaviour started since the Update walk, for example
    // when an AfterUpdate hook calls SettleBetweenFrames, gets its LateUpdate in this step.
    for (size_t i = 0; i < lateUpdaters_.Size(); ++i) {
        Behaviour* b = lateUpdaters_[i];
        if (b && b->live_ && b->started_ && !b->IsDestroying()) b->LateUpdate();
    }
    // The order matters: queued destroys go first, then scenes change, then the gaps both left are
    // closed, and Render hooks see the settled result.
    RunDestroys();
    RunSceneRequests();
    CloseBehaviourGaps();
    RunHooks(FramePhase::Render);
    inFrame_ = false;
}

bool World::HasFrameWork() const {
    return !pendingStarts_.empty() || !pendingDestroys_.empty() || !pendingComponentDestroys_.empty() ||
           !sceneRequests_.empty();
}

// Takes the earliest answer. With now at 10, answers of 12.5 and 11 give 11, while an answer of 10
// or less ends the search with 10. If no started, live behaviour is listed, the result is
// infinity: no frame is needed.
double World::NextFrameNeeded(double now) {
    if (HasFrameWork()) return now;
    double next = std::numeric_limits<double>::infinity();
    // A behaviour in both lists may be asked twice, which does not change the minimum.
    for (BehaviourList* list : {&updaters_, &lateUpdaters_})
        for (size_t i = 0; i < list->Size(); ++i) {
            Behaviour* b = (*list)[i];
            if (!b || !b->live_ || !b->started_ || b->IsDestroying()) continue;
            next = std::min(next, b->NextFrameNeeded(now));
            if (next <= now) return now;
        }
    return next;
}

// Removes from all three lists without asking which ones hold the behaviour; RefreshComponent adds
// it to the last two only when its flags call for it.
void World::Unlist(Behaviour& behaviour) {
    behaviours_.Remove(behaviour);
    updaters_.Remove(behaviour);
    lateUpdaters_.Remove(behaviour);
}

// Closing gaps moves entries to other indexes, so this must not run during a walk of these lists,
// or the walk could skip a behaviour. Step calls it after both of its walks.
void World::CloseBehaviourGaps() {
    behaviours_.CloseGaps();
    updaters_.CloseGaps();
    lateUpdaters_.CloseGaps();
}

// Goes by index because a Start can append to pendingStarts_ and move its storage. The list is
// cleared only after the last entry, including the added ones, has been handled.
void World::RunStarts(std::vector<Handle<Behaviour>>* started) {
    // Starts queued by a Start (a template it instantiates) run in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i].Get();
        if (!b) continue;
        // Cleared before the test below: a behaviour disabled while it waited is dropped here
        // without starting, and must be able to queue again when it is next enabled.
        b->queuedForStart_ = false;
        if (b->live_ && !b->started_ && !b->IsDestroying()) {
            // Set before the call, so a Start that disables and re-enables its own behaviour does
            // not queue a second Start.
            b->started_ = true;
            if (started) started->push_back(pendingStarts_[i]);
            b->Start();
        }
    }
    pendingStarts_.clear();
}

bool World::SettleBetweenFrames(double now) {
    // Tested before any work, so with a scene request waiting nothing has been destroyed or
    // started when this returns false. A false further down comes after both have run.
    if (!sceneRequests_.empty()) return false;
    RunDestroys();
    CloseBehaviourGaps();
    std::vector<Handle<Behaviour>> started;
    RunStarts(&started);
    for (const Handle<Behaviour>& handle : started) {
        Behaviour* b = handle.Get();
        if (!b || !b->live_ || b->IsDestroying()) continue;
        // Only behaviours the frame visits are asked. Any finite answer, even one far ahead,
        // returns false; infinity means the new behaviour needs no frame of its own.
        const bool visited = b->listIndex_[BehaviourList::Updating] != Behaviour::kUnlisted ||
                             b->listIndex_[BehaviourList::LateUpdating] != Behaviour::kUnlisted;
        if (visited && b->NextFrameNeeded(now) < std::numeric_limits<double>::infinity()) return false;
    }
    // A Start may itself have let something go or asked for a scene.
    return !HasFrameWork();
}

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer hook.
int World::AddFrameHook(FramePhase phase, FrameHook hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void World::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

// The ids are collected first, so a hook added while this phase runs waits for the phase's next
// run. Each id is looked up again just before its call, since earlier hooks may have moved or
// shortened the list.
void World::RunHooks(FramePhase phase) {
    std::vector<int> ids;
    for (const Hook& h : hooks_)
        if (h.phase == phase) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;  // removed by an earlier hook
        // Called through a copy, because a hook that removes itself or adds another would
        // otherwise destroy or move the function being run.
        FrameHook fn = it->fn;
        fn(deltaTime_);
    }
}

// Behaviours that `fn` causes to awake are appended to the list and, if live, visited in the same
// walk.
template <class Fn>
void World::ForEachLive(Fn fn) {
    for (size_t i = 0; i < behaviours_.Size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->live_ && !b->IsDestroying()) fn(*b);
    }
}

void World::ApplicationPause(bool paused) {
    ForEachLive([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::ApplicationQuit() {
    ForEachLive([](Behaviour& b) { b.OnApplicationQuit(); });
}

bool World::ChangeLanguage(std::string_view language) {
    if (!Languages::Use(language)) return false;
    RewriteTexts();
    return true;
}

void World::RewriteTexts() {
    ForEachLive([](Behaviour& b) { b.OnLanguageChanged(); });
}

// ---------------------------------------------------------------- hooks of one object

bool World::Attached(const GameObject& object) const {
    // An object without a scene gets no hooks from Refresh. This keeps a template quiet while it
    // is being built, and a tree quiet once it has been cut loose for destruction.
    return object.GetScene() != nullptr;
}

void World::Refresh(GameObject& object) {
    if (!Attached(object)) return;
    if (holdRefresh_ > 0) {
        heldRefreshes_.push_back(&object);
        return;
    }
    // A hook may lead to this object being deleted, so the handle is tested after each call,
    // before the object's lists are read again.
    Handle<GameObject> keep(&object);
    // The object's own components are finished before its children, so a parent's Awake and
    // OnEnable run ahead of its children's.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        RefreshComponent(*object.components_[i]);
        if (!keep) return;
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        Refresh(*object.children_[i]);
        if (!keep) return;
    }
}

void World::RefreshComponent(Component& component) {
    GameObject& object = *component.owner_;
    if (!Attached(object)) return;
    if (holdRefresh_ > 0) {
        // What is held is the object, not the component. Its later Refresh visits everything below
        // it too, which is harmless: the flags keep hooks already run from running again.
        heldRefreshes_.push_back(&object);
        return;
    }
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    // The enabled flag plays no part here: a disabled behaviour on an active object still awakes,
    // but gets no OnEnable or Start until it is enabled.
    if (!component.awake_ && object.ActiveInHierarchy() && !component.IsDestroying()) {
        // Set before Awake, so a nested Refresh caused by that Awake does not run it again.
        component.awake_ = true;
        if (behaviour) {
            // Joining the lists at this point is what makes Update order follow awakening order.
            behaviours_.Add(*behaviour);
            if (behaviour->ownUpdate_) updaters_.Add(*behaviour);
            if (behaviour->ownLateUpdate_) lateUpdaters_.Add(*behaviour);
        }
        Handle<Component> keep(&component);
        component.Awake();
        if (!keep) return;
    }
    if (!behaviour) return;
    // Worked out after Awake, which may have changed the answer. If Awake disables its own
    // behaviour, this is false while live_ is still false, so neither OnEnable nor OnDisable runs
    // below.
    const bool live =
        component.awake_ && behaviour->enabled_ && object.ActiveInHierarchy() && Attached(object);
    if (live && !behaviour->live_) {
        behaviour->live_ = true;
        ++behaviour->liveSpan_;
        // Start is queued for the first live stretch only; enabling a started behaviour again
        // gives it OnEnable alone.
        if (!behaviour->started_ && !behaviour->queuedForStart_) {
            behaviour->queuedForStart_ = true;
            pendingStarts_.push_back(behaviour);
        }
        behaviour->OnEnable();
    } else if (!live && behaviour->live_) {
        behaviour->live_ = false;
        behaviour->OnDisable();
    }
}

// ---------------------------------------------------------------- objects

std::unique_ptr<GameObject> World::NewObject(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
}

// Runs no hooks; a caller placing a new object must call Refresh afterwards. The index is clamped,
// so 5 in a scene with 3 roots appends at 3.
void World::AddRoot(Scene& scene, std::unique_ptr<GameObject> object, size_t index) {
    object->parent_ = nullptr;
    object->scene_ = &scene;
    index = std::min(index, scene.roots_.size());
    scene.roots_.insert(scene.roots_.begin() + static_cast<ptrdiff_t>(index), std::move(object));
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    if (!parent) {
        if (!active_) throw std::logic_error("CreateObject: no scene is loaded to hold '" + name + "'");
        return CreateObject(std::move(name), *active_);
    }
    auto object = NewObject(std::move(name));
    GameObject* raw = object.get();
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
    // Refresh comes after linking, since hooks run only for an object that has a scene, here
    // reached through its parent.
    Refresh(*raw);
    return raw;
}

GameObject* World::CreateObject(std::string name, Scene& scene) {
    auto object = NewObject(std::move(name));
    GameObject* raw = object.get();
    AddRoot(scene, std::move(object), scene.roots_.size());
    Refresh(*raw);
    return raw;
}

GameObject* World::Instantiate(std::string_view templatePath, GameObject* parent) {
    if (!parent && !active_)
        throw std::logic_error("Instantiate: no scene is loaded to hold '" + std::string(templatePath) + "'");
    // Built outside any scene, so no hook runs until the whole tree exists and the Refresh below
    // reaches it.
    std::unique_ptr<GameObject> object = templates_->Build(templatePath);
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        AddRoot(*active_, std::move(object), active_->roots_.size());
    }
    Refresh(*raw);
    return raw;
}

// Marks the whole subtree at once, so its components count as destroying and are skipped by Update
// for the rest of the frame, although the objects stay in the tree until RunDestroys.
void World::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (auto& c : object.components_) c->ownerDestroying_ = true;
    for (auto& child : object.children_) MarkDestroying(*child);
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    MarkDestroying(*object);
    pendingDestroys_.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    pendingComponentDestroys_.push_back(component);
}

void World::DestroyNow(std::unique_ptr<GameObject> object) {
    // Detached first: nothing the hooks do can reach the dying tree through a
    // scene, and the hooks see OnDisable for all of it before any OnDestroy.
    std::vector<Handle<Component>> components;
    // Children are pushed in reverse so that they are popped in order: for children A and B, B
    // goes on first and A comes off first. Components are thus listed parent first, then child by
    // child.
    std::vector<GameObject*> stack{object.get()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Set again here because trees from an unloaded scene did not pass through MarkDestroying.
        // It also turns a Destroy of these objects made by their hooks into a no-op.
        o->destroying_ = true;
        for (auto& c : o->components_) {
            c->ownerDestroying_ = true;
            components.push_back(c.get());
        }
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& h : components) {
        auto* b = dynamic_cast<Behaviour*>(h.Get());
        if (b && b->live_) {
            b->live_ = false;
            b->OnDisable();
        }
    }
    // A component that never awoke gets no OnDestroy. The tree is freed only after this loop, so a
    // hook can still read its neighbours.
    for (auto& h : components)
        if (Component* c = h.Get(); c && c->awake_) c->OnDestroy();
    object.reset();
}

void World::DestroyComponentNow(Component& component) {
    GameObject& object = *component.owner_;
    Handle<Component> keep(&component);
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (b && b->live_) {
        b->live_ = false;
        b->OnDisable();
    }
    if (keep && component.awake_) component.OnDestroy();
    if (!keep) return;
    // Erasing the owning pointer deletes the component, so `component` must not be used after this
    // line.
    std::erase_if(object.components_, [&](const auto& c) { return c.get() == &component; });
}

void World::RunDestroys() {
    // Hooks run below may destroy more, so the rounds go on until both queues are empty.
    while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // The queue is moved out first, so anything added by a hook lands in a fresh list instead
        // of the one being walked.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& h : components)
            if (h) DestroyComponentNow(*h);
        auto objects = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& h : objects) {
            if (!h) continue;  // went with a parent destroyed earlier in this pass
            if (std::unique_ptr<GameObject> detached = h->DetachSelf()) DestroyNow(std::move(detached));
        }
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->Root();
    // An object with no scene is left alone, as is one already in the persistent scene. No Refresh
    // follows the move, since a change of scene alone calls for no hook.
    if (!root->scene_ || root->scene_ == &PersistentScene()) return;
    std::unique_ptr<GameObject> detached = root->DetachSelf();
    AddRoot(PersistentScene(), std::move(detached), PersistentScene().roots_.size());
}

GameObject* World::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    for (Scene* scene : Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // "Canvas/Panel/Title" looks for a root named "Canvas" and asks it for "Panel/Title".
            // If that result is missing or inactive, the search goes on with the next root of that
            // name.
            if (slash != std::string_view::npos) {
                if (root->Name() != nameOrPath.substr(0, slash)) continue;
                GameObject* found = root->Find(nameOrPath.substr(slash + 1));
                if (found && found->ActiveInHierarchy()) return found;
                continue;
            }
            GameObject* found = nullptr;
            // The assignment sits behind the name test and yields a non-null pointer, so the walk
            // stops with `found` at the first match.
            AnyActive(*root, [&](GameObject& o) { return o.Name() == nameOrPath && (found = &o); });
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (Scene* scene : Scenes())
        for (GameObject* root : scene->GetRootGameObjects()) {
            GameObject* found = nullptr;
            AnyActive(*root, [&](GameObject& o) { return o.CompareTag(tag) && (found = &o); });
            if (found) return found;
        }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (Scene* scene : Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            AnyActive(*root, [&](GameObject& o) {
                if (o.CompareTag(tag)) out.push_back(&o);
                // False keeps the walk going, so later matches are collected too.
                return false;
            });
    return out;
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, SceneBuilder builder) {
    std::erase_if(builders_, [&](const auto& b) { return b.first == name; });
    builders_.emplace_back(std::move(name), std::move(builder));
}

void World::LoadScene(std::string_view name) {
    // Queued even when it can run at once, so requests made during the load join the same list and
    // are served in order.
    sceneRequests_.push_back({SceneRequest::Replace, std::string(name)});
    if (!Deferring()) RunSceneRequests();
}

void World::LoadSceneAdditive(std::string_view name) {
    sceneRequests_.push_back({SceneRequest::Additive, std::string(name)});
    if (!Deferring()) RunSceneRequests();
}

void World::UnloadScene(std::string_view name) {
    sceneRequests_.push_back({SceneRequest::Unload, std::string(name)});
    if (!Deferring()) RunSceneRequests();
}

void World::RunSceneRequests() {
    // Makes Deferring true outside a frame as well, so a request made by an Awake or a listener is
    // queued instead of starting a nested load.
    ++sceneWork_;
    // A request made while one is served (by a loaded listener, an Awake)
    // waits for it to finish, then is served in the same pass.
    for (size_t i = 0; i < sceneRequests_.size(); ++i) {
        // Copied, because serving a request can add others and move the list's storage.
        const SceneRequest request = sceneRequests_[i];
        if (request.kind == SceneRequest::Unload) {
            Scene* scene = GetScene(request.name);
            if (scene)
                DoUnload(*scene);
            else
                log::Warn("UnloadScene: '{}' is not a loaded scene", request.name);
        } else {
            try {
                DoLoad(request.name, request.kind == SceneRequest::Additive);
            } catch (...) {
                // A failed load also drops the requests queued behind it. The counter is restored
                // before the error goes on, or later requests between frames would be deferred.
                sceneRequests_.clear();
                --sceneWork_;
                throw;
            }
        }
        // What one request's hooks destroyed is gone before the next request is served.
        RunDestroys();
    }
    sceneRequests_.clear();
    --sceneWork_;
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *scenes_.back();
    if (!active_) active_ = &scene;
    return scene;
}

Scene* World::GetScene(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->Name() == name && s.get() != scenes_.front().get()) return s.get();
    return nullptr;
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

void World::DoLoad(std::string_view name, bool additive) {
    const bool coded =
        std::any_of(builders_.begin(), builders_.end(), [&](const auto& b) { return b.first == name; });
    // A missing or unreadable scene file fails before anything is unloaded.
    if (!coded) templates_->LoadScene(name);
    if (!additive) {
        RunDestroys();
        while (scenes_.size() > 1) DoUnload(*scenes_.back());
    }
    const std::string sceneName(name);
    Scene& scene = CreateScene(sceneName);
    // An additive load leaves the active scene as it was, unless there was none, in which case
    // CreateScene has already chosen the new one.
    if (!additive) active_ = &scene;
    try {
        BuildScene(scene);
    } catch (...) {
        // A half-built scene is taken out again, so its name does not stay loaded. Unload
        // listeners hear of it although its load was not announced.
        DoUnload(scene);
        throw;
    }
    sceneLoaded_.Invoke(sceneName);
}

void World::BuildScene(Scene& scene) {
    // A count rather than a flag, so that a scene built inside another build keeps hooks held
    // until the outermost one is done.
    ++holdRefresh_;
    try {
        auto builder = std::find_if(builders_.begin(), builders_.end(),
                                    [&](const auto& b) { return b.first == scene.Name(); });
        if (builder != builders_.end()) {
            // A copy: the builder may register scenes itself, which moves the list.
            SceneBuilder build = builder->second;
            build(*this, scene);
        } else {
            templates_->BuildScene(scene);
        }
    } catch (...) {
        --holdRefresh_;
        heldRefreshes_.clear();
        throw;
    }
    if (--holdRefresh_ > 0) return;
    // Every object of the scene exists with its properties set: only now do
    // the Awakes run, so that each one can rely on the others being there.
    std::vector<Handle<GameObject>> roots;
    // Handles, because an Awake may lead to a later root being deleted before its turn.
    for (const auto& root : scene.roots_) roots.push_back(root.get());
    auto held = std::move(heldRefreshes_);
    heldRefreshes_.clear();
    for (auto& h : roots)
        if (h) Refresh(*h);
    // Covers objects outside this scene that the builder touched, such as ones in the persistent
    // scene. Those refreshed above are visited again with nothing left to run.
    for (auto& h : held)
        if (h) Refresh(*h);
}

void World::DoUnload(Scene& scene) {
    while (!scene.roots_.empty()) {
        std::unique_ptr<GameObject> root = std::move(scene.roots_.front());
        scene.roots_.erase(scene.roots_.begin());
        root->scene_ = nullptr;
        DestroyNow(std::move(root));
    }
    // Copied because the next line deletes the scene that owns the name.
    const std::string name = scene.Name();
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    // The newest remaining scene takes over, but not the persistent one. With A and B loaded,
    // unloading the active A makes B active; unloading B as well leaves none.
    if (active_ == &scene) active_ = scenes_.size() > 1 ? scenes_.back().get() : nullptr;
    sceneUnloaded_.Invoke(name);
}

void World::CheckTemplate(std::string_view templatePath) {
    templates_->Build(templatePath);
}

void World::CheckScene(std::string_view sceneName) {
    templates_->CheckScene(sceneName);
}

}  // namespace dv
