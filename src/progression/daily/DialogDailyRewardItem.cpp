/*
 * Fills and restyles the view of a single day in the daily reward dialog. Init sets what stays
 * fixed for the view's life, the day, the icon and the amount, then calls OnLanguageChanged and
 * SetState for the parts that can change later. Both of those read day_, one for the label and the
 * other for the choice of frame, so Init has to run before their results mean anything.
 */
#include "progression/daily/DialogDailyRewardItem.h"

#include <algorithm>
#include <string>

#include "data/ChestType.h"
#include "data/ItemType.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Image.h"
#include "progression/daily/DailyRewardCollect.h"
#include "shell/CoinController.h"

namespace dv {
namespace {

namespace SPRITE = DATA_RESOURCES::TEXT_SPRITE;

}  // namespace

void DialogDailyRewardItem::Describe(PropertyTable<DialogDailyRewardItem>& t) {
    using I = DialogDailyRewardItem;
    t.Add("Background", &I::Background)
        .Add("BackgroundBlur", &I::BackgroundBlur)
        .Add("RewardCoin", &I::RewardCoin)
        .Add("TextCurrentDay", &I::TextCurrentDay)
        .Add("IconReward", &I::IconReward)
        .Add("IconComplete", &I::IconComplete);
}

DV_REGISTER_COMPONENT(DialogDailyRewardItem);

bool DialogDailyRewardItem::IsBigReward() const {
    return IsBigDailyReward(day_);
}

void DialogDailyRewardItem::Init(int day, const DataTables::ItemRow& item) {
    // Set before anything else, since the calls at the end of this method depend on it.
    day_ = day;
    GetGameObject().SetName("Day" + std::to_string(day));
    std::string icon;
    CoinController* coin = RewardCoin.Get();
    switch (static_cast<ItemType>(item.ItemType)) {
        case ItemType::AddSuperCash:
            icon = SPRITE::SUPER_CASH;
            if (coin) {
                coin->SetCoinType(CoinType::SuperCash);
                coin->SetMoney(item.SuperCashAmount, false);
            }
            break;
        case ItemType::IncomeFactor:
            icon = SPRITE::MULTI;
            if (coin) {
                coin->SetCoinType(CoinType::Multi);
                // The cast drops the fraction digits that to_string would print for a
                // floating-point value: a factor of 2 reads "2x", followed by the boost's running
                // time.
                coin->SetText(
                    std::to_string(static_cast<int>(item.CompleteIncomeIncreaseFactor)) + "x " +
                    NumberFormatter::FormatTimeString(static_cast<double>(item.ActiveTimeSeconds), false));
            }
            break;
        case ItemType::AddSkillPoint:
            // The skill path is first turned into an index for the icon table; at() checks that
            // index against the table's size.
            icon = SPRITE::SKILL_POINT.at(static_cast<size_t>(ContinentOrGrass(item.SkillPathID)));
            if (coin) {
                coin->SetCoinType(GetSkillCoinType(item.SkillPathID));
                coin->SetText(std::to_string(item.SkillPointAmount));
            }
            break;
        case ItemType::AddChest:
            // Clamped to the four icons: a type of 5 would take icon 3 and -1 icon 0. The coin
            // below gets the type as the row has it.
            icon = SPRITE::CHEST.at(static_cast<size_t>(std::clamp(item.ChestType, 0, 3)));
            if (coin) {
                coin->SetCoinType(GetCoinType(static_cast<ChestType>(item.ChestType)));
                coin->SetText("x" + std::to_string(item.ChestNumber));
            }
            break;
        default:
            break;
    }
    // An item type without a case above leaves `icon` empty, which clears the label.
    if (IconReward) IconReward->SetText(icon);
    OnLanguageChanged();
    // A neutral start, neither checked nor lit; the dialog sets the real state once all views are
    // made.
    SetState(false, false);
}

// Rebuilds the label from day_, which counts from 0, so day_ 2 reads "Day 3". The spaces around
// the number are added whatever the texts hold, so a language without a suffix would end in a
// blank; the loop trims it.
void DialogDailyRewardItem::OnLanguageChanged() {
    if (TextCurrentDay) {
        // "第 3 天", "Day 3": the number set apart, so it never reads as a duration.
        std::string text = std::string(dv::Text(DATA_TEXT::DAILY::DAY_PREFIX)) + " " +
                           std::to_string(day_ + 1) + " " +
                           std::string(dv::Text(DATA_TEXT::DAILY::DAY_SUFFIX));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        TextCurrentDay->SetText(text);
    }
}

// The two flags work separately: `complete` shows the check and the blur, while `active` picks the
// lit version of the frame. Every seventh day takes the weekend frames, so day_ 6 when active gets
// REWARD_FRAME_WEEKEND_ACTIVE. Calling it again with other flags fully replaces the earlier look.
void DialogDailyRewardItem::SetState(bool complete, bool active) {
    namespace IMG = DATA_RESOURCES::IMAGE;
    if (IconComplete) IconComplete->SetActive(complete);
    if (BackgroundBlur) BackgroundBlur->SetActive(complete);
    if (Background)
        Background->SetSprite(std::string(
            IsBigReward() ? (active ? IMG::REWARD_FRAME_WEEKEND_ACTIVE : IMG::REWARD_FRAME_WEEKEND)
                          : (active ? IMG::REWARD_FRAME_ACTIVE : IMG::REWARD_FRAME)));
}

}  // namespace dv
