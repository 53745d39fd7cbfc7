#pragma once
// The names of the game's preference keys. Global keys are used as they stand;
// stage keys always go through PrefsExt::For(stageName), which puts the stage
// name in front without a separator. A leading point is part of the name and
// says nothing about scope: ".cash" and ".supercash" are global.

#include <string_view>

namespace vs {

/// Every key constant of the store, in the order the save layout lists them.
struct Key {
    static constexpr std::string_view VERSION = "version";                 ///< global int: save-format version
    static constexpr std::string_view INITIALIZED = "initialized";         ///< global bool: first initialisation done
    static constexpr std::string_view STAGE = "stage_name";                ///< global string: current stage
    static constexpr std::string_view QUITTIME = "quit_time";              ///< global and stage date: last quit
    static constexpr std::string_view LOCALE = "locale";                   ///< global string: chosen language
    static constexpr std::string_view MAXIDLECASH = "max_idlecash";        ///< global double: best idle rate
    static constexpr std::string_view REWARDDAYS = "rewards";              ///< global int: daily-reward day counter
    static constexpr std::string_view REWARDDATE = "reward_date";          ///< global date: last daily reward
    static constexpr std::string_view DIALDATE = "dial_date";              ///< global date: last wheel refill day
    static constexpr std::string_view DIALTIMES = "dial_times";            ///< global int: wheel spins left
    static constexpr std::string_view DIALSTYLE = "dial_style";            ///< global int: wheel style 0 or 1
    static constexpr std::string_view COLLECT_X2_TIMES = "collectx2_times";  ///< global int: videos watched
    static constexpr std::string_view SIDEPANEL_UNLOCK_TIME = "sidepanel_unlock_time";  ///< global date
    static constexpr std::string_view DID_SIGNIFICANT_EVENT = "did_significant_event";  ///< global bool
    static constexpr std::string_view GUIDE_DAILY_REWARDS = "guide_daily_rewards";      ///< global bool
    static constexpr std::string_view GUIDE_LUCKY_WHEEL = "guide_lucky_wheel";          ///< global bool
    static constexpr std::string_view GUIDE_WATCH_ADS = "guide_watch_ads";              ///< global bool
    static constexpr std::string_view GUIDE_LEARN_SKILLS = "guide_learn_skills";        ///< global bool
    static constexpr std::string_view GUIDE_NEW_BUILDING = "guide_new_building";        ///< global bool
    static constexpr std::string_view MAX_GLOBAL_SHAFTID = "max_global_shaftId";        ///< global int
    static constexpr std::string_view CONVERT_RATE = "convert_rate";       ///< global double: cash per diamond
    static constexpr std::string_view GOOD_RATE_COUNT = "good_rate_count";  ///< global int: good ratings
    static constexpr std::string_view LOCK = ".lock";                      ///< stage int: map slot state
    static constexpr std::string_view SHAFTNUM = ".shaft_num";             ///< stage int: shafts built
    static constexpr std::string_view CASH = ".cash";                      ///< global double: total cash
    static constexpr std::string_view IDLECASH = ".idle_cash";             ///< stage double: idle rate per second
    static constexpr std::string_view SUPERCASH = ".supercash";            ///< global int: diamonds
    static constexpr std::string_view MICENUM = ".mice_number";            ///< stage int: miners, for statistics
    static constexpr std::string_view TOTALLEVEL = ".total_levels";        ///< stage int: sum of unit levels
    static constexpr std::string_view GUIDEDONE = ".finish_guide";         ///< stage bool: guided mode finished
    static constexpr std::string_view NONOTIFY = ".disable_notification";  ///< global bool
    static constexpr std::string_view NOSOUND = ".mute_audio";             ///< global bool
    static constexpr std::string_view NOMUSIC = ".mute_music";             ///< global bool
    /// stage int: statue in use (0: none). Followed by a statue id it is also that
    /// statue's own state key (Country1.statue2 beside Country1.statue).
    static constexpr std::string_view STATUE = ".statue";
    static constexpr std::string_view SHOW_BOOSTBTNS = ".show_boost_buttons";  ///< stage bool
    static constexpr std::string_view SAVED_TIMESPAN = ".saved_timespan";      ///< stage int: seconds carried over
    static constexpr std::string_view SAVED_IDLECASH = ".saved_idlecash";      ///< stage double: cash carried over
};

}  // namespace vs
