/*
 * Checks the Image component's own settings: its size taken from the picture, the limits on the
 * fill amount and where the slice borders come from. The first test needs a stage for textures and
 * a RectTransform on the same object, which SetNativeSize() resizes; the others use a bare Image
 * attached to nothing.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessStage.h"
#include "engine/TempAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace dv {
namespace {

TEST(Image, NativeSizeIsThePicturesPixels) {
    test::HeadlessStage stage;
    GameObject* o = stage.world.CreateObject("Gem");
    auto* rect = o->AddComponent<RectTransform>();
    auto* image = o->AddComponent<Image>();
    image->SetSprite("Images/Demo/Gem");  // 140 × 140
    image->SetNativeSize(stage.textures);
    EXPECT_FLOAT_EQ(rect->Size().x, 140);
    EXPECT_FLOAT_EQ(rect->Size().y, 140);
    // The picture covers the box it was sized to, whatever the fill shows.
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.2f);
    const auto bounds = image->LocalBounds({stage.textures, 1});
    // The bounds are optional, so this must hold before they are read below.
    ASSERT_TRUE(bounds);
    EXPECT_FLOAT_EQ(bounds->width, 140);
    // Only the mesh shrinks with the fill: 0.2 * 19600 = 3920 square px, while the bounds stay at
    // the full box.
    EXPECT_NEAR(image->BuildMesh(stage.textures).Area(), 0.2f * 140 * 140, 1);
}

TEST(Image, FillAmountIsKeptWithinZeroAndOne) {
    Image image;
    // NaN needs its own case: comparisons with it are false, so a plain clamp would let it
    // through.
    const float cases[][2] = {{0.5f, 0.5f}, {-1, 0}, {7, 1}, {std::nanf(""), 0}};
    for (const auto& c : cases) {
        image.SetFillAmount(c[0]);
        EXPECT_EQ(image.FillAmount(), c[1]) << c[0];
    }
}

TEST(Image, SliceBordersComeFromThePropertyOrTheSidecar) {
    test::TempAssets assets({{"Images/Test/SidecarPanel.svg", "<svg/>"},
                             {"Images/Test/SidecarPanel.json", R"({"border": [10, 20, 30, 40]})"},
                             {"Images/Test/BadSidecar.json", R"({"border": [10, 20]})"}});
    Image image;
    image.SetSprite("Images/Test/SidecarPanel");
    // With no border set on the image, the JSON file beside the picture supplies it, in the order
    // left, top, right, bottom.
    const SliceBorder fromFile = image.Border();
    EXPECT_FLOAT_EQ(fromFile.left, 10);
    EXPECT_FLOAT_EQ(fromFile.top, 20);
    EXPECT_FLOAT_EQ(fromFile.right, 30);
    EXPECT_FLOAT_EQ(fromFile.bottom, 40);
    // A border set from code wins over the file.
    image.SetBorder({1, 2, 3, 4});
    EXPECT_FLOAT_EQ(image.Border().bottom, 4);
    Image bad;
    bad.SetSprite("Images/Test/BadSidecar");
    // A list of two numbers instead of four counts as no border at all.
    EXPECT_TRUE(bad.Border().Empty());
}

}  // namespace
}  // namespace dv
