/*
 * Makes, caches and closes the game's dialogs. Get looks in the cache slot of the id and on a miss
 * calls createDialog, which instantiates the template as a hidden child and adds it to a list in
 * order of creation. Hiding all and counting walk that list, while the back key walks the child
 * objects, whose order follows showing.
 */
#include "shell/DialogController.h"

#include <string>

#include "data/names/DataResources.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "shell/BaseDialog.h"
#include "shell/StationDialog.h"

namespace dv {

DV_REGISTER_COMPONENT(DialogController);

bool DialogController::IsAvailable(DialogId id) {
    return Resources::Exists(DATA_RESOURCES::DialogTemplate(RegistryEntry(id).templateName));
}

BaseDialog* DialogController::Get(DialogId id) {
    Handle<BaseDialog>& cached = cache_[static_cast<size_t>(id)];
    // A failed creation leaves the slot empty, so the next request tries again.
    if (!cached) cached = createDialog(RegistryEntry(id));
    return cached.Get();
}

BaseDialog* DialogController::createDialog(const DialogEntry& entry) {
    const std::string path = DATA_RESOURCES::DialogTemplate(entry.templateName);
    if (!Resources::Exists(path)) {
        log::Info("dialog {} is not available yet", entry.templateName);
        return nullptr;
    }
    GameObject* object = GetWorld().Instantiate(path, &GetGameObject());
    // Hidden before its first frame: the caller decides when it shows.
    object->SetActive(false);
    auto* dialog = object->GetComponent<BaseDialog>();
    if (!dialog) {
        log::Error("template {} has no dialog on its root", path);
        // Without this the useless object would stay as a hidden child, and each new request would
        // add another.
        GetWorld().Destroy(object);
        return nullptr;
    }
    dialog->dialogController_ = this;
    if (entry.area != ManagerArea::None) {
        object->SetName(std::string(entry.objectName));
        if (auto* station = dynamic_cast<IStationDialog*>(dialog)) station->SetManagerArea(entry.area);
    }
    // Handles whose dialog is gone are dropped first, so the list does not grow as dialogs are
    // destroyed and made again.
    std::erase_if(listDialogs_, [](const Handle<BaseDialog>& made) { return !made; });
    listDialogs_.emplace_back(dialog);
    return dialog;
}

void DialogController::HideAllDialog() {
    // A dialog's hide may show or make another; walk a copy of the list as it stood.
    const std::vector<Handle<BaseDialog>> dialogs = listDialogs_;
    for (const Handle<BaseDialog>& dialog : dialogs)
        if (dialog && dialog->isShowing()) dialog->OnHide();
}

int DialogController::GetNumberActiveDialog() const {
    int count = 0;
    for (const Handle<BaseDialog>& dialog : listDialogs_)
        if (dialog && dialog->isShowing()) ++count;
    return count;
}

void DialogController::OnDialogShow(BaseDialog&) {
    OnDialogShowCallback.Invoke();
}

void DialogController::OnDialogHide(BaseDialog&) {}

bool DialogController::HandleBackButton() {
    // A dialog moves to the end of its siblings whenever it shows, so the
    // newest shown one is the last showing child.
    const GameObject& self = GetGameObject();
    // The test comes before the decrement, so the unsigned index runs from the last child down to
    // 0 and no children means no pass.
    for (size_t i = self.ChildCount(); i-- > 0;) {
        BaseDialog* dialog = self.Child(i)->GetComponent<BaseDialog>();
        if (!dialog || !dialog->isShowing()) continue;
        // The search ends here: an older dialog underneath is not closed in place of this one.
        if (!dialog->ClosesOnBack()) return false;
        dialog->OnHide();
        return true;
    }
    return false;
}

}  // namespace dv
