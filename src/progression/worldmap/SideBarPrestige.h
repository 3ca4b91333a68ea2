#pragma once

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "progression/worldmap/SideBarSlide.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;

// The world map's list of every owned mine with its income factor, its idle
// income and its prestige count, each continent's rows under a line with its
// name; a tap on a row opens that mine's prestige. It slides in from the
// screen's edge with its tab.
class SideBarPrestige : public BaseController {
public:
    static void Describe(PropertyTable<SideBarPrestige>& t);

    // The bar's anchored x while open; it rests where the scene puts it.
    float EndX = 0;
    Handle<GameObject> ScrollViewContent;
    Handle<Button> ButtonOpen;
    Handle<Button> ButtonClose;
    // The lines that head the Sand and the Sakura rows, each shown once its continent is owned.
    Handle<GameObject> SeperatorCash;
    Handle<GameObject> SeperatorSandCash;

    bool IsShow() const { return slide_.IsOpen(); }
    void OnShow();
    void OnHide();
    // The rows shown, in mine order.
    const std::vector<Handle<GameObject>>& Rows() const { return rows_; }
    // Writes a row of the bar's template for the saved mine at `mineOrder`.
    static void WriteRow(GameObject& row, int mineOrder);

protected:
    void Awake() override;
    void Update() override;
    // The rows are only shown: a frame that is drawn runs the pass. Only the slide needs frames.
    double NextFrameNeeded(double now) override { return slide_.IsSliding() ? now : kNoFrameNeeded; }
    void OnLanguageChanged() override;

private:
    // The separator that heads the rows of `continent` (1 or 2).
    GameObject* Seperator(int continent) const;
    void WriteSeperators();

    SideBarSlide slide_;
    std::vector<Handle<GameObject>> rows_;
};

}  // namespace dv
