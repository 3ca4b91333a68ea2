// Gallery sheets of the kept copies and of moving a save as a code: the list
// full and empty, the code dialog fresh, after an export and with a damaged
// code refused.
#include "data/SaveCode.h"
#include "devtools/gallery/GalleryGame.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "guidance/saves/DialogKeptSaves.h"
#include "guidance/saves/DialogSaveTransfer.h"

namespace dv {
namespace {

// Registers five sheets for two dialogs: the list of kept saves, full and empty, and the transfer
// of a save as a code, in three states. Build readies the shared GalleryGame, instantiates the
// prefab and calls OnShow; the callback then pushes the dialog into the state to be seen. The
// copies are made up in memory and timed from GalleryGame's standing clock, so their times are the
// same on every run.
constexpr double kSettle = 1.0;

template <class T>
T* Build(GameObject& canvas, std::string_view templateName) {
    // Called only for its effect: the data manager and services must be in place before the prefab
    // is instantiated.
    GalleryGame::Get();
    GameObject* object = canvas.GetWorld().Instantiate(templateName, &canvas);
    auto* dialog = object->GetComponent<T>();
    dialog->OnShow();
    return dialog;
}

// Ten copies an hour apart, as a long session keeps them, amounts rising.
std::vector<DataManager::KeptSave> TenCopies() {
    std::vector<DataManager::KeptSave> saves;
    const Ticks now = GalleryGame::Get().Now();
    // Newest first: i = 0 is now, with 40 h 59 min in seconds (147540) and 123.4e12; i = 9 is nine
    // hours earlier, with 31 h 59 min (115140) and 12.34e12. The last number cycles through 0, 1
    // and 2.
    for (int i = 0; i < 10; ++i)
        saves.push_back(
            {now - i * GalleryGame::kHour, {(40 - i) * 3600.0 + 59 * 60, 123.4e12 / (i + 1), i % 3}, "{}"});
    return saves;
}

DV_GALLERY_SHEET(KeptSaves,
                 {"KeptSaves",
                  [](GameObject& c) {
                      Build<DialogKeptSaves>(c, "Prefabs/Dialog/DialogKeptSaves")->ShowSaves(TenCopies());
                  },
                  kSettle});
DV_GALLERY_SHEET(KeptSavesNone,
                 {"KeptSavesNone",
                  [](GameObject& c) {
                      Build<DialogKeptSaves>(c, "Prefabs/Dialog/DialogKeptSaves")->ShowSaves({});
                  },
                  kSettle});
DV_GALLERY_SHEET(SaveTransfer,
                 {"SaveTransfer",
                  [](GameObject& c) { Build<DialogSaveTransfer>(c, "Prefabs/Dialog/DialogSaveTransfer"); },
                  kSettle});
DV_GALLERY_SHEET(SaveTransferExported, {"SaveTransferExported",
                                        [](GameObject& c) {
                                            auto* d = Build<DialogSaveTransfer>(
                                                c, "Prefabs/Dialog/DialogSaveTransfer");
                                            d->ShowExported(24'817, true, true);
                                        },
                                        kSettle});
DV_GALLERY_SHEET(SaveTransferDamaged,
                 {"SaveTransferDamaged",
                  [](GameObject& c) {
                      auto* d = Build<DialogSaveTransfer>(c, "Prefabs/Dialog/DialogSaveTransfer");
                      std::string code = save_code::Encode(R"({"a saved game": "of some length"})");
                      // Swapping to B when the character is already A guarantees a real change
                      // while the length stays the same. The encoded text must be long enough to
                      // have an index 12.
                      code[12] = code[12] == 'A' ? 'B' : 'A';
                      d->InputField->SetText(code);
                      // Import takes no argument, so the damaged code has to be in the field by
                      // now.
                      d->Import();
                  },
                  kSettle});

}  // namespace
}  // namespace dv
