#pragma once

#include <optional>

namespace dv {

// What the central game object asks of the loaded mine scene. The mine
// scene's controller implements it and registers itself with the central
// game object when it is created; the shell never depends on the mine scene.
class IMineController {
public:
    virtual ~IMineController() = default;

    // Recomputes the mine's idle cash rate after its income factors changed.
    virtual void UpdateIdleCash() = 0;
    // Whether the player was away long enough to be offered idle cash.
    virtual bool CheckIdleTime() = 0;
    virtual void ShowIdleCashGain() = 0;
    // The mine's own camera; the world map, shown on top, has its own.
    virtual void SetMainCameraActive(bool active) = 0;
    // The cash price of the next thing to buy in the mine: the tier rock's
    // unlock when its lock shows and no break has started, else the next
    // shaft. None when there is nothing to buy next.
    virtual std::optional<double> NextPurchaseCashPrice() const = 0;
    // The mine menu's super-shop action: the item shop hidden, the chest shop shown. Dialogs outlive
    // the mine scene, so they ask the live controller for it each time rather than keep one.
    virtual void ShowSuperShop() = 0;
};

}  // namespace dv
