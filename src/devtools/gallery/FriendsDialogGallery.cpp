// Gallery sheets of the friends and ranking dialogs, filled with a made-up
// list (the placeholders stand where avatars arrive in a game with a
// service: server/README.md shows them so).
#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "progression/friends/DialogFriend.h"
#include "progression/friends/DialogProfile.h"
#include "progression/friends/DialogRanking.h"

namespace dv {
namespace {

// Registers four sheets that show the friend, profile and ranking dialogs with invented people. A
// sheet's callback builds its dialog on the given canvas through Build, which first sees that a
// data manager exists, then calls OnShow and fills in the contents. Board supplies the rows for
// the full friends list and for the ranking, so both show the same people. The data manager is
// shared with whatever else runs in the process.
constexpr double kSettle = 1.0;

void EnsureData() {
    // Static, so the store outlives this call along with the data manager it is handed to.
    static MemoryPreferenceStore store;
    // A data manager made earlier is kept, together with its own store and clock; the clock fixed
    // at 0 applies only when this call makes it.
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
}

UserInfoEntity Board() {
    UserInfoEntity board;
    // The rows vary what a list must fit: a long name, an empty name, a Chinese one, and avatar
    // texts both set and empty.
    board.Params = {
        {"Marguerite Okonkwo-Lindqvist", "k3v9q2m7x4ab", "", 0, 412, 4, 30, 2, false},
        {"Delver 7hq2", "7hq2w8e4r6ty", "deepvein:avatar/elevator_senior", 0, 236, 2, 17, 1, false},
        {"", "yes", "deepvein:avatar/ground_executive", 0, 58, 1, 3, 0, true},
        {"阿明", "m4n5b6v7c8x9", "", 0, 21, 0, 9, 0, false},
    };
    board.Sort();
    return board;
}

template <class D>
D* Build(GameObject& canvas, const char* prefab) {
    EnsureData();
    GameObject* object = canvas.GetWorld().Instantiate(prefab, &canvas);
    return object->GetComponent<D>();
}

DV_GALLERY_SHEET(FriendsWithFriends, {"FriendsWithFriends",
                                      [](GameObject& c) {
                                          auto* d = Build<DialogFriend>(c, "Prefabs/Dialog/DialogFriend");
                                          d->OnShow();
                                          // Set by hand after OnShow, so the sheet shows the
                                          // invite side whichever group OnShow left visible.
                                          d->InviteGroup->SetActive(true);
                                          d->LoginGroup->SetActive(false);
                                          d->InitData(Board());
                                      },
                                      kSettle});
DV_GALLERY_SHEET(FriendsAlone, {"FriendsAlone",
                                [](GameObject& c) {
                                    auto* d = Build<DialogFriend>(c, "Prefabs/Dialog/DialogFriend");
                                    d->OnShow();
                                    UserInfoEntity alone;
                                    alone.Params = {{"", "me", "", 0, 5, 0, 5, 0, true}};
                                    d->InitData(alone);
                                },
                                kSettle});
DV_GALLERY_SHEET(FriendProfile, {"FriendProfile",
                                 [](GameObject& c) {
                                     auto* d = Build<DialogProfile>(c, "Prefabs/Dialog/DialogProfile");
                                     d->OnShow();
                                     d->InputName->SetText("Marguerite O.");
                                     // Name and choice follow OnShow, so nothing it fills in can
                                     // replace them.
                                     d->Choose(4);
                                 },
                                 kSettle});
DV_GALLERY_SHEET(Ranking, {"Ranking",
                           [](GameObject& c) {
                               Build<DialogRanking>(c, "Prefabs/Dialog/DialogRanking")->OnShow(Board());
                           },
                           kSettle});

}  // namespace
}  // namespace dv
