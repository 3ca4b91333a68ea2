/*
 * Turns the game being played into a text code and a pasted code back into a saved game. Export
 * encodes the current document, offers it to the clipboard and a file, and reports which of them
 * took it. Import decodes the field's text, has the DataManager read the save's glance, and only
 * then asks the player through AskToReplaceSavegame. TextImport serves for both the hint and the
 * refusals, so its colour is set along with its words.
 */
#include "guidance/saves/DialogSaveTransfer.h"

#include <variant>

#include "data/DataManager.h"
#include "data/SaveCode.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "guidance/saves/ReplaceSavegameQuestion.h"
#include "guidance/saves/SaveGlanceText.h"

namespace dv {
namespace {

// Hints in the text colour, refusals in the warning red's shade (docs/art.md).
constexpr Color kHintColor = Color::FromBytes(0x3A, 0x2A, 0x1E);
constexpr Color kRefusalColor = Color::FromBytes(0xB7, 0x2F, 0x25);

TextKey RefusalText(save_code::Refusal refusal) {
    switch (refusal) {
        case save_code::Refusal::Empty:
            return DATA_TEXT::SAVES::REFUSED_EMPTY;
        case save_code::Refusal::Foreign:
            return DATA_TEXT::SAVES::REFUSED_FOREIGN;
        case save_code::Refusal::Damaged:
            break;
    }
    // Stands after the switch so that Damaged, and any value without a case, still gets a text.
    return DATA_TEXT::SAVES::REFUSED_DAMAGED;
}

}  // namespace

void DialogSaveTransfer::Describe(PropertyTable<DialogSaveTransfer>& t) {
    using D = DialogSaveTransfer;
    t.Add("ButtonExport", &D::ButtonExport)
        .Add("TextExport", &D::TextExport)
        .Add("InputField", &D::InputField)
        .Add("ButtonPaste", &D::ButtonPaste)
        .Add("ButtonImport", &D::ButtonImport)
        .Add("TextImport", &D::TextImport);
}

DV_REGISTER_COMPONENT(DialogSaveTransfer);

void DialogSaveTransfer::Awake() {
    BaseDialog::Awake();
    if (ButtonExport) ButtonExport->AddListener(this, [this] { Export(); });
    if (ButtonPaste) ButtonPaste->AddListener(this, [this] { Paste(); });
    if (ButtonImport) ButtonImport->AddListener(this, [this] { Import(); });
    // Submitting the field does the same as tapping the import button.
    if (InputField) InputField->AddSubmitListener(this, [this](const std::string&) { Import(); });
}

void DialogSaveTransfer::OnShow() {
    BaseDialog::OnShow();
    // Each showing starts with an empty field, so a code from an earlier visit is not imported by
    // mistake.
    if (InputField) InputField->SetText("");
    ShowHints();
}

void DialogSaveTransfer::ShowHints() {
    if (TextExport) TextExport->SetTextKey(DATA_TEXT::SAVES::EXPORT_HINT);
    if (TextImport) TextImport->SetTextKey(DATA_TEXT::SAVES::IMPORT_HINT);
    // Refuse may have left the label red, so the hint sets its own colour back.
    if (TextImport) TextImport->SetColor(kHintColor);
}

void DialogSaveTransfer::Refuse(TextKey why) {
    if (!TextImport) return;
    TextImport->SetTextKey(why);
    TextImport->SetColor(kRefusalColor);
}

// An empty path means there is nowhere to write, and Export tests for it before touching the disk.
std::filesystem::path DialogSaveTransfer::ExportPath() {
    const Application* app = Application::Current();
    if (!app || app->DataDir().empty()) return {};
    return std::filesystem::path(app->DataDir()) / kFileName;
}

void DialogSaveTransfer::Export() {
    std::string code;
    try {
        code = save_code::Encode(DataManager::Instance().CurrentDocument());
    } catch (const SaveFormatError& e) {
        // The game would not save either; the notice of that is already out.
        log::Error("save code: the game could not be written: {}", e.what());
        return;
    }
    // The clipboard and the file are tried independently, so a failure of one does not stop the
    // other. The file gets a closing newline that the reported length leaves out: a code of 5000
    // characters makes a file of 5001 bytes.
    const bool copied = SetClipboardText(code);
    const std::filesystem::path path = ExportPath();
    // Without a data folder (a test's stage) there is no file to write.
    const bool written = !path.empty() && ReplaceFileAtomically(path, code + "\n");
    log::Info("save code: {} characters{}{}", code.size(), copied ? ", copied" : "",
              written ? ", written to " + path.string() : "");
    ShowExported(code.size(), copied, written);
}

void DialogSaveTransfer::ShowExported(size_t length, bool copied, bool written) {
    if (!TextExport) return;
    if (copied && written)
        TextExport->SetText(FormatText(DATA_TEXT::SAVES::EXPORTED, length, kFileName));
    else if (copied)
        TextExport->SetText(FormatText(DATA_TEXT::SAVES::EXPORTED_NO_FILE, length));
    else
        TextExport->SetText(FormatText(DATA_TEXT::SAVES::EXPORTED_NO_CLIPBOARD, kFileName));
}

void DialogSaveTransfer::Paste() {
    if (!InputField) return;
    InputField->SetText(ClipboardText());
    InputField->Focus();
}

void DialogSaveTransfer::Import() {
    const std::string pasted = InputField ? InputField->Text() : std::string();
    auto decoded = save_code::Decode(pasted);
    // The decoded value is either a refusal or the document. The refusal is ruled out first,
    // because std::get below throws if the variant holds the other kind.
    if (const auto* refusal = std::get_if<save_code::Refusal>(&decoded)) {
        Refuse(RefusalText(*refusal));
        return;
    }
    std::string document = std::move(std::get<std::string>(decoded));
    std::string problem;
    // A code can decode well and still hold a save the game cannot load, so the document is read
    // before the player is asked. The glance also gives the play time and cash shown in the
    // question.
    const auto glance = DataManager::Instance().Glance(document, &problem);
    if (!glance) {
        log::Warn("save code: its save would not load clean: {}", problem);
        Refuse(DATA_TEXT::SAVES::REFUSED_UNREADABLE);
        return;
    }
    // The glance texts are made from their own value, so moving the document into the same call
    // does not disturb them.
    AskToReplaceSavegame(
        *this, std::string(Text(DATA_TEXT::SAVES::IMPORT_TITLE)),
        FormatText(DATA_TEXT::SAVES::IMPORT_CONFIRM, PlayTimeText(*glance), CashText(*glance)),
        std::move(document));
}

}  // namespace dv
