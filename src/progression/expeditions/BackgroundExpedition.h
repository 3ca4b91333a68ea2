#pragma once

#include <optional>
#include <vector>

#include "engine/ChildClip.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;
class RectTransform;

// The expedition dialog's moving picture, a decoration only: a road with its
// verges and tree rows that leapfrog upward in pairs, two scenery trees per
// side that slide off diagonally while their partner comes in, and two
// clouds drifting to the middle. It moves while an expedition runs and rests
// otherwise; what lies outside its own box is not drawn.
class BackgroundExpedition : public BaseController, public ChildClip {
public:
    static void Describe(PropertyTable<BackgroundExpedition>& t);

    // Pairs one after the other: road, left road, right road, left trees, right trees.
    std::vector<Handle<RectTransform>> LeapfrogPictures;
    // Pairs: left scenery trees, right scenery trees.
    std::vector<Handle<RectTransform>> SceneryPictures;
    std::vector<Handle<RectTransform>> Clouds;
    Handle<RectTransform> CloudTarget;

    // Seconds a picture takes per unit of its height to move by that height.
    static constexpr double kLeapfrogSecondsPerUnit = 0.015;
    static constexpr double kSceneryOutSeconds = 20;
    static constexpr double kSceneryInDelay = 13;
    static constexpr double kSceneryInSeconds = 7;
    static constexpr double kCloudSeconds[2] = {15, 10};

    void SetRunning(bool running);
    bool Running() const { return running_; }
    // Moves the pictures to where `seconds` of running puts them.
    void ShowAt(double seconds);
    double Elapsed() const { return elapsed_; }

    std::optional<LocalRect> ClipArea() const override;

protected:
    void Awake() override;
    void Update() override;
    // Where everything stands follows from the running time alone, and
    // nothing else depends on it: a frame that is drawn places it.
    double NextFrameNeeded(double) override { return kNoFrameNeeded; }

private:
    struct Start {
        Vector2 position;
        Vector2 size;
    };
    std::vector<Start> leapfrogStarts_;
    std::vector<Start> sceneryStarts_;
    std::vector<Start> cloudStarts_;
    bool running_ = false;
    double elapsed_ = 0;
};

}  // namespace dv
