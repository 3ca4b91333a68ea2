/*
 * Checks what the player sees at the stations: timbering, ore heaps, amounts, cabin, cable, carts
 * and mascot. Each look is attached by its Dress call to a station that is already built. A test
 * then changes the level, the ore or the skin, or sends a worker off, lets frames run so that the
 * look can catch up, and reads sprites, visibility and positions from the scene objects.
 * ShaftWorld and CabinWorld hold a mine together with its look and serve two ends: as the base of
 * a fixture, and as a fresh world for each case of a table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/NumberFormatter.h"
#include "data/names/Animation.h"
#include "data/names/DataResources.h"
#include "engine/Random.h"
#include "engine/RichTextLabel.h"
#include "engine/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mine/MineStage.h"
#include "mine/stations/CabinLook.h"
#include "mine/stations/CorridorWorkerController.h"
#include "mine/stations/GroundWorkerController.h"
#include "mine/stations/ShaftLook.h"
#include "mine/stations/StationStages.h"
#include "mine/stations/WarehouseLook.h"
#include "model/CorridorModel.h"
#include "shell/CoinController.h"

namespace dv {
namespace {

using test::MineStage;

// The path must lead to an object with a SpriteRenderer, since the result is a reference and
// cannot say that nothing was found.
SpriteRenderer& Sprite(GameObject& parent, std::string_view path) {
    GameObject* object = parent.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<SpriteRenderer>();
}

bool EndsWith(const std::string& text, std::string_view tail) {
    // The length is compared first because the sizes are unsigned: a tail longer than the text
    // would make the subtraction wrap to a huge position. An empty tail matches any text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

struct ShaftWorld : test::MineWorld {
    // Builds the mine and dresses the shaft of the given tier, so tier must not exceed the number
    // of shafts built. The group is created under the shaft's object first, because the look hangs
    // its parts on it; group stays null until this has run.
    ShaftLook& Dress(int bought, int tier = 1) {
        Build(bought);
        group = world.CreateObject("MineGroup", &Shaft(tier).GetGameObject());
        return ShaftLook::Dress(Shaft(tier), *group, 0, "Coal", 50, random);
    }
    // A fixed seed makes the random parts of the look come out the same in every run.
    Random random{7};
    GameObject* group = nullptr;
};
class ShaftLookTest : public testing::Test, public ShaftWorld {};

TEST_F(ShaftLookTest, TheLevelDressesTheTimberingTheBoxAndTheLights) {
    struct Case {
        int level;
        std::string frame;
        std::string light;
        bool second;
    };
    // Most levels here are the first of a new stage, and 24 is the last before the change at 25,
    // so a threshold that is off by one shows. The second light belongs to the stage reached at
    // 500 and is gone again at 700.
    const Case cases[] = {
        {24, "/0", "Candle/", false}, {25, "/1", "Torch/", false}, {100, "/2", "Torch/", false},
        {300, "/3", "Light/", false}, {500, "/4", "Light/", true}, {700, "/5", "light_final/", false},
    };
    Dress(1);
    // The first light's place is read at the starting level, as the measure for its later shift.
    const Vector3 home = Sprite(*group, "CandleLevel1").GetGameObject().GetTransform().LocalPosition();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Shaft(1).Model().SetLevel(c.level);
        // The level is set on the model alone; the look is read only after a frame has passed.
        Frame();
        EXPECT_TRUE(EndsWith(Sprite(*group, "MineLevel").Sprite(), "mine_level" + c.frame));
        EXPECT_TRUE(EndsWith(Sprite(*group, "CorridorBox").Sprite(), "Box" + c.frame));
        const std::string& light = Sprite(*group, "CandleLevel1").Sprite();
        EXPECT_NE(light.find(c.light), std::string::npos) << light;
        EXPECT_EQ(group->FindChild("CandleLevel2")->ActiveSelf(), c.second);
        const float x = group->FindChild("CandleLevel1")->GetTransform().LocalPosition().x;
        // With two lights the first one moves 0.8 to the left. Below 500 it stays at its first
        // place, and at 700 its position is left unchecked.
        if (c.level == 500) {
            EXPECT_NEAR(x, home.x - 0.8f, 1e-5);
        } else if (c.level < 500) {
            EXPECT_FLOAT_EQ(x, home.x);
        }
    }
}

// Two diggers of 10 bring 20 a round: the heap in the box shows the share of that.
TEST_F(ShaftLookTest, TheBoxHeapGrowsWithTheOreInItAndGoesWhenItIsEmptied) {
    ShaftLook* look = &Dress(1);
    GameObject& heap = *group->Find("CorridorBox/CorridorBoxResource");
    struct Step {
        double deposit;
        double take;
        bool shown;
        std::string_view sprite;
    };
    // The amount carries over from step to step: 0, 5, 10, 20, 70, 1 and 0. Against a round of 20,
    // 5 is a quarter and still shows the lowest heap, 10 is half, and from 20 on the heap is full.
    // A single unit left still shows a heap; only at 0 does it go.
    const Step steps[] = {
        {0, 0, false, ""},     {5, 0, true, "empty"},  {5, 0, true, "halffull"}, {10, 0, true, "full"},
        {50, 0, true, "full"}, {0, 69, true, "empty"}, {0, 1, false, ""},
    };
    for (const Step& step : steps) {
        // Ore is put into the box directly, as if digger 0 had come home, so no trip time passes
        // between the steps.
        if (step.deposit > 0) Shaft(1).OnWorkerComplete(*Shaft(1).Workers()[0], step.deposit);
        if (step.take > 0) Shaft(1).TakeFromBox(step.take);
        Frame();
        SCOPED_TRACE(Shaft(1).BoxAmount());
        EXPECT_EQ(heap.ActiveSelf(), step.shown);
        // The plate over the box tells the amount, and goes with the last ore.
        EXPECT_EQ(look->BoxAmount().Visible(), Shaft(1).BoxAmount() > 0);
        // The text is compared at 0 as well, so the label keeps up even while the plate is hidden.
        EXPECT_EQ(look->BoxAmount().Label()->Text(), NumberFormatter::MinifyFormat(Shaft(1).BoxAmount()));
        if (step.shown) {
            EXPECT_TRUE(EndsWith(heap.GetComponent<SpriteRenderer>()->Sprite(), step.sprite));
        }
    }
}

TEST_F(ShaftLookTest, TheRockFaceStandsWhereTheDiggersStopAndMovesOnAsTheShaftIsMined) {
    Dress(1);
    GameObject& face = *group->FindChild("RockFace");
    CorridorWorkerController& digger = *Shaft(1).Workers()[0];
    const float before = face.GetTransform().LocalPosition().x;
    digger.OnTap();
    // The digger arrives at 2.7 s and digs for 3 s, so at 3.0 s it stands at its stop.
    RunUntil(3.0);  // digging
    // The digger is not a child of the group, so its world position is brought to the group's
    // origin before it is compared with the face's local one.
    const float stop = digger.GetTransform().Position().x - group->GetTransform().Position().x;
    EXPECT_GT(before, stop);  // the face is beyond the digger
    EXPECT_LT(before - stop, 2.f);
    Shaft(1).Model().SetLevel(800);
    Frame();
    // The shift is the new corridor length less 1.0 (0.8 + 0.1 × 2), so the earlier reading has to
    // come from the starting level.
    EXPECT_NEAR(face.GetTransform().LocalPosition().x - before,
                Shaft(1).CorridorLength() - (0.8f + 0.1f * 2.f), 1e-4);
}

// Per row tier/3 + 3 to tier/3 + 4 pieces, three rows.
TEST_F(ShaftLookTest, DeeperShaftsHoldMoreOreInDarkerRock) {
    struct Case {
        int tier;
        size_t least, most;
        float grey;
    };
    // The number of pieces is random, so only its bounds are checked. Tier 1 gives 1/3 + 3 = 3 to
    // 4 a row in whole numbers, so 9 to 12; tier 3 gives 4 to 5, so 12 to 15. The greys agree with
    // 1 − 0.02 × tier.
    const Case cases[] = {{1, 9, 12, 0.98f}, {3, 12, 15, 0.94f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        ShaftWorld t;
        // As many shafts are built as the tier asks for, so the dressed one is the deepest.
        t.Dress(c.tier, c.tier);
        GameObject& face = *t.group->FindChild("RockFace");
        size_t pieces = 0;
        for (size_t i = 0; i < face.ChildCount(); ++i) {
            SpriteRenderer* piece = face.Child(i)->GetComponent<SpriteRenderer>();
            ASSERT_NE(piece, nullptr);
            EXPECT_NE(piece->Sprite().find("Resource/CoalMine/resource_"), std::string::npos);
            ++pieces;
        }
        EXPECT_GE(pieces, c.least);
        EXPECT_LE(pieces, c.most);
        EXPECT_NEAR(face.GetComponent<SpriteRenderer>()->Tint().r, c.grey, 1e-5);
    }
}

// The plank over the box names the shaft by its tier as the player counts: from 1, down the column.
TEST_F(ShaftLookTest, EachShaftShowsItsOwnNumber) {
    for (int tier : {1, 3}) {
        SCOPED_TRACE(tier);
        ShaftWorld t;
        t.Dress(tier, tier);
        GameObject* number = t.group->Find("ShaftNumber/Number");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetComponent<RichTextLabel>()->Text(), std::to_string(tier));
    }
}

// The elevator takes 50 at 10 a second: the box leans over for the 5 s and comes back.
TEST_F(ShaftLookTest, TheBoxTipsTowardsTheCabinWhileTheElevatorEmptiesIt) {
    Dress(1);
    Shaft(1).OnWorkerComplete(*Shaft(1).Workers()[0], 50);
    GameObject& box = *group->FindChild("CorridorBox");
    elevator->Operator()->OnTap();
    // The cabin needs 0.5 s to get down, so at 0.4 the box is still upright. Loading lasts from
    // 0.5 to 5.5; at 2.0 the lean is complete, and at 5.8 the box has had 0.3 s to swing back.
    RunUntil(0.4);
    EXPECT_FLOAT_EQ(box.GetTransform().LocalRotation(), 0.f);
    RunUntil(2.0);
    EXPECT_FLOAT_EQ(box.GetTransform().LocalRotation(), 20.f);
    RunUntil(5.8);
    EXPECT_FLOAT_EQ(box.GetTransform().LocalRotation(), 0.f);
}

struct CabinWorld : test::MineWorld {
    // The look is attached to the elevator's operator, so the mine has to be built first.
    CabinWorld() {
        Build(1);
        look = &CabinLook::Dress(*elevator->Operator(), "Coal", CoinType::Cash, 60, 4.6f);
    }
    void Fill(double box) { Shaft(1).OnWorkerComplete(*Shaft(1).Workers()[0], box); }
    CabinLook* look = nullptr;
};
class CabinLookTest : public testing::Test, public CabinWorld {};

// Cabin 100: down 0.5 s, loading 5 s, up 0.5 s, then the unload of carried/10 s.
TEST_F(CabinLookTest, TheCabinShowsItsLoadAndOreRisesOnlyOnALongUnload) {
    struct Case {
        double box;
        int heap;
        bool rising;
    };
    // Against a capacity of 100, half a load shows heap 1, a full one heap 2, and 20 or less heap
    // 0. The unload of 20 lasts 2 s and lets ore rise; that of 4 lasts only 0.4 s and does not.
    const Case cases[] = {{50, 1, true}, {100, 2, true}, {20, 0, true}, {4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        CabinWorld t;
        t.Fill(c.box);
        EXPECT_EQ(t.look->HeapStage(), StationStages::kNoHeap);
        t.elevator->Operator()->OnTap();
        const double loading = c.box / 10;
        // The three moments are halfway up the leg back, 0.2 s into the unload and 0.2 s after it.
        // For a box of 50 they are 5.75, 6.2 and 11.2 s; for a box of 4 the middle one, 1.6, falls
        // in the middle of its short unload.
        t.RunUntil(0.5 + loading + 0.25);
        EXPECT_EQ(t.look->HeapStage(), c.heap);
        t.RunUntil(1.0 + loading + 0.2);
        EXPECT_EQ(t.elevator->Operator()->Phase(), ElevatorPhase::Unloading);
        EXPECT_EQ(t.look->OreRising(), c.rising);
        t.RunUntil(1.0 + 2 * loading + 0.2);
        EXPECT_EQ(t.look->HeapStage(), StationStages::kNoHeap);
        EXPECT_FALSE(t.look->OreRising());
    }
}

TEST_F(CabinLookTest, TheCabinIsBuiltToTheOperatorsCard) {
    namespace IMG = DATA_RESOURCES::IMAGE;
    GameObject& cabin = elevator->Operator()->GetGameObject();
    struct Case {
        int k;
        std::string_view skin;
    };
    // One number picks the skeleton's skin and both cabin images, which must always change
    // together. Going back to 0 after 9 shows that the look also follows a change to a lower
    // number.
    const Case cases[] = {{4, "rare1"}, {9, "legendary"}, {0, "common1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        elevator->Operator()->ApplySkin(c.k);
        Frame();
        EXPECT_EQ(elevator->Operator()->Skeleton()->SkinName(), c.skin);
        EXPECT_EQ(Sprite(cabin, "ElevatorBg").Sprite(),
                  IMG::GAMEPLAY_ELEVATOR_FRONT[static_cast<size_t>(c.k)]);
        EXPECT_EQ(Sprite(cabin, "ElevatorBgBack").Sprite(),
                  IMG::GAMEPLAY_ELEVATOR_BACK[static_cast<size_t>(c.k)]);
    }
    // The legendary cabin's crown pushes its load up; the others share one place.
    elevator->Operator()->ApplySkin(9);
    Frame();
    // The height is copied before the next skin is applied, because the same object is moved and
    // then read again.
    const float legendary = cabin.FindChild("CarriedAmount")->GetTransform().LocalPosition().y;
    elevator->Operator()->ApplySkin(3);
    Frame();
    EXPECT_GT(legendary, cabin.FindChild("CarriedAmount")->GetTransform().LocalPosition().y);
}

TEST_F(CabinLookTest, TheCableReachesTheCabinRoofWhereverTheCabinIs) {
    Fill(50);
    GameObject& cable = *elevator->GetGameObject().FindChild("Cable");
    GameObject& cabin = elevator->Operator()->GetGameObject();
    // The cabin rests at the top for the first two times. The tap comes after the check at 1.0, so
    // at 6.0 the trip is 5 s old and the cabin stands at the shaft, loading until 6.5.
    for (double at : {0.0, 1.0, 6.0}) {
        RunUntil(at);
        SCOPED_TRACE(at);
        const float roof = cabin.GetTransform().LocalPosition().y + 0.85f;
        // The cable is 3.3 high at scale 1 and is stretched from the roof up to 4.6, the height
        // given to Dress. With the cabin at y = 0 the roof is at 0.85, the cable 3.75 long and its
        // scale about 1.136.
        EXPECT_NEAR(cable.GetTransform().LocalScale().y * 3.3f, 4.6f - roof, 1e-4);
        if (at == 1.0) elevator->Operator()->OnTap();
    }
}

class WarehouseLookTest : public MineStage {
protected:
    void SetUp() override {
        Build(1);
        look = &WarehouseLook::Dress(*ground, elevator->GetGameObject(), 0, 0, CoinType::Cash);
    }
    static constexpr double kSlack = test::MineWorld::kSlack;
    // Gathers the amounts now floating over the warehouse, which are direct children of its
    // object. Call it again after running frames, since an amount leaves the scene when its time
    // is over.
    std::vector<CoinController*> Amounts() {
        std::vector<CoinController*> out;
        for (size_t i = 0; i < ground->GetGameObject().ChildCount(); ++i)
            if (auto* coin = ground->GetGameObject().Child(i)->GetComponent<CoinController>())
                out.push_back(coin);
        return out;
    }
    WarehouseLook* look = nullptr;
};

TEST_F(WarehouseLookTest, TheDeliveredAmountShowsTheBoostItWasPaidWith) {
    const std::string suffix = "\n            <color=\"yellow\">x ";
    const std::string bolt = " " + std::string(DATA_RESOURCES::TEXT_SPRITE::BOLT);
    struct Case {
        double cash, boost;
        std::string text;
    };
    // The cash is printed as it was carried and the factor is added behind it, not multiplied in:
    // 28 with a boost of 4 still begins with 28. A factor of 1 or less adds nothing.
    const Case cases[] = {
        {28, 1, "28"},
        {1500, 1, NumberFormatter::MinifyFormat(1500)},
        {28, 4, "28" + suffix + NumberFormatter::MinifyIncomeFactor(4) + bolt},
        {28, 0.5, "28"},  // never a "boost" below one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boost);
        EXPECT_EQ(WarehouseLook::DeliveryText(c.cash, c.boost), c.text);
    }
}

// House 100: the transporter delivers at 8 s; the amount rises for 3 s and goes.
TEST_F(WarehouseLookTest, ADeliveryRisesOverTheWarehouseAndAnEmptyTripShowsNothing) {
    // The boost is set before the delivery it applies to. The wallet is credited 100 × 4 = 400,
    // while the text shows 100 and the factor.
    boost = 4;
    elevator->CompleteCollect(100);
    ground->Workers()[0]->OnTap();
    RunUntil(8 + kSlack);
    std::vector<CoinController*> amounts = Amounts();
    ASSERT_EQ(amounts.size(), 1u);
    EXPECT_EQ(amounts[0]->Text(), WarehouseLook::DeliveryText(100, 4));
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_DOUBLE_EQ(credited[0].cash, 400);
    const float start = amounts[0]->GetTransform().LocalPosition().y;
    // At 1.5 s after the delivery the amount is halfway through its life, so the pointer gathered
    // earlier still holds; the count is asserted before it is used.
    RunUntil(9.5 + kSlack);
    ASSERT_EQ(Amounts().size(), 1u);
    EXPECT_GT(amounts[0]->GetTransform().LocalPosition().y, start + 1.f);
    RunUntil(11.5);
    EXPECT_TRUE(Amounts().empty());

    // The house is empty now: a whole trip, no amount.
    ground->Workers()[0]->OnTap();
    // Even a trip as long as the first, begun at 11.5, would deliver by 19.5.
    RunUntil(20);
    EXPECT_TRUE(Amounts().empty());
}

TEST_F(WarehouseLookTest, AQuickLoadingPoursItsHeapOnceInItsTime) {
    struct Case {
        double seconds;
        float speed;
    };
    // Below half a second the speed is 1 / seconds, so 0.25 s gives 4 and 0.49 s about 2.04. From
    // 0.5 s on it is the usual 1.5. Zero also gives 1.5, which keeps the division away from it.
    const Case cases[] = {{0.25, 4.f}, {0.49, 1.f / 0.49f}, {0.5, 1.5f}, {2, 1.5f}, {0, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_FLOAT_EQ(WarehouseLook::PourSpeed(c.seconds), c.speed);
    }
}

// House 150: T0 loads 100 from 2 to 4 s, T1 50 from 2.7 to 3.7 s.
TEST_F(WarehouseLookTest, OrePoursWhileAnyoneLoadsAndCartsCarryTheirShare) {
    elevator->CompleteCollect(150);
    // Two carts of 100 would take 200: the pile is three quarters of that.
    Frame();
    EXPECT_EQ(look->PileStage(), 2);
    EXPECT_TRUE(look->HouseAmount().Visible());
    // A tap on one transporter sends the other as well: the moments below expect a load in both
    // carts.
    ground->Workers()[1]->OnTap();
    struct Moment {
        double at;
        bool pouring;
        int cart0, cart1;
    };
    // At 1.5 nobody has begun to load. At 3.9 T1 is done, with 50 of 100 as heap 1, while T0 still
    // keeps the ore pouring. At 4.2 T0 has its full 100 as heap 2. At 9 both have delivered.
    const Moment moments[] = {
        {1.5, false, StationStages::kNoHeap, StationStages::kNoHeap},
        {3.0, true, StationStages::kNoHeap, StationStages::kNoHeap},
        {3.9, true, StationStages::kNoHeap, 1},
        {4.2, false, 2, 1},
        {9, false, StationStages::kNoHeap, StationStages::kNoHeap},
    };
    for (const Moment& m : moments) {
        RunUntil(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(look->OrePouring(), m.pouring);
        // The continent's mascot on the head cheers the ore on while it pours, and settles back for
        // a moment once it stops (at 4 s).
        ASSERT_NE(look->Mascot(), nullptr);
        EXPECT_EQ(look->Mascot()->Cheering(), m.pouring);
        EXPECT_EQ(look->Mascot()->Skeleton()->CurrentAnimation(), m.pouring ? ANIMATION::FORWARD
                                                                  : m.at > 4 && m.at < 4.4
                                                                      ? ANIMATION::BACKWARD
                                                                      : ANIMATION::IDLE);
        // The first to load takes 2 s: the ore pours at the usual pace.
        if (m.pouring) {
            EXPECT_FLOAT_EQ(elevator->GetGameObject()
                                .FindChild("MineResource")
                                ->GetComponent<SkeletonAnimation>()
                                ->TimeScale(),
                            1.5f);
        }
        GameObject& load0 = *ground->Workers()[0]->GetGameObject().FindChild("ResourceObject");
        GameObject& load1 = *ground->Workers()[1]->GetGameObject().FindChild("ResourceObject");
        EXPECT_EQ(load0.ActiveSelf(), m.cart0 != StationStages::kNoHeap);
        EXPECT_EQ(load1.ActiveSelf(), m.cart1 != StationStages::kNoHeap);
        EXPECT_EQ(look->CarriedAmount(1).Visible(), m.cart1 != StationStages::kNoHeap);
        // The load rides in the cart, before the transporter.
        const bool right = ground->Workers()[0]->FacesRight();
        // The load changes sides with the way the transporter faces; the position is checked even
        // while the cart is empty and the load hidden.
        EXPECT_EQ(load0.GetTransform().LocalPosition().x > 0, right);
    }
    EXPECT_EQ(look->Mascot()->GetGameObject().Name(), "Squirrel");
    // Everything was carried off.
    EXPECT_EQ(look->PileStage(), StationStages::kNoHeap);
    EXPECT_FALSE(look->HouseAmount().Visible());
}

// The same trip: the two carts walk back a step apart, and their amounts would print over each other.
// Only one shows while they are that close, the other again once they part.
TEST_F(WarehouseLookTest, CartsAStepApartShowOneAmount) {
    elevator->CompleteCollect(150);
    ground->Workers()[1]->OnTap();
    // Two plates whose centres are closer than this would overlap.
    const float width = 2.f * AmountPlate::kScale;
    int close = 0;
    bool eachShown[2] = {false, false};
    while (clock.Time() < 9) {
        Frame();
        const AmountPlate& a = look->CarriedAmount(0);
        const AmountPlate& b = look->CarriedAmount(1);
        // An empty cart shows no amount anyway, so the rule of one plate is tested only while both
        // carry something.
        const bool loaded = ground->Workers()[0]->Carried() > 0 && ground->Workers()[1]->Carried() > 0;
        if (loaded && std::abs(a.WorldX() - b.WorldX()) < width) {
            ++close;
            EXPECT_NE(a.Visible(), b.Visible()) << "at " << clock.Time();
        }
        // Collects over the whole trip whether each plate was ever up, so a look that simply hid
        // one of them for good would fail.
        eachShown[0] |= a.Visible();
        eachShown[1] |= b.Visible();
    }
    // Without enough close frames the check inside the loop would hardly have run, and the test
    // would pass while proving nothing.
    EXPECT_GT(close, 30) << "the trip must bring the carts together";
    EXPECT_TRUE(eachShown[0] && eachShown[1]);
}

}  // namespace
}  // namespace dv
