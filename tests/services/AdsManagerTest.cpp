/*
 * Checks that an advert's reward is granted once, on a frame, and only while the object that asked
 * for it still exists. A request goes from the manager to a bridge, the bridge's answer goes onto
 * a shared queue, and the next frame takes it off and runs the reward. Most tests use a recording
 * bridge whose answers the test posts by hand, so each needs a Deliver and then a Frame before a
 * reward can show. The later ones install the desktop bridge and look at its modes, its countdown
 * and the way its screen covers the scene.
 */
#include <gtest/gtest.h>

#include "data/names/AdPlacement.h"
#include "data/names/DataText.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/RichTextLabel.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "shell/AdButtonController.h"
#include "services/AdsManager.h"
#include "services/AdvertBreak.h"
#include "services/DesktopAdsBridge.h"
#include "services/FakeAdsBridge.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

class AdsStage : public ShellStage {
public:
    // The game has to be booted first, since the manager and its answer queue come from it. The
    // raw pointer is taken before the move, because SetBridge takes over ownership; a test that
    // installs another bridge should work through that one instead.
    AdsStage() {
        BootIntoMine();
        auto made = std::make_unique<FakeAdsBridge>(Ads().Answers());
        bridge = made.get();
        Ads().SetBridge(std::move(made));
    }
    AdsManager& Ads() { return *Game().AdsManager; }

    // An advert button as a template makes one: a button with a label and the two icons.
    AdButtonController& MakeButton(std::string_view placement, std::string caption = "Watch") {
        GameObject* o = GetWorld().CreateObject("AdButton");
        o->AddComponent<Image>();
        o->AddComponent<Button>();
        GameObject* label = GetWorld().CreateObject("Label", o);
        label->AddComponent<RichTextLabel>()->SetText(std::move(caption));
        GetWorld().CreateObject("PlayIcon", o);
        GetWorld().CreateObject("PlayIconNoVideoAvailable", o);
        // Added last, so that the button, label and icons are all in place when the controller
        // joins them. Tests run a frame after this before they click.
        auto* ad = o->AddComponent<AdButtonController>();
        ad->AdID = std::string(placement);
        return *ad;
    }

    FakeAdsBridge* bridge = nullptr;
};

TEST(AdsManager, RewardComesOnlyFromTheAnswerOnTheMainThreadPath) {
    AdsStage stage;
    int rewards = 0;
    GameObject* owner = stage.GetWorld().CreateObject("Owner");
    stage.Ads().ShowAd(
        owner, [&] { ++rewards; }, AD_PLACEMENT::ActiveGainDouble);
    // The placement reaches the bridge inside ShowAd itself; no frame has run yet.
    EXPECT_EQ(stage.bridge->placements, std::vector<std::string>{"10004422"});
    stage.Run(1);
    EXPECT_EQ(rewards, 0) << "an advert that is not answered grants nothing";

    stage.bridge->Deliver();
    EXPECT_EQ(rewards, 0) << "the answer waits for the main thread's frame";
    stage.Frame();
    EXPECT_EQ(rewards, 1);
    // The first answer used up the pending request, so a second one finds no reward to run.
    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_EQ(rewards, 1) << "one advert, one reward";
}

TEST(AdsManager, ASecondRequestReplacesTheFirstsReward) {
    AdsStage stage;
    std::vector<int> rewarded;
    GameObject* owner = stage.GetWorld().CreateObject("Owner");
    stage.Ads().ShowAd(
        owner, [&] { rewarded.push_back(1); }, AD_PLACEMENT::ActiveOffLine);
    stage.Ads().ShowAd(
        owner, [&] { rewarded.push_back(2); }, AD_PLACEMENT::ActiveInvester);
    // The answer is a bare "1" that names no placement, so it can only belong to the request that
    // is pending now. The second ShowAd took that place, and the first reward is lost rather than
    // paid along with it.
    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_EQ(rewarded, std::vector<int>{2});
}

TEST(AdsManager, ALateAnswerForAnOwnerThatIsGoneIsDropped) {
    AdsStage stage;
    bool rewarded = false;
    GameObject* owner = stage.GetWorld().CreateObject("Owner");
    stage.Ads().ShowAd(
        owner, [&] { rewarded = true; }, AD_PLACEMENT::ActiveMinerUnlock);
    stage.GetWorld().Destroy(owner);
    // This frame lets the manager notice that the owner is gone and drop the request, before any
    // answer is posted.
    stage.Frame();
    EXPECT_FALSE(stage.Ads().HasPendingAd());
    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_FALSE(rewarded);
}

TEST(AdsManager, ConsentCallsReachTheBridge) {
    AdsStage stage;
    stage.Ads().requestPermission();
    stage.Ads().SendUserAgree();
    stage.Ads().AddIDUser("42");
    stage.Ads().ShowInsertVideo();
    // The comparison covers order as well as content: each call on the manager must reach the
    // bridge once, in the order made, with the user id passed through.
    EXPECT_EQ(stage.bridge->calls, (std::vector<std::string>{"requestPermission", "sendAgreed",
                                                             "onLoginSuccess 42", "OnInsertScreen"}));
    EXPECT_EQ(stage.Ads().GetChannel(), "test");
}

TEST(AdButtonController, RestsAfterTwoAdvertsAndComesBackAfterFiveMinutes) {
    AdsStage stage;
    AdButtonController& ad = stage.MakeButton(AD_PLACEMENT::ActiveMinerUnlock, "Watch");
    ad.cooldown.MaxAdAvailable = 2;
    ad.cooldown.AdCooldownTime = 300;
    int actions = 0;
    int changes = 0;
    ad.OnClickCallback = [&] { ++actions; };
    ad.OnAdChange = [&] { ++changes; };
    auto* button = ad.GetGameObject().GetComponent<Button>();
    auto* label = ad.GetGameObject().GetComponentInChildren<RichTextLabel>();
    stage.Frame();

    // Round 0 clicks with 0 actions done and ends with 1; round 1 clicks with 1 and ends with 2,
    // which reaches MaxAdAvailable and starts the rest.
    for (int i = 0; i < 2; ++i) {
        button->Click();
        EXPECT_EQ(actions, i) << "the action waits for the advert";
        stage.bridge->Deliver();
        stage.Frame();
    }
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(stage.bridge->placements.size(), 2u);
    EXPECT_FALSE(button->Interactable());
    // During the rest the label shows the time left under the notice: 300 s reads as 5 minutes.
    EXPECT_EQ(label->Text(), std::string(Text(DATA_TEXT::ADS::NEXT_VIDEO)) + "\n" + "5分 ");
    // The count goes back to 0 when the rest starts, not when it ends, so it cannot tell whether
    // the button is resting; CurrentAdEndTime can, being 0 when there is no rest.
    EXPECT_EQ(ad.cooldown.CurrentAdCount, 0);

    // The rest is measured on the wall clock. It began no later than now, so moving the clock on
    // by the full 300 s is sure to reach its end.
    stage.clock.SetWallTicks(stage.clock.NowTicks() + 300 * kTicksPerSecond);
    stage.Frame();
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(label->Text(), "Watch");
    EXPECT_EQ(ad.cooldown.CurrentAdEndTime, 0);
    EXPECT_EQ(changes, 3) << "the end of the rest is reported too";
}

TEST(AdButtonController, AnswerAfterTheButtonIsGoneRunsNothing) {
    AdsStage stage;
    AdButtonController& ad = stage.MakeButton(AD_PLACEMENT::ActiveGainDouble);
    bool ran = false;
    ad.OnClickCallback = [&] { ran = true; };
    stage.Frame();
    ad.GetGameObject().GetComponent<Button>()->Click();
    // The button goes while its advert is still open. The callback belongs to the controller, so
    // the answer must not reach it any more.
    stage.GetWorld().Destroy(&ad.GetGameObject());
    stage.Frame();
    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_FALSE(ran);
}

TEST(DesktopAdsBridge, ModesAnswerAtOnceNeverOrAfterTheBreak) {
    AdsStage stage;
    struct Case {
        DesktopAdsMode mode;
        double secondsBeforeClose;
        bool rewarded;
    };
    // Instant needs no wait. Decline gets 10 s to show that no reward turns up late, and Break
    // waits half a second beyond its countdown so that the close button is out.
    const Case cases[] = {
        {DesktopAdsMode::Instant, 0, true},
        {DesktopAdsMode::Decline, 10, false},
        {DesktopAdsMode::Break, AdvertBreak::kSeconds + 0.5, true},
    };
    for (const Case& c : cases) {
        auto made = std::make_unique<DesktopAdsBridge>(stage.GetWorld(), stage.Ads().Answers(), c.mode);
        DesktopAdsBridge& desktop = *made;
        stage.Ads().SetBridge(std::move(made));
        bool rewarded = false;
        GameObject* owner = stage.GetWorld().CreateObject("Owner");
        stage.Ads().ShowAd(
            owner, [&] { rewarded = true; }, AD_PLACEMENT::ActiveOffLine);
        if (c.mode == DesktopAdsMode::Break) {
            ASSERT_NE(desktop.ShowingBreak(), nullptr);
            stage.Run(1);
            // Closing in code during the countdown must be refused too, not just hidden from the
            // player by the missing button.
            desktop.ShowingBreak()->Close();
            EXPECT_FALSE(rewarded) << "no closing before the countdown ends";
            EXPECT_FALSE(desktop.ShowingBreak()->CloseButton()->GetGameObject().ActiveSelf());
        }
        stage.Run(c.secondsBeforeClose);
        // Null in the modes that open no break, so only Break has a button to click here.
        if (AdvertBreak* shown = desktop.ShowingBreak()) {
            ASSERT_TRUE(shown->CloseButton()->GetGameObject().ActiveSelf());
            shown->CloseButton()->Click();
        }
        // Gives the answer the frames it needs to leave the queue and the closed break the time to
        // go away.
        stage.Run(0.1);
        EXPECT_EQ(rewarded, c.rewarded) << static_cast<int>(c.mode);
        EXPECT_EQ(desktop.ShowingBreak(), nullptr);
        // Takes the owner away so that Decline's unanswered request cannot carry over into the
        // next mode.
        stage.GetWorld().Destroy(owner);
    }
}

TEST(DesktopAdsBridge, TheBreakCoversTheSceneAndTakesItsTaps) {
    AdsStage stage;
    AdButtonController& under = stage.MakeButton(AD_PLACEMENT::ActiveGainDouble);
    auto* rect = under.GetGameObject().AddComponent<RectTransform>();
    rect->SetSizeDelta({1080, 1920});
    rect->SetAnchoredPosition({540, 960});
    GameObject* canvas = stage.GetWorld().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    under.GetGameObject().SetParent(canvas);
    // Declared in order of need: the textures use the target's renderer, and the target needs SDL.
    // They are destroyed in reverse.
    SdlSystem sdl{true};
    const std::unique_ptr<RenderTarget> target = RenderTarget::CreateHeadless();
    TextureCache textures{target->Renderer(), [](std::string_view path) {
                              const auto file = Resources::Find(path, {".png"});
                              return file ? file->string() : std::string{};
                          }};
    // The layout must follow the frame and precede the hit test; otherwise the test would look at
    // old positions, or at a break that has not been laid out yet.
    auto topmost = [&] {
        stage.Frame();
        LayOutCanvases(stage.GetWorld());
        return DrawList::Collect(stage.GetWorld(), textures).HitTest({540, 300}).object;
    };
    // Proves that the button takes this tap by itself. Without that, the check below could pass
    // although the break covered nothing.
    ASSERT_EQ(topmost(), &under.GetGameObject()) << "without the break the tap lands on the button";

    AdvertBreak* shown = AdvertBreak::Open(stage.GetWorld(), stage.Ads().Answers(), 0);
    EXPECT_EQ(topmost(), &shown->GetGameObject());
}

TEST(DesktopAdsBridge, ModeWords) {
    // No word and an unknown word both give Break, so a misspelt setting never hands out rewards
    // without the wait.
    EXPECT_EQ(ParseDesktopAdsMode(""), DesktopAdsMode::Break);
    EXPECT_EQ(ParseDesktopAdsMode("instant"), DesktopAdsMode::Instant);
    EXPECT_EQ(ParseDesktopAdsMode("decline"), DesktopAdsMode::Decline);
    EXPECT_EQ(ParseDesktopAdsMode("bogus"), DesktopAdsMode::Break);
}

}  // namespace
}  // namespace dv::test
