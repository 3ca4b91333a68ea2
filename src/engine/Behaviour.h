#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Component.h"

namespace dv {

// A component with an enabled flag and the frame hooks. It is live while it is
// awake, enabled and its object is active in the hierarchy; `OnEnable` and
// `OnDisable` mark each change of that. `Start` runs once, at the start of the
// first frame on which it is live, before its first `Update`; `Update` and
// `LateUpdate` run only while it is live and started. The application hooks
// reach live behaviours only.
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

private:
    friend class World;

    bool enabled_ = true;
    bool live_ = false;
    uint32_t liveSpan_ = 0;
    bool started_ = false;
    bool queuedForStart_ = false;
    // Its place in the world's list of awoken behaviours, which the frame walks.
    static constexpr size_t kUnlisted = SIZE_MAX;
    size_t listIndex_ = kUnlisted;
};

}  // namespace dv
