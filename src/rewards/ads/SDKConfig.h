#pragma once
// The advertising settings: the packaged "sdk_config_release.json" or
// "sdk_config_debug.json". Every member is optional and unknown members are
// ignored; a member of the wrong type makes the whole file unusable (the game
// then runs without videos), so a half-read file never plays with wrong ids.
// The "simulation" member configures the desktop's simulated networks.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/ads/SimulatedAdNetwork.h"

namespace vs {

/// The four video networks, in the order of their simulation settings.
enum class AdNetworkId { AdColony, AdMob, Chartboost, Vungle };
inline constexpr int kAdNetworkCount = 4;
/// The networks' names as the settings and the control interface write them.
inline constexpr std::array<std::string_view, kAdNetworkCount> kAdNetworkKeys{"adcolony", "admob", "chartboost",
                                                                              "vungle"};
/// The networks' names as the stand-in video shows them.
inline constexpr std::array<std::string_view, kAdNetworkCount> kAdNetworkTitles{"AdColony", "AdMob", "Chartboost",
                                                                                "Vungle"};

struct SDKConfig {
    std::string admob_appid_ios;
    std::string admob_appid_android;
    std::string admob_interstitial_ios;
    std::string admob_interstitial_android;
    bool disable_admob_on_android = false;
    std::string adcolony_appid_ios;
    std::string adcolony_appid_android;
    std::vector<std::string> adcolony_zoneid_ios;
    std::vector<std::string> adcolony_zoneid_android;
    std::string vungle_appid_ios;
    std::string vungle_appid_android;
    std::string vungle_placement_id_ios;
    std::string vungle_placement_id_android;
    std::string flurry_apikey_ios;
    std::string flurry_apikey_android;
    std::string facebook_pageid;
    std::string email;
    std::string rate_url_ios;
    std::string rate_url_android;
    /// How each simulated network behaves, by AdNetworkId.
    std::array<AdSimulation, kAdNetworkCount> simulation{};

    /// Reads the settings text; empty (with one log line naming the fault) when the
    /// text is not a JSON object or a member has the wrong type.
    [[nodiscard]] static std::optional<SDKConfig> Parse(std::string_view text);
};

}  // namespace vs
