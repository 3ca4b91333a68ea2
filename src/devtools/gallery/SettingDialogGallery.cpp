// Gallery sheets of the settings dialog: its switches both ways, its last rows and its two text panels.
#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/ScrollRect.h"
#include "guidance/DialogSetting.h"

namespace dv {
namespace {

constexpr double kSettle = 1.0;

// The gallery runs no boot; the dialog reads the settings, set here as the sheet needs them.
DialogSetting* Build(GameObject& canvas, bool on) {
    static MemoryPreferenceStore store;
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
    SettingData& settings = DataManager::Instance().SettingData();
    settings.SetSound(on);
    settings.SetMusic(on);
    settings.SetNotification(on);
    settings.SetHasLikeFanpage(!on);
    GameObject* object = canvas.GetWorld().Instantiate("Prefabs/Dialog/DialogSetting", &canvas);
    auto* dialog = object->GetComponent<DialogSetting>();
    dialog->OnShow();
    return dialog;
}

DV_GALLERY_SHEET(SettingsOn, {"SettingsOn", [](GameObject& c) { Build(c, true); }, kSettle});
DV_GALLERY_SHEET(SettingsOffAndPageVisited,
                 {"SettingsOffAndPageVisited", [](GameObject& c) { Build(c, false); }, kSettle});
// The last rows, below the fold: the notation, the kept copies and moving the save.
DV_GALLERY_SHEET(SettingsLastRows, {"SettingsLastRows",
                                    [](GameObject& c) {
                                        DialogSetting* d = Build(c, true);
                                        if (GameObject* rows = d->GetGameObject().Find("Content/Rows"))
                                            if (auto* scroll = rows->GetComponent<ScrollRect>())
                                                scroll->SetVerticalNormalizedPosition(0);
                                    },
                                    kSettle});
DV_GALLERY_SHEET(SettingsPrivacyText, {"SettingsPrivacyText",
                                       [](GameObject& c) {
                                           DialogSetting* d = Build(c, true);
                                           d->ShowPanel(d->UserPrivacy.Get(), true);
                                       },
                                       kSettle});
DV_GALLERY_SHEET(SettingsAgreementText, {"SettingsAgreementText",
                                         [](GameObject& c) {
                                             DialogSetting* d = Build(c, true);
                                             d->ShowPanel(d->UserAgreement.Get(), true);
                                         },
                                         kSettle});

}  // namespace
}  // namespace dv
