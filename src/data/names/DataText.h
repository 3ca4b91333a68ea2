#pragma once

#include <array>
#include <string_view>

// Every text the player sees. Placeholders {0}, {1}, {2} are filled with
// FormatText (data/TextFormat.h). A second language would be one more table
// with these names.
namespace dv::DATA_TEXT {

inline constexpr std::string_view NOT_ENOUGH = "不足";
inline constexpr std::string_view SUPER_CASH = "现金";
inline constexpr std::string_view NOT_ENOUGH_SUPER_CASH = "现金不足";
inline constexpr std::string_view MAX_PRESTIGE_REACH = "更多声望等级即将到来!";
inline constexpr std::string_view WAITING_FOR_UNLOCK = "等待解锁";
inline constexpr std::string_view SKILL_POINT_MAX = "技能点 {0} 最大";
inline constexpr std::string_view SKILL_RESET_TOAST = "技能树已重置!";
inline constexpr std::string_view UNLOCK_ALL_CONTINENT_FIRST = "先解开所有矿井{0}!";
inline constexpr std::string_view WATCH_AD_RECEIVE_CHEST = "看广告收到一个箱子!";
inline constexpr std::string_view UNLOCK_WORKSHOP_REQUIRE = "购买矿井10解锁车间!";
inline constexpr std::string_view UNLOCK_EXPEDITION_REQUIRE = "购买金矿开启探险!";
inline constexpr std::string_view SKILL_POINT = "技能点";
inline constexpr std::string_view LEVEL = "等级\n{0}";
inline constexpr std::string_view NEW_SHAFT = "新矿层";
inline constexpr std::string_view UNLOCK_COST_TEXT = "花费:";
inline constexpr std::string_view UNLOCK_TIME_TEXT = "解锁时间: {0}";
inline constexpr std::string_view UNLOCK_FINISH_TEXT = "解锁成功";
inline constexpr std::string_view CORRIDOR = "矿井";
inline constexpr std::string_view ELEVATOR = "电梯";
inline constexpr std::string_view GROUND = "仓库";
inline constexpr std::string_view STRING_ON = "打开";
inline constexpr std::string_view STRING_OFF = "关闭";
inline constexpr std::string_view STRING_OPEN = "打开";
inline constexpr std::string_view COMING_SOON = "即将开放";
inline constexpr std::string_view NO_VIDEO_AVAIABLE = "无可用视频";
inline constexpr std::string_view BUTTON_BOOST = "增加";
inline constexpr std::string_view DAILY_REWARD = "每日奖励";
inline constexpr std::string_view LEFT_TEXT = "{0}次";
inline constexpr std::string_view SKILL_NEXT_LEVEL = "下一等级";
inline constexpr std::string_view UNLOCK_SKILL_CONTINENT = "先解锁{0}大陆";
inline constexpr std::string_view CHEST_LEGENDARY_CHANCE = "{0}% 机会获得传奇卡";
inline constexpr std::string_view CHEST_MIN_AMOUNT = "{0}{1}卡";
inline constexpr std::string_view CHEST_COMMON_TEXT = "{0}随机卡片";

// Dialog titles and labels.
inline constexpr std::string_view DIALOG_IDLE_TITLE = "空闲收益";
inline constexpr std::string_view DIALOG_CORRIDOR_MANAGER = "矿井管理员";
inline constexpr std::string_view DIALOG_ELEVATOR_MANAGER = "电梯管理员";
inline constexpr std::string_view DIALOG_GROUND_MANAGER = "仓库管理员";
inline constexpr std::string_view DIALOG_SELL_MANAGER_TITLE = "销售经理?";
inline constexpr std::string_view DIALOG_NOT_ENOUGH_SUPER_CASH_TITLE = "现金不足";
inline constexpr std::string_view DIALOG_COUPON = "优惠券";
inline constexpr std::string_view DIALOG_CONFIRM_PURCHASE_TITLE = "确认购买";
inline constexpr std::string_view DIALOG_CHEST_CONFIRM_TITLE = "确认购买";
inline constexpr std::string_view DIALOG_SETTING_STATISTIC_TITLE = "统计";
inline constexpr std::string_view DIALOG_CORRIDOR_UPGRADE_TITLE = "矿井 {0} 等级 {1}";
inline constexpr std::string_view DIALOG_ELEVATOR_UPGRADE_TITLE = "电梯等级 {0}";
inline constexpr std::string_view DIALOG_GROUND_UPGRADE_TITLE = "仓库等级 {0}";
inline constexpr std::string_view DIALOG_UPGRADE_LEVEL_BUTTON = "升级 x{0}";
inline constexpr std::string_view DIALOG_UPGRADE_NEXT_BOOST = "下次提升等级 {0}.";
inline constexpr std::string_view DIALOG_UPGRADE_MAX_LEVEL_REACH = "已达最大级别!";
inline constexpr std::string_view DIALOG_UPGRADE_TEXT = "升级";
inline constexpr std::string_view DIALOG_UPGRADE_MAX_LEVEL = "最大";
inline constexpr std::string_view DIALOG_x2_AD_BOOST_TITLE = "x2 广告增强";
inline constexpr std::string_view DIALOG_DAILY_REWARD_TITLE = "每日奖励";
inline constexpr std::string_view DIALOG_FRIEND_TITLE = "好友";
inline constexpr std::string_view DIALOG_MINE_OVERVIEW_TITLE = "矿井概况";
inline constexpr std::string_view DIALOG_RANKING_TITLE = "最佳矿工";
inline constexpr std::string_view DIALOG_PRESTIGE_TITLE = "{0} 声望";
inline constexpr std::string_view DIALOG_SETTING_TITLE = "设置";
inline constexpr std::string_view DIALOG_SHOP_TITLE = "商城";
inline constexpr std::string_view DIALOG_SUPER_SHOP_TITLE = "超级商店";
inline constexpr std::string_view DIALOG_SKILL_SHOP_TITLE = "技能商店";
inline constexpr std::string_view DIALOG_CHEST_SHOP_TITLE = "衣柜店";
inline constexpr std::string_view DIALOG_RESET_SKILL_TITLE = "重置技能";
inline constexpr std::string_view DIALOG_RESET_SKILL_CONTENT = "重置技能树{0}并恢复所有消耗的技能点?";
inline constexpr std::string_view DIALOG_WS_INFO = "车间信息";
inline constexpr std::string_view DIALOG_EXP_INFO = "考察信息";
inline constexpr std::string_view DIALOG_BOOST_EXPEDITION_TITLE = "远征";
inline constexpr std::string_view DIALOG_MANAGER_ASSIGN = "分配";
inline constexpr std::string_view DIALOG_MANAGER_ASSIGNED = "取消分配";
inline constexpr std::string_view DIALOG_MANAGER_NONE = "未分配管理员.";
inline constexpr std::string_view DIALOG_MANAGER_HIRE = "招聘管理员";
inline constexpr std::string_view DIALOG_OVERVIEW_ACTIVATE = "激活";
inline constexpr std::string_view DIALOG_MANAGER_ITEM_EFFECT = "效应: {0}";
inline constexpr std::string_view DIALOG_MANAGER_ITEM_READY_IN = "准备 {0}";

// Upgrade parameter names; DIALOG_UPGRADE_PARAM is indexed by UpgradeType.
inline constexpr std::string_view DIALOG_UPGRADE_LOAD = "装载";
inline constexpr std::string_view DIALOG_UPGRADE_LOADING_SPEED = "装载速度";
inline constexpr std::string_view DIALOG_UPGRADE_LOADPERTRANS = "每台运输机装载量";
inline constexpr std::string_view DIALOG_UPGRADE_MINERS = "矿工";
inline constexpr std::string_view DIALOG_UPGRADE_MINING_SPEED = "开采速度";
inline constexpr std::string_view DIALOG_UPGRADE_MOVEMENT_SPEED = "移动速度";
inline constexpr std::string_view DIALOG_UPGRADE_TOTAL_EXTRACTION = "总获取量";
inline constexpr std::string_view DIALOG_UPGRADE_TOTAL_TRANSPORTATION = "总运输量";
inline constexpr std::string_view DIALOG_UPGRADE_TRANSPORTERS = "运输工具";
inline constexpr std::string_view DIALOG_UPGRADE_WALKINGSPEED = "行走速度";
inline constexpr std::string_view DIALOG_UPGRADE_WH_LOADINGSPEED = "装载速度";
inline constexpr std::string_view DIALOG_UPGRADE_WORKER_CAPACITY = "工人能力";
inline constexpr std::array<std::string_view, 12> DIALOG_UPGRADE_PARAM{
    DIALOG_UPGRADE_LOAD,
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
    DIALOG_UPGRADE_WORKER_CAPACITY,
};

// Device notifications, indexed by LocalNotificationType (EnoughOpenNewMineShaft,
// BreakTierRockTimeout, DailyNotification).
inline constexpr std::string_view NOTIFICATION_OPEN_NEW_SHAFT_TITLE = "新矿井准备就绪";
inline constexpr std::string_view NOTIFICATION_OPEN_NEW_SHAFT_CONTENT = "您现在可以打开一个新的矿井!";
inline constexpr std::string_view NOTIFICATION_BREAK_TIER_ROCK_TITLE = "障碍物已移除";
inline constexpr std::string_view NOTIFICATION_BREAK_TIER_ROCK_CONTENT = "通往新矿井的屏障现在被拆除了!";
inline constexpr std::string_view NOTIFICATION_DAILY_TITLE = "立即领取奖励";
inline constexpr std::array<std::string_view, 3> NOTIFICATION_TITLE{
    NOTIFICATION_OPEN_NEW_SHAFT_TITLE, NOTIFICATION_BREAK_TIER_ROCK_TITLE, NOTIFICATION_DAILY_TITLE};
inline constexpr std::array<std::string_view, 3> NOTIFICATION_CONTENT{
    NOTIFICATION_OPEN_NEW_SHAFT_CONTENT, NOTIFICATION_BREAK_TIER_ROCK_CONTENT, "立即领取奖励: {0}!"};

// Index = ManagerArea - 1.
inline constexpr std::array<std::string_view, 3> AREA{"矿井", "仓库", "电梯"};
// Index = manager rarity - 1.
inline constexpr std::array<std::string_view, 3> MANAGER_RARITY{"初级", "高级", "领导"};
inline constexpr std::array<std::string_view, 3> MANAGER_AREA{"矿井管理员", "仓库管理员", "电梯管理员"};

// Indexed by ManageEffectSprite.
inline constexpr std::string_view MANAGER_EFFECT_LOAD_CAPACITY = "{0}x 扩大装载";
inline constexpr std::string_view MANAGER_EFFECT_UPGRADE_COST = "-{0}% 升级费用 ";
inline constexpr std::string_view MANAGER_EFFECT_LOAD_SPEED = "{0}x 提升";
inline constexpr std::string_view MANAGER_EFFECT_MINE_SPEED = "{0}x 采矿速度提升";
inline constexpr std::string_view MANAGER_EFFECT_WALK_SPEED = "{0}x 提高步行速度";
inline constexpr std::array<std::string_view, 5> MANAGER_EFFECT_DESCRIPTION{
    MANAGER_EFFECT_LOAD_CAPACITY, MANAGER_EFFECT_UPGRADE_COST, MANAGER_EFFECT_LOAD_SPEED,
    MANAGER_EFFECT_MINE_SPEED, MANAGER_EFFECT_WALK_SPEED};

// Purchase confirmations; each carries the super-cash icon
// (DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH).
inline constexpr std::string_view CONFIRM_BUY_SHAFT =
    R"(您将花费<sprite="sprites1" name="button_cash">{0}解锁矿井?)";
inline constexpr std::string_view CONFIRM_BUY_SKILL_POINT =
    R"(花费<sprite="sprites1" name="button_cash">{1}，购买{0})";
inline constexpr std::string_view CONFIRM_BREAK_TIER_ROCK =
    R"(移除障碍花费<sprite="sprites1" name="button_cash">{0}?)";
inline constexpr std::string_view CONFIRM_BUY_BOOST_ITEM_DETAIL = "{1}所有矿井{0}x收入 ";
inline constexpr std::string_view CONFIRM_BUY_INSTANT_CASH_DETAIL = "获取{0}";
inline constexpr std::string_view CONFIRM_BUY_BOOST_ITEM =
    R"(<sprite="sprites1" name="button_cash">{1}购买增加{0}x收入 )";
inline constexpr std::string_view CONFIRM_BUY_INSTANT_CASH =
    R"(现金花费 <sprite="sprites1" name="button_cash">{0}.)";

// Loading-screen tips.
inline constexpr std::array<std::string_view, 9> TIPS_TEXT{
    "当您的第一个矿井达到5级时，就可以指派管理员了!",
    "经常去您的矿场获取每日奖励!",
    "电梯和仓库的升级也是成功的关键!",
    "您有没有检查过所有您能用现金得到的很酷的奖励?",
    "1aa等于1000T。aa后面跟着ab，依此类推",
    "您知道您可以把仓库和电梯升级到2400级吗?",
    "想在所有的矿井里都有多余的金币吗？去商店看看!",
    "您已经达到最大的竖井高度了吗？试着把它调到800.",
    "观看广告就有几率可以获得宝箱！",
};

namespace CONTINENT {
inline constexpr std::array<std::string_view, 3> LIST{"绿地", "沙漠", "樱花"};
}  // namespace CONTINENT

// Cash name by continent.
namespace CASH {
inline constexpr std::array<std::string_view, 3> LIST{"金币", "砂币", "樱花币"};
inline constexpr std::string_view DEFAULT_CASH = "金币";
}  // namespace CASH

// By card rarity.
namespace COLLECTIBLES {
inline constexpr std::array<std::string_view, 4> LIST{"普通", "稀有", "史诗", "传奇"};
}  // namespace COLLECTIBLES

namespace MINES {
inline constexpr std::array<std::array<std::string_view, 5>, 3> CONTINENT_MINES{{
    {"煤", "黄金", "红宝石", "钻石", "翡翠"},
    {"太阳石", "琥珀", "铂金", "黑曜石", "紫水晶"},
    {"月光石", "水晶", "玉", "蓝宝石", "樱花"},
}};
inline constexpr std::string_view MINE = "矿";
// Follows the mine's idle income in the top menu.
inline constexpr std::string_view IDLE_PER_SECOND = "/秒";
}  // namespace MINES

// Laboratory skill descriptions.
namespace SKILL {
inline constexpr std::string_view BOOST_SINGLE_MINE = "您的{0}多产生{1}%的收入";
inline constexpr std::string_view BOOST_ALL_MINE = "您所有的矿都能多赚{0}%";
inline constexpr std::string_view UNLOCK_ROCK_FASTER = "岩石屏障被移除的速度要快{0}%";
inline constexpr std::string_view AD_BOOST_LONGER = "广告的持续时间延长了{0}%";
inline constexpr std::string_view UNLOCK_ROCK_COST_REDUCE = "解锁岩石屏障成本降低{0}%";
inline constexpr std::string_view MAX_AD_BOOST_DURATION = "最大值广告增强持续时间缩短了{0}%";
inline constexpr std::string_view PRESTIGE_PRICE_REDUCE = "提高矿场声望的成本降低{0}%";
inline constexpr std::string_view AD_BOOST_INCOME = "广告宣传增加了{0}%的收入";
inline constexpr std::string_view AD_BOOST_IDLE_CASH = "您看了广告后多收了{0}%的闲钱";
inline constexpr std::string_view MANAGER_BOOST_EFFECT = "您的{1}的{0}增强{2}%";
inline constexpr std::string_view MANAGER_COST_REDUCE = "雇用新管理员的成本降低了{0}%";
inline constexpr std::string_view MANAGER_EFFECT_DURATION = "您的{0}的效果持续了{1}%";
inline constexpr std::string_view MANAGER_COOLDOWN = "激活后，您的{0}恢复快{1}%";
}  // namespace SKILL

// Texts that other screens build around numbers and icons.
inline constexpr std::string_view LOADING = "Loading ";
inline constexpr std::array<std::string_view, 3> LOADING_DOTS{".", "..", "..."};
// Toast when a cash price cannot be paid: cash icon + cash name + this.
inline constexpr std::string_view NOT_ENOUGH_CASH_SUFFIX = "不足 ";
// Toast when skill points run short, followed by the skill-point icon.
inline constexpr std::string_view NOT_ENOUGH_SKILL_POINT = "技能点不足 ";
// Shown when a mine's prestige levels are used up.
inline constexpr std::string_view MORE_PRESTIGE_COMING = "更多声望等级即将到来！";
inline constexpr std::string_view RECEIVE = "获取";
inline constexpr std::string_view YOU_ACTIVATED = "您激活";
inline constexpr std::string_view NEW_MINE = "新矿山";
inline constexpr std::string_view PER_SECOND = "每秒获得";

// Pieces of an item's description.
namespace ITEM_DESCRIPTION {
inline constexpr std::string_view SUPER_CASH = "现金";
inline constexpr std::string_view MULTIPLIER = "x";
inline constexpr std::string_view INCOME = " 收入 ";
inline constexpr std::string_view SKILL_POINT = "技能点";
inline constexpr std::string_view CHEST = " 宝箱";
inline constexpr std::string_view MULTIPLIER_BLANK = "x ";
}  // namespace ITEM_DESCRIPTION

// Duration units (NumberFormatter::FormatTimeString).
namespace TIME_UNIT {
inline constexpr std::string_view DAY = "天 ";
inline constexpr std::string_view HOUR = "小时";
inline constexpr std::string_view MINUTE = "分 ";
inline constexpr std::string_view SECOND = "秒 ";
inline constexpr std::string_view ZERO = "0秒";
}  // namespace TIME_UNIT

// Texts the screens build around numbers, icons and names.
inline constexpr std::string_view MAX = "MAX";

// Mine shaft upgrade progress.
namespace SHAFT {
inline constexpr std::string_view NEXT_BIG_UPGRADE = "下次提升在等级{0}";
}  // namespace SHAFT

// Manager hiring, list items and sale.
namespace MANAGER_DIALOG {
// Titles handed to the dialog frame.
inline constexpr std::string_view TITLE_CORRIDOR = "Mine Shaft Manager";
inline constexpr std::string_view TITLE_GROUND = "Warehouse Manager";
inline constexpr std::string_view TITLE_ELEVATOR = "Elevator Manager";
inline constexpr std::string_view SELL_TITLE = "Sell Manager?";
// Between a hired manager's area name and its number: 矿井管理员NO.1.
inline constexpr std::string_view NAME_NUMBER = "NO.";
inline constexpr std::string_view SOLD_TOAST = "出售管理员获得{0}";
inline constexpr std::string_view NONE_ASSIGNED = "没有管理员分配";
inline constexpr std::string_view ACTIVE_TIME = "持续时间：{0}";
inline constexpr std::string_view COOLDOWN_TIME = "冷却时间：{0}";
}  // namespace MANAGER_DIALOG

// Mine overview dialog.
namespace MINE_OVERVIEW {
inline constexpr std::string_view TITLE = "矿山情况";
// The leading blank is part of the row text.
inline constexpr std::string_view SHAFT_ROW = " 矿井 {0} 等级 {1}";
inline constexpr std::string_view PER_SECOND = "/秒";
}  // namespace MINE_OVERVIEW

// Mine scene.
namespace MINE {
// Title of the dialog offering super cash when it runs short.
inline constexpr std::string_view GET_SUPER_CASH_TITLE = "获取现金";
// After a delivered amount while a boost runs: a line break, twelve blanks, a colour tag and the letter x.
inline constexpr std::string_view BOOST_SUFFIX = "\n            <color=\"yellow\">x ";
}  // namespace MINE

// Tier rocks.
namespace TIER_ROCK {
inline constexpr std::string_view COST = "费用:";
inline constexpr std::string_view TIME = "时间: {0}";
// What an advert takes off the wait.
inline constexpr std::string_view DEDUCE_HOURS = "-{0}小时";
inline constexpr std::string_view DEDUCE_MINUTES = "-{0}分钟";
inline constexpr std::string_view WAITING_TOAST = "等待解锁 ";
// The caption of the button that pays for the rock and, once the wait is over, breaks it.
inline constexpr std::string_view BREAK = "解锁";
}  // namespace TIER_ROCK

// Income boosts.
namespace BOOST {
inline constexpr std::string_view X2_AD_TITLE = "x2广告增加";
inline constexpr std::string_view X2_AD_CONTENT = "x{1}倍收入{0}的时间增加{2}!";
inline constexpr std::string_view OVERVIEW_TITLE = "Boost Overview";
inline constexpr std::string_view ITEM_LINE = "x Income Boost\n";
inline constexpr std::string_view INFINITY_LINE = "2x Infinity Boost\n";
inline constexpr std::string_view INFINITY_ONLY = "2x Infinity Boost";
inline constexpr std::string_view AD_LINE = "x Ad Watched\n";
inline constexpr std::string_view TOTAL_SIGN = "=\n";
inline constexpr std::string_view TOTAL_LINE = "x Income";
// The boost button's caption while no advert boost runs.
inline constexpr std::string_view BUTTON_CAPTION = "Boost";
}  // namespace BOOST

// Station upgrade dialog.
namespace UPGRADE_DIALOG {
// Titles handed to the dialog frame.
inline constexpr std::string_view TITLE_CORRIDOR = "Mine Shaft {0} Level {1}";
inline constexpr std::string_view TITLE_ELEVATOR = "Elevator Level {0}";
inline constexpr std::string_view TITLE_GROUND = "Warehouse Level {0}";
inline constexpr std::string_view MAX_REACHED = "达到最高等级!";
inline constexpr std::string_view LEVEL_COUNT = "等级x{0}";
}  // namespace UPGRADE_DIALOG

// Idle cash offer.
namespace IDLE_CASH {
inline constexpr std::string_view TITLE = "闲置金币收益";
inline constexpr std::string_view COLLECT_AD = "收集 x";
inline constexpr std::string_view MAX_SUFFIX = " (最大)";
inline constexpr std::string_view CHESTS_COLLECTED = " 收集的箱子: ";
}  // namespace IDLE_CASH

// World map and its side bars.
namespace WORLD_MAP {
inline constexpr std::string_view PRICE = "花费: {0} {1}";
inline constexpr std::string_view UNLOCK_GRASS_FIRST = "先解锁草地所有地图！";
inline constexpr std::string_view UNLOCK_SAND_FIRST = "先解锁沙漠所有地图！";
inline constexpr std::string_view WORKSHOP_LOCKED = "解锁10个矿井解锁车间！";
inline constexpr std::string_view EXPEDITION_LOCKED = "解锁金矿开启探险！";
inline constexpr std::string_view CURRENT_MINE = "当前矿";
inline constexpr std::string_view BOOSTED = "增强: ";
inline constexpr std::string_view NOT_BOOSTED = "未增强";
inline constexpr std::string_view COLLECT_TITLE = "增加金币收益";
inline constexpr std::string_view COLLECT_AD = "Collect x";
inline constexpr std::string_view BOOST_ALL_AD = "Boost All x";
inline constexpr std::string_view TOTAL_PREFIX = R"(<size=60><color="yellow">=</color></size>)";
}  // namespace WORLD_MAP

// Prestige dialog.
namespace PRESTIGE {
inline constexpr std::string_view MINE_SUFFIX = " 矿";
inline constexpr std::string_view RESTART = "重新启动";
inline constexpr std::string_view REWARD_TITLE = "声望奖励";
inline constexpr std::string_view REWARD_PREFIX = "+ ";
}  // namespace PRESTIGE

// Chests.
namespace CHEST {
// After a rarity name: 稀有宝箱.
inline constexpr std::string_view CHEST = "宝箱";
inline constexpr std::string_view SHOP_TITLE = "宝箱商店";
inline constexpr std::string_view AD_TOAST = "你从看广告中获得一个箱子！";
inline constexpr std::string_view CONTAINS_NORMAL = "宝箱包含：";
inline constexpr std::string_view CONTAINS = "宝箱包含";
inline constexpr std::string_view CARDS = "卡片";
inline constexpr std::string_view MIN_CARDS = "{0}{1}卡片";
inline constexpr std::string_view LEGENDARY_CHANCE = "{0}%机率获得传奇卡片";
}  // namespace CHEST

// Workshop and worker cards.
namespace WORKSHOP {
inline constexpr std::string_view INFO_TITLE = "Workshop Information";
inline constexpr std::string_view LEVEL = "等级 ";
inline constexpr std::string_view TITLE = "<color=#{0}>{1}</color>";
inline constexpr std::string_view TITLE_LEVEL = " <color=#A5A5A5FF>等级 {0}</color>";
inline constexpr std::string_view BONUS = "在{1}中获得{0}的加成";
inline constexpr std::string_view RAISE = "提高";
inline constexpr std::string_view ALL_CONTINENTS_INCOME = "全部大陆收入";
inline constexpr std::string_view CONTINENT_INCOME = "大陆收入";
inline constexpr std::string_view VALUE_OPEN = "<color=yellow>";
}  // namespace WORKSHOP

// Research laboratory.
namespace LABORATORY {
inline constexpr std::string_view UNLOCKED = "您解锁";
inline constexpr std::string_view NAME = "研究实验室";
inline constexpr std::string_view UNLOCK = "解锁";
inline constexpr std::string_view CANNOT_PAY = "<color=red>";
inline constexpr std::string_view NEXT_LEVEL = "\n<color=green>下一等级</color> ";
// After a station name in the manager nodes.
inline constexpr std::string_view MANAGER = "管理员 ";
inline constexpr std::string_view RESET_TITLE = "Reset Skill";
inline constexpr std::string_view RESET_PRICE_OPEN = "<size=35>";
inline constexpr std::string_view RESET_TOAST = "技能树被重置!";
// Node descriptions by skill type - 1 (types 1 to 13; other types have none).
inline constexpr std::array<std::string_view, 13> NODE_TEXT{
    "你的{0}增加{1}%的收入",
    "你所有的矿山增加{0}%的收入",
    "减少{0}%解锁岩石障碍的成本  ",
    "{0}%更快的移除岩石屏障",
    "减少{0}%提升矿山等级的声望费用 ",
    "你观看广告的现金额外增加{0}% ",
    "广告产生的收入额外增加{0}% ",
    "广告增强的持续时间延长{0}% ",
    "最大值广告的提升增加{0}%的持续时间",
    "减少{0}{1}{2}%的成本 ",
    "{0}效果时间增加{1}% ",
    "{0}再次激活后{1}%的几率更快",
    "减少{0}%招聘新的管理员需要花费的金币 ",
};
}  // namespace LABORATORY

// Expeditions.
namespace EXPEDITION {
inline constexpr std::string_view INFO_TITLE = "Expedition Information";
inline constexpr std::string_view BOOST_TITLE = "Boost Expedition";
// After a rarity name: 稀有 远征.
inline constexpr std::string_view RARITY_SUFFIX = " 远征";
inline constexpr std::string_view REFRESH_TITLE = "刷新远征";
inline constexpr std::string_view REFRESH_UPPER = "为更好的探险寻找机会!";
inline constexpr std::string_view REFRESH_LOWER = "你每天只能更新一次.";
inline constexpr std::string_view UP_TO = "最高";
}  // namespace EXPEDITION

// Daily rewards: 第 3 天.
namespace DAILY {
inline constexpr std::string_view DAY_PREFIX = "第";
inline constexpr std::string_view DAY_SUFFIX = "天";
}  // namespace DAILY

// Shops.
namespace SHOP {
inline constexpr std::string_view CONFIRM_TITLE = "Confirm Purchase";
inline constexpr std::string_view USE_COUNT = "{0} 次";
inline constexpr std::string_view X2_INCOME_TOAST = "金币收益加倍成功";
}  // namespace SHOP

// Friends and ranking.
namespace FRIENDS {
inline constexpr std::string_view RANKING_TITLE = "Best Delvers";
}  // namespace FRIENDS

// Skill-point shop.
namespace SKILL_SHOP {
inline constexpr std::string_view LOCKED = "解锁{0}第一个大陆";
inline constexpr std::string_view BUY = "购买";
inline constexpr std::string_view MAXED_TOAST = "Skill Point {0} Maxed";
}  // namespace SKILL_SHOP

// Advert buttons.
namespace ADS {
inline constexpr std::string_view NEXT_VIDEO = "下一个视频:";

// The desktop's own advert break: a card about one of the game's features.
inline constexpr std::string_view BREAK_HEADER = "休息一下";
inline constexpr std::string_view BREAK_COUNTDOWN = "奖励 {0}秒";
inline constexpr std::string_view BREAK_READY = "奖励已准备好!";
inline constexpr std::string_view BREAK_CLOSE = "关闭";
struct BreakCard {
    std::string_view title;
    std::string_view line;
};
inline constexpr BreakCard BREAK_CARDS[] = {
    {"雇佣经理", "经理自动开采，你离开时也能赚金币。"},
    {"打破岩石屏障", "每五个矿井有岩石屏障，打破才能更深。"},
    {"提升收入", "加成道具可以叠加，看广告还能再翻倍。"},
    {"派遣远征", "远征归来会带回道具和现金。"},
    {"跨越大陆", "沙漠和樱花大陆有自己的矿山和金币。"},
};
}  // namespace ADS

// Settings and coupons.
namespace SETTINGS {
// Followed by the super-cash icon.
inline constexpr std::string_view LIKE_PAGE = "和我们一样获得200 ";
inline constexpr std::string_view ON = "开";
inline constexpr std::string_view OFF = "关";
inline constexpr std::string_view LIKE = "Like";
inline constexpr std::string_view COUPON_BUSY = "Another Coupon Is Being Checked!";
inline constexpr std::string_view COUPON_EMPTY = "Coupon Cannot Be Empty!";
inline constexpr std::string_view COUPON_USED = "Coupon Have Been Submit!";
}  // namespace SETTINGS

// Tutorial speech lines, by step.
namespace TUTORIAL {
inline constexpr std::array<std::string_view, 2> NEW_SHAFT{"你好大亨，我们雇佣矿工来为你工作！",
                                                           "让我们从你的第一个矿山开始吧！"};
inline constexpr std::array<std::string_view, 1> WORKER_CORRIDOR{"让我们从你的第一个矿山开始吧！"};
inline constexpr std::array<std::string_view, 1> WORKER_ELEVATOR{"点击电梯矿工将资源转移到地面！"};
inline constexpr std::array<std::string_view, 1> WORKER_GROUND{"点击传送矿工最终移动资源到您的仓库！"};
inline constexpr std::array<std::string_view, 1> BUTTON_LEVEL_UP{"升级你的矿山生产更多的资源！"};
inline constexpr std::array<std::string_view, 2> CLICK_WORKER_AGAIN{
    "现在继续点击矿工赚更多的钱！", "在您能够自动化工作流之前，不会太长时间。"};
inline constexpr std::array<std::string_view, 1> HIRE_MANAGER{
    "哇，你现在有钱了。请一位经理来为您自动化工作！"};
}  // namespace TUTORIAL

// Told on start when a stored document could not be used as it stood; the
// damaged text is always kept aside in the store.
namespace SAVE_NOTICE {
inline constexpr std::string_view RESTORED = "存档损坏，已从上一次的备份恢复";
inline constexpr std::string_view REPAIRED = "存档损坏，已尽量修复";
inline constexpr std::string_view LOST = "存档无法读取，已重新开始，原存档另存";
inline constexpr std::string_view SETTINGS = "设置无法读取，已恢复默认设置";
// Told on start when saved stamps lay in the future: the device's clock was wrong.
inline constexpr std::string_view CLOCK_RESET = "设备时间曾有误，相关计时已从现在重新开始";
// Told once when saving keeps failing (a full or read-only storage); the game keeps trying.
inline constexpr std::string_view WRITE_FAILED = "无法保存进度：存储空间已满或无法写入，游戏会继续尝试保存";
}  // namespace SAVE_NOTICE

// The station upgrade dialog.
namespace DIALOG_UPGRADE {
inline constexpr std::string_view TITLE_CORRIDOR = "Mine Shaft {0} Level {1}";
inline constexpr std::string_view TITLE_ELEVATOR = "Elevator Level {0}";
inline constexpr std::string_view TITLE_GROUND = "Warehouse Level {0}";
inline constexpr std::string_view MAX_LEVEL_REACHED = "达到最高等级!";
inline constexpr std::string_view LEVEL_COUNT = "等级x{0}";
inline constexpr std::string_view PER_SECOND = "/秒";
inline constexpr std::string_view PER_SECOND_SHORT = "/s";
inline constexpr std::string_view PLUS = "+";
// Captions of the amount buttons, in UpgradeFactor order.
inline constexpr std::array<std::string_view, 4> FACTOR{"x1", "x10", "x50", "Max"};
}  // namespace DIALOG_UPGRADE

// Super-cash purchases.
namespace DIALOG_PURCHASE {
inline constexpr std::string_view CONFIRM_TITLE = "Confirm Purchase";
inline constexpr std::string_view CONFIRM_BUTTON = "确认";
inline constexpr std::string_view GET_SUPER_CASH_TITLE = "获取现金";
inline constexpr std::string_view WATCH_AD = "观看广告";
}  // namespace DIALOG_PURCHASE

}  // namespace dv::DATA_TEXT
