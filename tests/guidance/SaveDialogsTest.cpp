// The kept copies and the save code as a player reaches them from the
// settings: a code refused for each reason without a byte of the store
// changing, an export brought back after the game moved on, and a kept copy
// restored with the game it replaced kept in turn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <string>

#include "data/PlayerPrefKeys.h"
#include "data/SaveBackups.h"
#include "data/SaveCode.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "guidance/DialogSetting.h"
#include "guidance/DialogSettingItem.h"
#include "guidance/saves/DialogKeptSaves.h"
#include "guidance/saves/DialogSaveTransfer.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"

namespace dv {
namespace {

class SaveDialogsTest : public ::testing::Test {
protected:
    // The clipboard is SDL's, which needs its video subsystem (the dummy driver will do).
    SaveDialogsTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        stage.BootIntoMine();
    }
    ~SaveDialogsTest() override {
        if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    template <class T>
    T* Dialog(DialogId id) {
        return stage.Game().DialogController->Get<T>(id);
    }
    DialogSaveTransfer* Transfer() {
        auto* dialog = Dialog<DialogSaveTransfer>(DialogId::DialogSaveTransfer);
        if (!dialog->isShowing()) dialog->OnShow();
        stage.Frame();
        return dialog;
    }
    DialogConfirmPurchase* Confirm() {
        return Dialog<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    }
    // Every key the saved game lives under, with its text.
    std::map<std::string, std::string> Stored() const {
        std::map<std::string, std::string> keys;
        keys[std::string(PLAYER_PEF::SAVE_GAME_DATA)] = stage.store.GetString(PLAYER_PEF::SAVE_GAME_DATA);
        for (int slot = 0; slot < SaveBackups::kSlots; ++slot)
            keys[SaveBackups::SlotKey(slot)] = stage.store.GetString(SaveBackups::SlotKey(slot));
        return keys;
    }
    // Confirms the question on screen; the game boots again over the new save.
    void ConfirmAndReboot() {
        ASSERT_TRUE(Confirm()->isShowing());
        Confirm()->Confirm();
        stage.Run(1.5);
    }

    test::ShellStage stage;
    bool videoUp = false;
};

TEST_F(SaveDialogsTest, TheSettingsRowsOpenTheKeptCopiesAndTheCode) {
    auto* settings = Dialog<DialogSetting>(DialogId::DialogSetting);
    settings->OnShow();
    stage.Frame();
    settings->ItemKeptSaves->ButtonMain->Click();
    stage.Frame();
    EXPECT_TRUE(Dialog<DialogKeptSaves>(DialogId::DialogKeptSaves)->isShowing());
    settings->ItemMoveSave->ButtonMain->Click();
    stage.Frame();
    EXPECT_TRUE(Dialog<DialogSaveTransfer>(DialogId::DialogSaveTransfer)->isShowing());
}

TEST_F(SaveDialogsTest, ARefusedCodeSaysWhyAndChangesNoStoredByte) {
    stage.Data().Savegame();
    const auto before = Stored();
    std::string damaged = save_code::Encode(stage.Data().CurrentDocument());
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'Q' ? 'R' : 'Q';
    struct Case {
        const char* name;
        std::string code;
        TextKey says;
    };
    const Case cases[] = {
        {"nothing typed", "", DATA_TEXT::SAVES::REFUSED_EMPTY},
        {"a coupon word", "WELCOME", DATA_TEXT::SAVES::REFUSED_FOREIGN},
        {"one character changed", damaged, DATA_TEXT::SAVES::REFUSED_DAMAGED},
        {"a sound code of a save that needs repairs", save_code::Encode(R"({"Mines": []})"),
         DATA_TEXT::SAVES::REFUSED_UNREADABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogSaveTransfer* transfer = Transfer();
        transfer->InputField->SetText(c.code);
        transfer->ButtonImport->Click();
        stage.Frame();
        EXPECT_EQ(transfer->TextImport->Text(), Text(c.says));
        EXPECT_FALSE(Confirm()->isShowing());
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(SaveDialogsTest, AnExportedCodeBringsTheGameBackAfterItMovedOn) {
    ASSERT_TRUE(videoUp) << SDL_GetError();
    stage.Data().SetCash(12345);
    DialogSaveTransfer* transfer = Transfer();
    transfer->ButtonExport->Click();
    const std::string code = ClipboardText();
    ASSERT_EQ(code.substr(0, save_code::kPrefix.size()), save_code::kPrefix);
    // No data folder on the stage, so no file: the text says the clipboard took it alone.
    EXPECT_EQ(transfer->TextExport->Text(), FormatText(DATA_TEXT::SAVES::EXPORTED_NO_FILE, code.size()));

    stage.Data().SetCash(1);
    transfer->ButtonPaste->Click();
    EXPECT_EQ(transfer->InputField->Text(), code);
    transfer->ButtonImport->Click();
    stage.Frame();
    EXPECT_FALSE(transfer->isShowing());
    ConfirmAndReboot();
    EXPECT_EQ(stage.Data().GrassCash(), 12345);
    ASSERT_TRUE(stage.StoredSave());
    EXPECT_EQ(stage.StoredSave()->Continents[ContinentType::Grass].Cash, 12345);
    // The game it replaced is the newest kept copy.
    EXPECT_EQ(stage.Data().KeptSaves().front().glance.cash, 1);
}

TEST_F(SaveDialogsTest, ARestoredCopyReplacesTheGameAndTheGameLeftIsKept) {
    stage.Data().SetCash(500);
    stage.clock.Advance(3600);
    ASSERT_TRUE(stage.Data().Savegame());  // an hour of play keeps a copy
    stage.Data().SetCash(9);

    auto* kept = Dialog<DialogKeptSaves>(DialogId::DialogKeptSaves);
    kept->OnShow();
    stage.Frame();
    ASSERT_GE(kept->RowCount(), 1u);
    GameObject* row = kept->List->Child(0);
    row->Find("ButtonRestore")->GetComponent<Button>()->Click();
    stage.Frame();
    ConfirmAndReboot();
    EXPECT_EQ(stage.Data().GrassCash(), 500);
    EXPECT_EQ(stage.Data().KeptSaves().front().glance.cash, 9);
}

}  // namespace
}  // namespace dv
