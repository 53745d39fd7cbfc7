/*
 * Builds the run's settings and simulated networks and publishes them through one global pointer.
 * The file constructor loads and overrides the settings, then delegates to the other one, which
 * puts itself in front of the previous manager and starts the clients. Buttons borrow clients
 * through Network, and Tick moves their time on.
 */
#include "rewards/ads/SDKConfigManager.h"

#include <cassert>

#include "core/prefs/PrefsExt.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {

// The newest live manager; older ones are reached through m_Previous and come back when it ends.
SDKConfigManager* g_Instance = nullptr;

/// The installation's fixed choice of settings file: 1 release, 2 debug, drawn once.
int InstallationChoice() {
    int value = PrefsExt::GetInt("CDEBUG");
    // A stored 1 or 2 is kept; other values are replaced by a new draw, saved so that later runs
    // choose the same file.
    if (value <= 0 || value > 2) {
        value = Random::Range(0, 2) + 1;
        PrefsExt::SetInt("CDEBUG", value);
    }
    return value;
}

std::optional<SDKConfig> LoadFile(const SDKConfigManager::SimulationOverride& override) {
    const std::string name = SDKConfigManager::FileNameFor(InstallationChoice());
    const std::optional<std::string> text = Resources::ReadRawText(name);
    if (!text || text->empty()) {
        log::Warning("ADS", "SDK Config not found! ({}); no videos this run", name);
        return std::nullopt;
    }
    std::optional<SDKConfig> config = SDKConfig::Parse(*text);
    if (config) {
        // Overrides go on after parsing and reach every network alike; an unset one leaves the
        // file's value.
        for (AdSimulation& simulation : config->simulation) {
            if (override.fill_rate) simulation.fill_rate = *override.fill_rate;
            if (override.seed) simulation.seed = *override.seed;
        }
    }
    return config;
}

}  // namespace

SDKConfigManager::SDKConfigManager(const SimulationOverride& override) : SDKConfigManager(LoadFile(override)) {}

SDKConfigManager::SDKConfigManager(std::optional<SDKConfig> config) : m_Config(std::move(config)) {
    m_Previous = g_Instance;
    g_Instance = this;
    StartNetworks();
}

SDKConfigManager::~SDKConfigManager() {
    // With a first and a second manager, ending the first too early would make the second restore
    // a pointer to a destroyed object.
    assert(g_Instance == this && "SDKConfigManager: managers end in the reverse order of their making");
    g_Instance = m_Previous;
}

SDKConfigManager* SDKConfigManager::Instance() {
    return g_Instance;
}

std::string SDKConfigManager::FileNameFor(int cdebug) {
    return cdebug == 2 ? "sdk_config_debug.json" : "sdk_config_release.json";
}

void SDKConfigManager::StartNetworks() {
    if (!m_Config) return;
    for (int i = 0; i < kAdNetworkCount; ++i) {
        // The skipped slot stays null rather than moving the others up, so each id still finds its
        // own client.
        if (static_cast<AdNetworkId>(i) == AdNetworkId::AdMob && m_Config->disable_admob_on_android) continue;
        const auto index = static_cast<std::size_t>(i);
        m_Networks[index] = std::make_unique<SimulatedAdNetwork>(std::string(kAdNetworkTitles[index]),
                                                                 m_Config->simulation[index]);
        // The first video is asked for at once, as a client library does when it starts, so it
        // is ready by the time the player meets a video button: asked at the run's time zero,
        // it is answered by the first frame of the main scene that is `load_seconds` in.
        m_Networks[index]->Request(0.0);
    }
}

SimulatedAdNetwork* SDKConfigManager::Network(AdNetworkId id) const {
    // The manager keeps ownership, so the pointer is valid only during its lifetime.
    return m_Networks[static_cast<std::size_t>(id)].get();
}

void SDKConfigManager::Tick(double now) const {
    for (const auto& network : m_Networks) {
        // Slots are null for a switched-off network, and all of them are without settings.
        if (network) network->Tick(now);
    }
}

// The platform-specific getters from here on read the Android members; without settings they
// return empty values.
std::string SDKConfigManager::AdMob_APPID() const { return m_Config ? m_Config->admob_appid_android : ""; }
std::string SDKConfigManager::AdMob_InterstitialID() const {
    return m_Config ? m_Config->admob_interstitial_android : "";
}
std::string SDKConfigManager::AdColony_APPID() const { return m_Config ? m_Config->adcolony_appid_android : ""; }
std::vector<std::string> SDKConfigManager::AdColony_ZONEID() const {
    return m_Config ? m_Config->adcolony_zoneid_android : std::vector<std::string>{};
}
std::string SDKConfigManager::Vungle_APPID() const { return m_Config ? m_Config->vungle_appid_android : ""; }
std::string SDKConfigManager::Vungle_PlacementID() const {
    return m_Config ? m_Config->vungle_placement_id_android : "";
}
std::string SDKConfigManager::Facebook_PageID() const { return m_Config ? m_Config->facebook_pageid : ""; }
std::string SDKConfigManager::EMailAddress() const { return m_Config ? m_Config->email : ""; }
std::string SDKConfigManager::RateUrl() const { return m_Config ? m_Config->rate_url_android : ""; }
bool SDKConfigManager::DisableAdmobOnAndroid() const { return m_Config && m_Config->disable_admob_on_android; }

}  // namespace vs
