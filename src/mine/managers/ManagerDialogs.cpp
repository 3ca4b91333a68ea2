/*
 * Maps a station kind to its manager dialog and shows that dialog for a tier, giving null as soon
 * as one link on the way is missing.
 */
#include "mine/managers/ManagerDialogs.h"

#include "mine/managers/DialogManager.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

DialogId ManagerDialogId(ManagerArea area) {
    switch (area) {
        case ManagerArea::Elevator:
            return DialogId::DialogManagerElevator;
        case ManagerArea::Ground:
            return DialogId::DialogManagerGround;
        default:
            return DialogId::DialogManagerCorridor;
    }
}

DialogManager* OpenManagerDialog(ManagerArea area, int tier) {
    GameController* game = GameController::Instance();
    DialogController* dialogs = game ? game->DialogController.Get() : nullptr;
    // All three entries are fetched as the same DialogManager type, so only the id tells them
    // apart.
    auto* dialog = dialogs ? dialogs->Get<DialogManager>(ManagerDialogId(area)) : nullptr;
    if (!dialog) return nullptr;
    dialog->Show(tier);
    return dialog;
}

}  // namespace dv
