#pragma once

#include <array>
#include <vector>

#include "data/ContinentType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "progression/worldmap/SideBarSlide.h"
#include "shell/BaseController.h"

namespace dv {

class AdButtonController;
class Button;
class GameObject;
class RichTextLabel;

// The world map's bar of idle cash: a row per owned mine with what waits
// there and how long its advert boost still runs, and per owned continent its
// total, a button that collects it after an advert and one that boosts every
// mine of it after an advert. The mine on screen is listed but never summed or
// collected: its cash comes in as it is made.
class SideBarCollect : public BaseController {
public:
    static void Describe(PropertyTable<SideBarCollect>& t);

    // The bar's anchored x while open; it rests where the scene puts it.
    float EndX = 0;
    Handle<GameObject> ScrollViewContent;
    Handle<Button> ButtonOpen;
    Handle<Button> ButtonClose;
    // A continent's total, its two advert buttons and the line under them, in mine order after its rows.
    Handle<GameObject> FooterCash;
    Handle<GameObject> FooterSandCash;
    Handle<GameObject> FooterSakuraCash;

    bool IsShow() const { return slide_.IsOpen(); }
    void OnShow();
    void OnHide();
    // After the advert: the continent's idle cash, times the advert factor, and its mines start idling anew.
    void OnClickCollectContinent(int continent);
    // After the advert: one more advert boost on every owned mine of the continent, the one on screen too.
    void Boostx2Continent(int continent);

    // What the continent's button would pay before the advert factor, as the last frame summed it.
    double Total(int continent) const { return totals_.at(static_cast<size_t>(continent)); }
    const std::vector<Handle<GameObject>>& Rows() const { return rows_; }
    AdButtonController* CollectButton(int continent) const;
    AdButtonController* BoostButton(int continent) const;

protected:
    void Awake() override;
    void Update() override;
    // The rows are only shown: a frame that is drawn runs the pass. Only the slide needs frames.
    double NextFrameNeeded(double now) override { return slide_.IsSliding() ? now : kNoFrameNeeded; }
    void OnLanguageChanged() override;

private:
    GameObject* Footer(int continent) const;
    void WriteCaptions();
    void WriteRows();

    SideBarSlide slide_;
    std::vector<Handle<GameObject>> rows_;
    std::array<double, CONTINENT_COUNT> totals_{};
};

}  // namespace dv
