/*
 * Reuses the purchase confirmation dialog as a question about replacing the live savegame. The
 * dialog is found through the opener, and its confirm callback later hands the document to the
 * game and toasts every outcome but Replaced.
 */
#include "guidance/saves/ReplaceSavegameQuestion.h"

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "shell/BaseDialog.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {

void AskToReplaceSavegame(BaseDialog& opener, std::string title, std::string question, std::string document) {
    DialogController* dialogs = opener.GetDialogController();
    auto* confirm = dialogs ? dialogs->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase) : nullptr;
    // Checked before the opener is hidden, so without the dialog the opener simply stays on
    // screen.
    if (!confirm) return;
    opener.OnHide();
    confirm->OnShow(title, question, Text(DATA_TEXT::SAVES::REPLACE_WARNING), "Images/UI/Settings/SaveCopy",
                    0.8f);
    // The callback runs long after this function has returned, so it owns the document and looks
    // the game up afresh instead of holding on to the opener.
    confirm->OnClickConfirm = [document = std::move(document)] {
        GameController* game = GameController::Instance();
        if (!game) return;
        const DataManager::ReplaceOutcome outcome = game->ReplaceSavegame(document);
        if (outcome == DataManager::ReplaceOutcome::Replaced || !game->ToastController) return;
        const TextKey why =
            outcome == DataManager::ReplaceOutcome::Unreadable    ? DATA_TEXT::SAVES::REFUSED_UNREADABLE
            : outcome == DataManager::ReplaceOutcome::LiveNotKept ? DATA_TEXT::SAVES::NOT_KEPT
                                                                  : DATA_TEXT::SAVES::NOT_WRITTEN;
        game->ToastController->StartToast(std::string(Text(why)));
    };
}

}  // namespace dv
