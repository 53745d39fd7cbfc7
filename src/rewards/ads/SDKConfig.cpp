/*
 * Turns the settings text into an SDKConfig, or into nothing at the first fault. Parse checks the
 * syntax and passes the object to Fill, which runs the members through the typed Read helpers and
 * returns the name of the first wrong one for the log. The config is filled in place, so Parse has
 * to drop it after a fault, when it may be half filled.
 */
#include "rewards/ads/SDKConfig.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vs {
namespace {

using json::Json;

/// Reads member `name` of `in` into `out` when present; false when it has the wrong type.
bool Read(const Json& in, const char* name, std::string& out) {
    const auto it = in.find(name);
    // An absent member is a success and leaves the default in `out`. An explicit null is present,
    // so it fails the type check below.
    if (it == in.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool Read(const Json& in, const char* name, bool& out) {
    const auto it = in.find(name);
    if (it == in.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool Read(const Json& in, const char* name, std::vector<std::string>& out) {
    const auto it = in.find(name);
    if (it == in.end()) return true;
    if (!it->is_array()) return false;
    // Items are gathered aside so that one wrong item leaves `out` untouched; an empty array is
    // valid and gives an empty list.
    std::vector<std::string> values;
    for (const Json& item : *it) {
        if (!item.is_string()) return false;
        values.push_back(item.get<std::string>());
    }
    out = std::move(values);
    return true;
}

/// A number member within [low, high].
bool Read(const Json& in, const char* name, double& out, double low, double high) {
    const auto it = in.find(name);
    if (it == in.end()) return true;
    if (!it->is_number()) return false;
    const double value = it->get<double>();
    // NaN would pass both comparisons, hence the separate finite test. The bounds themselves are
    // allowed: a fill_rate of 1.0 is accepted, 1.5 is not.
    if (!std::isfinite(value) || value < low || value > high) return false;
    out = value;
    return true;
}

bool ReadSimulation(const Json& in, AdSimulation& out) {
    if (!in.is_object()) return false;
    // The seed is read through a double, which holds every 32-bit integer exactly, and starts from
    // the current value so that an absent member changes nothing.
    double seed = out.seed;
    const bool ok = Read(in, "fill_rate", out.fill_rate, 0.0, 1.0) &&
                    Read(in, "load_seconds", out.load_seconds, 0.0, 86400.0) &&
                    Read(in, "expiry_seconds", out.expiry_seconds, 0.0, 1e9) &&
                    Read(in, "video_seconds", out.video_seconds, 0.0, 3600.0) &&
                    Read(in, "seed", seed, 0.0, 4294967295.0);
    // The range check keeps this cast within 32 bits, and after a failure `seed` still holds the
    // old value. A fraction is cut off: 7.9 becomes 7.
    out.seed = static_cast<std::uint32_t>(seed);
    return ok;
}

/// The first member that is wrong, or empty when the document is sound.
std::string Fill(const Json& in, SDKConfig& config) {
    // Pairs each text member's name with its place in `config`; a new text setting needs a row
    // here to be read.
    const std::pair<const char*, std::string*> texts[] = {
        {"admob_appid_ios", &config.admob_appid_ios},
        {"admob_appid_android", &config.admob_appid_android},
        {"admob_interstitial_ios", &config.admob_interstitial_ios},
        {"admob_interstitial_android", &config.admob_interstitial_android},
        {"adcolony_appid_ios", &config.adcolony_appid_ios},
        {"adcolony_appid_android", &config.adcolony_appid_android},
        {"vungle_appid_ios", &config.vungle_appid_ios},
        {"vungle_appid_android", &config.vungle_appid_android},
        {"vungle_placement_id_ios", &config.vungle_placement_id_ios},
        {"vungle_placement_id_android", &config.vungle_placement_id_android},
        {"flurry_apikey_ios", &config.flurry_apikey_ios},
        {"flurry_apikey_android", &config.flurry_apikey_android},
        {"facebook_pageid", &config.facebook_pageid},
        {"email", &config.email},
        {"rate_url_ios", &config.rate_url_ios},
        {"rate_url_android", &config.rate_url_android}};
    for (const auto& [name, member] : texts) {
        if (!Read(in, name, *member)) return name;
    }
    if (!Read(in, "disable_admob_on_android", config.disable_admob_on_android)) return "disable_admob_on_android";
    if (!Read(in, "adcolony_zoneid_ios", config.adcolony_zoneid_ios)) return "adcolony_zoneid_ios";
    if (!Read(in, "adcolony_zoneid_android", config.adcolony_zoneid_android)) return "adcolony_zoneid_android";
    const auto simulation = in.find("simulation");
    if (simulation == in.end()) return {};
    if (!simulation->is_object()) return "simulation";
    // The key's index is also the index into `simulation`, so kAdNetworkKeys must keep the order
    // of AdNetworkId. A bad "vungle" entry, index 3, is reported as "simulation.vungle"; an absent
    // network keeps its defaults.
    for (std::size_t i = 0; i < kAdNetworkKeys.size(); ++i) {
        const auto network = simulation->find(std::string(kAdNetworkKeys[i]));
        if (network != simulation->end() && !ReadSimulation(*network, config.simulation[i])) {
            return "simulation." + std::string(kAdNetworkKeys[i]);
        }
    }
    return {};
}

}  // namespace

std::optional<SDKConfig> SDKConfig::Parse(std::string_view text) {
    // One line for any fault: the malformed text is not handed to the logging parser.
    const std::optional<Json> document = Json::accept(text) ? json::Parse(text, "SDK config") : std::nullopt;
    // Well-formed JSON of another kind, such as [1], is turned away here too.
    if (!document || !document->is_object()) {
        log::Warning("ADS", "SDK Config unreadable: not a JSON object; no videos this run");
        return std::nullopt;
    }
    SDKConfig config;
    if (const std::string wrong = Fill(*document, config); !wrong.empty()) {
        log::Warning("ADS", "SDK Config unreadable: \"{}\" has the wrong type or range; no videos this run", wrong);
        return std::nullopt;
    }
    return config;
}

}  // namespace vs
