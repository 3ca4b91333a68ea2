#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Component.h"

namespace dv {

template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);

// What Behaviour::NextFrameNeeded answers when nothing but another part of the game can wake it.
inline constexpr double kNoFrameNeeded = std::numeric_limits<double>::infinity();

// A component with an enabled flag and the frame hooks. It is live while it is
// awake, enabled and its object is active in the hierarchy; `OnEnable` and
// `OnDisable` mark each change of that. `Start` runs once, at the start of the
// first frame on which it is live, before its first `Update`; `Update` and
// `LateUpdate` run only while it is live and started. The application hooks
// reach live behaviours only.
//
// The frame visits a behaviour for `Update` (`LateUpdate`) only when its type
// has one of its own: most have nothing to do per frame, and a full mine holds
// hundreds of them. One made other than by `MakeComponent` is visited for both.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }
    // Counts the times it became live: a routine started in one live span
    // never resumes in a later one, even if the behaviour was re-enabled.
    uint32_t LiveSpan() const { return liveSpan_; }
    bool HasStarted() const { return started_; }

protected:
    Behaviour() = default;

    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Another language came into use (World::ChangeLanguage): write again the
    // texts this behaviour wrote. Labels that name a key follow by themselves.
    virtual void OnLanguageChanged() {}

    // When no frame is going to be drawn, the game may run many frames' time
    // as one step (the clock's FramesThisStep tells how many). Asked after a
    // frame: the game time at which this behaviour's Update or LateUpdate
    // would next change anything if nothing else happened meanwhile; `now` or
    // earlier asks for the very next frame, infinity for none. An Update then
    // runs with the whole span as its delta time, so its results must depend
    // on the time passed, not on the number of calls. A behaviour that does not
    // answer is given every frame.
    virtual double NextFrameNeeded(double now) { return now; }

private:
    friend class World;
    friend class BehaviourList;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    // Whether `&T::Update` is still Behaviour's empty one. Any override, even a
    // private one out of reach here, makes it false, so T is then visited.
    template <class T>
    static constexpr bool InheritsUpdate = requires {
        requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    };
    template <class T>
    static constexpr bool InheritsLateUpdate = requires {
        requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    };

    bool enabled_ = true;
    bool live_ = false;
    uint32_t liveSpan_ = 0;
    bool started_ = false;
    bool queuedForStart_ = false;
    bool ownUpdate_ = true;
    bool ownLateUpdate_ = true;
    // Its places in the world's lists of awoken behaviours (BehaviourList::Kind).
    static constexpr size_t kUnlisted = SIZE_MAX;
    std::array<size_t, 3> listIndex_{kUnlisted, kUnlisted, kUnlisted};
};

// A new component of type T, as AddComponent and the template registry make them.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        made->ownUpdate_ = !Behaviour::InheritsUpdate<T>;
        made->ownLateUpdate_ = !Behaviour::InheritsLateUpdate<T>;
    }
    return made;
}

}  // namespace dv
