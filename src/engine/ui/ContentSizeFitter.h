#pragma once

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Property.h"

namespace dv {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its object's box to the preferred size of the layout group beside it
// (a list that grows with its rows), per axis. Fitting runs from the leaves
// up before anything is placed, so nested lists size correctly in one pass.
class ContentSizeFitter : public Behaviour {
public:
    static void Describe(PropertyTable<ContentSizeFitter>& t);

    void SetFit(FitMode horizontal, FitMode vertical) { horizontal_ = horizontal, vertical_ = vertical; }
    // Resizes the box now; the layout pass calls it.
    void Fit();

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace dv

DV_ENUM_NAMES(dv::FitMode, {"Unconstrained", dv::FitMode::Unconstrained},
              {"PreferredSize", dv::FitMode::PreferredSize});
