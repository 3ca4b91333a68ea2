/*
 * Lists the kept copies of the saved game and asks before one replaces the live game. OnShow reads
 * the copies into saves_, ShowSaves makes any rows still needed, and ShowRows fills them. Row i
 * always stands for saves_[i], and a row's button carries only that index into AskToRestore.
 */
#include "guidance/saves/DialogKeptSaves.h"

#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "guidance/saves/ReplaceSavegameQuestion.h"
#include "guidance/saves/SaveGlanceText.h"

namespace dv {
namespace {

constexpr std::string_view kRowTemplate = "Prefabs/Dialog/Component/KeptSaveRow";

RichTextLabel* LabelOf(GameObject* row, std::string_view path) {
    GameObject* object = row ? row->Find(path) : nullptr;
    return object ? object->GetComponent<RichTextLabel>() : nullptr;
}

}  // namespace

void DialogKeptSaves::Describe(PropertyTable<DialogKeptSaves>& t) {
    t.Add("List", &DialogKeptSaves::List).Add("TextNone", &DialogKeptSaves::TextNone);
}

DV_REGISTER_COMPONENT(DialogKeptSaves);

void DialogKeptSaves::Awake() {
    BaseDialog::Awake();
}

void DialogKeptSaves::OnShow() {
    BaseDialog::OnShow();
    ShowSaves(DataManager::Instance().KeptSaves());
}

void DialogKeptSaves::ShowSaves(std::vector<DataManager::KeptSave> saves) {
    saves_ = std::move(saves);
    GameObject* list = List.Get();
    // Made on demand and kept; rows past the copies are hidden.
    while (list && rows_.size() < saves_.size()) {
        GameObject* row = GetWorld().Instantiate(kRowTemplate, list);
        // Without a new row rows_ would not grow and the loop would never end.
        if (!row) break;
        // Taken before the row is added, so it is the new row's own place. Rows are reused, so the
        // button asks about whichever copy holds that place when tapped.
        const size_t index = rows_.size();
        if (GameObject* button = row->Find("ButtonRestore"))
            if (auto* restore = button->GetComponent<Button>())
                restore->AddListener(this, [this, index] { AskToRestore(index); });
        rows_.emplace_back(row);
    }
    ShowRows();
}

void DialogKeptSaves::ShowRows() {
    for (size_t i = 0; i < rows_.size(); ++i) {
        GameObject* row = rows_[i].Get();
        if (!row) continue;
        // With five rows made earlier and three copies now, rows 3 and 4 are hidden and keep their
        // old text.
        row->SetActive(i < saves_.size());
        if (i >= saves_.size()) continue;
        const DataManager::KeptSave& save = saves_[i];
        if (RichTextLabel* date = LabelOf(row, "TextDate")) date->SetText(LocalDateTimeText(save.kept));
        if (RichTextLabel* details = LabelOf(row, "TextDetails"))
            details->SetText(
                FormatText(DATA_TEXT::SAVES::KEPT_DETAILS, PlayTimeText(save.glance), CashText(save.glance)));
    }
    if (RichTextLabel* none = TextNone.Get()) none->GetGameObject().SetActive(saves_.empty());
}

void DialogKeptSaves::AskToRestore(size_t index) {
    // The list may have become shorter since the row was made, so the index is checked again.
    if (index >= saves_.size()) return;
    const DataManager::KeptSave& save = saves_[index];
    AskToReplaceSavegame(*this, std::string(Text(DATA_TEXT::SAVES::RESTORE_TITLE)),
                         FormatText(DATA_TEXT::SAVES::RESTORE_CONFIRM, LocalDateTimeText(save.kept)),
                         save.document);
}

}  // namespace dv
