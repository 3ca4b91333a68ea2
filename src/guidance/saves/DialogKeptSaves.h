#pragma once

#include <vector>

#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class GameObject;
class RichTextLabel;

// The kept copies of the saved game, newest first: when each was kept, its
// play time and its cash. Restoring one asks first, and the game being left
// is kept as a copy before it is replaced, so a restore can be undone here.
class DialogKeptSaves : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogKeptSaves>& t);

    // The scroll view's content, where a row per copy is made.
    Handle<GameObject> List;
    // Shown while no copy is kept.
    Handle<RichTextLabel> TextNone;

    // Reads the kept copies afresh (an hour of play or a restore keeps a new one).
    void OnShow() override;
    // Lists `saves`, newest first.
    void ShowSaves(std::vector<DataManager::KeptSave> saves);
    // Asks whether the copy of row `index` should replace the live game.
    void AskToRestore(size_t index);
    size_t RowCount() const { return saves_.size(); }

protected:
    void Awake() override;
    void OnLanguageChanged() override { ShowRows(); }

private:
    void ShowRows();

    std::vector<DataManager::KeptSave> saves_;
    std::vector<Handle<GameObject>> rows_;
};

}  // namespace dv
