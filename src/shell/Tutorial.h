#pragma once

#include "data/TutorialType.h"
#include "engine/Vector.h"

namespace dv {

class GameObject;

// How a step points at its target: an arrow `distance` units above it (an
// interface target's units are 100 canvas pixels), and, for a new player, the
// guide's lines and a spotlight of `spotlightScale` offset by `spotlightDistance`.
struct TutorialPointer {
    bool isUI = false;
    float distance = 1;
    bool useSpotlight = false;
    float spotlightScale = 1;
    Vector2 spotlightDistance{};
};

// What the views below the guidance layer ask of the tutorial. The tutorial
// implements it and registers with the central game object; without one
// (tests of a single view, a build without it) the calls below do nothing.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    // Starts the step pointing at `target`, unless it is finished or showing.
    virtual void CreateTutorial(TutorialType type, GameObject& target, const TutorialPointer& pointer) = 0;
    // The guide's lines alone, for a step without a target.
    virtual void CreateTutorial(TutorialType type) = 0;
    // The player did what the step asked: its arrow goes and the step is finished. A step whose
    // arrow is not shown yet (still speaking) is not finished.
    virtual void RemoveTutorial(TutorialType type) = 0;
    // Every arrow goes; finished steps stay finished.
    virtual void RemoveAllTutorial() = 0;
};

// The hooks the views call, one line each.
namespace Tutorial {

void Create(TutorialType type, GameObject& target, const TutorialPointer& pointer);
void Create(TutorialType type);
void Remove(TutorialType type);
void RemoveAll();

}  // namespace Tutorial
}  // namespace dv
