// Gallery sheets of the boost panel, the advert boost dialog and the overview, with boosts of every kind
// running, for review without playing to them.
#include <memory>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "data/names/DataResources.h"
#include "engine/Audio.h"
#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "mine/boosts/DialogBoostOverview.h"
#include "mine/boosts/Dialogx2AdBoost.h"
#include "mine/boosts/MineBoostController.h"
#include "services/LoggingNotificationService.h"
#include "services/GameServices.h"

namespace dv {
namespace {

constexpr Ticks kMinute = 60 * kTicksPerSecond;
constexpr Ticks kHour = 60 * kMinute;

// The gallery boots no game: the saved game and a clock standing still are made here when absent.
struct GalleryBoosts {
    GalleryBoosts() {
        if (!DataManager::Exists())
            DataManager::Create(store, DataTables::Load(Resources::Root()),
                                [this] { return clock.NowTicks(); });
        DataManager::Instance().SavegameData().Mines.resize(1);
        if (!GameServices::Installed()) GameServices::Install(&services);
    }
    ~GalleryBoosts() {
        if (GameServices::Installed() && &GameServices::Current() == &services)
            GameServices::Install(nullptr);
    }
    static GalleryBoosts& Get() {
        static GalleryBoosts instance;
        return instance;
    }
    Ticks Now() const { return clock.NowTicks(); }

    FakeClock clock{kUnixEpochTicks + 20'000 * 24 * kHour};
    MemoryPreferenceStore store;
    Random random{1};
    Audio audio{Audio::Options{false, 16}};
    LoggingNotificationService notifications;
    GameServices services{clock, random, store, audio, notifications, {}, {}};
};

void PanelAt(GameObject& canvas, float y, const BoostFactors& boosts) {
    GameObject* object = canvas.GetWorld().Instantiate(DATA_RESOURCES::PREFAB::BOOST_PANEL, &canvas);
    if (auto* rect = object->GetComponent<RectTransform>()) rect->SetAnchoredPosition({40, y});
    object->GetComponent<MineBoostController>()->ShowBoosts(boosts);
}

void PanelSheet(GameObject& canvas) {
    GalleryBoosts::Get();
    BoostFactors itemsAndAdvert;
    itemsAndAdvert.item = 6;
    itemsAndAdvert.ad = 2;
    itemsAndAdvert.itemRemain = 50 * kMinute;
    itemsAndAdvert.adRemain = 3 * kHour + 59 * kMinute;
    PanelAt(canvas, 851, itemsAndAdvert);

    BoostFactors doublingOnly;
    doublingOnly.iap = 2;
    PanelAt(canvas, 601, doublingOnly);

    BoostFactors large;
    large.item = 1170;
    large.ad = 2;
    large.iap = 2;
    large.itemRemain = 23 * kHour + 5 * kMinute;
    large.adRemain = 31 * kHour;
    PanelAt(canvas, 351, large);
}

void AdBoostSheet(GameObject& canvas, Ticks remain) {
    GalleryBoosts& g = GalleryBoosts::Get();
    DataManager::Instance().SavegameData().Mines[0].MineBoostx2EndTime = remain > 0 ? g.Now() + remain : 0;
    GameObject* object =
        canvas.GetWorld().Instantiate(DATA_RESOURCES::DialogTemplate("Dialogx2AdBoost"), &canvas);
    object->GetComponent<Dialogx2AdBoost>()->OnShow();
}

void OverviewSheet(GameObject& canvas, const std::vector<BoostController::ItemRemain>& items,
                   const BoostFactors& boosts) {
    GalleryBoosts::Get();
    GameObject* object =
        canvas.GetWorld().Instantiate(DATA_RESOURCES::DialogTemplate("DialogBoostOverview"), &canvas);
    auto* dialog = object->GetComponent<DialogBoostOverview>();
    dialog->OnShow();
    dialog->ShowColumns(BuildBoostOverview(items, boosts));
}

constexpr double kSettle = 0.6;

DV_GALLERY_SHEET(BoostPanel, {"BoostPanel", PanelSheet, kSettle});
DV_GALLERY_SHEET(BoostAdDialog, {"BoostAdDialog",
                                 [](GameObject& c) { AdBoostSheet(c, 20 * kHour + 12 * kMinute); }, kSettle});
DV_GALLERY_SHEET(BoostAdDialogNone,
                 {"BoostAdDialogNone", [](GameObject& c) { AdBoostSheet(c, 0); }, kSettle});
DV_GALLERY_SHEET(BoostOverview, {"BoostOverview",
                                 [](GameObject& c) {
                                     BoostFactors f;
                                     f.item = 6;
                                     f.ad = 2;
                                     f.iap = 2;
                                     f.itemRemain = 50 * kMinute;
                                     f.adRemain = 3 * kHour + 59 * kMinute;
                                     OverviewSheet(c, {{2, 50 * kMinute}, {4, 2 * kHour}}, f);
                                 },
                                 kSettle});
DV_GALLERY_SHEET(BoostOverviewDoubling, {"BoostOverviewDoubling",
                                         [](GameObject& c) {
                                             BoostFactors f;
                                             f.iap = 2;
                                             OverviewSheet(c, {}, f);
                                         },
                                         kSettle});

}  // namespace
}  // namespace dv
