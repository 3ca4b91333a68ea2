#pragma once

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/FakeClock.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "services/GameServices.h"
#include "services/LoggingNotificationService.h"

namespace dv {

// The gallery boots no game: sheets whose dialogs read the saved game, the
// clock or the random source get them here, made on first use, with a clock
// standing still at a fixed day and one mine in the saved game.
struct GalleryGame {
    static constexpr Ticks kHour = 3600 * kTicksPerSecond;

    GalleryGame() {
        if (!DataManager::Exists())
            DataManager::Create(store, DataTables::Load(Resources::Root()),
                                [this] { return clock.NowTicks(); });
        DataManager::Instance().SavegameData().Mines.resize(1);
        if (!GameServices::Installed()) GameServices::Install(&services);
    }
    ~GalleryGame() {
        if (GameServices::Installed() && &GameServices::Current() == &services)
            GameServices::Install(nullptr);
    }
    GalleryGame(const GalleryGame&) = delete;
    GalleryGame& operator=(const GalleryGame&) = delete;

    static GalleryGame& Get() {
        static GalleryGame instance;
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

}  // namespace dv
