#pragma once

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
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }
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
    bool started_ = false;
    bool queuedForStart_ = false;
};

}  // namespace dv
