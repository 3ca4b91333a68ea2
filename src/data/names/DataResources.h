/*
 * Keeps the texts by which assets are named: sprite tags for labels, and paths for tables, sounds,
 * object templates and pictures. The paths carry no file extension. The constants are views of
 * string literals, so they stay valid for the whole run, while the path builders return strings
 * the caller owns. Arrays gather the constants by position, which stands for a continent, a rarity
 * or an effect, so reordering one changes which asset a value picks. CONTINENT_NAME and MINES_NAME
 * supply the folder names that the builders put into their paths.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/ContinentType.h"
#include "data/ManagerArea.h"

namespace dv::DATA_RESOURCES {

// Rich-text sprite tags. Labels embed icons with these; the two atlases
// "sprites1" and "resource" must carry every sprite name used here.
namespace TEXT_SPRITE {
// A pattern for sprites without a constant of their own, with {0} in the numbered form
// FormatTextArgs fills: "bolt" gives the same text as BOLT.
inline constexpr std::string_view BASE_SPRITE_1 = R"(<sprite="sprites1" name="{0}">)";
// The same pattern for the other atlas: "coal" gives the text of COAL. The atlas is part of the
// tag, so a sprite name filled into the wrong pattern is looked for in the wrong atlas.
inline constexpr std::string_view BASE_SPRITE_RESOURCE = R"(<sprite="resource" name="{0}">)";

// The sprite is "button_coin"; "button_cash" belongs to SUPER_CASH below. Go by the constant when
// choosing a currency icon, not by the sprite's name.
inline constexpr std::string_view CASH = R"(<sprite="sprites1" name="button_coin">)";
inline constexpr std::string_view SAND_CASH = R"(<sprite="sprites1" name="sand_cash">)";
inline constexpr std::string_view SAKURA_CASH = R"(<sprite="sprites1" name="sakura_cash">)";
inline constexpr std::string_view SUPER_CASH = R"(<sprite="sprites1" name="button_cash">)";
// The sprite number is the continent index plus one: Grass is 0 and shows "skillpoint1", Sakura is
// 2 and shows "skillpoint3".
inline constexpr std::string_view SKILL_POINT_GRASS = R"(<sprite="sprites1" name="skillpoint1">)";
inline constexpr std::string_view SKILL_POINT_SAND = R"(<sprite="sprites1" name="skillpoint2">)";
inline constexpr std::string_view SKILL_POINT_SAKURA = R"(<sprite="sprites1" name="skillpoint3">)";
// The chest sprites are numbered from 1 but CHEST is indexed from 0, so index 2 gives "chest3",
// the epic one.
inline constexpr std::string_view CHEST_NORMAL = R"(<sprite="sprites1" name="chest1">)";
inline constexpr std::string_view CHEST_RARE = R"(<sprite="sprites1" name="chest2">)";
inline constexpr std::string_view CHEST_EPIC = R"(<sprite="sprites1" name="chest3">)";
inline constexpr std::string_view CHEST_LEGENDARY = R"(<sprite="sprites1" name="chest4">)";
inline constexpr std::string_view BOLT = R"(<sprite="sprites1" name="bolt">)";
inline constexpr std::string_view CLOCK = R"(<sprite="sprites1" name="clock_icon">)";
inline constexpr std::string_view MULTI = R"(<sprite="sprites1" name="multi_icon">)";
// INFINITY is taken by the C library macro, hence the longer name.
inline constexpr std::string_view INFINITY_SPRITE = R"(<sprite="sprites1" name="infinity">)";

// Ore tags, five to a continent, in the order RESOURCE lists them. The sprite names are lower
// case, unlike the folder names in MINES_NAME, so one cannot stand in for the other.
inline constexpr std::string_view COAL = R"(<sprite="resource" name="coal">)";
inline constexpr std::string_view GOLD = R"(<sprite="resource" name="gold">)";
inline constexpr std::string_view RUBY = R"(<sprite="resource" name="ruby">)";
inline constexpr std::string_view DIAMOND = R"(<sprite="resource" name="diamond">)";
inline constexpr std::string_view EMERALD = R"(<sprite="resource" name="emerald">)";
inline constexpr std::string_view SUNSTONE = R"(<sprite="resource" name="sunstone">)";
inline constexpr std::string_view AMBER = R"(<sprite="resource" name="amber">)";
inline constexpr std::string_view PLATINUM = R"(<sprite="resource" name="platinum">)";
// The atlas spells this "obsidian" while the ore rig's skin for the same mine is "obidian"
// (ANIMATION::RESOURCE_SKIN). Each text has to match its own asset, so do not share one between
// them.
inline constexpr std::string_view OBSIDIAN = R"(<sprite="resource" name="obsidian">)";
// The rig's skin for this mine is "r9", so the skin cannot be derived from the sprite name.
inline constexpr std::string_view AMETHYST = R"(<sprite="resource" name="amethyst">)";
inline constexpr std::string_view MOONSTONE = R"(<sprite="resource" name="moonstone">)";
inline constexpr std::string_view CRYSTAL = R"(<sprite="resource" name="crystal">)";
inline constexpr std::string_view JADE = R"(<sprite="resource" name="jade">)";
// The matching rig skin is "blue_gem".
inline constexpr std::string_view SAPPHIRE = R"(<sprite="resource" name="sapphire">)";
// The ore of the fifth mine on the continent of the same name, not a mark of the continent; its
// rig skin is "pink_fire_gem".
inline constexpr std::string_view SAKURA = R"(<sprite="resource" name="sakura">)";

// Indexed by CoinType.
inline constexpr std::array<std::string_view, 15> SPRITE{
    CASH,
    SAND_CASH,
    SAKURA_CASH,
    SUPER_CASH,
    BOLT,
    CLOCK,
    MULTI,
    INFINITY_SPRITE,
    SKILL_POINT_GRASS,
    SKILL_POINT_SAND,
    SKILL_POINT_SAKURA,
    CHEST_NORMAL,
    CHEST_RARE,
    CHEST_EPIC,
    CHEST_LEGENDARY,
};
// Indexed by continent.
inline constexpr std::array<std::string_view, CONTINENT_COUNT> SKILL_POINT{
    SKILL_POINT_GRASS, SKILL_POINT_SAND, SKILL_POINT_SAKURA};
// Indexed by ChestType.
inline constexpr std::array<std::string_view, 4> CHEST{CHEST_NORMAL, CHEST_RARE, CHEST_EPIC, CHEST_LEGENDARY};
// Indexed by continent, then mine index.
inline constexpr PerMine<std::string_view> RESOURCE{{
    {COAL, GOLD, RUBY, DIAMOND, EMERALD},
    {SUNSTONE, AMBER, PLATINUM, OBSIDIAN, AMETHYST},
    {MOONSTONE, CRYSTAL, JADE, SAPPHIRE, SAKURA},
}};
// A mark per rarity rank, so that rarity reads by shape as well as colour:
// a pip, a diamond, a star, a crown (junior, senior, executive managers;
// common, rare, epic, legendary cards and chests).
inline constexpr std::array<std::string_view, 4> RARITY_MARK{
    R"(<sprite="sprites1" name="rarity1">)", R"(<sprite="sprites1" name="rarity2">)",
    R"(<sprite="sprites1" name="rarity3">)", R"(<sprite="sprites1" name="rarity4">)"};
}  // namespace TEXT_SPRITE

// Data-table assets, in loading order.
namespace DATA {
// A table added here needs a place in ALL as well, or code that walks ALL will pass it over.
inline constexpr std::string_view MINE = "Data/Mine";
inline constexpr std::string_view CORRIDOR = "Data/Corridor";
inline constexpr std::string_view ELEVATOR = "Data/Elevator";
inline constexpr std::string_view WAREHOUSE = "Data/Warehouse";
inline constexpr std::string_view MANAGER = "Data/Manager";
inline constexpr std::string_view MANAGER_EFFECT = "Data/ManagerEffect";
inline constexpr std::string_view ITEM = "Data/Item";
inline constexpr std::string_view ITEM_DAILY_REWARD = "Data/ItemDailyReward";
inline constexpr std::string_view SKILL = "Data/Skill";
inline constexpr std::string_view COLLECTIBLE = "Data/Collectible";
inline constexpr std::string_view COLLECTIBLE_PRODUCT = "Data/CollectibleProduct";
inline constexpr std::string_view COLLECTIBLE_CHEST = "Data/CollectibleChest";
inline constexpr std::string_view COLLECTIBLE_LOOT_TABLE = "Data/CollectibleLootTable";
inline constexpr std::string_view EXPEDITION = "Data/Expedition";

// Repeats the constants above in the order they are declared. The size is written out: a fifteenth
// entry does not compile until it is raised, but raising it without adding an entry leaves an
// empty path at the end.
inline constexpr std::array<std::string_view, 14> ALL{
    MINE,
    CORRIDOR,
    ELEVATOR,
    WAREHOUSE,
    MANAGER,
    MANAGER_EFFECT,
    ITEM,
    ITEM_DAILY_REWARD,
    SKILL,
    COLLECTIBLE,
    COLLECTIBLE_PRODUCT,
    COLLECTIBLE_CHEST,
    COLLECTIBLE_LOOT_TABLE,
    EXPEDITION,
};
}  // namespace DATA

namespace ANIMATION {
// This namespace is apart from dv::ANIMATION, which holds the names used inside the skeleton rigs.
// Within DATA_RESOURCES a plain ANIMATION:: finds this one, so the rig names need dv::ANIMATION::
// in full.
inline constexpr std::string_view BUTTON_UI = "Animation/ButtonUI";
}  // namespace ANIMATION

namespace AUDIO {
// The first track's path has no number, so the two cannot be built by adding an index to a common
// text.
inline constexpr std::string_view BACKGROUND_1 = "Audios/Music/background";
inline constexpr std::string_view BACKGROUND_2 = "Audios/Music/background2";
inline constexpr std::string_view EFFECT_ALERT = "Audios/Effect/alert";
inline constexpr std::string_view EFFECT_CLICK = "Audios/Effect/click";
inline constexpr std::string_view EFFECT_LEVELUP = "Audios/Effect/levelup";
// A new shaft opened.
inline constexpr std::string_view EFFECT_MOHAMMO = "Audios/Effect/mohammo";
// A tier rock broken.
inline constexpr std::string_view EFFECT_PHADA = "Audios/Effect/phada";
// A hire or purchase went through.
inline constexpr std::string_view EFFECT_THUEQUANLYTHANHCONG = "Audios/Effect/thuequanlythanhcong";
// Flying coins.
inline constexpr std::string_view EFFECT_TIENBAY = "Audios/Effect/tienbay";
inline constexpr std::string_view EFFECT_ACTIVE_SKILL = "Audios/Effect/activeskill";
// A dialog shown.
inline constexpr std::string_view EFFECT_XUATHIENPOPUP = "Audios/Effect/xuathienpopup";
}  // namespace AUDIO

// Object templates.
namespace PREFAB {
// The constant and the last part of the path are the same words in two spellings, but the folder
// differs from group to group, so a path cannot be made from the name alone.
inline constexpr std::string_view CORRIDOR_LEVEL = "Prefabs/Mine/CorridorLevel";
inline constexpr std::string_view CORRIDOR_WORKER = "Prefabs/Mine/CorridorWorker";
inline constexpr std::string_view GROUND_WORKER = "Prefabs/Mine/GroundWorker";
inline constexpr std::string_view TIER_BACKGROUND = "Prefabs/Mine/TierBackground";
inline constexpr std::string_view TIER_MILE_STONE = "Prefabs/Mine/TierMileStone";
// The running boosts under the top menu.
inline constexpr std::string_view BOOST_PANEL = "Prefabs/Mine/BoostPanel";
// This template and the next differ only in the ending UI, as do the two tutorial arrows below.
// They are separate assets, so check the ending when picking one.
inline constexpr std::string_view FRIEND_FB_ICON = "Prefabs/Mine/FriendFBIcon";
inline constexpr std::string_view FRIEND_FB_ICON_UI = "Prefabs/Mine/FriendFBIconUI";

inline constexpr std::string_view TUTORIAL_ARROW = "Prefabs/TutorialArrow";
inline constexpr std::string_view TUTORIAL_ARROW_UI = "Prefabs/TutorialArrowUI";

inline constexpr std::string_view CASH_FLY_EFF = "Prefabs/Effects/CashFlyEff";
// One flying coin of the flying-coin effect.
inline constexpr std::string_view COIN_ITEM = "Prefabs/Effects/CoinItem";
inline constexpr std::string_view FLASH_EFFECT = "Prefabs/Effects/FlashEffect";
inline constexpr std::string_view FLASH_SPRITE_EFF = "Prefabs/Effects/FlashSpriteEff";
inline constexpr std::string_view STAR_EFFECT = "Prefabs/Effects/StarEffect";
inline constexpr std::string_view STAR_UI_EFFECT = "Prefabs/Effects/StarUIEffect";
inline constexpr std::string_view RECEIVE_EFFECT = "Prefabs/Effects/ReceiveEffect";

inline constexpr std::string_view SIDEBAR_COLLECT_CONTENT = "Prefabs/Map/SidebarCollectContent";
inline constexpr std::string_view SIDEBAR_PRESTIGE_CONTENT = "Prefabs/Map/SidebarPrestigeContent";

// A dialog's template is this folder followed by the dialog's template name.
inline constexpr std::string_view DIALOG = "Prefabs/Dialog/";

// These parts sit in a Component folder below DIALOG and are written out in full. They are used as
// they stand: passing one to DialogTemplate would put "Prefabs/Dialog/" in front a second time.
inline constexpr std::string_view DIALOG_MANAGER_ITEM = "Prefabs/Dialog/Component/DialogManagerItem";
inline constexpr std::string_view DIALOG_UPGRADE_ITEM = "Prefabs/Dialog/Component/DialogUpgradeItem";
inline constexpr std::string_view FRIEND_SCORE_ITEM = "Prefabs/Dialog/Component/FriendScoreItem";
inline constexpr std::string_view DIALOG_FRIEND_ITEM = "Prefabs/Dialog/Component/DialogFriendItem";
inline constexpr std::string_view DIALOG_SHOP_ITEM = "Prefabs/Dialog/Component/DialogShopItem";
inline constexpr std::string_view DIALOG_SKILL_SHOP_ITEM = "Prefabs/Dialog/Component/DialogSkillShopItem";
// One node of the laboratory's tree, and one day of the daily rewards.
inline constexpr std::string_view SKILL_POINT = "Prefabs/Dialog/Component/SkillPoint";
inline constexpr std::string_view DIALOG_DAILY_REWARD_ITEM = "Prefabs/Dialog/Component/DialogDailyRewardItem";
inline constexpr std::string_view DIALOG_SUPER_SHOP_ITEM = "Prefabs/Dialog/Component/DialogSuperShopItem";
inline constexpr std::string_view WORKER_CARD = "Prefabs/Dialog/Component/WorkerCard";
inline constexpr std::string_view EXPEDITION_COMPONENT = "Prefabs/Dialog/Component/ExpeditionComponent";
inline constexpr std::string_view EXPEDITION_ITEM_COMPONENT =
    "Prefabs/Dialog/Component/ExpeditionItemComponent";
}  // namespace PREFAB

// "Prefabs/Dialog/" + the template name, e.g. DialogTemplate("DialogIdleCash").
std::string DialogTemplate(std::string_view templateName);

namespace IMAGE {
// Pictures with a fixed path come first, then tables picked by index, then the builders for paths
// that depend on a continent, a mine or an area.
inline constexpr std::string_view EFFECT_STAR_TWINKLE = "Images/Effects/StarTwinkle";
inline constexpr std::string_view MINE_LEVEL_BOX = "Images/Gameplay/MineLevel/Box";
inline constexpr std::string_view MINE_LEVEL = "Images/Gameplay/MineLevel/mine_level";
inline constexpr std::string_view MINE_LEVEL_CANDLE = "Images/Gameplay/MineLevel/Candle";
inline constexpr std::string_view MINE_LEVEL_TORCH = "Images/Gameplay/MineLevel/Torch";
inline constexpr std::string_view MINE_LEVEL_LIGHT = "Images/Gameplay/MineLevel/Light";
inline constexpr std::string_view MINE_LEVEL_LIGHT_FINAL = "Images/Gameplay/MineLevel/light_final";
inline constexpr std::string_view WORLDMAP_LAB = "Images/UI/Worldmap/wm_lab";
// The line from a laboratory node to its parent.
inline constexpr std::string_view LAB_LINK = "Images/UI/Lab/link";
inline constexpr std::string_view AVATAR_EMPTY = "Images/UI/avatar/unavailable";
// The button pictures follow the sprite names: "button_coin" is also the sprite of
// TEXT_SPRITE::CASH, and "button_cash" that of TEXT_SPRITE::SUPER_CASH.
inline constexpr std::string_view BUTTON_COIN = "Images/UI/Buttons/button_coin";
inline constexpr std::string_view BUTTON_CASH = "Images/UI/Buttons/button_cash";
inline constexpr std::string_view BUTTON_ICON_IDLE = "Images/UI/Buttons/icon_idle";
inline constexpr std::string_view MANAGER_ASSIGN_BAR = "Images/UI/Managers/assignbar";
inline constexpr std::string_view MANAGER_ASSIGN_BAR_RED = "Images/UI/Managers/assignbar_red";
// The space in "skill bar" is part of the asset's name, here and in the next path, and must be
// kept.
inline constexpr std::string_view MANAGER_SKILL_BAR_ACTIVATED = "Images/UI/Managers/skill bar_activated";
inline constexpr std::string_view MANAGER_SKILL_BAR_COOLDOWN = "Images/UI/Managers/skill bar_cooldown";
inline constexpr std::string_view SETTINGS_BAR = "Images/UI/Settings/popup_settings_bar";
inline constexpr std::string_view SETTINGS_BAR_OFF = "Images/UI/Settings/popup_settings_bar_off";
// Four frames for two independent choices, weekend or not and active or not, so a change to the
// look of one state touches two pictures.
inline constexpr std::string_view REWARD_FRAME = "Images/UI/Reward/frame";
inline constexpr std::string_view REWARD_FRAME_WEEKEND = "Images/UI/Reward/frame_weekend";
inline constexpr std::string_view REWARD_FRAME_ACTIVE = "Images/UI/Reward/frame_active";
inline constexpr std::string_view REWARD_FRAME_WEEKEND_ACTIVE = "Images/UI/Reward/frame_weekend_active";
inline constexpr std::string_view CASHGAIN_BACKGROUND = "Images/UI/Cashgain/Background";
inline constexpr std::string_view CASHGAIN_BOOSTED = "Images/UI/Cashgain/boosted";
inline constexpr std::string_view SHOP_MULTI_ICON = "Images/UI/Shop/multi_icon";
inline constexpr std::string_view SHOP_C = "Images/UI/Shop/C";
inline constexpr std::string_view SHOP_IC = "Images/UI/Shop/IC";
inline constexpr std::string_view PRESTIGE = "Images/UI/Prestige/prestige";
inline constexpr std::string_view PURCHASE_CASH = "Images/UI/Purchase/cash";
// This name holds a space too, unlike the "super_cash" style its neighbours might suggest.
inline constexpr std::string_view PURCHASE_SUPER_CASH = "Images/UI/Purchase/super cash";
inline constexpr std::string_view PURCHASE_MINE = "Images/UI/Purchase/Mine";
inline constexpr std::string_view PURCHASE_SHAFT = "Images/UI/Purchase/Shaft";

// By elevator card skin index.
inline constexpr std::array<std::string_view, 10> GAMEPLAY_ELEVATOR_FRONT{
    "Images/Gameplay/Elevator/common/1", "Images/Gameplay/Elevator/common/2",
    "Images/Gameplay/Elevator/common/3", "Images/Gameplay/Elevator/common/4",
    "Images/Gameplay/Elevator/rare/1",   "Images/Gameplay/Elevator/rare/2",
    "Images/Gameplay/Elevator/rare/3",   "Images/Gameplay/Elevator/epic/1",
    "Images/Gameplay/Elevator/epic/1",   "Images/Gameplay/Elevator/legendary/1",
};
// Takes the same index as GAMEPLAY_ELEVATOR_FRONT, and the two must be read with the same one or
// the cabin's halves come from different cards. Slots 0 to 3 are common, 4 to 6 rare, 7 and 8 epic
// and 9 legendary, the split ANIMATION::WORKER_SKIN also has. Common and rare cards share one back
// per rarity, while the two epic slots have a back each.
inline constexpr std::array<std::string_view, 10> GAMEPLAY_ELEVATOR_BACK{
    "Images/Gameplay/Elevator/common/back", "Images/Gameplay/Elevator/common/back",
    "Images/Gameplay/Elevator/common/back", "Images/Gameplay/Elevator/common/back",
    "Images/Gameplay/Elevator/rare/back",   "Images/Gameplay/Elevator/rare/back",
    "Images/Gameplay/Elevator/rare/back",   "Images/Gameplay/Elevator/epic/back1",
    "Images/Gameplay/Elevator/epic/back2",  "Images/Gameplay/Elevator/legendary/back",
};

// Indexed by continent. These are folder names, not texts for the player: GAMEPLAY_CONTINENT_BASE
// puts them into paths, so changing one here means renaming the asset folder too.
inline constexpr std::array<std::string_view, CONTINENT_COUNT> CONTINENT_NAME{"Grass", "Sand", "Sakura"};
// Indexed by continent, then mine, in the same order as TEXT_SPRITE::RESOURCE.
// GAMEPLAY_RESOURCE_BASE adds "Mine" to the name: continent 1, mine 3 is "Obsidian", whose folder
// is "ObsidianMine".
inline constexpr PerMine<std::string_view> MINES_NAME{{
    {"Coal", "Gold", "Ruby", "Diamond", "Emerald"},
    {"Sunstone", "Amber", "Platinum", "Obsidian", "Amethyst"},
    {"Moonstone", "Crystal", "Jade", "Sapphire", "Sakura"},
}};

// By manager rarity - 1.
inline constexpr std::array<std::string_view, 3> AVATAR_CORRIDOR{"Images/UI/avatar/corridor_junior",
                                                                 "Images/UI/avatar/corridor_senior",
                                                                 "Images/UI/avatar/corridor_executive"};
// Rarity counts from 1, so an executive, rarity 3, is at index 2. A rarity of 0 has no slot, and
// the array does not check, so test the value before subtracting.
inline constexpr std::array<std::string_view, 3> AVATAR_ELEVATOR{"Images/UI/avatar/elevator_junior",
                                                                 "Images/UI/avatar/elevator_senior",
                                                                 "Images/UI/avatar/elevator_executive"};
inline constexpr std::array<std::string_view, 3> AVATAR_GROUND{
    "Images/UI/avatar/ground_junior", "Images/UI/avatar/ground_senior", "Images/UI/avatar/ground_executive"};
// Picked by area and not by rarity, in the order corridor, ground, elevator. That is not the order
// of the three tables above, where the elevator comes second.
inline constexpr std::array<std::string_view, 3> AVATAR_AREA{
    "Images/UI/avatar/corridor_worker", "Images/UI/avatar/ground_worker", "Images/UI/avatar/elevator_worker"};

// By ManageEffectSprite: Capacity, Cost, Load, Mine, Speed.
inline constexpr std::array<std::string_view, 5> BUTTON_SKILL{
    "Images/UI/Buttons/b_storageboost", "Images/UI/Buttons/b_active", "Images/UI/Buttons/b_loadingboost",
    "Images/UI/Buttons/b_miningboost", "Images/UI/Buttons/b_speedboost"};
// The same five effects in the same order as BUTTON_SKILL. The numbers in the file names do not
// follow the index: Capacity, at 0, is "icon_0003_Layer-2", so the entries must not be sorted by
// name.
inline constexpr std::array<std::string_view, 5> DIALOG_MANAGER_SKILL{
    "Images/UI/Managers/icon_0003_Layer-2", "Images/UI/Managers/icon_0002_Layer-3",
    "Images/UI/Managers/icon_0004_Layer-1", "Images/UI/Managers/icon_0004_Layer-1",
    "Images/UI/Managers/icon_0001_Layer-4"};
// Here too the file numbers differ from the index: slots 0 to 4 hold 2, 3, 1, 5, 4.
inline constexpr std::array<std::string_view, 5> DIALOG_MANAGER_SKILL_INACTIVE{
    "Images/UI/Managers/Icon_na2", "Images/UI/Managers/Icon_na3", "Images/UI/Managers/Icon_na1",
    "Images/UI/Managers/Icon_na5", "Images/UI/Managers/Icon_na4"};
// Keeps the file numbers of the inactive set, so one effect has one number in both: Load, at index
// 2, is "icon_1" here and "Icon_na1" there.
inline constexpr std::array<std::string_view, 5> DIALOG_MANAGER_SKILL_FILTER{
    "Images/UI/Managers/icon_2", "Images/UI/Managers/icon_3", "Images/UI/Managers/icon_1",
    "Images/UI/Managers/icon_5", "Images/UI/Managers/icon_4"};

// By UpgradeType.
inline constexpr std::array<std::string_view, 12> DIALOG_UPGRADE_ICON{
    "Images/UI/Warehouse/load",
    "Images/UI/Warehouse/loadingSpeed",
    "Images/UI/Warehouse/loadpertrans",
    "Images/UI/Warehouse/Miners",
    "Images/UI/Warehouse/miningSpeed",
    "Images/UI/Warehouse/movementSpeed",
    "Images/UI/Warehouse/totalExtraction",
    "Images/UI/Warehouse/totalTransportation",
    "Images/UI/Warehouse/transporters",
    "Images/UI/Warehouse/walkingspeed",
    "Images/UI/Warehouse/wh_loadingspeed",
    "Images/UI/Warehouse/workerCapacity",
};

// By card rarity.
inline constexpr std::array<std::string_view, 4> WORKER_RARIRY_LIST{
    "Images/UI/workshop/common", "Images/UI/workshop/rare", "Images/UI/workshop/epic",
    "Images/UI/workshop/legendary"};
// Also by card rarity, from 0 for common; the file number is one higher, so epic, at 2, has
// "ribbon3".
inline constexpr std::array<std::string_view, 4> WORKSHOP_RIBBON_LIST{
    "Images/UI/workshop/ribbon/ribbon1", "Images/UI/workshop/ribbon/ribbon2",
    "Images/UI/workshop/ribbon/ribbon3", "Images/UI/workshop/ribbon/ribbon4"};
// Draws on two folders, Reward and Shop, and the numbers in the names do not give the position.
// The index alone picks the picture, so add new ones at the end to keep the existing choices.
inline constexpr std::array<std::string_view, 6> CASH_ICON_LIST{
    "Images/UI/Reward/Daily Reward_solo", "Images/UI/Reward/Daily Reward06", "Images/UI/Shop/money_1",
    "Images/UI/Reward/Daily Reward09",    "Images/UI/Reward/Daily Reward12", "Images/UI/Shop/money_2"};

// Path builders. A continent, area or rarity outside its table gives the empty
// path rather than reading past the table, so a bad saved value shows a missing
// picture instead of crashing.
std::string GAMEPLAY_CONTINENT_BASE(int continent);
// This builder and those below for a continent add a fixed picture name to
// GAMEPLAY_CONTINENT_BASE: continent 0 gives "Images/Gameplay/Continent/Grass/asset_background".
// Every continent folder therefore needs the same set of picture names.
std::string GAMEPLAY_CONTINENT_BACKGROUND(int continent);
// GRASS here does not mean the continent: the picture is "surfaceLayer" in the folder of whichever
// continent is given.
std::string GAMEPLAY_CONTINENT_BACKGROUND_GRASS(int continent);
std::string GAMEPLAY_CONTINENT_ELEVATOR_HOUSE(int continent);
std::string GAMEPLAY_CONTINENT_WAREHOUSE(int continent);
std::string GAMEPLAY_CONTINENT_CLOUD(int continent);
// The picture is "down", and the next builder's is "downEnd".
std::string GAMEPLAY_CONTINENT_ELEVATOR_DOWN(int continent);
std::string GAMEPLAY_CONTINENT_ELEVATOR_END(int continent);
// The picture is "firstLayer", while the next builder's is "layerRock".
std::string GAMEPLAY_CONTINENT_FIRST_ROCK(int continent);
std::string GAMEPLAY_CONTINENT_LAYER_ROCK(int continent);
// The solid rock a shaft row is cut into.
std::string GAMEPLAY_CONTINENT_TIER_BACKGROUND(int continent);
// Gives "tierBackground2", the companion of the "tierBackground1" above. The choice between them
// is left to the caller, since no depth is passed in.
std::string GAMEPLAY_CONTINENT_TIER_BACKGROUND_DEEP(int continent);
// Takes any continent, whatever the name suggests. The pictures are "resourceBase",
// "resourceBase02" and "resourceBase03", the first without a number.
std::array<std::string, 3> GAMEPLAY_CONTINENT_RESOURCE_SAND(int continent);
// A tier rock: `kind` 0 above the 20th shaft, 1 from there down; `crack` 0 whole, 1 and 2 as it breaks.
std::string GAMEPLAY_CONTINENT_MILE_STONE(int continent, int kind, int crack);

// `mine` is a name from MINES_NAME, e.g. "Coal".
std::string GAMEPLAY_RESOURCE_BASE(std::string_view mine);
// The picture "effects_da" in the mine's folder: "Gold" gives
// "Images/Gameplay/Resource/GoldMine/effects_da".
std::string GAMEPLAY_ELEVATOR_EFFECT_RESOURCE(std::string_view mine);
// The pictures "resource_1" to "resource_3" of the mine's folder, so index 0 holds number 1. The
// mine name is not checked, and an empty one still gives three paths that are not empty.
std::array<std::string, 3> GAMEPLAY_RESOURCE_LIST(std::string_view mine);
// Empty, half full and full elevator cabin.
std::array<std::string, 3> GAMEPLAY_ELEVATOR_RESOURCE(std::string_view mine);

// The area picks the folder, "mineshaft" for Corridor, "warehouse" for Ground and "elevator" for
// Elevator, and `skin` is added unchecked: Ground with "rare2" gives
// "Images/UI/workshop/worker/warehouse/rare2". None gives the empty path.
std::string WORKER_AVATAR_LIST(ManagerArea area, std::string_view skin);
// The same marks as pictures of their own (TEXT_SPRITE::RARITY_MARK).
inline constexpr std::array<std::string_view, 4> RARITY_MARK{
    "Images/UI/TextSprites/rarity1", "Images/UI/TextSprites/rarity2", "Images/UI/TextSprites/rarity3",
    "Images/UI/TextSprites/rarity4"};
}  // namespace IMAGE

}  // namespace dv::DATA_RESOURCES
