/*
 * Drives buttons and a toggle on a UI stage with simulated presses and releases, running frames in
 * between, and checks clicks, looks and listeners. A gesture is queued on the stage and takes
 * effect over the frames that follow, while changes made through the component, such as
 * SetInteractable(), are checked at once. The looks are read from the object's scale and from its
 * Image, whose state tint and shown sprite are kept apart from the colour and sprite the game set.
 */
#include <gtest/gtest.h>

#include "UiStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace dv {
namespace {

struct Gesture {
    const char* name;
    // Points in the same canvas coordinates as the button's box, with y going up.
    Vector2 press, release;
    bool interactable;
    int wantClicks;
};

class ButtonClicks : public testing::TestWithParam<Gesture> {};

// The button covers x 440..640, y 900..1020.
TEST_P(ButtonClicks, ClickOnlyWhenPressAndReleaseAreOnAnInteractableButton) {
    const Gesture& g = GetParam();
    test::UiStage ui;
    GameObject* object = ui.Box("Button", {540, 960}, {200, 120});
    auto* button = object->AddComponent<Button>();
    button->SetInteractable(g.interactable);
    int clicks = 0;
    button->AddListener(object, [&] { ++clicks; });
    ui.Frame();
    ui.Press(g.press);
    ui.Frame();
    // The pointer is moved before it is released and no frame runs in between, so the button has
    // to judge the release by where the pointer ends up.
    ui.MoveTo(g.release);
    ui.Release(g.release);
    ui.Frame();
    EXPECT_EQ(clicks, g.wantClicks);
}

// Tap drifts by 5 px on each axis and still clicks, as both points are inside. The outside point,
// y 1200, lies above the button's upper edge at 1020. Disabled presses and releases inside, so
// only the flag can stop it.
INSTANTIATE_TEST_SUITE_P(Gestures, ButtonClicks,
                         testing::Values(Gesture{"Tap", {540, 960}, {545, 965}, true, 1},
                                         Gesture{"ReleasedOutside", {540, 960}, {540, 1200}, true, 0},
                                         Gesture{"PressedOutside", {540, 1200}, {540, 960}, true, 0},
                                         Gesture{"Disabled", {540, 960}, {540, 960}, false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(Button, ShrinksWhileHeldAndGrowsBackAfter) {
    test::UiStage ui;
    GameObject* object = ui.Box("Button", {540, 960}, {200, 120});
    object->AddComponent<Button>();
    ui.Frame();
    ui.Press({540, 960});
    // Enough frames for the shrinking to settle at its final scale.
    for (int i = 0; i < 30; ++i) ui.Frame();
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 0.94f, 1e-4f);
    ui.Release({540, 960});
    ui.Frame();
    ui.Frame();
    // Two frames after the release the scale must lie strictly between the two ends, which shows
    // that it is animated and does not jump.
    const float halfway = object->GetTransform().LocalScale().x;
    EXPECT_GT(halfway, 0.94f);
    EXPECT_LT(halfway, 1.f);
    for (int i = 0; i < 30; ++i) ui.Frame();
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1.f);
}

TEST(Button, DisabledShowsTheDisabledTintOverTheGameColour) {
    test::UiStage ui;
    GameObject* object = ui.Box("Button", {540, 960}, {200, 120});
    auto* image = object->GetComponent<Image>();
    image->SetColor(Color{1, 0, 0, 1});
    auto* button = object->AddComponent<Button>();
    ui.Frame();
    button->SetInteractable(false);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    // The tint is separate from the game's red, so disabling darkens the picture without losing
    // the colour to go back to.
    EXPECT_LT(image->StateTint().r, 1.f);
    button->SetInteractable(true);
    EXPECT_EQ(image->StateTint(), Color{});
}

TEST(Button, PressedAndDisabledPicturesComeAndGo) {
    test::UiStage ui;
    GameObject* object = ui.Box("Button", {540, 960}, {200, 120});
    auto* image = object->GetComponent<Image>();
    image->SetSprite("Images/UI/ButtonGreen");
    auto* button = object->AddComponent<Button>();
    button->SetPressedSprite("Images/UI/ButtonGreenPressed");
    button->SetDisabledSprite("Images/UI/ButtonGrey");
    // Naming pictures for the other states does not change what is shown while the button is idle.
    EXPECT_EQ(image->Sprite(), "Images/UI/ButtonGreen");
    ui.Frame();
    ui.Press({540, 960});
    ui.Frame();
    EXPECT_EQ(image->Sprite(), "Images/UI/ButtonGreenPressed");
    button->SetInteractable(false);  // mid-press: the press is let go
    EXPECT_EQ(image->Sprite(), "Images/UI/ButtonGrey");
    EXPECT_EQ(image->StateTint(), Color{});  // its own grey picture, not a darkened green
    ui.Release({540, 960});
    ui.Frame();
    button->SetInteractable(true);
    // The button returns to its normal picture, not to the pressed one it showed when it was
    // disabled.
    EXPECT_EQ(image->Sprite(), "Images/UI/ButtonGreen");
}

TEST(Button, ListenerDiesWithItsOwner) {
    test::UiStage ui;
    GameObject* object = ui.Box("Button", {540, 960}, {200, 120});
    auto* button = object->AddComponent<Button>();
    GameObject* owner = ui.stage.world.CreateObject("Owner");
    int clicks = 0;
    button->AddListener(owner, [&] { ++clicks; });
    ui.Frame();
    ui.stage.world.Destroy(owner);
    ui.Frame();
    // The button's own object is still alive, so the click itself goes through and only the
    // destroyed owner's listener is left out.
    button->Click();
    EXPECT_EQ(clicks, 0);
}

TEST(Toggle, ClickFlipsAndShowsTheMatchingGraphic) {
    test::UiStage ui;
    GameObject* object = ui.Box("Toggle", {540, 960}, {200, 100});
    GameObject* on = ui.Box("On", {100, 50}, {80, 80}, object);
    GameObject* off = ui.Box("Off", {100, 50}, {80, 80}, object);
    auto* toggle = object->AddComponent<Toggle>();
    toggle->SetGraphics(on, off);
    std::vector<bool> heard;
    toggle->AddListener(object, [&](bool v) { heard.push_back(v); });
    // Changing the state from code notifies too; this is the first entry in `heard`.
    toggle->SetIsOn(true);
    ui.Frame();
    // Press and release arrive with no frame between them and must still count as one click.
    ui.Press({460, 960});
    ui.Release({460, 960});
    ui.Frame();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    // With `false` as the second argument the graphics switch but the listeners hear nothing.
    toggle->SetIsOn(true, false);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace dv
