// Language tables: what the start-up check refuses, and how the language in
// use reaches code and labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssets.h"
#include "data/names/DataText.h"
#include "engine/AssetError.h"
#include "engine/GameObject.h"
#include "engine/Languages.h"
#include "engine/RichTextLabel.h"
#include "engine/TextTableCheck.h"
#include "engine/World.h"

namespace dv {
namespace {

// Builds the file name from the language, "en" giving "Text/en.json". The refusals expected below
// quote that name.
TextTable Table(std::string language, std::map<std::string, std::string, std::less<>> texts) {
    return TextTable(language, "Text/" + language + ".json", std::move(texts));
}

// The source language is the yardstick for the checks: A has two placeholders, B a sprite tag with
// a placeholder, and C a colour tag. Changing a text here changes which translations below are
// accepted.
const TextTable kSource = Table("zh-Hans", {{"A", "矿井 {0} 等级 {1}"},
                                            {"B", R"(花费<sprite="sprites1" name="button_cash">{0})"},
                                            {"C", "<color=yellow>x</color>"}});
const std::vector<std::string_view> kKeys{"A", "B", "C"};

// One translation to check against kSource. The refusal is the whole expected message, so
// rewording a message in the check means changing it here too.
struct CheckCase {
    const char* name;
    std::map<std::string, std::string, std::less<>> texts;
    const char* refusal;  // empty: accepted
};

class TextTableCheckCases : public testing::TestWithParam<CheckCase> {};

TEST_P(TextTableCheckCases, RefusesWhatCannotBeShownAndNamesFileAndKey) {
    const CheckCase& c = GetParam();
    const TextTable table = Table("en", c.texts);
    if (std::string(c.refusal).empty()) {
        EXPECT_NO_THROW(CheckTextTable(table, kSource, kKeys));
        return;
    }
    try {
        CheckTextTable(table, kSource, kKeys);
        // Reached only when the check did not throw. Without it, a faulty table that gets accepted
        // would pass the test unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), c.refusal);
    }
}

// Must match the tag in B of kSource character for character, since the check compares tags by
// their text.
const std::string kCash = R"(<sprite="sprites1" name="button_cash">)";

// Each refused table departs from the source in one key and keeps the rest sound, so the message
// can only be about that key. The red colour both drops the yellow tag and adds another, and the
// message expected is the one about the drop.
INSTANTIATE_TEST_SUITE_P(
    Tables, TextTableCheckCases,
    testing::Values(
        CheckCase{"Sound", {{"A", "Shaft {0} Level {1}"}, {"B", "Cost " + kCash + "{0}"}, {"C", "<color=yellow>x</color>"}}, ""},
        // A translation puts the pieces in its own order and may use a placeholder twice.
        CheckCase{"Reordered",
                  {{"A", "Level {1} of shaft {0} ({0})"}, {"B", "{0}" + kCash}, {"C", "<color=yellow>x</color>"}},
                  ""},
        CheckCase{"MissingKey",
                  {{"A", "Shaft {0} Level {1}"}, {"C", "<color=yellow>x</color>"}},
                  "Text/en.json: B: has no text for this key"},
        CheckCase{"UnknownKey",
                  {{"A", "Shaft {0} Level {1}"}, {"B", kCash + "{0}"}, {"C", "<color=yellow>x</color>"}, {"D", "?"}},
                  "Text/en.json: D: is not a key of the game (a misspelt key leaves the real one without a text)"},
        CheckCase{"DroppedPlaceholder",
                  {{"A", "Shaft {0}"}, {"B", kCash + "{0}"}, {"C", "<color=yellow>x</color>"}},
                  "Text/en.json: A: drops the placeholder {1} that Text/zh-Hans.json has"},
        CheckCase{"AddedPlaceholder",
                  {{"A", "Shaft {0} Level {1}"}, {"B", kCash + "{0} {2}"}, {"C", "<color=yellow>x</color>"}},
                  "Text/en.json: B: adds the placeholder {2}, which Text/zh-Hans.json does not have"},
        CheckCase{"DroppedSprite",
                  {{"A", "Shaft {0} Level {1}"}, {"B", "Cost {0}"}, {"C", "<color=yellow>x</color>"}},
                  "Text/en.json: B: drops the tag <sprite=\"sprites1\" name=\"button_cash\"> that "
                  "Text/zh-Hans.json has"},
        CheckCase{"ChangedColour",
                  {{"A", "Shaft {0} Level {1}"}, {"B", kCash + "{0}"}, {"C", "<color=red>x</color>"}},
                  "Text/en.json: C: drops the tag <color=yellow> that Text/zh-Hans.json has"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key written twice is refused rather than letting one text win silently. The message for a file
// that is not an object names no key, because there is none to name.
TEST(TextTable, LoadRefusesFilesThatAreNotOneObjectOfTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"A": "a", "A": "b"})", "Text/en.json: A: the key is written twice"},
        {R"({"A": 3})", "Text/en.json: A: expected a text, got number"},
        {R"(["A"])", "Text/en.json: expected one object of key → text"},
    };
    for (const auto& [content, refusal] : cases) {
        test::TempAssets assets(std::map<std::string, std::string>{{"Text/en.json", content}});
        try {
            // The first argument is where the file lies on disk, the second is the name used in
            // messages. This keeps the temporary folder out of the refusals.
            TextTable::Load(assets.Root() / "Text/en.json", "Text/en.json");
            ADD_FAILURE() << content;
        } catch (const AssetError& e) {
            EXPECT_EQ(std::string(e.what()), refusal);
        }
    }
    // In the raw string the backslash and n are two characters of JSON. Loading must turn them
    // into one real line break, as the last check expects.
    test::TempAssets assets(std::map<std::string, std::string>{{"Text/en.json", R"({"A": "a\nb"})"}});
    const TextTable table = TextTable::Load(assets.Root() / "Text/en.json", "Text/en.json");
    EXPECT_EQ(table.Language(), "en");
    // Stops the test here if the key is missing, since the next line dereferences the pointer.
    ASSERT_NE(table.Find("A"), nullptr);
    EXPECT_EQ(*table.Find("A"), "a\nb");
}

// Puts small tables in place and the shipped ones back afterwards.
class LanguagesInUse : public testing::Test {
protected:
    // The installed tables outlive the test, so they are replaced in the destructor, which also
    // runs after a failed check. Otherwise later tests would read the small tables.
    ~LanguagesInUse() override {
        Languages::Load(std::filesystem::path(DEEPVEIN_SOURCE_ASSETS) / "Text", DATA_TEXT::SOURCE_LANGUAGE);
    }
};

TEST_F(LanguagesInUse, CodeAndLabelsReadTheLanguageInUse) {
    const TextKey title = DATA_TEXT::DIALOG_PURCHASE::CONFIRM_BUTTON;
    // After this call zh-Hans, the first table, is the language in use.
    Languages::Install({Table("zh-Hans", {{"DIALOG_PURCHASE.CONFIRM_BUTTON", "确认"}}),
                        Table("en", {{"DIALOG_PURCHASE.CONFIRM_BUTTON", "Confirm"}})});
    EXPECT_EQ(Text(title), "确认");

    World world;
    world.CreateScene("Texts");
    auto* label = world.CreateObject("Label")->AddComponent<RichTextLabel>();
    // The label is given the key rather than the text, which is what lets it change along with the
    // language later.
    label->SetTextKey(title);
    EXPECT_EQ(label->Text(), "确认");

    // The change goes through the world, and the label shows the new text without being set again.
    EXPECT_TRUE(world.ChangeLanguage("en"));
    EXPECT_EQ(Text(title), "Confirm");
    EXPECT_EQ(label->Text(), "Confirm") << "a label naming a key follows the language";

    // No table for "fr" is installed, so the call answers false and the language stays as it was.
    EXPECT_FALSE(world.ChangeLanguage("fr"));
    EXPECT_EQ(Languages::Current(), "en");

    // Setting a text directly ends the tie to the key. The switch back to zh-Hans would otherwise
    // replace "Level 5" with the button's text.
    label->SetText("Level 5");
    EXPECT_TRUE(world.ChangeLanguage("zh-Hans"));
    EXPECT_EQ(label->Text(), "Level 5") << "a text set by code is the code's to rewrite";
}

TEST_F(LanguagesInUse, AKeyWithoutATextShowsItsNameNotABlank) {
    // Install takes a table with no texts at all without refusing it, so the lookup itself has to
    // cope with a missing key. It falls back to the key's name, which makes the gap visible on
    // screen.
    Languages::Install({Table("en", {})});
    EXPECT_EQ(Text(DATA_TEXT::NEW_MINE), "NEW_MINE");
}

}  // namespace
}  // namespace dv
