// The developer aids in a running mine scene: amounts typed into the strip,
// the advert-recording button with the mine dressed for the camera, and the
// fast level-ups.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "data/DataManager.h"
#include "data/MineSavegame.h"
#include "data/SavegameJson.h"
#include "data/names/DataResources.h"
#include "devtools/AdvertRecording.h"
#include "devtools/DeveloperStrip.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "mine/MineController.h"
#include "mine/managers/CorridorManagerController.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/stations/CorridorWorkerController.h"
#include "mine/stations/ElevatorController.h"
#include "mine/stations/GroundController.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// A mine with two shafts (or one and the second on offer), a warehouse and an
// elevator, and the strip the switches ask for.
struct DeveloperMine {
    // Builds the save first, inside the stage's constructor, and boots only in the body. The
    // callback holds shaftLevels by reference, so it must run before this constructor returns. The
    // strip pointer stays null when the switches ask for no strip.
    explicit DeveloperMine(DeveloperOptions developer, std::vector<int> shaftLevels = {1, 1})
        : stage([&shaftLevels](MemoryPreferenceStore& store) {
              SavegameData save;
              save.Mines.resize(1);
              // One entry per bought shaft: {1, 1} owns two at level 1, while {2} owns one at
              // level 2 and leaves the second on offer.
              save.Mines[0].CorridorLevel = shaftLevels;
              save.Mines[0].ElevatorLevel = 1;
              save.Mines[0].GroundLevel = 1;
              save.Continents[ContinentType::Grass].Cash = 1000;
              save.SuperCash = 50;
              store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
          }) {
        // The switches have to be in place before the boot, because the mine scene is built during
        // it and the strip is looked up right after.
        stage.services.developer = developer;
        stage.BootIntoMine();
        mine = stage.GetWorld().FindObjectOfType<MineController>();
        strip = stage.GetWorld().FindObjectOfType<DeveloperStrip>();
    }
    // The saved game as the store holds it after the game saves.
    SavegameData Saved() {
        // A check that returns from the function is not possible here, as gtest's ASSERT macros
        // need a void function. A failed save is reported and the caller goes on with whatever the
        // store holds, or an empty save.
        EXPECT_TRUE(stage.Data().Savegame());
        return stage.StoredSave().value_or(SavegameData{});
    }

    ShellStage stage;
    MineController* mine = nullptr;
    DeveloperStrip* strip = nullptr;
};

// Replaces the field's whole text and ends with the submit key, so a caller can look at the
// outcome as soon as this returns.
void Type(InputField& field, const std::string& text) {
    field.Focus();
    field.SetText(text);
    field.OnEditKey(EditKey::Submit);
}

TEST(DeveloperStrip, IsBuiltOnlyWithTheDeveloperFlag) {
    struct Case {
        DeveloperOptions developer;
        bool strip;
        bool advertButton;
    };
    const Case cases[] = {
        {{}, false, false},
        {{.tools = true}, true, false},
        {{.tools = true, .videoAd = true}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.developer.tools << c.developer.videoAd);
        DeveloperMine dev(c.developer);
        // Stops the case on a mismatch, so the strip is used below only when it was expected and
        // found.
        ASSERT_EQ(dev.strip != nullptr, c.strip);
        if (dev.strip) {
            EXPECT_EQ(dev.strip->AdvertButton() != nullptr, c.advertButton);
        }
        // Searching the world by name also covers the case without a strip, where there is no
        // accessor to ask.
        EXPECT_EQ(dev.stage.GetWorld().Find("ButtonTestAd") != nullptr, c.advertButton);
    }
}

// A taken amount is added the way a delivery adds cash: balance, net worth and the saved game.
TEST(DeveloperStrip, AValidAmountAddsExactlyThatAndIsSaved) {
    struct Case {
        const char* name;
        bool superCash;
        const char* text;
        double added;
    };
    // Blanks around a number and an exponent are accepted: " 1.5e6 " adds 1500000.
    const Case cases[] = {
        {"cash", false, "12", 12},
        {"cash, exponent and blanks", false, " 1.5e6 ", 1.5e6},
        {"super cash", true, "7", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeveloperMine dev({.tools = true});
        ASSERT_NE(dev.strip, nullptr);
        InputField& field = c.superCash ? *dev.strip->SuperCashField() : *dev.strip->CashField();
        // Balances are read before typing, so the checks are about the difference: 1000 cash and a
        // typed 12 must be saved as 1012.
        const double cash = dev.stage.Data().Cash();
        const double superCash = dev.stage.Data().SuperCash();
        // Net worth is read in the currency being typed; for cash it is that of continent 0, the
        // grass continent whose balance is checked below.
        const double netWorth =
            c.superCash ? dev.stage.Data().SuperCashNetWorth() : dev.stage.Data().CashNetworthByContinent(0);
        Type(field, c.text);
        // An accepted amount empties its field, which together with the missing mark tells it from
        // a refused one.
        EXPECT_EQ(field.Text(), "");
        EXPECT_FALSE(DeveloperStrip::ShowsRefused(field));
        const SavegameData saved = dev.Saved();
        if (c.superCash) {
            EXPECT_DOUBLE_EQ(saved.SuperCash, superCash + c.added);
            EXPECT_DOUBLE_EQ(dev.stage.Data().SuperCashNetWorth(), netWorth + c.added);
            // The other currency must not move, which would show up if the two fields were wired
            // to the same balance.
            EXPECT_DOUBLE_EQ(saved.Continents[ContinentType::Grass].Cash, cash);
        } else {
            EXPECT_DOUBLE_EQ(saved.Continents[ContinentType::Grass].Cash, cash + c.added);
            EXPECT_DOUBLE_EQ(dev.stage.Data().CashNetworthByContinent(0), netWorth + c.added);
            EXPECT_DOUBLE_EQ(saved.SuperCash, superCash);
        }
    }
}

// A refused amount stays in its field, marked, until the developer edits it.
TEST(DeveloperStrip, AnInvalidAmountChangesNothingAndShowsItWasRefused) {
    DeveloperMine dev({.tools = true});
    ASSERT_NE(dev.strip, nullptr);
    for (InputField* field : {dev.strip->CashField(), dev.strip->SuperCashField()}) {
        // "nan" and "inf" are texts that C's number parsing accepts, so parsing alone does not
        // rule them out. "1e400" is well formed but beyond the largest double, about 1.8e308.
        for (const char* text : {"", "abc", "-5", "nan", "inf", "1e400"}) {
            SCOPED_TRACE(std::string(field->GetGameObject().Name()) + " \"" + text + "\"");
            const double cash = dev.stage.Data().Cash();
            const double superCash = dev.stage.Data().SuperCash();
            Type(*field, text);
            EXPECT_DOUBLE_EQ(dev.stage.Data().Cash(), cash);
            EXPECT_DOUBLE_EQ(dev.stage.Data().SuperCash(), superCash);
            EXPECT_EQ(field->Text(), text);
            EXPECT_TRUE(DeveloperStrip::ShowsRefused(*field));
            // One typed character is enough of an edit to take the mark away. The next round
            // replaces the whole text, so this character does not carry over.
            field->OnTextInput("1");
            EXPECT_FALSE(DeveloperStrip::ShowsRefused(*field));
        }
    }
    // After all the refusals on both fields the save still holds the amounts it was built with.
    const SavegameData saved = dev.Saved();
    EXPECT_DOUBLE_EQ(saved.Continents[ContinentType::Grass].Cash, 1000);
    EXPECT_DOUBLE_EQ(saved.SuperCash, 50);
}

// Every assignment the saved mine holds names a manager its dictionaries hold.
void ExpectAssignmentsHired(const MineSavegame& mine) {
    for (const auto& [tier, buyOrder] : mine.CorridorCurrentManager)
        EXPECT_TRUE(mine.CorridorManagerDictionary.Contains(buyOrder)) << "shaft " << tier;
    // -1 stands for no manager assigned, so there is nothing to look up. Shafts need no such test,
    // because their assignments are a map and the loop simply finds no entry.
    if (mine.ElevatorCurrentManager != -1) {
        EXPECT_TRUE(mine.ElevatorManagerDictionary.Contains(mine.ElevatorCurrentManager));
    }
    if (mine.GroundCurrentManager != -1) {
        EXPECT_TRUE(mine.GroundManagerDictionary.Contains(mine.GroundCurrentManager));
    }
}

TEST(DeveloperStrip, TheAdvertButtonCyclesTheFirstShaftWithAStandInManager) {
    DeveloperMine dev({.tools = true, .videoAd = true});
    ASSERT_NE(dev.strip, nullptr);
    Button* button = dev.strip->AdvertButton();
    ASSERT_NE(button, nullptr);
    CorridorLevelController& shaft = *dev.mine->Column().Shaft(1);
    auto* slot = shaft.GetGameObject().GetComponentInChildren<CorridorManagerController>(true);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->IsEmpty());
    ASSERT_TRUE(AdvertRecording::StandIn(3)) << "the shipped table has four shaft managers";

    for (int expected : {100, 500, 700, 1, 100}) {
        SCOPED_TRACE(expected);
        button->Click();
        dev.stage.Frame();
        EXPECT_EQ(dev.strip->AdvertLevel(), expected);
        EXPECT_EQ(shaft.Model().Level(), expected);
        EXPECT_EQ(slot->IsEmpty(), expected == 1);
        EXPECT_EQ(shaft.Model().IsManagerActive(), expected != 1);
        // A recorded advert shows the manager at work, not a skill to tap.
        EXPECT_FALSE(slot->GetGameObject().FindChild("EffectButton")->ActiveSelf());
        const SavegameData saved = dev.Saved();
        ASSERT_EQ(saved.Mines.size(), 1u);
        EXPECT_EQ(saved.Mines[0].CorridorLevel[0], expected);
        EXPECT_TRUE(saved.Mines[0].CorridorManagerDictionary.empty());
        ExpectAssignmentsHired(saved.Mines[0]);
    }
}

// The first shaft's pieces the advert dressing changes, found where the look puts them.
struct FirstShaftView {
    // Looks the pieces up once and keeps references, so a view is valid only while the shaft's
    // objects live. The lookups are dereferenced unchecked, which means each of these children has
    // to exist under the names given here.
    explicit FirstShaftView(CorridorLevelController& shaft)
        : group(*shaft.GetGameObject().FindChild("MineGroup")),
          badge(*group.FindChild("LevelBadge")),
          plate(*group.FindChild("BoxAmount")),
          ore(*group.Find("CorridorBox/CorridorBoxResource")),
          face(*group.FindChild("RockFace")) {}
    // Full means that the ore is shown with the last picture of the mine's resource list; the
    // amount in the box is not consulted.
    bool OreIsFull() const {
        return ore.ActiveSelf() &&
               ore.GetComponent<SpriteRenderer>()->Sprite() ==
                   DATA_RESOURCES::IMAGE::GAMEPLAY_ELEVATOR_RESOURCE(MineController::MineName()).back();
    }
    float FaceX() const { return face.GetTransform().LocalPosition().x; }

    // Has to stay the first member: members are initialised in the order of declaration, and the
    // others are found through it.
    GameObject& group;
    GameObject& badge;
    GameObject& plate;
    GameObject& ore;
    GameObject& face;
};

// The first shaft goes to level 100 with a little ore in its box: the button's
// press while recording, the same SetLevel without.
TEST(DeveloperStrip, AdvertRecordingDressesTheMineForTheCamera) {
    struct Case {
        const char* name;
        bool videoAd;
        std::vector<int> shaftLevels;
    };
    // The first two cases are the control group. They take the same steps without recording and
    // expect the opposite of each check, which proves that the level jump would change these
    // pieces if nothing held them.
    const Case cases[] = {
        {"second shaft bought", false, {1, 1}},
        {"second shaft on offer", false, {2}},
        {"recording, second shaft bought", true, {1, 1}},
        {"recording, second shaft on offer", true, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeveloperMine dev({.tools = true, .videoAd = c.videoAd}, c.shaftLevels);
        ASSERT_NE(dev.mine, nullptr);
        CorridorLevelController& shaft = *dev.mine->Column().Shaft(1);
        CorridorLevelController* second = dev.mine->Column().Shaft(2);
        // Shaft 2 exists even when it is only on offer; being bought is a separate state, checked
        // just below.
        ASSERT_NE(second, nullptr);
        const bool secondBought = c.shaftLevels.size() > 1;
        ASSERT_EQ(second->IsActiveMine(), secondBought);
        // A bought shaft shows its MineGroup and one on offer its InitGroup, so the object watched
        // is the one that would be on screen without the dressing.
        GameObject& secondView = *second->GetGameObject().FindChild(secondBought ? "MineGroup" : "InitGroup");
        const FirstShaftView view(shaft);
        // One unit of ore goes into the box, so that the box is not empty but far from full once
        // the level is 100.
        shaft.OnWorkerComplete(*shaft.Workers()[0], 1);
        dev.stage.Frame();
        // Taken before the level changes, as the later checks compare with the look at the
        // starting level.
        const size_t diggers = shaft.Workers().size();
        const float faceX = view.FaceX();

        if (c.videoAd)
            dev.strip->AdvertButton()->Click();
        else
            shaft.SetLevel(100);
        dev.stage.Frame();
        ASSERT_EQ(shaft.Model().Level(), 100);

        const bool dressed = c.videoAd;
        EXPECT_EQ(view.badge.ActiveSelf(), !dressed);
        EXPECT_EQ(view.plate.ActiveSelf(), !dressed);
        // Without the dressing a level-100 box shows next to nothing for the little ore it holds.
        EXPECT_EQ(view.OreIsFull(), dressed);
        EXPECT_EQ(secondView.ActiveInHierarchy(), !dressed);
        // Level 100 has more diggers and a longer tunnel than level 1.
        EXPECT_EQ(shaft.Workers().size() == diggers, dressed) << diggers << " diggers before";
        EXPECT_EQ(view.FaceX() == faceX, dressed) << faceX;
    }
}

// The shaft's look redraws the box as diggers fill it and the elevator empties
// it, and every press changes the level: the dressing outlasts all of it.
TEST(DeveloperStrip, TheAdvertDressingStaysOnWhileTheBoxFillsAndEmptiesAndTheLevelCycles) {
    // Recording is on from the boot and the second shaft is not bought, so the presses also carry
    // the mine past the point where that shaft comes on sale.
    DeveloperMine dev({.tools = true, .videoAd = true}, {1});
    ASSERT_NE(dev.strip, nullptr);
    CorridorLevelController& shaft = *dev.mine->Column().Shaft(1);
    const FirstShaftView view(shaft);
    const size_t diggers = shaft.Workers().size();
    const float faceX = view.FaceX();
    struct Step {
        bool press;
        double deposit;
        bool empty;
    };
    // The first step does nothing, so the dressing must already be on before any press. The
    // presses then lead through 100, 500, 700 and back to 1, with deposits from 1 to 1e12 and two
    // steps that empty the box. The ore has to look full even then.
    const Step steps[] = {
        {false, 0, false}, {true, 0, false}, {false, 1, false}, {false, 1e12, false},
        {true, 0, true},   {true, 5, false}, {true, 0, false},  {false, 0, true},
    };
    for (const Step& step : steps) {
        if (step.press) dev.strip->AdvertButton()->Click();
        if (step.deposit > 0) shaft.OnWorkerComplete(*shaft.Workers()[0], step.deposit);
        if (step.empty) shaft.TakeFromBox(shaft.BoxAmount());
        // The checks come after a frame has run, so redraws made during the frame are covered as
        // well.
        dev.stage.Frame();
        SCOPED_TRACE(testing::Message()
                     << "level " << shaft.Model().Level() << ", box " << shaft.BoxAmount());
        EXPECT_FALSE(view.badge.ActiveSelf());
        EXPECT_FALSE(view.plate.ActiveSelf());
        EXPECT_TRUE(view.OreIsFull());
        // At level 1 the second shaft is not on sale yet; once it is, the camera does not see it.
        const CorridorLevelController* second = dev.mine->Column().Shaft(2);
        // Either outcome is fine here: the second shaft may be absent altogether, or present but
        // hidden.
        EXPECT_TRUE(!second || !second->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(shaft.Workers().size(), diggers);
        EXPECT_EQ(view.FaceX(), faceX);
    }
}

// Starts a station at a chosen level, asks for a single level-up and reads where it lands. With
// the switch on, a shaft climbs 40 levels and the elevator and warehouse 50, cut off at the
// station's own maximum.
TEST(DeveloperStrip, FastLevelUpsClimbFortyOrFiftyLevelsUpToTheMaximum) {
    struct Case {
        const char* name;
        bool fast;
        int from;      // levels below the station's maximum when negative
        int expected;  // the same
    };
    // The warehouse at 49 below its maximum is the tightest case: 50 levels would overshoot by
    // one, so it has to stop exactly at the maximum.
    const Case cases[] = {
        {"shaft, fast off", false, 1, 2},
        {"shaft", true, 1, 41},
        {"shaft near the maximum", true, -10, 0},
        {"elevator", true, 1, 51},
        {"elevator near the maximum", true, -3, 0},
        {"warehouse", true, 1, 51},
        {"warehouse near the maximum", true, -49, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeveloperMine dev({.tools = true, .fastLevels = c.fast});
        ASSERT_NE(dev.mine, nullptr);
        const std::string name = c.name;
        // The start of the case name picks the station, and a name with neither prefix below means
        // the first shaft. Renaming a case can therefore change what it tests.
        StationController* station = &*dev.mine->Column().Shaft(1);
        if (name.starts_with("elevator")) station = &dev.mine->Elevator();
        if (name.starts_with("warehouse")) station = &dev.mine->Ground();
        // The stations' models are different types held in a variant, so the level is read through
        // a visitor. The lambda copies the station pointer, so it has to come after the choice
        // above.
        const auto level = [station] {
            return std::visit([](auto* model) { return model->Level(); }, station->UpgradeModel());
        };
        const int max = std::visit([](auto* model) { return model->MaxLevel(); }, station->UpgradeModel());
        // Positive numbers are levels as they stand; zero and below count from the maximum, so -10
        // is ten levels short of it and 0 is the maximum itself.
        const auto absolute = [max](int n) { return n > 0 ? n : max + n; };
        station->SetLevel(absolute(c.from));
        // SetLevel must land on the exact level even with the switch on; only LevelUp is stretched
        // by it.
        ASSERT_EQ(level(), absolute(c.from));
        station->LevelUp(1);
        EXPECT_EQ(level(), absolute(c.expected));
    }
}

}  // namespace
}  // namespace dv::test
