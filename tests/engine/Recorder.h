#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace dv::test {

// A behaviour that writes "<object>.<hook>" into a shared journal, so a test
// can read the order in which the World called everything.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    void SetJournal(std::vector<std::string>* journal) { journal_ = journal; }
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) {
        if (journal_) journal_->push_back(GetGameObject().Name() + "." + hook);
    }
    std::vector<std::string>* journal_;
};

}  // namespace dv::test
