#pragma once
// The world map: the fifteen stages in id order, loaded once per run of the
// game from the stored copy "WORLDMAP" or else the packaged "Config/map" (which
// also replaces a stored copy that cannot be read), and the rules by which
// stages are bought and the next stage of a land becomes visible. The loaded map
// belongs to the run: the run owner keeps a WorldMap::Session for the run's
// lifetime, and the next run reads the store again.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/worldmap/MapSlice.h"
#include "platform/engine/Event.h"

namespace vs {

class WorldMap {
public:
    using UnlockAction = Event<>::Handler;

    /// The preference key of the stored copy.
    static constexpr std::string_view KEY = "WORLDMAP";

    std::vector<MapSlice> slices;                          ///< in id order
    std::unordered_map<std::string, std::size_t> dictionary;  ///< stage name -> index; not stored
    /// Raised when an unlock makes the next stage of the same land visible.
    Event<> OnMapUnlock;

    /// Owns the map loaded during one run. Sessions nest: Load() and instance() use
    /// the newest live one, and a process that opens none shares one for its lifetime.
    class Session {
    public:
        Session();
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        friend class WorldMap;
        std::unique_ptr<WorldMap> m_Map;
        Session* m_Outer;
    };

    /// The loaded map of the current session, loading it on the first call; nullptr
    /// when neither a stored nor a packaged map can be read (the next call tries again).
    /// A stored copy that cannot be read gives the packaged map, stored in its place.
    static WorldMap* Load();
    /// The loaded map without loading; nullptr before the first successful Load().
    [[nodiscard]] static WorldMap* instance();
    /// Writes the loaded map under KEY (the store is not flushed).
    static void Save();

    /// The current stage name, read from and written to the store directly.
    [[nodiscard]] static std::string Current();
    static void SetCurrent(std::string_view stageName);
    /// The name of slice `index` of the loaded map ("" when out of range).
    [[nodiscard]] static std::string Name(int index);
    /// Slices of the loaded map (0 when none is loaded).
    [[nodiscard]] static int Count();

    /// The slice of that name, or nullptr.
    [[nodiscard]] MapSlice* operator[](std::string_view stageName);
    /// Slice `index`, or nullptr when out of range.
    [[nodiscard]] MapSlice* operator[](int index);

    [[nodiscard]] double unlockCashForCityLand() const { return slices.size() > 5 ? slices[5].unlockCash() : 0.0; }
    [[nodiscard]] double unlockCashForFutureLand() const { return slices.size() > 10 ? slices[10].unlockCash() : 0.0; }

    /// Buys stage `index` (unless `ignoreCash`, for its price in cash; without enough
    /// cash the not-enough alert shows and nothing changes), shows the next stage of
    /// the same land and saves the map. An unlocked stage is left as it is.
    void Unlock(int index, bool ignoreCash = false);
    /// Unlock(id of the stage named `stageName`), paying its price.
    static void Unlock(std::string_view stageName);

    VS_JSON_FIELDS(WorldMap, slices)

private:
    /// The stored copy, or the packaged map when none is stored; a stored copy that
    /// cannot be read is replaced by the packaged map (logged once).
    static std::unique_ptr<WorldMap> LoadFromPrefs();
    /// The packaged "Config/map", or nullptr (logged) when it is missing or unreadable.
    static std::unique_ptr<WorldMap> LoadPackaged();
    /// The map a JSON text describes, or nullptr when it is no map with stages.
    static std::unique_ptr<WorldMap> FromText(std::string_view text, std::string_view what);
    void SaveToPrefs() const;
    void BuildDictionary();
    /// The newest live session, else the process's own.
    [[nodiscard]] static Session& CurrentSession();

    static inline Session* s_Session = nullptr;
};

}  // namespace vs
