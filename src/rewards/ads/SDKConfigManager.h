#pragma once
// The advertising settings of the run and the four simulated video networks
// made from them. One lives for the whole run (the run owner creates it before
// the first scene); Instance() reaches it. Without a usable settings file there
// are no networks and every video button stays disabled.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rewards/ads/SDKConfig.h"
#include "rewards/ads/SimulatedAdNetwork.h"

namespace vs {

class SDKConfigManager {
public:
    /// Changes the run may make to every network's simulation (command line).
    struct SimulationOverride {
        std::optional<double> fill_rate;
        std::optional<std::uint32_t> seed;
    };

    /// Reads the settings file chosen by the installation's "CDEBUG" draw and starts the
    /// networks; becomes Instance() while it lives.
    explicit SDKConfigManager(const SimulationOverride& override = {});
    /// Uses `config` (empty: no videos) instead of a file: for tests.
    explicit SDKConfigManager(std::optional<SDKConfig> config);
    ~SDKConfigManager();
    SDKConfigManager(const SDKConfigManager&) = delete;
    SDKConfigManager& operator=(const SDKConfigManager&) = delete;

    /// The live manager, or nullptr.
    [[nodiscard]] static SDKConfigManager* Instance();

    /// The file name for an installation's "CDEBUG" value: the debug file for 2, else the release one.
    [[nodiscard]] static std::string FileNameFor(int cdebug);

    /// The settings, or nullptr without a usable file.
    [[nodiscard]] const SDKConfig* config() const { return m_Config ? &*m_Config : nullptr; }
    /// The client of `id`, or nullptr (no settings, or the network is switched off).
    [[nodiscard]] SimulatedAdNetwork* Network(AdNetworkId id) const;

    [[nodiscard]] std::string AdMob_APPID() const;
    [[nodiscard]] std::string AdMob_InterstitialID() const;
    [[nodiscard]] std::string AdColony_APPID() const;
    [[nodiscard]] std::vector<std::string> AdColony_ZONEID() const;
    [[nodiscard]] std::string Vungle_APPID() const;
    [[nodiscard]] std::string Vungle_PlacementID() const;
    [[nodiscard]] std::string Facebook_PageID() const;
    [[nodiscard]] std::string EMailAddress() const;
    [[nodiscard]] std::string RateUrl() const;
    [[nodiscard]] bool DisableAdmobOnAndroid() const;

    /// Passes the engine time to every network (once a frame, from the scene's video hub).
    void Tick(double now) const;

private:
    void StartNetworks();

    std::optional<SDKConfig> m_Config;
    std::array<std::unique_ptr<SimulatedAdNetwork>, kAdNetworkCount> m_Networks;
    SDKConfigManager* m_Previous = nullptr;
};

}  // namespace vs
