#pragma once

#include <array>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "shell/BaseController.h"

namespace dv {

class AreaInMap;
class Button;
class CoinController;
class GameObject;
class RichTextLabel;
class SideBarCollect;
class SideBarPrestige;

// The world map, loaded over the mine scene: the fifteen mines in their
// states, the next mine and the next continent for sale, and the way into any
// owned mine. It keeps nothing between openings; everything is drawn from the
// saved game. Buying goes straight to the new mine through the loading scene,
// which saves the payment and the new mine together.
class WorldMapController : public BaseController {
public:
    static void Describe(PropertyTable<WorldMapController>& t);

    // Where each area stands on the map (canvas units from its centre), by mine order.
    static const std::array<Vector2, 15> kAreaPositions;

    Handle<GameObject> Areas;
    Handle<RichTextLabel> TextCash;
    Handle<RichTextLabel> TextSandCash;
    Handle<RichTextLabel> TextSakuraCash;
    Handle<CoinController> SandContinentPrice;
    Handle<CoinController> SakuraContinentPrice;
    Handle<Button> ButtonBuySand;
    Handle<Button> ButtonBuySakura;
    Handle<Button> ButtonBack;
    Handle<Button> ButtonEventMine;
    // The feature buttons. Each shows once the game carries its dialog's template
    // (DialogController::IsAvailable), the rule of the mine's menu: a feature lights
    // its button on the map by shipping assets/Prefabs/Dialog/<its dialog>.json.
    Handle<Button> ButtonResearchLab;
    Handle<Button> ButtonWorkshop;
    Handle<Button> ButtonExpedition;
    Handle<dv::SideBarCollect> SideBarCollect;
    Handle<dv::SideBarPrestige> SideBarPrestige;
    // Under the open bar and over the rest of the map: a tap beside the bar closes it.
    Handle<Button> SideBarClickout;

    // Redraws every area and price box from the saved game.
    void OnBuyNewMine();
    void SetFocus(int areaId);
    AreaInMap* GetAreaById(int id) const;
    int CurrentMine() const { return currentMine_; }

    // A tap on an area: buys the one for sale, offers the way into an owned one.
    void OnClickArea(int areaId);
    // Into the selected mine; the mine on screen only closes the map.
    void goToSelectedMine();
    void backToMine();
    // Buys the continent after the last owned one with the cash of that one.
    void BuyContinent(int continent);
    void comingsoon();
    void checkCash();

    void OnClickResearchLab();
    void OnClickWorkshop();
    void OnClickExpedition();
    void OnOpenSideBarCollect();
    void OnOpenSideBarPrestige();
    void CloseSideBar();

protected:
    void Awake() override;
    void Update() override;
    // The prices' colours are only shown: a frame that is drawn runs the pass.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
    void OnDestroy() override;

private:
    void BuildAreas();
    void BindSideBars();
    void ShowFeatureButtons();
    void BuyNewMine(AreaInMap& area);

    std::vector<Handle<AreaInMap>> areas_;
    int currentMine_ = 0;
};

}  // namespace dv
