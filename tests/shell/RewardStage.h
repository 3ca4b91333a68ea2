#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/names/Tags.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "shell/BaseController.h"
#include "shell/ReceiveEffect.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {

// The booted game with a reward layer on screen: an effect layer and the
// currency icons the flying coins aim at, each where a top bar would put it.
// `Wallet()` is a plain behaviour that runs the currency operations.
class RewardStage : public ShellStage {
public:
    struct Icon {
        std::string_view tag;
        Vector2 at;  // canvas pixels from the bottom-left corner
    };
    static inline const std::vector<Icon> kAllIcons{
        {TAG::CASH_ICON[0], {160, 1840}},  {TAG::CASH_ICON[1], {160, 1760}},
        {TAG::CASH_ICON[2], {160, 1680}},  {TAG::SUPER_CASH_ICON, {900, 1840}},
        {TAG::SKILL_ICON[0], {540, 1840}}, {TAG::SKILL_ICON[2], {540, 1680}},
        {TAG::CHEST_ICON, {900, 160}},
    };

    explicit RewardStage(const std::vector<Icon>& icons = kAllIcons, DataTables tables = ShippedTables())
        : ShellStage(std::move(tables)) {
        Boot();
        Frame();
        World& world = GetWorld();
        canvas = world.CreateObject("RewardCanvas");
        canvas->AddComponent<Canvas>();
        for (const Icon& icon : icons) {
            GameObject* o = world.CreateObject(std::string(icon.tag), canvas);
            o->SetTag(std::string(icon.tag));
            o->GetTransform().SetLocalPosition({icon.at.x, icon.at.y, 0});
        }
        effects = world.CreateObject("Effects", canvas);
        effects->SetTag(std::string(TAG::EFFECT));
        auto* rect = effects->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        wallet = world.CreateObject("Wallet")->AddComponent<BaseController>();
        Frame();
    }

    BaseController& Wallet() { return *wallet; }

    // Coins flying now (built hidden, shown when their turn comes).
    int Coins() const {
        int n = 0;
        for (size_t i = 0; i < effects->ChildCount(); ++i) n += effects->Child(i)->Name() == "CoinItem";
        return n;
    }
    std::vector<ReceiveEffect*> PopUps() const {
        return effects->GetComponentsInChildren<ReceiveEffect>(true);
    }
    const std::string& ToastText() { return Game().ToastController->Text(); }
    GameObject* Tagged(std::string_view tag) const { return GetWorld().FindWithTag(tag); }
    World& GetWorld() const { return *world; }

    GameObject* canvas = nullptr;
    GameObject* effects = nullptr;
    BaseController* wallet = nullptr;
};

}  // namespace dv::test
