#pragma once

#include <array>
#include <string_view>

namespace dv {

// The steps of the first minutes' guidance, in the order a new player meets them.
enum class TutorialType {
    NewShaft = 0,
    WorkerCorridor = 1,
    WorkerElevator = 2,
    WorkerGround = 3,
    ButtonLevelUp = 4,
    DialogLevelUp = 5,
    ClickWorkerAgain = 6,
    HireManager = 7,
    DialogHireManager = 8,
    ButtonShop = 9,
    ShopUseFirstItem = 10,
    ButtonBoost = 11,
    // The chest handed out with the second shaft, until the first chest is opened.
    OpenFirstChest = 12,
};

inline constexpr int TUTORIAL_COUNT = 13;

inline constexpr std::array<TutorialType, TUTORIAL_COUNT> TUTORIALS = {
    TutorialType::NewShaft,         TutorialType::WorkerCorridor,   TutorialType::WorkerElevator,
    TutorialType::WorkerGround,     TutorialType::ButtonLevelUp,    TutorialType::DialogLevelUp,
    TutorialType::ClickWorkerAgain, TutorialType::HireManager,      TutorialType::DialogHireManager,
    TutorialType::ButtonShop,       TutorialType::ShopUseFirstItem, TutorialType::ButtonBoost,
    TutorialType::OpenFirstChest,
};

constexpr int TutorialIndex(TutorialType type) {
    return static_cast<int>(type);
}

// The steps' names as logs and tests write them.
inline constexpr std::array<std::string_view, TUTORIAL_COUNT> TUTORIAL_NAMES = {
    "NewShaft",         "WorkerCorridor",   "WorkerElevator", "WorkerGround",      "ButtonLevelUp",
    "DialogLevelUp",    "ClickWorkerAgain", "HireManager",    "DialogHireManager", "ButtonShop",
    "ShopUseFirstItem", "ButtonBoost",      "OpenFirstChest",
};

constexpr std::string_view TutorialName(TutorialType type) {
    return TUTORIAL_NAMES[static_cast<size_t>(type)];
}

}  // namespace dv
