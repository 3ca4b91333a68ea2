/*
 * Pays a returning player the cash a mine earned while idle and lets an advert top it up.
 * ShowIdleCashGain takes the offer from the mine's record, pays the new part, saves and then fills
 * the dialog; a plain close settles the record in OnHide, a watched advert in CollectWithAdvert.
 * Two mine orders steer this: mineOrder_ is the offer on screen and advertMineOrder_ the one whose
 * advert is awaited. Whether they are equal decides if a close settles the offer and if an answer
 * closes the dialog. The pending amount itself lives in the saved mine, so it outlasts the dialog.
 */
#include "mine/idle/DialogIdleCash.h"

#include <string>

#include "data/DataManager.h"
#include "data/ItemType.h"
#include "data/MineSavegame.h"
#include "data/NumberFormatter.h"
#include "data/names/AdPlacement.h"
#include "data/names/Const.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mine/idle/IdleOffer.h"
#include "progression/SkillController.h"
#include "progression/chests/ChestController.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "shell/AdButtonController.h"
#include "shell/BackgroundDialog.h"
#include "shell/CashFlyEffect.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

namespace {

namespace SPRITES = DATA_RESOURCES::TEXT_SPRITE;

// The caption takes this factor when the dialog is shown, and the payment reads it again when the
// advert's answer comes. Without a skill controller both get the base factor.
double AdvertFactor() {
    GameController* game = BaseController::GetGameController();
    return game && game->SkillController ? game->SkillController->AdCurrentx2IdleCashFactor()
                                         : SkillController::kBaseAdvertFactor;
}

void Save() {
    // Every payment of an offer is written at once, so a kill never loses it or pays it again.
    DataManager::Instance().Savegame();
}

}  // namespace

void DialogIdleCash::Describe(PropertyTable<DialogIdleCash>& t) {
    using D = DialogIdleCash;
    // idleCash is left out of the table, as each showing works it out afresh.
    t.Add("TextCash", &D::TextCash)
        .Add("TextIdleTime", &D::TextIdleTime)
        .Add("TextContent", &D::TextContent)
        .Add("CashTypeIcon", &D::CashTypeIcon)
        .Add("ChestCollectText", &D::ChestCollectText)
        .Add("TextBonusCash", &D::TextBonusCash)
        .Add("Background", &D::Background)
        .Add("ButtonCollect", &D::ButtonCollect)
        .Add("ButtonCollect2", &D::ButtonCollect2);
}

DV_REGISTER_COMPONENT(DialogIdleCash);

void DialogIdleCash::Awake() {
    BaseDialog::Awake();
    if (BackgroundDialog* frame = BaseDialog::Background())
        frame->SetTitle(Text(DATA_TEXT::IDLE_CASH::TITLE));
    // Collecting plain gives up an advert still awaited: a late answer then pays nothing.
    if (ButtonCollect)
        ButtonCollect->AddListener(this, [this] {
            // Only an advert asked for the offer on screen is given up; one awaited for another
            // mine keeps its claim. This must come before OnHide, which would otherwise find the
            // advert still awaited and leave the offer pending.
            if (advertMineOrder_ == mineOrder_) advertMineOrder_ = -1;
            OnHide();
        });
    if (!ButtonCollect2) return;
    GameObject& object = ButtonCollect2->GetGameObject();
    AdButtonController* advert = object.GetComponent<AdButtonController>();
    // A controller already on the button is reused, so that it does not end up with two.
    if (!advert) advert = object.AddComponent<AdButtonController>();
    advert->AdID = std::string(AD_PLACEMENT::ActiveOffLine);
    advert->OnClickCallback = [this] { CollectWithAdvert(); };
    // The answer comes through the advert manager's queue on a later frame, after this has run.
    ButtonCollect2->AddListener(this, [this] { advertMineOrder_ = mineOrder_; });
}

// Looks the mine up afresh on each call, since a kept pointer would dangle if the vector grew. An
// order of -1, which both order fields hold when they name no mine, gives null, as does one past
// the end.
MineSavegame* DialogIdleCash::MineAt(int order) const {
    std::vector<MineSavegame>& mines = DataManager::Instance().SavegameData().Mines;
    if (order < 0 || static_cast<size_t>(order) >= mines.size()) return nullptr;
    return &mines[static_cast<size_t>(order)];
}

// TakeIdleOffer restarts the idle clock and marks the offer pending, so the payment and the save
// must follow it directly. The checks before it return false with the record untouched.
bool DialogIdleCash::ShowIdleCashGain(int mineOrder, Ticks now, double runningExtra) {
    GameController* game = GetGameController();
    std::vector<MineSavegame>& mines = DataManager::Instance().SavegameData().Mines;
    if (!game || !game->DialogController || mineOrder < 0 || static_cast<size_t>(mineOrder) >= mines.size())
        return false;
    MineSavegame& mine = mines[static_cast<size_t>(mineOrder)];
    // Without the dialog nothing is offered and the idle clock runs on, so the time is offered later.
    auto* dialog = game->DialogController->Get<DialogIdleCash>(DialogId::DialogIdleCash);
    if (!dialog) return false;
    // An advert awaited for another mine's offer leaves that one pending in its own record.
    const std::optional<IdleOfferUpdate> update =
        TakeIdleOffer(mine, now, runningExtra, dialog->advertMineOrder_ == mineOrder);
    if (!update) return false;
    // Set before OnShow, which finds the mine, and so its coin, through this order.
    dialog->mineOrder_ = mineOrder;
    // An offer that merely comes back has nothing to pay, as it was paid when first shown. With
    // 500 pending and 200 earned since, 700 is shown and 200 is paid here.
    if (update->paidNow > 0) dialog->AddCash(update->paidNow, mine.ContinentIndex);
    Save();
    log::Info("idle: offer of {} for {} s on mine {}, {} of it paid now", update->shown.Total(),
              update->shown.seconds, mineOrder, update->paidNow);
    dialog->OnShow(update->shown.seconds, update->shown.cash, update->shown.bonus);
    return true;
}

// Builds the text from shownSeconds_ alone, so a language change can write it again without the
// offer's other figures.
void DialogIdleCash::ShowIdleTime() {
    if (!TextIdleTime) return;
    std::string time = NumberFormatter::FormatTimeString(shownSeconds_, false);
    if (shownSeconds_ >= CONST::IDLE_MAX_SECONDS) time += Text(DATA_TEXT::IDLE_CASH::MAX_SUFFIX);
    TextIdleTime->SetText(std::move(time));
}

void DialogIdleCash::OnLanguageChanged() {
    // A hidden dialog needs no new text, because OnShow writes it at the next showing.
    if (isShowing()) ShowIdleTime();
}

// Fills the dialog from the figures passed in and takes only the continent from the record. The
// main amount is cash and bonus together, while the bonus is also shown by itself on the rising
// label.
void DialogIdleCash::OnShow(int64_t seconds, double cash, double bonus) {
    BaseDialog::OnShow();
    const MineSavegame* mine = OfferMine();
    // The coin is that of the mine the offer belongs to; the current continent serves when the
    // order finds no mine.
    const int continent = mine ? mine->ContinentIndex : CurrentContinent();
    const std::string cashSprite(SPRITES::SPRITE[static_cast<size_t>(GetCoinType(continent))]);
    if (ButtonCollect2)
        if (auto* advert = ButtonCollect2->GetGameObject().GetComponent<AdButtonController>()) {
            // The factor is captured by value, so the caption keeps this showing's figure whenever
            // the callback is run.
            advert->SetCaption([factor = AdvertFactor()] {
                return std::string(Text(DATA_TEXT::IDLE_CASH::COLLECT_AD)) +
                       NumberFormatter::MinifyIncomeFactor(factor);
            });
        }
    if (CashTypeIcon) CashTypeIcon->SetText(cashSprite);
    idleCash = cash + bonus;
    if (TextCash) TextCash->SetText(NumberFormatter::MinifyFormat(idleCash));
    shownSeconds_ = seconds;
    ShowIdleTime();
    if (TextBonusCash)
        TextBonusCash->SetText(NumberFormatter::MinifyFormat(bonus) + " " + cashSprite + " " +
                               std::string(SPRITES::BOLT));
    if (Background)
        Background->SetSprite(std::string(bonus > 0 ? DATA_RESOURCES::IMAGE::CASHGAIN_BOOSTED
                                                    : DATA_RESOURCES::IMAGE::CASHGAIN_BACKGROUND));
    ShowBonus(bonus);
    GiveDailyChests();
}

void DialogIdleCash::GiveDailyChests() {
    GameController* game = GetGameController();
    if (!game || !game->ChestController) return;
    const ChestController::ChestCounts chests = game->ChestController->GenerateDailyChest();
    int total = 0;
    // The index is the chest type, so the counts must follow the order of the ChestType values.
    for (size_t type = 0; type < chests.size(); ++type) {
        if (chests[type] <= 0) continue;
        AddChest(static_cast<ChestType>(type), chests[type], true);
        total += chests[type];
    }
    if (ChestCollectText) {
        // Hidden when no chest is given, so the dialog does not announce zero chests.
        ChestCollectText->GetGameObject().SetActive(total > 0);
        ChestCollectText->SetText(std::string(SPRITES::CHEST_NORMAL) +
                                  std::string(Text(DATA_TEXT::IDLE_CASH::CHESTS_COLLECTED)) +
                                  std::to_string(total));
    }
    // The grant stamps the day: written with the chests, so a kill neither loses them nor gives them twice.
    if (total > 0) Save();
}

// Starts the bonus label opaque at its first position, then lets it rise and fade together. The
// tweens of an earlier showing are killed first, or they would go on moving and fading the label
// being set up here.
void DialogIdleCash::ShowBonus(double bonus) {
    if (!TextBonusCash) return;
    GameObject& object = TextBonusCash->GetGameObject();
    auto* rect = object.GetComponent<RectTransform>();
    bonusRise_.Kill();
    bonusFade_.Kill();
    if (rect && !bonusStartTaken_) {
        bonusStartTaken_ = true;
        // Taken once, before any rise has moved the label. Read at each showing, it would be
        // wherever the last rise stopped, so the label would start up to 300 units higher every
        // time.
        bonusStartY_ = rect->AnchoredPosition().y;
    }
    object.SetActive(bonus > 0);
    if (bonus <= 0 || !rect) return;
    // Not destroyed at the end: the next offer shows it again from where it began.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, bonusStartY_});
    Color color = TextBonusCash->GetColor();
    // A finished fade leaves the alpha at 0, and without this the label would stay invisible at
    // the next offer.
    color.a = 1;
    TextBonusCash->SetColor(color);
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    // The callbacks hold handles and test them, so a label destroyed during the tween is skipped
    // instead of reached through a dangling pointer.
    Handle<RectTransform> moved(rect);
    bonusRise_ = scheduler.To<float>(
        this, [moved] { return moved ? moved->AnchoredPosition().y : 0.f; },
        [moved](const float& y) {
            if (moved) moved->SetAnchoredPosition({moved->AnchoredPosition().x, y});
        },
        bonusStartY_ + kBonusRise, kBonusSeconds);
    Handle<RichTextLabel> faded = TextBonusCash;
    bonusFade_ = scheduler.To<float>(
        this, [faded] { return faded ? faded->GetColor().a : 0.f; },
        [faded](const float& a) {
            if (!faded) return;
            Color c = faded->GetColor();
            c.a = a;
            faded->SetColor(c);
        },
        0.f, kBonusSeconds);
}

// Takes the dialog down, then settles the offer it showed. A second call finds nothing pending and
// stops before the counter, the save and the coins.
void DialogIdleCash::OnHide() {
    // Read before the base class hides the dialog, so it tells whether the offer was on screen
    // when the close came.
    const bool wasShowing = isShowing();
    BaseDialog::OnHide();
    // Its advert still to come, the offer stays pending: the answer pays it, or the next start shows it.
    if (advertMineOrder_ >= 0 && advertMineOrder_ == mineOrder_) return;
    MineSavegame* mine = OfferMine();
    if (!mine || mine->PendingIdleOffer <= 0) return;
    CloseIdleOffer(*mine);
    // Paid when shown, the offer reaches the counter now, as its coins fly there.
    UpdateCash();
    Save();
    log::Info("idle: offer closed, paid plain");
    if (wasShowing) Fly(ButtonCollect.Get());
}

// Pays the mine the advert was asked for, which need not be the one on screen. The order is copied
// and cleared first, so a repeated answer finds -1, gets no mine and pays nothing.
void DialogIdleCash::CollectWithAdvert() {
    const int order = advertMineOrder_;
    advertMineOrder_ = -1;
    MineSavegame* mine = MineAt(order);
    if (!mine) return;
    // The factor covers the whole reward, and the plain part is already paid: a pending 1,000 at a
    // factor of 2 brings 1,000 more. An offer closed in the meantime brings 0.
    const double extra = CollectIdleOfferAdvert(*mine, AdvertFactor());
    // Either way the whole offer reaches the counter now.
    if (extra > 0)
        AddCash(extra, mine->ContinentIndex);
    else
        UpdateCash();
    // Saved once both the record and the cash have changed, so the file holds the closed offer
    // together with its payment.
    Save();
    log::Info("idle: advert paid {} more", extra);
    if (GameController* game = GetGameController(); game && game->AnalyticController)
        game->AnalyticController->LogEvent("watch_ad", "type", std::string_view("x2_idle_cash"));
    // The dialog may show another mine's offer by now; that one stays up.
    if (order != mineOrder_) return;
    // The base class's hide is enough, because the record is already closed and saved and OnHide
    // would have nothing left to settle.
    BaseDialog::OnHide();
    if (extra > 0) Fly(ButtonCollect2.Get());
}

// Shows a payment without making one, as both callers have already settled the record and saved.
// The coins need a button to start from, but the sound plays without one.
void DialogIdleCash::Fly(Button* from) {
    GameController* game = GetGameController();
    const MineSavegame* mine = OfferMine();
    if (!game || !mine) return;
    if (game->CashFlyEffect && from)
        game->CashFlyEffect->StartEff(GetCoinType(mine->ContinentIndex), &from->GetGameObject(),
                                      ItemType::InstantCash, 0);
    if (game->AudioController) game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_TIENBAY);
}

}  // namespace dv
