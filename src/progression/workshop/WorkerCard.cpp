/*
 * Draws one worker card from two sources joined by its id: the fixed card tables and the player's
 * savegame. UpdateWorkerIcon sets what depends on the tables alone, the background, mark, portrait
 * and bar colour, while UpdateData sets what changes with play. The small queries above them
 * return null, empty or zero values for unknown ids, and WorkerDetail reuses them so that panel
 * and card show the same figures. SetId must run, or id be set, before either drawing method has a
 * card to show.
 */
#include "progression/workshop/WorkerCard.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/names/Animation.h"
#include "data/names/Colors.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/TextKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dv {

namespace SPRITES = DATA_RESOURCES::TEXT_SPRITE;

void WorkerCard::Describe(PropertyTable<WorkerCard>& t) {
    using W = WorkerCard;
    t.Add("id", &W::id)
        .Add("cardBkg", &W::cardBkg)
        .Add("rarityMark", &W::rarityMark)
        .Add("icon", &W::icon)
        .Add("focus", &W::focus)
        .Add("textLevel", &W::textLevel)
        .Add("textCard", &W::textCard)
        .Add("goLock", &W::goLock)
        .Add("progress", &W::progress)
        .Add("progressBar", &W::progressBar)
        .Add("XValue", &W::XValue)
        .Add("textValue", &W::textValue)
        .Add("check", &W::check)
        .Add("TextSecondaryEffect", &W::TextSecondaryEffect)
        .Add("levelUP", &W::levelUP)
        .Add("textCount", &W::textCount)
        .Add("button", &W::button);
}

DV_REGISTER_COMPONENT(WorkerCard);

namespace {

void Show(const Handle<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
// Reaches the game object through its component. For a Handle<GameObject> overload resolution
// prefers the plain function above to this template.
template <class C>
void Show(const Handle<C>& component, bool on) {
    if (component) component->GetGameObject().SetActive(on);
}

// Pins the rarity to the four entries of the colour and sprite lists: -1 becomes 0 and 7 becomes
// 3.
size_t RarityIndex(int rarity) {
    return static_cast<size_t>(std::clamp(rarity, 0, 3));
}

}  // namespace

const WorkerCard::CardRow* WorkerCard::CardParam() const {
    const auto* const* row = DataManager::Instance().Tables().CollectiblesDictionary.Find(id);
    return row ? *row : nullptr;
}

const CollectibleSavegame* WorkerCard::CardSavegame() const {
    return DataManager::Instance().SavegameData().CollectibleSavegames.Find(id);
}

// The table's type number is cast straight to the enum, so the numbering of the two must agree. An
// unknown id gives None.
ManagerArea WorkerCard::Area() const {
    const CardRow* row = CardParam();
    return row ? static_cast<ManagerArea>(row->CollectibleType) : ManagerArea::None;
}

// A card without levels and a level without a row both end as null, which callers must test;
// PartsText relies on this for the level after the saved one.
const WorkerCard::LevelRow* WorkerCard::CardLevel(int level) const {
    const auto* levels = DataManager::Instance().Tables().CollectibleLevelsDictionary.Find(id);
    const auto* const* row = levels ? levels->Find(level) : nullptr;
    return row ? *row : nullptr;
}

const WorkerCard::LevelRow* WorkerCard::CurrentCardLevel() const {
    const CollectibleSavegame* saved = CardSavegame();
    return saved ? CardLevel(saved->Level) : nullptr;
}

// A savegame entry alone does not make a card owned: at level 0 it is still locked.
bool WorkerCard::IsLock() const {
    const CollectibleSavegame* saved = CardSavegame();
    return !saved || saved->Level == 0;
}

// A saved level above the table's maximum counts as maximal too; an unknown or unsaved card does
// not.
bool WorkerCard::IsMaxLevel() const {
    const CardRow* row = CardParam();
    const CollectibleSavegame* saved = CardSavegame();
    return row && saved && saved->Level >= row->MaxLevel;
}

Color WorkerCard::BarColor() const {
    const CardRow* row = CardParam();
    return COLOR::COLOR_WORKER_RARITY[RarityIndex(row ? row->RarityID : 0)];
}

// The requirement comes from the row of the next level: a card at level 3 with 4 parts, where
// level 4 needs 10, reads "4 / 10". A missing entry or row counts as 0.
std::string WorkerCard::PartsText() const {
    if (IsMaxLevel()) return "MAX";
    const CollectibleSavegame* saved = CardSavegame();
    const LevelRow* next = saved ? CardLevel(saved->Level + 1) : nullptr;
    return fmt::format("{} / {}", saved ? saved->Parts : 0, next ? next->PartsRequired : 0);
}

float WorkerCard::PartsFill() const {
    if (IsMaxLevel()) return 1.f;
    const CollectibleSavegame* saved = CardSavegame();
    const LevelRow* next = saved ? CardLevel(saved->Level + 1) : nullptr;
    // A requirement of zero would divide by zero, so it gives an empty bar. Otherwise 4 parts of
    // 10 fill 0.4, and 12 of 10 are held at 1.
    if (!saved || !next || next->PartsRequired <= 0) return 0.f;
    return std::clamp(static_cast<float>(saved->Parts) / static_cast<float>(next->PartsRequired), 0.f, 1.f);
}

std::string WorkerCard::FactorText() const {
    const LevelRow* level = CurrentCardLevel();
    return level ? NumberFormatter::MinifyIncomeFactor(level->ProductionFactor) : "";
}

std::string WorkerCard::ValueText() const {
    const std::string factor = FactorText();
    // Without a level there is no factor, and the text stays empty instead of showing a lone "x".
    return factor.empty() ? factor : factor + "x";
}

void WorkerCard::SetId(int cardId, bool showCheck) {
    // The id and the flag are stored first because both drawing calls below read them.
    id = cardId;
    showCheck_ = showCheck;
    UpdateWorkerIcon();
    UpdateData();
}

void WorkerCard::SetSummonInfo(int cardId, int parts) {
    SetId(cardId, false);
    Show(XValue, false);
    Show(TextSecondaryEffect, false);
    if (button) button->RemoveAllListeners();
    if (textCount) {
        textCount->SetText("+" + std::to_string(parts));
        Show(textCount, false);
    }
}

void WorkerCard::UpdateWorkerIcon() {
    const CardRow* row = CardParam();
    if (!row) return;
    if (cardBkg)
        cardBkg->SetSprite(
            std::string(DATA_RESOURCES::IMAGE::WORKER_RARIRY_LIST[RarityIndex(row->RarityID)]));
    if (rarityMark)
        rarityMark->SetSprite(std::string(DATA_RESOURCES::IMAGE::RARITY_MARK[RarityIndex(row->RarityID)]));
    if (icon) {
        // The last digit of the id chooses the skin, so 23 takes entry 3. In C++ -3 % 10 is -3;
        // adding 10 and taking the remainder again gives 7, which keeps the index in range.
        const auto skin = ANIMATION::WORKER_SKIN[static_cast<size_t>(((id % 10) + 10) % 10)];
        icon->SetSprite(DATA_RESOURCES::IMAGE::WORKER_AVATAR_LIST(Area(), skin));
    }
    if (progress) progress->SetColor(BarColor());
}

void WorkerCard::SetLock(bool isLock) {
    Show(goLock, isLock);
    Show(textLevel, !isLock);
    Show(textCard, !isLock);
    Show(XValue, !isLock);
    Show(progressBar, !isLock);
    // The check and the badge are only switched off here. For an owned card they depend on more
    // than the lock, and UpdateData decides them.
    if (isLock) {
        Show(check, false);
        Show(TextSecondaryEffect, false);
    }
}

void WorkerCard::SetFocus(bool on) {
    Show(focus, on);
}

void WorkerCard::UpdateData() {
    const CardRow* row = CardParam();
    const CollectibleSavegame* saved = CardSavegame();
    const bool locked = IsLock();
    SetLock(locked);
    // A locked card stops here: SetLock has hidden the labels that the rest would fill.
    if (locked || !row || !saved) return;
    const SavegameData& save = DataManager::Instance().SavegameData();
    Show(check, showCheck_ && save.CurrentActiveWorkerCard(Area()) == id);
    if (TextSecondaryEffect) {
        const bool badge = showCheck_ && row->SecondaryEffectId != 0;
        // The badge shows which cash the bonus raises: the three cash sprites for effect 3, the
        // target continent's sprite for other effects.
        Show(TextSecondaryEffect, badge);
        if (badge)
            TextSecondaryEffect->SetText(
                row->SecondaryEffectId == 3 ? std::string(SPRITES::SAKURA_CASH) +
                                                  std::string(SPRITES::SAND_CASH) + std::string(SPRITES::CASH)
                                            : CashSprite(row->SecondaryEffectTargetId));
    }
    if (textLevel)
        textLevel->SetText(std::string(Text(DATA_TEXT::WORKSHOP::LEVEL)) + std::to_string(saved->Level));
    if (textCard) textCard->SetText(PartsText());
    if (progress) progress->SetFillAmount(PartsFill());
    if (textValue) textValue->SetText(ValueText());
    // SetLock has just switched this on for an owned card, so the flag has to be applied after it.
    Show(XValue, showCheck_);
}

}  // namespace dv
