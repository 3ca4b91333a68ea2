/*
 * Builds a whole dialog from a JSON template and checks that its components took over the values
 * and references written there. The template is served from temporary assets, instantiated into a
 * world and laid out once; after that the test goes through the dialog widget by widget. Some
 * checks read a property straight back, while others need components to work together, such as a
 * toggle showing its graphic or a layout group and a size fitter setting a list's height.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/RichTextLabel.h"
#include "engine/TempAssets.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FrameAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLayout.h"

namespace dv {
namespace {

// A dialog as a designer writes it: every widget by its template name, with references between them.
constexpr const char* kDialog = R"({
  "name": "DialogCoupon",
  "components": [ { "type": "Canvas" } ],
  "children": [ {
    "name": "Panel",
    "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, -400] },
      { "type": "Image", "sprite": "Images/UI/Panel", "imageType": "Sliced", "border": [40, 40, 40, 50],
        "color": "#FFFFFFCC" }
    ],
    "children": [
      { "name": "Timer",
        "components": [
          { "type": "RectTransform", "sizeDelta": [128, 128] },
          { "type": "Image", "sprite": "Images/UI/Dial", "imageType": "Filled", "fillMethod": "Radial360",
            "fillAmount": 0.3, "fillClockwise": false, "preserveAspect": true } ] },
      { "name": "Send",
        "components": [
          { "type": "RectTransform", "sizeDelta": [300, 140], "anchoredPosition": [0, -300] },
          { "type": "Image", "sprite": "Images/UI/Panel" },
          { "type": "Button", "targetGraphic": {"ref": "Panel/Send"}, "interactable": false,
            "pressedSprite": "Images/UI/Pressed", "pressedScale": 0.9 } ] },
      { "name": "Music",
        "components": [ { "type": "RectTransform" }, { "type": "Toggle", "isOn": true, "graphic": {"ref": "Panel/Music/On"} } ],
        "children": [ { "name": "On", "active": false } ] },
      { "name": "Code",
        "components": [
          { "type": "RectTransform", "sizeDelta": [600, 120] },
          { "type": "InputField", "textComponent": {"ref": "Panel/Code/Text"}, "characterLimit": 4,
            "contentType": "IntegerNumber", "text": "12x345" } ],
        "children": [ { "name": "Text", "components": [ { "type": "RichTextLabel" } ] } ] },
      { "name": "List",
        "components": [
          { "type": "RectTransform", "sizeDelta": [600, 400] },
          { "type": "ScrollRect", "content": {"ref": "Panel/List/Content"}, "movementType": "Clamped",
            "horizontal": false, "vertical": true, "decelerationRate": 0.2 } ],
        "children": [ {
          "name": "Content",
          "components": [
            { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0] },
            { "type": "VerticalLayoutGroup", "spacing": 10, "paddingTop": 5, "childAlignment": "UpperCenter",
              "childForceExpandWidth": true },
            { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" } ],
          "children": [
            { "name": "Row", "components": [ { "type": "RectTransform", "sizeDelta": [100, 150] } ] },
            { "name": "Row", "components": [ { "type": "RectTransform", "sizeDelta": [100, 150] } ] } ] } ] },
      { "name": "Star",
        "components": [ { "type": "RectTransform" }, { "type": "Image" },
                        { "type": "FrameAnimation", "folder": "Images/Effects/Star", "frameCount": 4, "frame": 2 } ] }
    ]
  } ]
})";

// Instantiate takes the asset path without its .json ending. The SVG files are empty roots, since
// the checks look at what the components hold and not at pixels.
TEST(WidgetTemplates, EveryWidgetReadsItsProperties) {
    test::TempAssets assets({{"Prefabs/UI/DialogCoupon.json", kDialog},
                             {"Images/UI/Panel.svg", "<svg/>"},
                             {"Images/UI/Dial.svg", "<svg/>"},
                             {"Images/UI/Pressed.svg", "<svg/>"}});
    World world;
    world.CreateScene("Test");
    GameObject* dialog = world.Instantiate("Prefabs/UI/DialogCoupon");
    // An assertion that ends the test here, because the lines below dereference the dialog.
    ASSERT_NE(dialog, nullptr);
    // Sizes that follow from anchors, layout groups and fitters are read below, so the layout pass
    // has to come before them.
    LayOutCanvases(world);

    // Paths start below the dialog's root, in the same form as the template's refs. The panel is
    // stretched over the 1080 × 1920 canvas, so its size is 1080 - 80 = 1000 by 1920 - 400 = 1520.
    GameObject* panel = dialog->Find("Panel");
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->Size().x, 1000);
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->Size().y, 1520);
    auto* panelImage = panel->GetComponent<Image>();
    EXPECT_EQ(panelImage->GetType(), Image::Type::Sliced);
    // The bottom value is the last of the four border numbers and the one that differs, so a
    // mixed-up order would show here.
    EXPECT_FLOAT_EQ(panelImage->Border().bottom, 50);
    // The last two hex digits are alpha: CC is 204, and 204 / 255 = 0.8. The tolerance leaves room
    // for rounding to a byte.
    EXPECT_NEAR(panelImage->GetColor().a, 0.8f, 0.01f);

    const FillSettings fill = dialog->Find("Panel/Timer")->GetComponent<Image>()->Fill();
    EXPECT_EQ(fill.method, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(fill.amount, 0.3f);
    EXPECT_FALSE(fill.clockwise);

    auto* send = dialog->Find("Panel/Send")->GetComponent<Button>();
    EXPECT_FALSE(send->Interactable());
    // The ref names a game object, but what the button must hold is the Image component on it.
    EXPECT_EQ(send->TargetGraphic(), dialog->Find("Panel/Send")->GetComponent<Image>());

    auto* music = dialog->Find("Panel/Music")->GetComponent<Toggle>();
    EXPECT_TRUE(music->IsOn());
    // The template writes this child as inactive, so finding it active proves that the toggle
    // applied its state to the graphic.
    EXPECT_TRUE(dialog->Find("Panel/Music/On")->ActiveSelf());  // shown for the saved state

    auto* code = dialog->Find("Panel/Code")->GetComponent<InputField>();
    // The letter must go before the limit is counted: "12x345" becomes "12345" and then "1234".
    // Cutting to four first would leave "12x3" and so "123".
    EXPECT_EQ(code->Text(), "1234");  // digits only, four at most
    // The ref points to a child that the template lists after the component, so it must still
    // resolve although its target is written later.
    EXPECT_EQ(code->TextComponent(), dialog->Find("Panel/Code/Text")->GetComponent<RichTextLabel>());

    auto* content = dialog->Find("Panel/List/Content")->GetComponent<RectTransform>();
    EXPECT_EQ(dialog->Find("Panel/List")->GetComponent<ScrollRect>()->Content(), content);
    // Top padding, first row, spacing, second row: 315 in all. The content's own height is 0 in
    // the template, so this height comes from the group and the fitter.
    EXPECT_FLOAT_EQ(content->Size().y, 5 + 150 + 10 + 150);
    // Both rows share one name, so the second is picked by its index. Its template width is 100;
    // the content stretches over the 600 px list, and the group widens the row to match.
    auto* row = dialog->Find("Panel/List/Content")->Child(1)->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(row->Size().x, 600);  // forced to the list's width

    auto* star = dialog->Find("Panel/Star")->GetComponent<FrameAnimation>();
    EXPECT_EQ(star->CurrentFrame(), 2);
    // The Image has no sprite in the template; the animation gives it one, built from its folder
    // and the current frame number.
    EXPECT_EQ(dialog->Find("Panel/Star")->GetComponent<Image>()->Sprite(), "Images/Effects/Star/2");
}

}  // namespace
}  // namespace dv
