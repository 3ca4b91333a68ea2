// The visual effects on a booted game: each one plays for its time and leaves
// nothing behind, and none of them keeps a headless run from jumping ahead.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devtools/fakes/FakeClock.h"
#include "effects/AttentionFlash.h"
#include "effects/CoinTrail.h"
#include "effects/CountUp.h"
#include "effects/EffectLayer.h"
#include "effects/FlashEffect.h"
#include "effects/ProgressBarController.h"
#include "effects/Spotlight.h"
#include "effects/StarBurst.h"
#include "engine/Camera.h"
#include "engine/EventStepper.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "shell/RewardStage.h"

namespace dv::test {
namespace {

// The game booted, with a camera and a world object the effects play on.
class EffectStage : public RewardStage {
public:
    // The frame comes last, so that both objects exist when it runs.
    EffectStage() {
        camera = GetWorld().CreateObject("Main Camera");
        camera->AddComponent<Camera>();
        host = GetWorld().CreateObject("Host");
        host->AddComponent<BaseController>();
        Frame();
    }

    GameObject* camera = nullptr;
    GameObject* host = nullptr;
};

// A world with nothing but the object an effect plays on, to count the steps
// a headless run takes over it: with nothing else asking for frames, any step
// short of the longest is the effect's doing.
class QuietWorld {
public:
    // The scene's builder is empty, and the host is made by hand once the scene is loaded, so it
    // is the one object this class adds.
    QuietWorld() {
        scheduler.Attach(*world);
        world->RegisterScene("Quiet", [](World&, Scene&) {});
        world->LoadScene("Quiet");
        host = world->CreateObject("Host");
    }
    // The scheduler is detached while the world it was attached to still exists; only then is the
    // world destroyed.
    ~QuietWorld() {
        scheduler.Detach();
        world.reset();
    }
    // The scheduler is built on this object's own clock and attached to its own world, so a copy
    // could not stand alone.
    QuietWorld(const QuietWorld&) = delete;
    QuietWorld& operator=(const QuietWorld&) = delete;

    // Counts the world steps taken to cover the given time. The end is set half a frame early so
    // that rounding in the clock cannot add a step: for 20 s at 60 frames a second, frame 1199 at
    // 19.983 s is before the end at 19.992 s, and frame 1200 at 20 s is past it.
    int StepsUnwatched(double seconds) {
        const double until = clock.Time() + seconds - kFrameSeconds / 2;
        int steps = 0;
        while (clock.Time() < until) {
            // The stepper answers with a number of frames, which the clock then covers in one go.
            // The clock moves before the world steps, so that DeltaTime spans the whole jump.
            const int64_t frames = stepper.Next(*world, scheduler, clock.FrameCount(), until);
            clock.Advance(static_cast<double>(frames) * kFrameSeconds, frames);
            world->Step(clock.DeltaTime());
            ++steps;
        }
        return steps;
    }

    // The order of these members matters: the scheduler's initializer uses the clock, so the clock
    // must be declared first.
    FakeClock clock{kStageStart};
    Scheduler scheduler{clock};
    EventStepper stepper{kFrameSeconds};
    std::unique_ptr<World> world = std::make_unique<World>();
    GameObject* host = nullptr;
};

// Each effect plays in a quiet world of its own, and the steps of the headless loop are compared
// with those of a world without an effect.
TEST(Effects, NoneAsksForFramesOfItsOwn) {
    struct Case {
        const char* name;
        std::function<void(GameObject& host)> play;
    };
    const std::vector<Case> cases{
        {"star burst",
         [](GameObject& h) {
             StarBurst::Play(h, {0, 0}, StarBurst::Look{});
         }},
        {"flash",
         [](GameObject& h) {
             FlashEffect::Play(h, {0, 0}, FlashEffect::Look{});
         }},
        {"spotlight",
         [](GameObject& h) {
             Spotlight::Look look;
             // As long as the time counted, so the spotlight plays throughout; the progress bar's
             // task is 20 s for the same reason.
             look.seconds = 20;
             Spotlight::Play(h, {0, 0}, look);
         }},
        {"progress bar",
         [](GameObject& h) {
             ProgressBarController::Attach(h, {0, 0}, 1).Run(20);
         }},
        {"attention flash",
         [](GameObject& h) { AttentionFlash::Attach(h, AttentionFlash::Look{}).SetOn(true); }},
    };
    // The baseline is measured, not written as a number, so it follows the stepper's longest jump
    // if that changes.
    const int alone = QuietWorld().StepsUnwatched(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuietWorld quiet;
        c.play(*quiet.host);
        // Its own start and its end (a destroy) may each end a step; every frame would be 1,200.
        EXPECT_LE(quiet.StepsUnwatched(20), alone + 4);
    }
}

// The seconds in each case are how long that effect should live. The test looks 0.1 s before and
// 0.1 s after that time: a 0.7 s star burst must exist at 0.6 s and be gone at 0.8 s.
TEST(Effects, EachPlaysForItsTimeAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        double seconds;
        std::function<GameObject&(GameObject& parent)> play;
    };
    const std::vector<Case> cases{
        {"star burst", 0.7,
         [](GameObject& p) -> GameObject& {
             return StarBurst::Play(p, {1, 2}, StarBurst::Look{});
         }},
        {"star burst on the canvas", 0.5,
         [](GameObject& p) -> GameObject& {
             StarBurst::Look look;
             look.seconds = 0.5;
             look.space = EffectPicture::Space::Canvas;
             return StarBurst::Play(p, {300, 400}, look);
         }},
        {"flash", 0.45,
         [](GameObject& p) -> GameObject& {
             return FlashEffect::Play(p, {0, 0}, FlashEffect::Look{});
         }},
        {"spotlight", 1.5,
         [](GameObject& p) -> GameObject& {
             return Spotlight::Play(p, {0, 0}, Spotlight::Look{});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectStage stage;
        // The burst drawn in canvas space needs a parent on the canvas, the others play on the
        // world object. The name is compared through std::string because == on two const char*
        // compares addresses.
        GameObject& parent = c.name == std::string("star burst on the canvas") ? *stage.effects : *stage.host;
        const size_t before = parent.ChildCount();
        // The handle turns false once the object is destroyed, so it can be asked after the
        // effect's end, when a plain reference would dangle.
        Handle<GameObject> played(&c.play(parent));
        EXPECT_EQ(parent.ChildCount(), before + 1);
        stage.Run(c.seconds - 0.1);
        EXPECT_TRUE(played) << "gone too early";
        stage.Run(0.2);
        EXPECT_FALSE(played) << "still there";
        EXPECT_EQ(parent.ChildCount(), before);
    }
}

TEST(Effects, AStarBurstFliesOutAndFades) {
    EffectStage stage;
    GameObject& burst = StarBurst::Play(*stage.host, {0, 0}, StarBurst::Look{});
    // Without this count the loop below would pass on a burst with no stars at all.
    ASSERT_EQ(burst.ChildCount(), 8u);
    // Late in the burst's 0.7 s, but before its end destroys the stars the loop reads.
    stage.Run(0.5);
    for (size_t i = 0; i < burst.ChildCount(); ++i) {
        GameObject& star = *burst.Child(i);
        // The local position is measured from the burst itself, so its length is how far the star
        // has flown.
        const Vector3 p = star.GetTransform().LocalPosition();
        EXPECT_GT(std::hypot(p.x, p.y), 0.8f) << "out from the middle";
        EXPECT_LT(EffectPicture::Alpha(star), 0.9f) << "fading";
    }
}

// The bar is full exactly when its task ends.
TEST(ProgressBar, FillsOverExactlyItsTask) {
    EffectStage stage;
    ProgressBarController& bar = ProgressBarController::Attach(*stage.host, {0, 1.5f}, 10);
    EXPECT_FALSE(bar.IsShown());
    bar.Run(2.0);
    EXPECT_TRUE(bar.IsShown());
    EXPECT_FLOAT_EQ(bar.Fill(), 0);
    stage.Run(1.0);
    // One second of a two second task is half the bar; the tolerance leaves room for a frame
    // either way.
    EXPECT_NEAR(bar.Fill(), 0.5f, 0.02f);
    // Now 1.95 s of 2 s have passed, a fill of about 0.975. The next 0.1 s crosses the end and
    // hides the bar.
    stage.Run(0.95);
    EXPECT_TRUE(bar.IsShown());
    EXPECT_GT(bar.Fill(), 0.95f);
    stage.Run(0.1);
    EXPECT_FALSE(bar.IsShown());

    bar.Run(0.05);
    EXPECT_FALSE(bar.IsShown()) << "too short to see";

    bar.Run(5);
    stage.Run(1);
    // Stopped one second into five, so it is Stop that hides the bar, not the end of the task.
    bar.Stop();
    EXPECT_FALSE(bar.IsShown());
}

TEST(AttentionFlash, PulsesWhileOn) {
    EffectStage stage;
    AttentionFlash& flash = AttentionFlash::Attach(*stage.host, AttentionFlash::Look{});
    GameObject& glow = *flash.Glow();
    EXPECT_FALSE(glow.ActiveSelf());
    flash.SetOn(true);
    EXPECT_TRUE(glow.ActiveSelf());
    std::vector<float> alphas;
    // Eight samples a quarter of a pulse apart cover two whole pulses, so the bright and the dim
    // part are both met wherever the pulse starts.
    for (int i = 0; i < 8; ++i) {
        stage.Run(AttentionFlash::kPulseSeconds / 4);
        alphas.push_back(EffectPicture::Alpha(glow));
    }
    EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()), 0.7f);
    EXPECT_LT(*std::min_element(alphas.begin(), alphas.end()), 0.3f) << "it pulses, not just glows";
    flash.SetOn(false);
    EXPECT_FALSE(glow.ActiveSelf());
}

TEST(CountUp, ARiseCountsUpAndAFallShowsAtOnce) {
    EffectStage stage;
    GameObject* object = stage.GetWorld().CreateObject("Counter", stage.canvas);
    auto* label = object->AddComponent<RichTextLabel>();
    // The formatter cuts off the fraction, so amounts between two whole numbers show as the lower
    // one.
    CountUp counter(*stage.host, [](double v) { return std::to_string(static_cast<long long>(v)); });
    counter.SetLabel(label);
    counter.Show(1000);
    EXPECT_EQ(label->Text(), "1000") << "the first amount shows at once";

    counter.Show(1100);
    // No frame has run since Show, so the label still has the old amount; the count moves as the
    // stage runs.
    EXPECT_EQ(label->Text(), "1000");
    // A rise of 100 on 1000 takes a time strictly between the two limits, so the middle of the
    // count can be looked at below.
    const double seconds = CountUp::Seconds(1000, 1100);
    EXPECT_GT(seconds, CountUp::kShortestSeconds);
    EXPECT_LT(seconds, CountUp::kLongestSeconds);
    stage.Run(seconds / 2);
    EXPECT_GT(*counter.Shown(), 1000);
    EXPECT_LT(*counter.Shown(), 1100);
    stage.Run(seconds / 2 + 0.05);
    EXPECT_EQ(label->Text(), "1100");

    counter.Show(400);
    EXPECT_EQ(label->Text(), "400") << "a purchase shows at once";
    // A hundredfold rise reaches the upper limit, so the time does not keep growing with the
    // amount.
    EXPECT_DOUBLE_EQ(CountUp::Seconds(400, 40000), CountUp::kLongestSeconds);
}

TEST(CoinTrail, CoinsLandOnTheCounterOneAfterAnotherAndGoTogether) {
    EffectStage stage;
    EffectLayer* layer = stage.effects->AddComponent<EffectLayer>();
    ASSERT_EQ(EffectLayer::Of(stage.GetWorld()), layer);
    GameObject& counter = *stage.Tagged(TAG::CASH_ICON[0]);
    // Three coins, on a trail that is to live 2 s, longer than the coins need.
    ASSERT_EQ(CoinTrail::Fly(*layer, layer->FromWorld({2, 3}), counter, CoinType::Cash, 3, 2.0), 3);
    Handle<GameObject> trail(stage.effects->FindChild("CoinTrail"));
    ASSERT_TRUE(trail);
    ASSERT_EQ(trail->ChildCount(), 3u);
    // Coins stay children of the trail before their start and after landing; a scale above zero
    // marks those in the air.
    const auto flying = [&] {
        int n = 0;
        for (size_t i = 0; i < trail->ChildCount(); ++i)
            n += trail->Child(i)->GetTransform().LocalScale().x > 0;
        return n;
    };
    // Just past one stagger: the first two coins have started and the third has not.
    stage.Run(CoinTrail::kStagger + 0.02);
    EXPECT_EQ(flying(), 2) << "one after another";
    // The runs add up to one flight time plus 0.02 s. The first coin has landed and the third has
    // set off, so the count is two again, but of other coins.
    stage.Run(CoinTrail::kFlightSeconds - CoinTrail::kStagger);
    EXPECT_EQ(flying(), 2) << "the first has landed";
    // Taken while the last coin is in the air, to compare with where it lands.
    const Vector3 last = trail->Child(2)->GetTransform().Position();
    const Vector3 target = counter.GetTransform().Position();
    // Brings the total to Seconds(3) plus 0.04 s, just after the last landing.
    stage.Run(CoinTrail::Seconds(3) - CoinTrail::kFlightSeconds + 0.02);
    EXPECT_EQ(flying(), 0);
    EXPECT_LT(std::hypot(last.x - target.x, last.y - target.y), 400.f);
    EXPECT_NEAR(trail->Child(2)->GetTransform().Position().x, target.x, 0.5f) << "landed on the counter";
    EXPECT_TRUE(trail) << "the trail goes at the time it was given";
    // The total is now 2.04 s, just past the trail's 2 s.
    stage.Run(2.0 - CoinTrail::Seconds(3));
    EXPECT_FALSE(trail);
}

TEST(EffectLayer, PlacesAWorldPointWhereTheCameraShowsIt) {
    EffectStage stage;
    EffectLayer* layer = stage.effects->AddComponent<EffectLayer>();
    stage.camera->GetTransform().SetLocalPosition({0, 5, 0});
    // FromWorld answers relative to the effects object, so its position is added to compare with
    // canvas coordinates.
    const Vector3 origin = stage.effects->GetTransform().Position();
    // The camera's centre is the canvas's centre; a unit is 100 canvas pixels.
    const Vector2 centre = layer->FromWorld({0, 5});
    EXPECT_NEAR(centre.x + origin.x, 540, 0.01);
    EXPECT_NEAR(centre.y + origin.y, 960, 0.01);
    // One unit right and one down from the camera gives +100 and -100, so y grows upwards on the
    // canvas as in the world.
    const Vector2 off = layer->FromWorld({1, 4});
    EXPECT_NEAR(off.x - centre.x, 100, 0.01);
    EXPECT_NEAR(off.y - centre.y, -100, 0.01);
    // Half the canvas, 540 by 960 pixels, is 5.4 by 9.6 units around the camera at (0, 5). A point
    // 5 units to the side is inside, while 10 units up and 6 to the side are outside.
    EXPECT_TRUE(layer->Shows({5, 5}));
    EXPECT_FALSE(layer->Shows({0, 5 + 10}));
    EXPECT_FALSE(layer->Shows({6, 5}));
}

}  // namespace
}  // namespace dv::test
