#pragma once
// Every analytics event of the game and the names of its parameters. The
// analytics dashboards match these texts, so they never change.
//
// | event            | parameters         | sent when                                              |
// | scene_start      | -                  | the main scene starts (analytics service only)        |
// | RESUME           | -                  | the application resumes (not while a video shows)     |
// | UNLOCK_FLOOR     | stage, number      | the player buys a shaft (number: the new shaft count) |
// | BUILDING_FINISH  | stage              | that purchase reaches the stage's shaft limit          |
// | MAP_UNLOCK       | stage              | a stage is bought on the world map                    |
// | BUILD_STATUE     | stage, typeid      | a statue is built with super cash                     |
// | UNLOCK_SKILL     | skillid            | a skill becomes unlocked in the laboratory            |
// | PLAY_WHEEL       | -                  | a lucky-wheel spin starts                             |
// | COLLECT_X2       | times              | a rewarded video was watched to the end               |
// | RATE_US          | stars, or none     | a rating is given; or the rate button opens the store |
// | IAP_SUCCESS      | productId          | a purchase completes (followed by LogPurchase)        |

#include <string_view>

namespace vs::AnalyticsEvents {

inline constexpr std::string_view SCENE_START = "scene_start";
inline constexpr std::string_view RESUME = "RESUME";
inline constexpr std::string_view UNLOCK_FLOOR = "UNLOCK_FLOOR";
inline constexpr std::string_view BUILDING_FINISH = "BUILDING_FINISH";
inline constexpr std::string_view MAP_UNLOCK = "MAP_UNLOCK";
inline constexpr std::string_view BUILD_STATUE = "BUILD_STATUE";
inline constexpr std::string_view UNLOCK_SKILL = "UNLOCK_SKILL";
inline constexpr std::string_view PLAY_WHEEL = "PLAY_WHEEL";
inline constexpr std::string_view COLLECT_X2 = "COLLECT_X2";
inline constexpr std::string_view RATE_US = "RATE_US";
inline constexpr std::string_view IAP_SUCCESS = "IAP_SUCCESS";

/// Parameter names.
namespace Param {
inline constexpr std::string_view STAGE = "stage";
inline constexpr std::string_view NUMBER = "number";
inline constexpr std::string_view TYPE_ID = "typeid";
inline constexpr std::string_view SKILL_ID = "skillid";
inline constexpr std::string_view TIMES = "times";
inline constexpr std::string_view STARS = "stars";
inline constexpr std::string_view PRODUCT_ID = "productId";
}  // namespace Param

}  // namespace vs::AnalyticsEvents
