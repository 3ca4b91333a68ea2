#pragma once

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;

// The world map's list of every owned mine with its income factor, its idle
// income and its prestige count; a tap on a row opens that mine's prestige.
class SideBarPrestige : public BaseController {
public:
    static void Describe(PropertyTable<SideBarPrestige>& t);

    Handle<GameObject> Panel;
    Handle<GameObject> ScrollViewContent;
    Handle<Button> ButtonOpen;
    Handle<Button> ButtonClose;

    bool IsShow() const;
    void OnShow();
    void OnHide();
    // The rows shown, in mine order.
    const std::vector<Handle<GameObject>>& Rows() const { return rows_; }

protected:
    void Awake() override;
    void Update() override;
    // The rows are only shown: a frame that is drawn runs the pass.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }

private:
    void WriteRow(GameObject& row, int mineOrder) const;

    std::vector<Handle<GameObject>> rows_;
};

}  // namespace dv
