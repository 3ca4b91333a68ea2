/*
 * Drives one node of the skill tree on screen. Init binds a row of the skill table to the node,
 * picks its pictures, hooks up the tap and starts the arrow's bob; Show then switches the node's
 * layers for a given level and passes the level on to the stars and the number plate. Init has to
 * run before Show, because the number of stars comes from the bound row and is 0 without one.
 * Handles are tested before use, so a template may leave parts out. The mapping from skill type to
 * pictures lives here too and is shared with the detail panel.
 */
#include "progression/lab/SkillPoint.h"

#include <string>

#include "data/SkillType.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/lab/SkillTree.h"

namespace dv {
namespace {

constexpr float kArrowRise = 10;
// One way only: up and back down together take a second.
constexpr double kArrowSeconds = 0.5;

const char* StarSprite(StarFill fill) {
    switch (fill) {
        case StarFill::Full:
            return "Images/UI/Lab/star_full";
        case StarFill::Half:
            return "Images/UI/Lab/star_half";
        case StarFill::Empty:
            break;
    }
    return "Images/UI/Lab/star_empty";
}

}  // namespace

// Accepts any number: a value that no case names ends at the teaser picture, so both pointers are
// set whatever the table holds. An empty badge string means no badge, and callers test its first
// character for that.
SkillIcon SkillIconOf(int skillType) {
    constexpr const char* kMine = "Images/UI/Lab/icon_mine";
    constexpr const char* kRock = "Images/UI/Lab/icon_rock";
    constexpr const char* kAdvert = "Images/UI/Lab/icon_advert";
    constexpr const char* kManager = "Images/UI/Lab/icon_manager";
    constexpr const char* kCash = "Images/UI/TextSprites/button_coin";
    constexpr const char* kClock = "Images/UI/TextSprites/clock_icon";
    switch (static_cast<SkillType>(skillType)) {
        case SkillType::Root:
            return {"Images/UI/Lab/icon_flask", ""};
        case SkillType::SingleMineSkillNode:
            return {kMine, "Images/UI/Lab/badge_up"};
        case SkillType::AllMinesSkillNode:
            return {"Images/UI/Lab/icon_mines", "Images/UI/Lab/badge_up"};
        case SkillType::RegionUnlockCost:
            return {kRock, kCash};
        case SkillType::RegionUnlockDuration:
            return {kRock, kClock};
        case SkillType::PrestigeUpgradeCost:
            return {"Images/UI/Lab/icon_prestige", kCash};
        case SkillType::AdIdleCashFactor:
            return {kAdvert, kCash};
        case SkillType::AdBoostFactor:
            return {kAdvert, "Images/UI/TextSprites/multi_icon"};
        case SkillType::AdSingleBoostDuration:
            return {kAdvert, kClock};
        case SkillType::AdMaxBoostDuration:
            return {kAdvert, "Images/UI/TextSprites/infinity"};
        case SkillType::ManagerEffect:
            return {kManager, "Images/UI/TextSprites/bolt"};
        case SkillType::ManagerEffectDuration:
            return {kManager, kClock};
        case SkillType::ManagerCooldown:
            return {kManager, "Images/UI/Lab/badge_again"};
        case SkillType::ManagerCost:
            return {kManager, kCash};
        case SkillType::Teaser:
            break;
    }
    return {"Images/UI/Lab/icon_teaser", ""};
}

void SkillPoint::Describe(PropertyTable<SkillPoint>& t) {
    using S = SkillPoint;
    t.Add("button", &S::button)
        .Add("Level", &S::Level)
        .Add("LevelPlate", &S::LevelPlate)
        .Add("Star0", &S::Star0)
        .Add("Star1", &S::Star1)
        .Add("Star2", &S::Star2)
        .Add("arrow", &S::arrow)
        .Add("icon", &S::icon)
        .Add("badge", &S::badge)
        .Add("blur", &S::blur)
        .Add("focus", &S::focus)
        .Add("focusButton", &S::focusButton);
}

DV_REGISTER_COMPONENT(SkillPoint);

void SkillPoint::Init(const DataTables::SkillRow& row, std::function<void()> onTap) {
    // Only the address is kept, so the row must outlive this node.
    row_ = &row;
    GetGameObject().SetName("SkillPoint" + std::to_string(row.SkillID));
    const SkillIcon look = SkillIconOf(row.EffectId);
    if (icon) icon->SetSprite(look.glyph);
    if (badge) {
        badge->GetGameObject().SetActive(*look.badge != '\0');
        badge->SetSprite(look.badge);
    }
    if (button) button->AddListener(this, std::move(onTap));

    // The arrow bobs for as long as the node lives; it shows only while the node can be bought.
    if (arrow) {
        auto* rect = arrow->GetComponent<RectTransform>();
        const float y = rect ? rect->AnchoredPosition().y : 0;
        // The tween holds a handle instead of the raw pointer, so a step that comes after the rect
        // is gone reads 0 and writes nothing.
        Handle<RectTransform> moved(rect);
        // Yoyo with endless loops swings the arrow between its template height and 10 above it;
        // with a template height of 40 it moves from 40 to 50 and back.
        Scheduler::Of(GetWorld())
            .To<float>(
                this, [moved] { return moved ? moved->AnchoredPosition().y : 0.f; },
                [moved](const float& at) {
                    if (moved) moved->SetAnchoredPosition({moved->AnchoredPosition().x, at});
                },
                y + kArrowRise, kArrowSeconds)
            .SetLoops(-1, LoopType::Yoyo);
    }
    SetSelected(false);
}

// At level 0 the node is dimmed, and ring and arrow join in if it is buyable. From level 1 on all
// three are off, whatever `buyable` says.
void SkillPoint::Show(int level, bool buyable) {
    const bool bought = level >= 1;
    if (blur) blur->SetActive(!bought);
    if (focus) focus->SetActive(!bought && buyable);
    if (arrow) arrow->SetActive(!bought && buyable);
    setLevel(level);
}

// The row's maximum decides how many stars are visible and the level how far they are filled. A
// maximum of 5 shows three stars, a maximum of 2 just one. No more than kMaxStars can appear, even
// if StarCount answers more.
void SkillPoint::setLevel(int level) {
    const int stars = row_ ? StarCount(row_->MaxLevel) : 0;
    Image* images[kMaxStars] = {Star0.Get(), Star1.Get(), Star2.Get()};
    for (int i = 0; i < kMaxStars; ++i) {
        if (!images[i]) continue;
        images[i]->GetGameObject().SetActive(i < stars);
        images[i]->SetSprite(StarSprite(StarAt(level, i)));
    }
    // The plate is hidden at level 0, so the "0" written below is not seen on it.
    if (LevelPlate) LevelPlate->SetActive(level >= 1);
    if (Level) Level->SetText(std::to_string(level));
}

void SkillPoint::SetSelected(bool selected) {
    if (focusButton) focusButton->SetActive(selected);
}

}  // namespace dv
