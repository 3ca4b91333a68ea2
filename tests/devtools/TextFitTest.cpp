// The fit check: every gallery sheet (the dialogs in their states) and the
// mine scene, in each language at the templates' text size and at the
// player's largest, with the widest content their labels meet in play. No
// label may leave its box, break a word or run into a neighbour.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "data/names/DataText.h"
#include "devtools/TextFit.h"
#include "engine/Canvas.h"
#include "engine/Gallery.h"
#include "engine/Languages.h"
#include "engine/RenderTarget.h"
#include "engine/Scheduler.h"
#include "engine/SdlSystem.h"
#include "engine/TextScale.h"
#include "engine/TextureCache.h"
#include "engine/ui/UiLayout.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// A language and the player's text size in percent.
class TextFit : public testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Languages::Use(Language()));
        SetTextScale(Scale());
    }
    void TearDown() override {
        Languages::Use(DATA_TEXT::SOURCE_LANGUAGE);
        SetTextScale(1);
    }
    static const char* Language() { return std::get<0>(GetParam()); }
    static float Scale() { return static_cast<float>(std::get<1>(GetParam())) / 100.f; }

    void Check(const std::string& where, GameObject& root) {
        // Nothing on the way (a boot reading the settings) may have put the size back.
        ASSERT_EQ(TextScale(), Scale());
        FillWidestContent(root);
        const std::string tag =
            std::string(" [") + Language() + " " + std::to_string(std::get<1>(GetParam())) + "%]: ";
        for (const TextFitProblem& p : FindTextFitProblems(root, textures))
            failures.push_back(where + ": " + p.path + tag + p.problem + " — \"" + p.text + "\"");
    }

    SdlSystem sdl{true};
    std::unique_ptr<RenderTarget> target = RenderTarget::CreateHeadless();
    TextureCache textures{target->Renderer(), [](std::string_view path) {
                              const auto file = Resources::Find(path, {".png"});
                              return file ? file->string() : std::string{};
                          }};
    std::vector<std::string> failures;
};

std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

TEST_P(TextFit, EveryGallerySheetKeepsItsTextsInPlace) {
    Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
    World world;
    FakeClock clock;
    Scheduler scheduler{clock};
    scheduler.Attach(world);
    for (const GallerySheet& sheet : Gallery::Global().Sheets()) {
        Scene& scene = world.CreateScene("Gallery " + sheet.name);
        world.SetActiveScene(scene);
        GameObject* canvas = world.CreateObject("Canvas", scene);
        canvas->AddComponent<Canvas>();
        sheet.build(*canvas);
        LayOutCanvases(world);
        for (double t = 0; t < sheet.settleSeconds; t += 1.0 / 60) world.Step(1.0 / 60);
        Check(sheet.name, *canvas);
        world.UnloadScene(scene.Name());
    }
    scheduler.Detach();
    EXPECT_TRUE(failures.empty()) << failures.size() << " labels do not fit:\n" << Listed(failures);
}

// A late mine: thirty shafts, a rock, amounts of every size.
SavegameData LateMine() {
    SavegameData save;
    MineSavegame& mine = save.Mines.emplace_back();
    mine.CorridorLevel.assign(30, 800);
    mine.ElevatorLevel = 2400;
    mine.GroundLevel = 2400;
    save.Continents[ContinentType::Grass].Cash = 9.99e20;
    save.SuperCash = 99'900;
    return save;
}

TEST_P(TextFit, TheMineSceneKeepsItsTextsInPlace) {
    ShellStage stage([](PreferenceStore& store) {
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(LateMine()));
    });
    ASSERT_TRUE(stage.GetWorld().ChangeLanguage(Language()));
    stage.BootIntoMine();
    stage.Run(2);
    LayOutCanvases(stage.GetWorld());
    for (Scene* scene : stage.GetWorld().Scenes())
        for (GameObject* root : scene->GetRootGameObjects()) Check("Mine", *root);
    EXPECT_TRUE(failures.empty()) << failures.size() << " labels do not fit:\n" << Listed(failures);
}

// The first start's privacy panel, with the policy, the agreement and the hint opened over it.
TEST_P(TextFit, TheLoadingScreenKeepsItsTextsInPlace) {
    ShellStage stage;
    ASSERT_TRUE(stage.GetWorld().ChangeLanguage(Language()));
    stage.Boot();
    stage.Run(1.2);
    ASSERT_EQ(stage.ActiveScene(), "Load");
    GameObject* canvas = stage.GetWorld().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    for (const char* box : {"UserPrivacyBox", "UserAgreementBox", "Hint"})
        if (GameObject* found = canvas->Find(box)) found->SetActive(true);
    LayOutCanvases(stage.GetWorld());
    for (Scene* scene : stage.GetWorld().Scenes())
        for (GameObject* root : scene->GetRootGameObjects()) Check("Load", *root);
    EXPECT_TRUE(failures.empty()) << failures.size() << " labels do not fit:\n" << Listed(failures);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         testing::Combine(testing::Values("zh-Hans", "en"), testing::Values(100, 130)),
                         [](const auto& info) {
                             const std::string language =
                                 std::string(std::get<0>(info.param)) == "en" ? "English" : "Chinese";
                             return language + (std::get<1>(info.param) == 100 ? "" : "At130");
                         });

}  // namespace
}  // namespace dv::test
