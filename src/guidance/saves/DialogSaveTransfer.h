#pragma once

#include <filesystem>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/TextKey.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class InputField;
class RichTextLabel;

// Moves a saved game between devices as a text code (data/SaveCode.h).
// Export copies the code of the game being played to the clipboard and
// writes it to a file in the data folder. Import reads a code pasted from the
// clipboard or typed into the field; a code that is empty, another game's,
// damaged, or holding a save that would not load clean is refused with its
// reason before anything is written, and a sound one replaces the live game
// only after the player confirms (the live game kept as a copy first).
class DialogSaveTransfer : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogSaveTransfer>& t);

    // The file an export writes, beside the store's own.
    static constexpr std::string_view kFileName = "Deepvein-save-code.txt";

    Handle<Button> ButtonExport;
    Handle<RichTextLabel> TextExport;
    Handle<dv::InputField> InputField;
    Handle<Button> ButtonPaste;
    Handle<Button> ButtonImport;
    Handle<RichTextLabel> TextImport;

    void OnShow() override;
    void Export();
    // What an export tells: the code's length, and whether the clipboard and the file took it.
    void ShowExported(size_t length, bool copied, bool written);
    // The clipboard's text into the field, in place of what it held.
    void Paste();
    // Checks the field's code; a sound one is asked about, a refused one told why.
    void Import();

    // Where an export writes its file: the data folder of the running game; empty without one.
    static std::filesystem::path ExportPath();

protected:
    void Awake() override;
    void OnLanguageChanged() override { ShowHints(); }

private:
    void ShowHints();
    void Refuse(TextKey why);
};

}  // namespace dv
