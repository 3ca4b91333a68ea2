// The reward pop-up, the flying coins and the money label on a headless screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/Utils.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/DrawList.h"
#include "engine/Painter.h"
#include "engine/RenderTarget.h"
#include "engine/RichTextLabel.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "shell/CashFlyEffect.h"
#include "shell/CoinButtonController.h"
#include "shell/CoinController.h"
#include "shell/GameController.h"
#include "shell/RewardStage.h"

namespace dv::test {
namespace {

namespace SPRITES = DATA_RESOURCES::TEXT_SPRITE;

// Ids of rows in the shipped item table, so the texts expected below depend on those rows: item 10
// shows a boost of one hour, items 1 and 2 show 10 and 20 super cash.
constexpr int kBoostX2Hour = 10;
constexpr int kSuperCash10 = 1;
constexpr int kSuperCash20 = 2;

// The whole flight of n coins: the last starts n × 0.03 s in, then scatters,
// homes in and pops.
double FlightSeconds(int n) {
    // For the default 30 coins this gives 0.9 + 1.34 = 2.24 s, with one more coin starting every
    // 0.03 s.
    return n * 0.03 + 0.7 + 0.6 + 0.04;
}

TEST(ReceiveEffect, IgnoresTapsAtFirstThenClosesOnATapOrByItself) {
    struct Case {
        const char* name;
        double tapAt;  // seconds after it appeared; < 0: never tapped
        double goneBy;
    };
    const std::vector<Case> cases{
        {"a tap at once does nothing", 0.1, 2.3 + 0.2},
        {"a later tap closes it", 0.5, 0.5 + 0.2},
        {"untouched it closes after 2.3 s", -1, 2.3 + 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardStage stage;
        bool closed = false;
        ReceiveEffect* effect =
            stage.Wallet().CreateReceiveEffectSuperCash("获取", 25, [&] { closed = true; });
        ASSERT_NE(effect, nullptr);
        // The pop-up destroys itself during the run, so its life is followed through a handle; the
        // raw pointer would dangle.
        Handle<ReceiveEffect> handle(effect);
        double t = 0;
        auto runTo = [&](double until) {
            // The small slack keeps rounding in the summed sixtieths from adding a frame when `t`
            // has in effect reached `until`.
            while (t + 1e-9 < until) {
                stage.Frame();
                t += 1.0 / 60;
            }
        };
        if (c.tapAt >= 0) {
            runTo(c.tapAt);
            handle->OnClickClose();
        }
        // For the later tap this checks at 0.6 s and then at 0.8 s. The callback must not have run
        // while the pop-up still stands.
        runTo(c.goneBy - 0.1);
        EXPECT_TRUE(handle) << "gone too early";
        EXPECT_FALSE(closed);
        runTo(c.goneBy + 0.1);
        EXPECT_FALSE(handle) << "still there";
        EXPECT_TRUE(closed);
    }
}

// No frame runs between creating a pop-up and reading it, so texts, icons and flight target must
// all be set by the creating call itself. A reward shows either the picture or the sprite text as
// its icon, and the other object is inactive.
TEST(ReceiveEffect, ShowsEachKindOfReward) {
    RewardStage stage;
    BaseController& wallet = stage.Wallet();

    ReceiveEffect* super = wallet.CreateReceiveEffectSuperCash("获取", 1234);
    EXPECT_EQ(super->Title()->Text(), "获取");
    // The label's text carries the currency sprite in front of the amount; `Value()->Text()`, used
    // further down, is the amount without it.
    EXPECT_EQ(super->Value()->Label()->Text(), std::string(SPRITES::SUPER_CASH) + " 1234");
    EXPECT_EQ(super->Icon()->Sprite(), DATA_RESOURCES::IMAGE::PURCHASE_SUPER_CASH);
    EXPECT_TRUE(super->Icon()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(super->CashIcon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(super->Flight()->Target(), stage.Tagged(TAG::SUPER_CASH_ICON));

    ItemsEntity::Param skill;
    skill.ItemType = static_cast<int>(ItemType::AddSkillPoint);
    skill.SkillPathID = 2;
    skill.SkillPointAmount = 6;
    ReceiveEffect* points = wallet.CreateReceiveEffect("获取", skill);
    EXPECT_EQ(points->Value()->GetCoinType(), CoinType::SkillPointSakura);
    EXPECT_EQ(points->Value()->Text(), "6");
    EXPECT_TRUE(points->CashIcon()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(points->Icon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(points->CashIcon()->Text(), SPRITES::SKILL_POINT[2]);

    // Copied from the table rather than built by hand, so this also covers the shipped row's
    // multiplier, duration and picture.
    ItemsEntity::Param boost = *stage.Data().Tables().ItemDictionary.At(kBoostX2Hour);
    ReceiveEffect* shown = wallet.CreateReceiveEffect("您激活", boost);
    EXPECT_EQ(shown->Value()->Text(), "2x " + std::string(SPRITES::CLOCK) + "1小时");
    EXPECT_EQ(shown->Icon()->Sprite(), "Images/UI/Shop/Boost/x2_1");

    // Cash of another continent flies to that continent's icon.
    ItemsEntity::Param cash;
    cash.ItemType = static_cast<int>(ItemType::AddCashAmount);
    cash.InstantCashAmount = 12345;
    // The 2 is the continent: it selects both the sprite before the amount and the icon tagged
    // `CASH_ICON[2]`. The amount is shortened, 12345 to 12.3K.
    ReceiveEffect* sakura = wallet.CreateReceiveEffect("获取", cash, 2, {});
    EXPECT_EQ(sakura->Value()->Label()->Text(), std::string(SPRITES::SAKURA_CASH) + " 12.3K");
    EXPECT_EQ(sakura->Flight()->Target(), stage.Tagged(TAG::CASH_ICON[2]));
}

// Crediting and showing are separate: the inventory is complete as soon as `AddMultiItem` returns,
// while the pop-ups wait for one another. Four items of three kinds give three pop-ups, because
// the two boosts share one. The "2x" in its text belongs to the boost, as the single boost above
// shows the same, and is not the count.
TEST(ReceiveEffect, ABundleShowsOnePopUpAfterAnother) {
    RewardStage stage;
    BaseController& wallet = stage.Wallet();
    const BaseController::IdAmounts bundle{{kBoostX2Hour, 2}, {kSuperCash10, 1}, {kSuperCash20, 1}};
    wallet.AddMultiItem(bundle, 0);
    // Everything is credited at once.
    EXPECT_EQ(stage.Save().Inventory.At(kBoostX2Hour), 2);
    EXPECT_EQ(stage.Save().Inventory.At(kSuperCash20), 1);

    std::vector<std::string> values;
    for (int shown = 0; shown < 3; ++shown) {
        const auto popUps = stage.PopUps();
        ASSERT_EQ(popUps.size(), 1u) << "pop-up " << shown;
        values.push_back(popUps[0]->Value()->Text());
        // Longer than an untouched pop-up lasts (2.6 s at most) but far shorter than two, so each
        // turn ends with the next one just opened. The lead of about 0.1 s per turn stays harmless
        // over three turns.
        stage.Run(2.6);
    }
    EXPECT_TRUE(stage.PopUps().empty());
    EXPECT_EQ(values, (std::vector<std::string>{"2x " + std::string(SPRITES::CLOCK) + "1小时", "10", "20"}));

    // With super cash, its pop-up comes first.
    wallet.AddMultiItem({{kSuperCash10, 1}}, 50);
    // The 50 must stand alone first; the item's 10 follows only once that pop-up has closed.
    ASSERT_EQ(stage.PopUps().size(), 1u);
    EXPECT_EQ(stage.PopUps()[0]->Value()->Text(), "50");
    stage.Run(2.6);
    ASSERT_EQ(stage.PopUps().size(), 1u);
    EXPECT_EQ(stage.PopUps()[0]->Value()->Text(), "10");
}

// The pop-up is only decoration: with no layer to hold it, the reward must still be credited and
// whoever waits for the closing must still be told.
TEST(ReceiveEffect, WithoutAnEffectLayerTheRewardIsCreditedAndTheSequenceGoesOn) {
    RewardStage stage;
    // The layer is looked up by its tag, so clearing the tag is enough to make it unfindable while
    // the object itself stays.
    stage.effects->SetTag("");
    BaseController& wallet = stage.Wallet();
    wallet.AddMultiItem({{kSuperCash10, 1}, {kSuperCash20, 2}}, 5);
    // The super cash items stay in the inventory as items. Only the separate 5 reaches the
    // balance, which is therefore 5 and not 5 + 10 + 2 × 20 = 55.
    EXPECT_EQ(stage.Save().Inventory.At(kSuperCash10), 1);
    EXPECT_EQ(stage.Save().Inventory.At(kSuperCash20), 2);
    EXPECT_EQ(stage.Save().SuperCash, 5);
    EXPECT_TRUE(stage.GetWorld().FindObjectOfType<ReceiveEffect>(true) == nullptr);
    bool closed = false;
    // No pop-up comes back, yet the closing callback has already run when the call returns.
    // Without that, a bundle would stop at its first reward.
    EXPECT_EQ(wallet.CreateReceiveEffectSuperCash("获取", 1, [&] { closed = true; }), nullptr);
    EXPECT_TRUE(closed);
}

// Cash falls back from its continent's icon to the general one, and skill points fall back to a
// cash icon. Super cash and chests have no fallback: without their own icon nothing is launched,
// even with cash icons on screen.
TEST(CashFlyEffect, CoinsAimAtTheIconTheRewardNames) {
    struct Case {
        const char* name;
        std::vector<RewardStage::Icon> icons;
        CoinType coin;
        ItemType type;
        std::string_view target;  // empty: no flight
    };
    const RewardStage::Icon grass{TAG::CASH_ICON[0], {100, 1800}};
    const RewardStage::Icon any{TAG::ANY_CASH_ICON, {540, 1800}};
    const RewardStage::Icon skill{TAG::SKILL_ICON[0], {540, 1700}};
    const std::vector<Case> cases{
        {"cash to its continent's icon", {grass, any}, CoinType::Cash, ItemType::AddCashAmount, grass.tag},
        {"cash without its icon to any cash icon", {any}, CoinType::SandCash, ItemType::InstantCash, any.tag},
        {"skill points to their icon",
         {grass, skill},
         CoinType::SkillPointGrass,
         ItemType::AddSkillPoint,
         skill.tag},
        {"skill points without it to the cash icon",
         {grass},
         CoinType::SkillPointGrass,
         ItemType::AddSkillPoint,
         grass.tag},
        {"super cash without its icon does not fly",
         {grass, any},
         CoinType::SuperCash,
         ItemType::AddSuperCash,
         ""},
        {"a chest without its icon does not fly", {grass}, CoinType::ChestRare, ItemType::AddChest, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stage of its own for each case, holding just the listed icons, so that a missing icon
        // is really missing.
        RewardStage stage(c.icons);
        CashFlyEffect& fly = *stage.Game().CashFlyEffect;
        // The return value is the number of coins launched, 0 when no target was found. The coins
        // exist at once, so they can be counted before any frame.
        const int launched = fly.StartEff(c.coin, nullptr, c.type, 4);
        EXPECT_EQ(launched, c.target.empty() ? 0 : 4);
        EXPECT_EQ(stage.Coins(), launched);
        if (!c.target.empty()) {
            EXPECT_EQ(fly.Target(), stage.Tagged(c.target));
        }
    }
}

// Follows all coins of one flight through three moments: at the launch, shortly before the last
// landing, and after it.
TEST(CashFlyEffect, CoinsScatterThenLandOnTheTargetAndVanish) {
    RewardStage stage;
    CashFlyEffect& fly = *stage.Game().CashFlyEffect;
    GameObject* start = stage.GetWorld().CreateObject("Start", stage.canvas);
    start->GetTransform().SetLocalPosition({540, 700, 0});
    // An amount of 0 asks for the default number of coins, which the count below pins to 30.
    ASSERT_EQ(fly.StartEff(CoinType::Cash, start, ItemType::AddCashAmount, 0),
              CashFlyEffect::kDefaultNumItem);
    std::vector<Handle<GameObject>> coins;
    for (size_t i = 0; i < stage.effects->ChildCount(); ++i) coins.emplace_back(stage.effects->Child(i));
    ASSERT_EQ(coins.size(), 30u);
    // Drawn at no size until their turn; all of them start where the reward appeared.
    for (const auto& coin : coins) {
        EXPECT_EQ(coin->GetTransform().LocalScale().x, 0);
        const Vector3 p = coin->GetTransform().Position();
        EXPECT_NEAR(p.x, 540, 0.01);
        EXPECT_NEAR(p.y, 700, 0.01);
    }
    // Just before the last coin lands, every coin has shown and the first
    // ones have landed on the grass cash icon and vanished.
    stage.Run(FlightSeconds(30) - 0.1);
    const Vector3 target = stage.Tagged(TAG::CASH_ICON[0])->GetTransform().Position();
    int landed = 0;
    for (const auto& coin : coins) {
        // Coins that have landed stay as objects of no size until the whole flight is over, so all
        // 30 handles must still be valid here.
        ASSERT_TRUE(coin);
        const Vector3 p = coin->GetTransform().Position();
        // Start (540, 700) and icon (160, 1840) lie about 1202 pixels apart; every coin must now
        // be nearer than that.
        EXPECT_LT(std::hypot(p.x - target.x, p.y - target.y), std::hypot(540 - target.x, 700 - target.y));
        // No size also marks a coin that has not started, but the last one started after 0.9 s at
        // the latest and 2.14 s have passed, so here it can only mean landed.
        if (coin->GetTransform().LocalScale().x == 0) {
            ++landed;
            EXPECT_NEAR(p.x, target.x, 0.5);
            EXPECT_NEAR(p.y, target.y, 0.5);
        }
    }
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 30);
    // Brings the total to about 2.34 s, past the 2.24 s of the full flight.
    stage.Run(0.2);
    EXPECT_EQ(stage.Coins(), 0) << "all gone once the last has landed";
}

// The controller writes into the label on its own object, so the label is added first. One
// controller serves all the cases, since each `SetMoney` replaces the whole text.
TEST(CoinController, ShowsTheIconAndTheAmount) {
    RewardStage stage;
    GameObject* o = stage.GetWorld().CreateObject("Money", stage.canvas);
    o->AddComponent<RichTextLabel>();
    auto* coin = o->AddComponent<CoinController>();
    stage.Frame();
    struct Case {
        double money;
        // `showMoney` governs the icon and not the amount: when false, 2.5 with "/s" still reads "
        // 2.5/s", with the separating space left in front. Negative money is shown as 0.
        bool minify, showMoney;
        std::string post, text;
    };
    const std::string icon(SPRITES::CASH);
    const std::vector<Case> cases{
        {12345, true, true, "", icon + " 12.3K"},
        {12345, false, true, "", icon + " 12345"},
        {-5, true, true, "", icon + " 0"},
        {2.5, false, false, "/s", " 2.5/s"},
    };
    for (const Case& c : cases) {
        coin->SetMoney(c.money, c.minify, c.showMoney, c.post);
        EXPECT_EQ(coin->Label()->Text(), c.text);
    }
    coin->SetCoinType(CoinType::SuperCash);
    coin->SetMoney(10);
    coin->AddCash(5);
    EXPECT_EQ(coin->Label()->Text(), std::string(SPRITES::SUPER_CASH) + " 15");
    coin->UseAllCash();
    EXPECT_EQ(coin->Cash(), 0);
    coin->SetMoneyColor(false);
    EXPECT_EQ(coin->Label()->GetColor(), Utils::RED);
}

// The values run through shown, hidden, hidden and shown again. The last step matters most:
// `SetMoney` has to work on an inactive object, or a hidden label could never come back.
TEST(CoinController, HidesWithoutCashWhenAsked) {
    RewardStage stage;
    auto make = [&](const char* name, bool hide) {
        GameObject* o = stage.GetWorld().CreateObject(name, stage.canvas);
        o->AddComponent<RichTextLabel>();
        o->AddComponent<CoinController>()->SetHideWhenNoCash(hide);
        return o;
    };
    GameObject* hiding = make("Hiding", true);
    GameObject* plain = make("Plain", false);
    // A label that starts with nothing applies its rule when it starts.
    stage.Frame();
    EXPECT_FALSE(hiding->ActiveSelf());
    EXPECT_TRUE(plain->ActiveSelf());
    for (double money : {3.0, 0.0, -2.0, 5.0}) {
        hiding->GetComponent<CoinController>()->SetMoney(money);
        plain->GetComponent<CoinController>()->SetMoney(money);
        EXPECT_EQ(hiding->ActiveSelf(), money > 0) << money;
        EXPECT_TRUE(plain->ActiveSelf());
    }
}

TEST(CoinController, FlyUpDriftsFadesAndGoes) {
    RewardStage stage;
    GameObject* o = stage.GetWorld().CreateObject("Gain", stage.canvas);
    auto* label = o->AddComponent<RichTextLabel>();
    auto* coin = o->AddComponent<CoinController>();
    stage.Frame();
    Handle<GameObject> handle(o);
    coin->FlyUpAnimation(120, true);
    // The numbers fit a steady climb of 120 in 3 s: half the time gives a height of 60, and a fade
    // by the square of the progress leaves 1 - 0.5² = 0.75 of the alpha.
    stage.Run(1.5);
    EXPECT_NEAR(o->GetTransform().LocalPosition().y, 60, 3);
    // Halfway up it is still mostly there: the fade gathers pace towards the end.
    EXPECT_NEAR(label->GetColor().a, 0.75, 0.03);
    // 3.1 s in all, just past the end, where the object is destroyed because the second argument
    // was true.
    stage.Run(1.6);
    EXPECT_FALSE(handle);

    GameObject* kept = stage.GetWorld().CreateObject("Kept", stage.canvas);
    auto* keptLabel = kept->AddComponent<RichTextLabel>();
    auto* keptCoin = kept->AddComponent<CoinController>();
    stage.Frame();
    keptCoin->FlyUpAnimation(120, false);
    stage.Run(1);
    // Stopping freezes the height but restores full alpha: after 1 s the fade would have left
    // about 1 - (1/3)² = 0.89, and 1 is expected.
    keptCoin->StopAnimation();
    const float y = kept->GetTransform().LocalPosition().y;
    stage.Run(1);
    EXPECT_EQ(kept->GetTransform().LocalPosition().y, y);
    EXPECT_EQ(keptLabel->GetColor().a, 1);
}

TEST(CoinButtonController, ShowsAPriceInWhiteOrRed) {
    RewardStage stage;
    GameObject* button = stage.GetWorld().CreateObject("Buy", stage.canvas);
    GameObject* caption = stage.GetWorld().CreateObject("Label", button);
    caption->AddComponent<RichTextLabel>();
    GameObject* price = stage.GetWorld().CreateObject("Price", button);
    price->AddComponent<RichTextLabel>();
    price->AddComponent<CoinController>();
    // Added after both children, because the caption is asked for straight away, with no frame in
    // between for a later lookup.
    auto* buy = button->AddComponent<CoinButtonController>();
    EXPECT_EQ(buy->Label(), caption->GetComponent<RichTextLabel>());
    EXPECT_EQ(buy->Label()->Text(), Text(DATA_TEXT::NEW_MINE));
    buy->SetMoney(2500);
    EXPECT_EQ(buy->Cash(), 2500);
    EXPECT_EQ(buy->Coin()->Text(), "2.5K");
    buy->SetBuyAble(false);
    EXPECT_EQ(price->GetComponent<RichTextLabel>()->GetColor(), Utils::RED);
    buy->SetBuyAble(true);
    EXPECT_EQ(price->GetComponent<RichTextLabel>()->GetColor(), Utils::WHITE);
}

// Draws the screen as the game would and writes it beside the test binary.
void Shoot(RewardStage& stage, const std::string& file) {
    // Built on the first call and shared by later ones. The order matters: textures need the
    // target's renderer and the target needs SDL, and statics are destroyed in reverse order of
    // construction.
    static SdlSystem sdl{true};
    static auto target = RenderTarget::CreateHeadless();
    static TextureCache textures{target->Renderer(), [](std::string_view path) {
                                     const auto found = Resources::Find(path, {".png"});
                                     return found ? found->string() : std::string{};
                                 }};
    // Layout has to come before collecting, so that the draw list sees the final rectangles.
    LayOutCanvases(stage.GetWorld());
    target->BeginFrame();
    Painter painter(target->Renderer(), target->DrawLetterbox());
    painter.FillRect(0, 0, 1080, 1920, Color::FromBytes(0x8F, 0xD9, 0xF5));
    DrawList::Collect(stage.GetWorld(), textures).Draw(painter);
    ASSERT_TRUE(target->SavePng(file));
}

// Writes three pictures for a person to look at; apart from the first pop-up existing and the
// files being saved, nothing is checked. The waits between shots let each effect finish, so that
// it does not show in the next picture.
TEST(RewardScreens, PopUpAndCoinsInFlight) {
    RewardStage stage;
    // The icons the coins fly to, drawn as a top bar would show them.
    for (const RewardStage::Icon& icon : RewardStage::kAllIcons) {
        auto* label = stage.Tagged(icon.tag)->AddComponent<RichTextLabel>();
        label->SetFontSize(64);
        // Skill icons have no branch of their own and are drawn with the cash sprite too.
        label->SetText(std::string(icon.tag == TAG::SUPER_CASH_ICON ? SPRITES::SUPER_CASH
                                   : icon.tag == TAG::CHEST_ICON    ? SPRITES::CHEST_NORMAL
                                                                    : SPRITES::CASH));
    }
    ReceiveEffect* effect = stage.Wallet().CreateReceiveEffectSuperCash("获取", 250);
    ASSERT_NE(effect, nullptr);
    stage.Run(1.2);
    Shoot(stage, "receive-effect.png");

    // Later, with the pop-up gone: coins on their way to the cash icon.
    stage.Run(2);
    GameObject* start = stage.GetWorld().CreateObject("Start", stage.canvas);
    start->GetTransform().SetLocalPosition({540, 700, 0});
    // The picture is taken 1 s later: the last of the 30 coins has started by 0.9 s and the first
    // needs over 1.3 s to land, so all are on screen.
    stage.Game().CashFlyEffect->StartEff(CoinType::Cash, start, ItemType::AddCashAmount, 0);
    stage.Run(1.0);
    Shoot(stage, "cash-fly-effect.png");

    // The form that shows its icons as text: skill points.
    stage.Run(2);
    ItemsEntity::Param skill;
    skill.ItemType = static_cast<int>(ItemType::AddSkillPoint);
    skill.SkillPathID = 1;
    skill.SkillPointAmount = 5;
    stage.Wallet().CreateReceiveEffect(std::string(Text(DATA_TEXT::RECEIVE)), skill);
    stage.Run(1.2);
    Shoot(stage, "receive-skill-points.png");
}

}  // namespace
}  // namespace dv::test
