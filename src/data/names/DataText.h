#pragma once

#include <array>
#include <string_view>

#include "engine/Languages.h"
#include "engine/TextKey.h"

// The names of every text the player sees. The texts themselves are in one
// table per language, assets/Text/<language>.json, under these keys
// (docs/texts.md); Text(DATA_TEXT::...) answers the one in use, and
// placeholders {0}, {1}, {2} are filled with FormatText (data/TextFormat.h).
namespace dv::DATA_TEXT {

// The game's own language: every other table is checked against its placeholders and tags.
inline constexpr std::string_view SOURCE_LANGUAGE = "zh-Hans";
// Shown when the system asks for a language no table serves.
inline constexpr std::string_view FALLBACK_LANGUAGE = "en";

inline const TextKey NOT_ENOUGH{"NOT_ENOUGH"};
inline const TextKey SUPER_CASH{"SUPER_CASH"};
inline const TextKey NOT_ENOUGH_SUPER_CASH{"NOT_ENOUGH_SUPER_CASH"};
inline const TextKey MAX_PRESTIGE_REACH{"MAX_PRESTIGE_REACH"};
inline const TextKey WAITING_FOR_UNLOCK{"WAITING_FOR_UNLOCK"};
inline const TextKey SKILL_POINT_MAX{"SKILL_POINT_MAX"};
inline const TextKey SKILL_RESET_TOAST{"SKILL_RESET_TOAST"};
inline const TextKey UNLOCK_ALL_CONTINENT_FIRST{"UNLOCK_ALL_CONTINENT_FIRST"};
inline const TextKey WATCH_AD_RECEIVE_CHEST{"WATCH_AD_RECEIVE_CHEST"};
inline const TextKey UNLOCK_WORKSHOP_REQUIRE{"UNLOCK_WORKSHOP_REQUIRE"};
inline const TextKey UNLOCK_EXPEDITION_REQUIRE{"UNLOCK_EXPEDITION_REQUIRE"};
inline const TextKey SKILL_POINT{"SKILL_POINT"};
inline const TextKey LEVEL{"LEVEL"};
inline const TextKey NEW_SHAFT{"NEW_SHAFT"};
inline const TextKey UNLOCK_COST_TEXT{"UNLOCK_COST_TEXT"};
inline const TextKey UNLOCK_TIME_TEXT{"UNLOCK_TIME_TEXT"};
inline const TextKey UNLOCK_FINISH_TEXT{"UNLOCK_FINISH_TEXT"};
inline const TextKey CORRIDOR{"CORRIDOR"};
inline const TextKey ELEVATOR{"ELEVATOR"};
inline const TextKey GROUND{"GROUND"};
inline const TextKey STRING_ON{"STRING_ON"};
inline const TextKey STRING_OFF{"STRING_OFF"};
inline const TextKey STRING_OPEN{"STRING_OPEN"};
inline const TextKey COMING_SOON{"COMING_SOON"};
inline const TextKey NO_VIDEO_AVAIABLE{"NO_VIDEO_AVAIABLE"};
inline const TextKey BUTTON_BOOST{"BUTTON_BOOST"};
inline const TextKey DAILY_REWARD{"DAILY_REWARD"};
inline const TextKey LEFT_TEXT{"LEFT_TEXT"};
inline const TextKey SKILL_NEXT_LEVEL{"SKILL_NEXT_LEVEL"};
inline const TextKey UNLOCK_SKILL_CONTINENT{"UNLOCK_SKILL_CONTINENT"};
inline const TextKey CHEST_LEGENDARY_CHANCE{"CHEST_LEGENDARY_CHANCE"};
inline const TextKey CHEST_MIN_AMOUNT{"CHEST_MIN_AMOUNT"};
inline const TextKey CHEST_COMMON_TEXT{"CHEST_COMMON_TEXT"};

// Dialog titles and labels.
inline const TextKey DIALOG_IDLE_TITLE{"DIALOG_IDLE_TITLE"};
inline const TextKey DIALOG_CORRIDOR_MANAGER{"DIALOG_CORRIDOR_MANAGER"};
inline const TextKey DIALOG_ELEVATOR_MANAGER{"DIALOG_ELEVATOR_MANAGER"};
inline const TextKey DIALOG_GROUND_MANAGER{"DIALOG_GROUND_MANAGER"};
inline const TextKey DIALOG_SELL_MANAGER_TITLE{"DIALOG_SELL_MANAGER_TITLE"};
inline const TextKey DIALOG_NOT_ENOUGH_SUPER_CASH_TITLE{"DIALOG_NOT_ENOUGH_SUPER_CASH_TITLE"};
inline const TextKey DIALOG_COUPON{"DIALOG_COUPON"};
inline const TextKey DIALOG_CONFIRM_PURCHASE_TITLE{"DIALOG_CONFIRM_PURCHASE_TITLE"};
inline const TextKey DIALOG_CHEST_CONFIRM_TITLE{"DIALOG_CHEST_CONFIRM_TITLE"};
inline const TextKey DIALOG_SETTING_STATISTIC_TITLE{"DIALOG_SETTING_STATISTIC_TITLE"};
inline const TextKey DIALOG_CORRIDOR_UPGRADE_TITLE{"DIALOG_CORRIDOR_UPGRADE_TITLE"};
inline const TextKey DIALOG_ELEVATOR_UPGRADE_TITLE{"DIALOG_ELEVATOR_UPGRADE_TITLE"};
inline const TextKey DIALOG_GROUND_UPGRADE_TITLE{"DIALOG_GROUND_UPGRADE_TITLE"};
inline const TextKey DIALOG_UPGRADE_LEVEL_BUTTON{"DIALOG_UPGRADE_LEVEL_BUTTON"};
inline const TextKey DIALOG_UPGRADE_NEXT_BOOST{"DIALOG_UPGRADE_NEXT_BOOST"};
inline const TextKey DIALOG_UPGRADE_MAX_LEVEL_REACH{"DIALOG_UPGRADE_MAX_LEVEL_REACH"};
inline const TextKey DIALOG_UPGRADE_TEXT{"DIALOG_UPGRADE_TEXT"};
inline const TextKey DIALOG_UPGRADE_MAX_LEVEL{"DIALOG_UPGRADE_MAX_LEVEL"};
inline const TextKey DIALOG_x2_AD_BOOST_TITLE{"DIALOG_x2_AD_BOOST_TITLE"};
inline const TextKey DIALOG_DAILY_REWARD_TITLE{"DIALOG_DAILY_REWARD_TITLE"};
inline const TextKey DIALOG_FRIEND_TITLE{"DIALOG_FRIEND_TITLE"};
inline const TextKey DIALOG_MINE_OVERVIEW_TITLE{"DIALOG_MINE_OVERVIEW_TITLE"};
inline const TextKey DIALOG_RANKING_TITLE{"DIALOG_RANKING_TITLE"};
inline const TextKey DIALOG_PRESTIGE_TITLE{"DIALOG_PRESTIGE_TITLE"};
inline const TextKey DIALOG_SETTING_TITLE{"DIALOG_SETTING_TITLE"};
inline const TextKey DIALOG_SHOP_TITLE{"DIALOG_SHOP_TITLE"};
inline const TextKey DIALOG_SUPER_SHOP_TITLE{"DIALOG_SUPER_SHOP_TITLE"};
inline const TextKey DIALOG_SKILL_SHOP_TITLE{"DIALOG_SKILL_SHOP_TITLE"};
inline const TextKey DIALOG_CHEST_SHOP_TITLE{"DIALOG_CHEST_SHOP_TITLE"};
inline const TextKey DIALOG_RESET_SKILL_TITLE{"DIALOG_RESET_SKILL_TITLE"};
inline const TextKey DIALOG_RESET_SKILL_CONTENT{"DIALOG_RESET_SKILL_CONTENT"};
inline const TextKey DIALOG_WS_INFO{"DIALOG_WS_INFO"};
inline const TextKey DIALOG_EXP_INFO{"DIALOG_EXP_INFO"};
inline const TextKey DIALOG_BOOST_EXPEDITION_TITLE{"DIALOG_BOOST_EXPEDITION_TITLE"};
inline const TextKey DIALOG_MANAGER_ASSIGN{"DIALOG_MANAGER_ASSIGN"};
inline const TextKey DIALOG_MANAGER_ASSIGNED{"DIALOG_MANAGER_ASSIGNED"};
inline const TextKey DIALOG_MANAGER_NONE{"DIALOG_MANAGER_NONE"};
inline const TextKey DIALOG_MANAGER_HIRE{"DIALOG_MANAGER_HIRE"};
inline const TextKey DIALOG_OVERVIEW_ACTIVATE{"DIALOG_OVERVIEW_ACTIVATE"};
inline const TextKey DIALOG_MANAGER_ITEM_EFFECT{"DIALOG_MANAGER_ITEM_EFFECT"};
inline const TextKey DIALOG_MANAGER_ITEM_READY_IN{"DIALOG_MANAGER_ITEM_READY_IN"};

// Upgrade parameter names; DIALOG_UPGRADE_PARAM is indexed by UpgradeType.
inline const TextKey DIALOG_UPGRADE_LOAD{"DIALOG_UPGRADE_LOAD"};
inline const TextKey DIALOG_UPGRADE_LOADING_SPEED{"DIALOG_UPGRADE_LOADING_SPEED"};
inline const TextKey DIALOG_UPGRADE_LOADPERTRANS{"DIALOG_UPGRADE_LOADPERTRANS"};
inline const TextKey DIALOG_UPGRADE_MINERS{"DIALOG_UPGRADE_MINERS"};
inline const TextKey DIALOG_UPGRADE_MINING_SPEED{"DIALOG_UPGRADE_MINING_SPEED"};
inline const TextKey DIALOG_UPGRADE_MOVEMENT_SPEED{"DIALOG_UPGRADE_MOVEMENT_SPEED"};
inline const TextKey DIALOG_UPGRADE_TOTAL_EXTRACTION{"DIALOG_UPGRADE_TOTAL_EXTRACTION"};
inline const TextKey DIALOG_UPGRADE_TOTAL_TRANSPORTATION{"DIALOG_UPGRADE_TOTAL_TRANSPORTATION"};
inline const TextKey DIALOG_UPGRADE_TRANSPORTERS{"DIALOG_UPGRADE_TRANSPORTERS"};
inline const TextKey DIALOG_UPGRADE_WALKINGSPEED{"DIALOG_UPGRADE_WALKINGSPEED"};
inline const TextKey DIALOG_UPGRADE_WH_LOADINGSPEED{"DIALOG_UPGRADE_WH_LOADINGSPEED"};
inline const TextKey DIALOG_UPGRADE_WORKER_CAPACITY{"DIALOG_UPGRADE_WORKER_CAPACITY"};
inline const std::array<TextKey, 12> DIALOG_UPGRADE_PARAM{DIALOG_UPGRADE_LOAD,
                                                          DIALOG_UPGRADE_LOADING_SPEED,
                                                          DIALOG_UPGRADE_LOADPERTRANS,
                                                          DIALOG_UPGRADE_MINERS,
                                                          DIALOG_UPGRADE_MINING_SPEED,
                                                          DIALOG_UPGRADE_MOVEMENT_SPEED,
                                                          DIALOG_UPGRADE_TOTAL_EXTRACTION,
                                                          DIALOG_UPGRADE_TOTAL_TRANSPORTATION,
                                                          DIALOG_UPGRADE_TRANSPORTERS,
                                                          DIALOG_UPGRADE_WALKINGSPEED,
                                                          DIALOG_UPGRADE_WH_LOADINGSPEED,
                                                          DIALOG_UPGRADE_WORKER_CAPACITY};

// Device notifications, indexed by LocalNotificationType (EnoughOpenNewMineShaft,
// BreakTierRockTimeout, DailyNotification).
inline const TextKey NOTIFICATION_OPEN_NEW_SHAFT_TITLE{"NOTIFICATION_OPEN_NEW_SHAFT_TITLE"};
inline const TextKey NOTIFICATION_OPEN_NEW_SHAFT_CONTENT{"NOTIFICATION_OPEN_NEW_SHAFT_CONTENT"};
inline const TextKey NOTIFICATION_BREAK_TIER_ROCK_TITLE{"NOTIFICATION_BREAK_TIER_ROCK_TITLE"};
inline const TextKey NOTIFICATION_BREAK_TIER_ROCK_CONTENT{"NOTIFICATION_BREAK_TIER_ROCK_CONTENT"};
inline const TextKey NOTIFICATION_DAILY_TITLE{"NOTIFICATION_DAILY_TITLE"};
inline const std::array<TextKey, 3> NOTIFICATION_TITLE{
    NOTIFICATION_OPEN_NEW_SHAFT_TITLE, NOTIFICATION_BREAK_TIER_ROCK_TITLE, NOTIFICATION_DAILY_TITLE};
inline const std::array<TextKey, 3> NOTIFICATION_CONTENT{NOTIFICATION_OPEN_NEW_SHAFT_CONTENT,
                                                         NOTIFICATION_BREAK_TIER_ROCK_CONTENT,
                                                         TextKey("NOTIFICATION_CONTENT.2")};

// Index = ManagerArea - 1.
inline const std::array<TextKey, 3> AREA = TextKeyList<3>("AREA");
// Index = manager rarity - 1.
inline const std::array<TextKey, 3> MANAGER_RARITY = TextKeyList<3>("MANAGER_RARITY");
inline const std::array<TextKey, 3> MANAGER_AREA = TextKeyList<3>("MANAGER_AREA");

// Indexed by ManageEffectSprite.
inline const TextKey MANAGER_EFFECT_LOAD_CAPACITY{"MANAGER_EFFECT_LOAD_CAPACITY"};
inline const TextKey MANAGER_EFFECT_UPGRADE_COST{"MANAGER_EFFECT_UPGRADE_COST"};
inline const TextKey MANAGER_EFFECT_LOAD_SPEED{"MANAGER_EFFECT_LOAD_SPEED"};
inline const TextKey MANAGER_EFFECT_MINE_SPEED{"MANAGER_EFFECT_MINE_SPEED"};
inline const TextKey MANAGER_EFFECT_WALK_SPEED{"MANAGER_EFFECT_WALK_SPEED"};
inline const std::array<TextKey, 5> MANAGER_EFFECT_DESCRIPTION{
    MANAGER_EFFECT_LOAD_CAPACITY, MANAGER_EFFECT_UPGRADE_COST, MANAGER_EFFECT_LOAD_SPEED,
    MANAGER_EFFECT_MINE_SPEED, MANAGER_EFFECT_WALK_SPEED};

// Purchase confirmations; each carries the super-cash icon
// (DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH).
inline const TextKey CONFIRM_BUY_SHAFT{"CONFIRM_BUY_SHAFT"};
inline const TextKey CONFIRM_BUY_SKILL_POINT{"CONFIRM_BUY_SKILL_POINT"};
inline const TextKey CONFIRM_BREAK_TIER_ROCK{"CONFIRM_BREAK_TIER_ROCK"};
inline const TextKey CONFIRM_BUY_BOOST_ITEM_DETAIL{"CONFIRM_BUY_BOOST_ITEM_DETAIL"};
inline const TextKey CONFIRM_BUY_INSTANT_CASH_DETAIL{"CONFIRM_BUY_INSTANT_CASH_DETAIL"};
inline const TextKey CONFIRM_BUY_BOOST_ITEM{"CONFIRM_BUY_BOOST_ITEM"};
inline const TextKey CONFIRM_BUY_INSTANT_CASH{"CONFIRM_BUY_INSTANT_CASH"};

// Loading-screen tips.
inline const std::array<TextKey, 9> TIPS_TEXT = TextKeyList<9>("TIPS_TEXT");

namespace CONTINENT {
inline const std::array<TextKey, 3> LIST = TextKeyList<3>("CONTINENT.LIST");
}  // namespace CONTINENT

// Cash name by continent.
namespace CASH {
inline const std::array<TextKey, 3> LIST = TextKeyList<3>("CASH.LIST");
inline const TextKey DEFAULT_CASH{"CASH.DEFAULT_CASH"};
}  // namespace CASH

// By card rarity.
namespace COLLECTIBLES {
inline const std::array<TextKey, 4> LIST = TextKeyList<4>("COLLECTIBLES.LIST");
}  // namespace COLLECTIBLES

namespace MINES {
inline const std::array<std::array<TextKey, 5>, 3> CONTINENT_MINES =
    TextKeyGrid<3, 5>("MINES.CONTINENT_MINES");
inline const TextKey MINE{"MINES.MINE"};
// Follows the mine's idle income in the top menu.
inline const TextKey IDLE_PER_SECOND{"MINES.IDLE_PER_SECOND"};
// Names the idle income on its plate in the top menu.
inline const TextKey IDLE_RATE{"MINES.IDLE_RATE"};
}  // namespace MINES

// Laboratory skill descriptions.
namespace SKILL {
inline const TextKey BOOST_SINGLE_MINE{"SKILL.BOOST_SINGLE_MINE"};
inline const TextKey BOOST_ALL_MINE{"SKILL.BOOST_ALL_MINE"};
inline const TextKey UNLOCK_ROCK_FASTER{"SKILL.UNLOCK_ROCK_FASTER"};
inline const TextKey AD_BOOST_LONGER{"SKILL.AD_BOOST_LONGER"};
inline const TextKey UNLOCK_ROCK_COST_REDUCE{"SKILL.UNLOCK_ROCK_COST_REDUCE"};
inline const TextKey MAX_AD_BOOST_DURATION{"SKILL.MAX_AD_BOOST_DURATION"};
inline const TextKey PRESTIGE_PRICE_REDUCE{"SKILL.PRESTIGE_PRICE_REDUCE"};
inline const TextKey AD_BOOST_INCOME{"SKILL.AD_BOOST_INCOME"};
inline const TextKey AD_BOOST_IDLE_CASH{"SKILL.AD_BOOST_IDLE_CASH"};
inline const TextKey MANAGER_BOOST_EFFECT{"SKILL.MANAGER_BOOST_EFFECT"};
inline const TextKey MANAGER_COST_REDUCE{"SKILL.MANAGER_COST_REDUCE"};
inline const TextKey MANAGER_EFFECT_DURATION{"SKILL.MANAGER_EFFECT_DURATION"};
inline const TextKey MANAGER_COOLDOWN{"SKILL.MANAGER_COOLDOWN"};
}  // namespace SKILL

// Texts that other screens build around numbers and icons.
inline const TextKey LOADING{"LOADING"};
inline const std::array<TextKey, 3> LOADING_DOTS = TextKeyList<3>("LOADING_DOTS");
// Toast when a cash price cannot be paid: {0} the cash icon, {1} the cash name.
inline const TextKey NOT_ENOUGH_CASH{"NOT_ENOUGH_CASH"};
// Toast when skill points run short, followed by the skill-point icon.
inline const TextKey NOT_ENOUGH_SKILL_POINT{"NOT_ENOUGH_SKILL_POINT"};
// Shown when a mine's prestige levels are used up.
inline const TextKey MORE_PRESTIGE_COMING{"MORE_PRESTIGE_COMING"};
inline const TextKey RECEIVE{"RECEIVE"};
inline const TextKey YOU_ACTIVATED{"YOU_ACTIVATED"};
inline const TextKey NEW_MINE{"NEW_MINE"};
inline const TextKey PER_SECOND{"PER_SECOND"};

// Pieces of an item's description.
namespace ITEM_DESCRIPTION {
inline const TextKey SUPER_CASH{"ITEM_DESCRIPTION.SUPER_CASH"};
inline const TextKey MULTIPLIER{"ITEM_DESCRIPTION.MULTIPLIER"};
inline const TextKey INCOME{"ITEM_DESCRIPTION.INCOME"};
inline const TextKey SKILL_POINT{"ITEM_DESCRIPTION.SKILL_POINT"};
inline const TextKey CHEST{"ITEM_DESCRIPTION.CHEST"};
inline const TextKey MULTIPLIER_BLANK{"ITEM_DESCRIPTION.MULTIPLIER_BLANK"};
}  // namespace ITEM_DESCRIPTION

// Duration units (NumberFormatter::FormatTimeString).
namespace TIME_UNIT {
inline const TextKey DAY{"TIME_UNIT.DAY"};
inline const TextKey HOUR{"TIME_UNIT.HOUR"};
inline const TextKey MINUTE{"TIME_UNIT.MINUTE"};
inline const TextKey SECOND{"TIME_UNIT.SECOND"};
inline const TextKey ZERO{"TIME_UNIT.ZERO"};
}  // namespace TIME_UNIT

// Texts the screens build around numbers, icons and names.
inline const TextKey MAX{"MAX"};

// Mine shaft upgrade progress.
namespace SHAFT {
inline const TextKey NEXT_BIG_UPGRADE{"SHAFT.NEXT_BIG_UPGRADE"};
}  // namespace SHAFT

// Manager hiring, list items and sale.
namespace MANAGER_DIALOG {
// Titles handed to the dialog frame.
inline const TextKey TITLE_CORRIDOR{"MANAGER_DIALOG.TITLE_CORRIDOR"};
inline const TextKey TITLE_GROUND{"MANAGER_DIALOG.TITLE_GROUND"};
inline const TextKey TITLE_ELEVATOR{"MANAGER_DIALOG.TITLE_ELEVATOR"};
inline const TextKey SELL_TITLE{"MANAGER_DIALOG.SELL_TITLE"};
// Between a hired manager's area name and its number: 矿井管理员NO.1.
inline const TextKey NAME_NUMBER{"MANAGER_DIALOG.NAME_NUMBER"};
inline const TextKey SOLD_TOAST{"MANAGER_DIALOG.SOLD_TOAST"};
inline const TextKey NONE_ASSIGNED{"MANAGER_DIALOG.NONE_ASSIGNED"};
// The caption of a listed manager's sell button, beside its coin.
inline const TextKey SELL_BUTTON{"MANAGER_DIALOG.SELL_BUTTON"};
// What hiring a manager is for, under the list.
inline const TextKey WHAT_MANAGERS_DO{"MANAGER_DIALOG.WHAT_MANAGERS_DO"};
inline const TextKey ACTIVE_TIME{"MANAGER_DIALOG.ACTIVE_TIME"};
inline const TextKey COOLDOWN_TIME{"MANAGER_DIALOG.COOLDOWN_TIME"};
}  // namespace MANAGER_DIALOG

// Mine overview dialog.
namespace MINE_OVERVIEW {
inline const TextKey TITLE{"MINE_OVERVIEW.TITLE"};
// The leading blank is part of the row text.
inline const TextKey SHAFT_ROW{"MINE_OVERVIEW.SHAFT_ROW"};
inline const TextKey PER_SECOND{"MINE_OVERVIEW.PER_SECOND"};
}  // namespace MINE_OVERVIEW

// Mine scene.
namespace MINE {
// Title of the dialog offering super cash when it runs short.
inline const TextKey GET_SUPER_CASH_TITLE{"MINE.GET_SUPER_CASH_TITLE"};
// After a delivered amount while a boost runs: a line break, twelve blanks, a colour tag and the letter x.
inline const TextKey BOOST_SUFFIX{"MINE.BOOST_SUFFIX"};
}  // namespace MINE

// Tier rocks.
namespace TIER_ROCK {
inline const TextKey COST{"TIER_ROCK.COST"};
inline const TextKey TIME{"TIER_ROCK.TIME"};
// What an advert takes off the wait.
inline const TextKey DEDUCE_HOURS{"TIER_ROCK.DEDUCE_HOURS"};
inline const TextKey DEDUCE_MINUTES{"TIER_ROCK.DEDUCE_MINUTES"};
inline const TextKey WAITING_TOAST{"TIER_ROCK.WAITING_TOAST"};
// The caption of the button that pays for the rock and, once the wait is over, breaks it.
inline const TextKey BREAK{"TIER_ROCK.BREAK"};
}  // namespace TIER_ROCK

// Income boosts.
namespace BOOST {
inline const TextKey X2_AD_TITLE{"BOOST.X2_AD_TITLE"};
inline const TextKey X2_AD_CONTENT{"BOOST.X2_AD_CONTENT"};
inline const TextKey OVERVIEW_TITLE{"BOOST.OVERVIEW_TITLE"};
inline const TextKey ITEM_LINE{"BOOST.ITEM_LINE"};
inline const TextKey INFINITY_LINE{"BOOST.INFINITY_LINE"};
inline const TextKey INFINITY_ONLY{"BOOST.INFINITY_ONLY"};
inline const TextKey AD_LINE{"BOOST.AD_LINE"};
inline const TextKey TOTAL_SIGN{"BOOST.TOTAL_SIGN"};
inline const TextKey TOTAL_LINE{"BOOST.TOTAL_LINE"};
// The boost button's caption while no advert boost runs.
inline const TextKey BUTTON_CAPTION{"BOOST.BUTTON_CAPTION"};
}  // namespace BOOST

// Station upgrade dialog.
namespace UPGRADE_DIALOG {
// Titles handed to the dialog frame.
inline const TextKey TITLE_CORRIDOR{"UPGRADE_DIALOG.TITLE_CORRIDOR"};
inline const TextKey TITLE_ELEVATOR{"UPGRADE_DIALOG.TITLE_ELEVATOR"};
inline const TextKey TITLE_GROUND{"UPGRADE_DIALOG.TITLE_GROUND"};
inline const TextKey MAX_REACHED{"UPGRADE_DIALOG.MAX_REACHED"};
inline const TextKey LEVEL_COUNT{"UPGRADE_DIALOG.LEVEL_COUNT"};
}  // namespace UPGRADE_DIALOG

// Idle cash offer.
namespace IDLE_CASH {
inline const TextKey TITLE{"IDLE_CASH.TITLE"};
inline const TextKey COLLECT_AD{"IDLE_CASH.COLLECT_AD"};
inline const TextKey MAX_SUFFIX{"IDLE_CASH.MAX_SUFFIX"};
inline const TextKey CHESTS_COLLECTED{"IDLE_CASH.CHESTS_COLLECTED"};
// The dialog's own lines and its plain collect button.
inline const TextKey CONTENT{"IDLE_CASH.CONTENT"};
inline const TextKey COLLECT{"IDLE_CASH.COLLECT"};
}  // namespace IDLE_CASH

// The investor's offer of super cash for an advert.
namespace INVESTOR {
inline const TextKey TITLE{"INVESTOR.TITLE"};
inline const TextKey CONTENT{"INVESTOR.CONTENT"};
inline const TextKey DECLINE{"INVESTOR.DECLINE"};
}  // namespace INVESTOR

// World map and its side bars.
namespace WORLD_MAP {
inline const TextKey PRICE{"WORLD_MAP.PRICE"};
inline const TextKey UNLOCK_GRASS_FIRST{"WORLD_MAP.UNLOCK_GRASS_FIRST"};
inline const TextKey UNLOCK_SAND_FIRST{"WORLD_MAP.UNLOCK_SAND_FIRST"};
inline const TextKey WORKSHOP_LOCKED{"WORLD_MAP.WORKSHOP_LOCKED"};
inline const TextKey EXPEDITION_LOCKED{"WORLD_MAP.EXPEDITION_LOCKED"};
inline const TextKey CURRENT_MINE{"WORLD_MAP.CURRENT_MINE"};
inline const TextKey BOOSTED{"WORLD_MAP.BOOSTED"};
inline const TextKey NOT_BOOSTED{"WORLD_MAP.NOT_BOOSTED"};
inline const TextKey COLLECT_TITLE{"WORLD_MAP.COLLECT_TITLE"};
inline const TextKey COLLECT_AD{"WORLD_MAP.COLLECT_AD"};
inline const TextKey BOOST_ALL_AD{"WORLD_MAP.BOOST_ALL_AD"};
inline const TextKey TOTAL_PREFIX{"WORLD_MAP.TOTAL_PREFIX"};
// On a mine not reachable yet.
inline const TextKey UNKNOWN{"WORLD_MAP.UNKNOWN"};
inline const TextKey ENTER{"WORLD_MAP.ENTER"};
}  // namespace WORLD_MAP

// Prestige dialog.
namespace PRESTIGE {
inline const TextKey MINE_SUFFIX{"PRESTIGE.MINE_SUFFIX"};
inline const TextKey RESTART{"PRESTIGE.RESTART"};
inline const TextKey REWARD_TITLE{"PRESTIGE.REWARD_TITLE"};
inline const TextKey REWARD_PREFIX{"PRESTIGE.REWARD_PREFIX"};
inline const TextKey BUTTON{"PRESTIGE.BUTTON"};
// Under a mine's idle income in the prestige bar, {0} the continent's cash name.
inline const TextKey IDLE_CASH_TYPE{"PRESTIGE.IDLE_CASH_TYPE"};
}  // namespace PRESTIGE

// Chests.
namespace CHEST {
// After a rarity name: 稀有宝箱.
inline const TextKey CHEST{"CHEST.CHEST"};
inline const TextKey SHOP_TITLE{"CHEST.SHOP_TITLE"};
inline const TextKey AD_TOAST{"CHEST.AD_TOAST"};
inline const TextKey CONTAINS_NORMAL{"CHEST.CONTAINS_NORMAL"};
inline const TextKey CONTAINS{"CHEST.CONTAINS"};
inline const TextKey CARDS{"CHEST.CARDS"};
inline const TextKey MIN_CARDS{"CHEST.MIN_CARDS"};
inline const TextKey LEGENDARY_CHANCE{"CHEST.LEGENDARY_CHANCE"};
inline const TextKey SKIP{"CHEST.SKIP"};
inline const TextKey TAP_TO_OPEN{"CHEST.TAP_TO_OPEN"};
}  // namespace CHEST

// Workshop and worker cards.
namespace WORKSHOP {
inline const TextKey INFO_TITLE{"WORKSHOP.INFO_TITLE"};
inline const TextKey LEVEL{"WORKSHOP.LEVEL"};
inline const TextKey TITLE{"WORKSHOP.TITLE"};
inline const TextKey TITLE_LEVEL{"WORKSHOP.TITLE_LEVEL"};
inline const TextKey BONUS{"WORKSHOP.BONUS"};
inline const TextKey RAISE{"WORKSHOP.RAISE"};
inline const TextKey ALL_CONTINENTS_INCOME{"WORKSHOP.ALL_CONTINENTS_INCOME"};
inline const TextKey CONTINENT_INCOME{"WORKSHOP.CONTINENT_INCOME"};
inline const TextKey VALUE_OPEN{"WORKSHOP.VALUE_OPEN"};
// For a card not owned, where the value stands for an owned one.
inline const TextKey INCREASE{"WORKSHOP.INCREASE"};
inline const TextKey DIALOG_TITLE{"WORKSHOP.DIALOG_TITLE"};
inline const TextKey ACTIVATE{"WORKSHOP.ACTIVATE"};
inline const TextKey ACTIVE{"WORKSHOP.ACTIVE"};
inline const TextKey OPEN_CHESTS{"WORKSHOP.OPEN_CHESTS"};
inline const TextKey BUY_CHESTS{"WORKSHOP.BUY_CHESTS"};
inline const TextKey INFO_TEXT{"WORKSHOP.INFO_TEXT"};
}  // namespace WORKSHOP

// Research laboratory.
namespace LABORATORY {
inline const TextKey UNLOCKED{"LABORATORY.UNLOCKED"};
inline const TextKey NAME{"LABORATORY.NAME"};
inline const TextKey UNLOCK{"LABORATORY.UNLOCK"};
inline const TextKey CANNOT_PAY{"LABORATORY.CANNOT_PAY"};
inline const TextKey NEXT_LEVEL{"LABORATORY.NEXT_LEVEL"};
// After a station name in the manager nodes.
inline const TextKey MANAGER{"LABORATORY.MANAGER"};
inline const TextKey RESET_TITLE{"LABORATORY.RESET_TITLE"};
inline const TextKey RESET_PRICE_OPEN{"LABORATORY.RESET_PRICE_OPEN"};
inline const TextKey RESET_TOAST{"LABORATORY.RESET_TOAST"};
// Over the tree while the laboratory is still locked, and how to zoom it.
inline const TextKey LOCKED{"LABORATORY.LOCKED"};
inline const TextKey DOUBLE_TAP_HINT{"LABORATORY.DOUBLE_TAP_HINT"};
// Node descriptions by skill type - 1 (types 1 to 13; other types have none).
inline const std::array<TextKey, 13> NODE_TEXT = TextKeyList<13>("LABORATORY.NODE_TEXT");
}  // namespace LABORATORY

// Expeditions.
namespace EXPEDITION {
inline const TextKey INFO_TITLE{"EXPEDITION.INFO_TITLE"};
inline const TextKey BOOST_TITLE{"EXPEDITION.BOOST_TITLE"};
// After a rarity name: 稀有 远征.
inline const TextKey RARITY_SUFFIX{"EXPEDITION.RARITY_SUFFIX"};
inline const TextKey REFRESH_TITLE{"EXPEDITION.REFRESH_TITLE"};
inline const TextKey REFRESH_UPPER{"EXPEDITION.REFRESH_UPPER"};
inline const TextKey REFRESH_LOWER{"EXPEDITION.REFRESH_LOWER"};
inline const TextKey UP_TO{"EXPEDITION.UP_TO"};
// The offer's title and the button that opens it.
inline const TextKey CHOOSE{"EXPEDITION.CHOOSE"};
inline const TextKey START{"EXPEDITION.START"};
inline const TextKey BOOST{"EXPEDITION.BOOST"};
inline const TextKey COMPLETE{"EXPEDITION.COMPLETE"};
// Over the choose button while none runs.
inline const TextKey NONE_RUNNING{"EXPEDITION.NONE_RUNNING"};
// The information dialog's rules.
inline const TextKey INFO_TEXT{"EXPEDITION.INFO_TEXT"};
}  // namespace EXPEDITION

// Daily rewards: 第 3 天.
namespace DAILY {
inline const TextKey DAY_PREFIX{"DAILY.DAY_PREFIX"};
inline const TextKey DAY_SUFFIX{"DAILY.DAY_SUFFIX"};
}  // namespace DAILY

// Shops.
namespace SHOP {
inline const TextKey CONFIRM_TITLE{"SHOP.CONFIRM_TITLE"};
inline const TextKey USE_COUNT{"SHOP.USE_COUNT"};
inline const TextKey X2_INCOME_TOAST{"SHOP.X2_INCOME_TOAST"};
// Captions of the item shop's two lists.
inline const TextKey BOOST_LIST{"SHOP.BOOST_LIST"};
inline const TextKey INSTANT_LIST{"SHOP.INSTANT_LIST"};
// The offer of doubled income, and what it says once taken.
inline const TextKey X2_OFFER_TITLE{"SHOP.X2_OFFER_TITLE"};
inline const TextKey X2_OFFER_LINE{"SHOP.X2_OFFER_LINE"};
inline const TextKey X2_OWNED{"SHOP.X2_OWNED"};
}  // namespace SHOP

// Friends and ranking.
namespace FRIENDS {
inline const TextKey RANKING_TITLE{"FRIENDS.RANKING_TITLE"};
inline const TextKey ME{"FRIENDS.ME"};
inline const TextKey SHAFT{"FRIENDS.SHAFT"};
inline const TextKey SCORE{"FRIENDS.SCORE"};
inline const TextKey COUNT{"FRIENDS.COUNT"};
inline const TextKey INCOME{"FRIENDS.INCOME"};
inline const TextKey MY_ID{"FRIENDS.MY_ID"};
inline const TextKey ID_PLACEHOLDER{"FRIENDS.ID_PLACEHOLDER"};
inline const TextKey ADD{"FRIENDS.ADD"};
inline const TextKey RANKING{"FRIENDS.RANKING"};
inline const TextKey ADDED{"FRIENDS.ADDED"};
inline const TextKey NOT_AN_ID{"FRIENDS.NOT_AN_ID"};
inline const TextKey OWN_ID{"FRIENDS.OWN_ID"};
inline const TextKey ALREADY_THERE{"FRIENDS.ALREADY_THERE"};
inline const TextKey LIST_FULL{"FRIENDS.LIST_FULL"};
inline const TextKey NEED_SHARING{"FRIENDS.NEED_SHARING"};
inline const TextKey NOT_SET_UP{"FRIENDS.NOT_SET_UP"};
inline const TextKey OPEN_SETTINGS{"FRIENDS.OPEN_SETTINGS"};
inline const TextKey REMOVED{"FRIENDS.REMOVED"};
inline const TextKey NOT_FOUND{"FRIENDS.NOT_FOUND"};
inline const TextKey PROFILE{"FRIENDS.PROFILE"};
}  // namespace FRIENDS

// The player's name and portrait as friends see them.
namespace PROFILE {
inline const TextKey TITLE{"PROFILE.TITLE"};
inline const TextKey NAME_PLACEHOLDER{"PROFILE.NAME_PLACEHOLDER"};
inline const TextKey PICK_AVATAR{"PROFILE.PICK_AVATAR"};
inline const TextKey SAVE{"PROFILE.SAVE"};
inline const TextKey SAVED{"PROFILE.SAVED"};
inline const TextKey BAD_NAME{"PROFILE.BAD_NAME"};
}  // namespace PROFILE

// Skill-point shop.
namespace SKILL_SHOP {
inline const TextKey LOCKED{"SKILL_SHOP.LOCKED"};
inline const TextKey BUY{"SKILL_SHOP.BUY"};
inline const TextKey MAXED_TOAST{"SKILL_SHOP.MAXED_TOAST"};
// The headers of the two sections.
inline const TextKey FOR_SUPER_CASH{"SKILL_SHOP.FOR_SUPER_CASH"};
inline const TextKey FOR_CASH{"SKILL_SHOP.FOR_CASH"};
}  // namespace SKILL_SHOP

// Advert buttons.
namespace ADS {
inline const TextKey NEXT_VIDEO{"ADS.NEXT_VIDEO"};

// The desktop's own advert break: a card about one of the game's features.
inline const TextKey BREAK_HEADER{"ADS.BREAK_HEADER"};
inline const TextKey BREAK_COUNTDOWN{"ADS.BREAK_COUNTDOWN"};
inline const TextKey BREAK_READY{"ADS.BREAK_READY"};
inline const TextKey BREAK_CLOSE{"ADS.BREAK_CLOSE"};
struct BreakCard {
    TextKey title;
    TextKey line;
};
inline const BreakCard BREAK_CARDS[] = {
    {TextKey("ADS.BREAK_CARDS.0.TITLE"), TextKey("ADS.BREAK_CARDS.0.LINE")},
    {TextKey("ADS.BREAK_CARDS.1.TITLE"), TextKey("ADS.BREAK_CARDS.1.LINE")},
    {TextKey("ADS.BREAK_CARDS.2.TITLE"), TextKey("ADS.BREAK_CARDS.2.LINE")},
    {TextKey("ADS.BREAK_CARDS.3.TITLE"), TextKey("ADS.BREAK_CARDS.3.LINE")},
    {TextKey("ADS.BREAK_CARDS.4.TITLE"), TextKey("ADS.BREAK_CARDS.4.LINE")},
};
}  // namespace ADS

// Settings and coupons.
namespace SETTINGS {
// Followed by the super-cash icon.
inline const TextKey LIKE_PAGE{"SETTINGS.LIKE_PAGE"};
inline const TextKey ON{"SETTINGS.ON"};
inline const TextKey OFF{"SETTINGS.OFF"};
inline const TextKey LIKE{"SETTINGS.LIKE"};
inline const TextKey COUPON_BUSY{"SETTINGS.COUPON_BUSY"};
inline const TextKey COUPON_EMPTY{"SETTINGS.COUPON_EMPTY"};
inline const TextKey COUPON_USED{"SETTINGS.COUPON_USED"};
// Row labels of the settings dialog.
inline const TextKey SOUND{"SETTINGS.SOUND"};
inline const TextKey MUSIC{"SETTINGS.MUSIC"};
inline const TextKey NOTIFICATION{"SETTINGS.NOTIFICATION"};
inline const TextKey HELP{"SETTINGS.HELP"};
inline const TextKey LANGUAGE{"SETTINGS.LANGUAGE"};
// Each table's own name for its language, shown on the language row.
inline const TextKey LANGUAGE_NAME{"SETTINGS.LANGUAGE_NAME"};
// The row that switches how large amounts are written; its button shows an
// amount in the notation in use.
inline const TextKey NOTATION{"SETTINGS.NOTATION"};
}  // namespace SETTINGS

// The coupon dialog and the wipe it can ask for.
namespace COUPON {
inline const TextKey PLACEHOLDER{"COUPON.PLACEHOLDER"};
inline const TextKey SEND{"COUPON.SEND"};
inline const TextKey CHECKING{"COUPON.CHECKING"};
inline const TextKey NOT_SET_UP{"COUPON.NOT_SET_UP"};
// {0}: the super cash the coupon paid.
inline const TextKey ACCEPTED{"COUPON.ACCEPTED"};
inline const TextKey WIPE_TITLE{"COUPON.WIPE_TITLE"};
// Says everything that is lost.
inline const TextKey WIPE_WARNING{"COUPON.WIPE_WARNING"};
inline const TextKey WIPE_CONFIRM{"COUPON.WIPE_CONFIRM"};
}  // namespace COUPON

// Settings rows of our own: the coupon dialog and sharing progress with friends.
namespace SETTINGS {
inline const TextKey COUPON{"SETTINGS.COUPON"};
inline const TextKey SHARE{"SETTINGS.SHARE"};
}  // namespace SETTINGS

// Settings rows of the kept copies, of moving a save and of the text size.
namespace SETTINGS {
inline const TextKey KEPT_SAVES{"SETTINGS.KEPT_SAVES"};
inline const TextKey MOVE_SAVE{"SETTINGS.MOVE_SAVE"};
// The text-size row, and its button: {0} is the size in percent.
inline const TextKey TEXT_SIZE{"SETTINGS.TEXT_SIZE"};
inline const TextKey TEXT_SIZE_PERCENT{"SETTINGS.TEXT_SIZE_PERCENT"};
}  // namespace SETTINGS

// The kept copies of the saved game, and moving a save as a text code.
namespace SAVES {
inline const TextKey KEPT_TITLE{"SAVES.KEPT_TITLE"};
// Says when copies are kept.
inline const TextKey KEPT_NONE{"SAVES.KEPT_NONE"};
// {0}: the play time, {1}: the cash icon and amount.
inline const TextKey KEPT_DETAILS{"SAVES.KEPT_DETAILS"};
inline const TextKey RESTORE{"SAVES.RESTORE"};
inline const TextKey RESTORE_TITLE{"SAVES.RESTORE_TITLE"};
// {0}: when the copy was kept.
inline const TextKey RESTORE_CONFIRM{"SAVES.RESTORE_CONFIRM"};
// Says the game being left is kept, so the step can be undone.
inline const TextKey REPLACE_WARNING{"SAVES.REPLACE_WARNING"};
inline const TextKey MOVE_TITLE{"SAVES.MOVE_TITLE"};
inline const TextKey EXPORT_HINT{"SAVES.EXPORT_HINT"};
inline const TextKey EXPORT{"SAVES.EXPORT"};
// {0}: the code's length in characters, {1}: the file's name.
inline const TextKey EXPORTED{"SAVES.EXPORTED"};
// {0}: the code's length; the file could not be written.
inline const TextKey EXPORTED_NO_FILE{"SAVES.EXPORTED_NO_FILE"};
// {0}: the file's name; the clipboard did not take the code.
inline const TextKey EXPORTED_NO_CLIPBOARD{"SAVES.EXPORTED_NO_CLIPBOARD"};
inline const TextKey IMPORT_HINT{"SAVES.IMPORT_HINT"};
inline const TextKey PLACEHOLDER{"SAVES.PLACEHOLDER"};
inline const TextKey PASTE{"SAVES.PASTE"};
inline const TextKey IMPORT{"SAVES.IMPORT"};
inline const TextKey IMPORT_TITLE{"SAVES.IMPORT_TITLE"};
// {0}: the play time, {1}: the cash icon and amount of the save in the code.
inline const TextKey IMPORT_CONFIRM{"SAVES.IMPORT_CONFIRM"};
// Why a code is refused.
inline const TextKey REFUSED_EMPTY{"SAVES.REFUSED_EMPTY"};
inline const TextKey REFUSED_FOREIGN{"SAVES.REFUSED_FOREIGN"};
inline const TextKey REFUSED_DAMAGED{"SAVES.REFUSED_DAMAGED"};
inline const TextKey REFUSED_UNREADABLE{"SAVES.REFUSED_UNREADABLE"};
// Nothing was replaced: the live game could not be kept, or the new one not written.
inline const TextKey NOT_KEPT{"SAVES.NOT_KEPT"};
inline const TextKey NOT_WRITTEN{"SAVES.NOT_WRITTEN"};
}  // namespace SAVES

// Tutorial speech lines, by step.
namespace TUTORIAL {
inline const std::array<TextKey, 2> NEW_SHAFT = TextKeyList<2>("TUTORIAL.NEW_SHAFT");
inline const std::array<TextKey, 1> WORKER_CORRIDOR = TextKeyList<1>("TUTORIAL.WORKER_CORRIDOR");
inline const std::array<TextKey, 1> WORKER_ELEVATOR = TextKeyList<1>("TUTORIAL.WORKER_ELEVATOR");
inline const std::array<TextKey, 1> WORKER_GROUND = TextKeyList<1>("TUTORIAL.WORKER_GROUND");
inline const std::array<TextKey, 1> BUTTON_LEVEL_UP = TextKeyList<1>("TUTORIAL.BUTTON_LEVEL_UP");
inline const std::array<TextKey, 2> CLICK_WORKER_AGAIN = TextKeyList<2>("TUTORIAL.CLICK_WORKER_AGAIN");
inline const std::array<TextKey, 1> HIRE_MANAGER = TextKeyList<1>("TUTORIAL.HIRE_MANAGER");
}  // namespace TUTORIAL

// The loading screen's privacy and user-agreement panel.
namespace LOAD {
inline const TextKey GAME_NAME{"LOAD.GAME_NAME"};
inline const TextKey CONSENT_TITLE{"LOAD.CONSENT_TITLE"};
inline const TextKey CONSENT_BODY{"LOAD.CONSENT_BODY"};
// The button and the title of the box that shows the policy.
inline const TextKey PRIVACY_POLICY{"LOAD.PRIVACY_POLICY"};
inline const TextKey PRIVACY_POLICY_TEXT{"LOAD.PRIVACY_POLICY_TEXT"};
inline const TextKey USER_AGREEMENT{"LOAD.USER_AGREEMENT"};
inline const TextKey USER_AGREEMENT_TEXT{"LOAD.USER_AGREEMENT_TEXT"};
inline const TextKey AGREE_AND_START{"LOAD.AGREE_AND_START"};
inline const TextKey DISAGREE{"LOAD.DISAGREE"};
inline const TextKey CLOSE{"LOAD.CLOSE"};
// Shown when the player does not agree.
inline const TextKey HINT_TITLE{"LOAD.HINT_TITLE"};
inline const TextKey HINT_BODY{"LOAD.HINT_BODY"};
inline const TextKey HINT_OK{"LOAD.HINT_OK"};
}  // namespace LOAD

// Told on start when a stored document could not be used as it stood; the
// damaged text is always kept aside in the store.
namespace SAVE_NOTICE {
inline const TextKey RESTORED{"SAVE_NOTICE.RESTORED"};
inline const TextKey RESTORED_KEPT{"SAVE_NOTICE.RESTORED_KEPT"};
inline const TextKey REPAIRED{"SAVE_NOTICE.REPAIRED"};
inline const TextKey LOST{"SAVE_NOTICE.LOST"};
inline const TextKey SETTINGS{"SAVE_NOTICE.SETTINGS"};
// Told on start when saved stamps lay in the future: the device's clock was wrong.
inline const TextKey CLOCK_RESET{"SAVE_NOTICE.CLOCK_RESET"};
// Told once when saving keeps failing (a full or read-only storage); the game keeps trying.
inline const TextKey WRITE_FAILED{"SAVE_NOTICE.WRITE_FAILED"};
}  // namespace SAVE_NOTICE

// The station upgrade dialog.
namespace DIALOG_UPGRADE {
inline const TextKey TITLE_CORRIDOR{"DIALOG_UPGRADE.TITLE_CORRIDOR"};
inline const TextKey TITLE_ELEVATOR{"DIALOG_UPGRADE.TITLE_ELEVATOR"};
inline const TextKey TITLE_GROUND{"DIALOG_UPGRADE.TITLE_GROUND"};
inline const TextKey MAX_LEVEL_REACHED{"DIALOG_UPGRADE.MAX_LEVEL_REACHED"};
inline const TextKey LEVEL_COUNT{"DIALOG_UPGRADE.LEVEL_COUNT"};
inline const TextKey PER_SECOND{"DIALOG_UPGRADE.PER_SECOND"};
inline const TextKey PER_SECOND_SHORT{"DIALOG_UPGRADE.PER_SECOND_SHORT"};
inline const TextKey PLUS{"DIALOG_UPGRADE.PLUS"};
// Captions of the amount buttons, in UpgradeFactor order.
inline const std::array<TextKey, 4> FACTOR = TextKeyList<4>("DIALOG_UPGRADE.FACTOR");
}  // namespace DIALOG_UPGRADE

// Super-cash purchases.
namespace DIALOG_PURCHASE {
inline const TextKey CONFIRM_TITLE{"DIALOG_PURCHASE.CONFIRM_TITLE"};
inline const TextKey CONFIRM_BUTTON{"DIALOG_PURCHASE.CONFIRM_BUTTON"};
inline const TextKey GET_SUPER_CASH_TITLE{"DIALOG_PURCHASE.GET_SUPER_CASH_TITLE"};
inline const TextKey WATCH_AD{"DIALOG_PURCHASE.WATCH_AD"};
// The advert button of the shortfall dialog: {0} is the super cash it pays.
inline const TextKey WATCH_AD_SUPER_CASH{"DIALOG_PURCHASE.WATCH_AD_SUPER_CASH"};
}  // namespace DIALOG_PURCHASE

}  // namespace dv::DATA_TEXT
