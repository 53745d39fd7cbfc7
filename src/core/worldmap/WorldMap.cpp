/*
 * Loads the list of stages, finds stages by index or name, and unlocks them in exchange for cash.
 * Load fills the current session's map on first use, from the stored copy or else the packaged
 * one, while instance only returns what is already there. Both texts go through FromText, which
 * makes each id equal its index before the name lookup is built. Unlock relies on that equality,
 * and the lock states it changes are stored by the slices themselves.
 */
#include "core/worldmap/WorldMap.h"

#include <cassert>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {
constexpr std::string_view kPackagedMap = "Config/map";
}  // namespace

// Sessions form a stack through m_Outer: the new one becomes current and the destructor brings the
// outer one back, so a nested session has its own map.
WorldMap::Session::Session() : m_Outer(s_Session) {
    s_Session = this;
}

WorldMap::Session::~Session() {
    assert(s_Session == this && "WorldMap::Session: sessions must end in the reverse order of their start");
    s_Session = m_Outer;
}

WorldMap::Session& WorldMap::CurrentSession() {
    if (s_Session) {
        return *s_Session;
    }
    // Its constructor sets s_Session, so later calls return at the test above. It is built only
    // when no session is active.
    static Session processWide;  // the outermost one: it ends with the process
    return processWide;
}

WorldMap* WorldMap::Load() {
    Session& session = CurrentSession();
    // A failed load leaves the pointer null, so the next call tries again.
    if (!session.m_Map) {
        session.m_Map = LoadFromPrefs();
    }
    return session.m_Map.get();
}

WorldMap* WorldMap::instance() {
    return CurrentSession().m_Map.get();
}

std::unique_ptr<WorldMap> WorldMap::LoadFromPrefs() {
    const std::string stored = PrefsExt::GetString(KEY);
    if (!stored.empty()) {
        if (std::unique_ptr<WorldMap> map = FromText(stored, KEY)) {
            return map;
        }
        // The stored copy holds no progress (each stage's state is its own .lock key),
        // so the packaged map replaces it whole; written back, it is read from then on.
        log::Warning("WORLDMAP", "the stored map cannot be read; using the packaged {} and storing it again",
                     kPackagedMap);
        std::unique_ptr<WorldMap> packaged = LoadPackaged();
        if (packaged) {
            packaged->SaveToPrefs();
        }
        return packaged;
    }
    return LoadPackaged();
}

std::unique_ptr<WorldMap> WorldMap::LoadPackaged() {
    const std::optional<std::string> packaged = Resources::LoadText(kPackagedMap);
    if (!packaged || packaged->empty()) {
        log::Error("WORLDMAP", "no readable stored map and no packaged {}", kPackagedMap);
        return nullptr;
    }
    std::unique_ptr<WorldMap> map = FromText(*packaged, kPackagedMap);
    if (!map) {
        log::Error("WORLDMAP", "{} holds no stages", kPackagedMap);
    }
    return map;
}

std::unique_ptr<WorldMap> WorldMap::FromText(std::string_view text, std::string_view what) {
    // Parsed without the parser's own log line: the caller says once what it does instead.
    const json::Json document = json::Json::parse(text.begin(), text.end(), nullptr, false);
    auto map = std::make_unique<WorldMap>();
    // The parser is told not to throw and marks bad text as discarded instead. Text that parses
    // but does not fit the record, or lists no stages, is rejected as well, so a returned map has
    // at least one slice.
    if (document.is_discarded() || !json::ReadInto(document, *map, what) || map->slices.empty()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < map->slices.size(); ++i) {
        // The id is the slot: a map that numbers otherwise would point every stage
        // at another stage's keys and prices.
        if (map->slices[i].id != static_cast<int>(i)) {
            log::Warning("WORLDMAP", "{}: stage at index {} has id {}; using {}", what, i,
                         map->slices[i].id, i);
            map->slices[i].id = static_cast<int>(i);
        }
    }
    // Must follow the renumbering, because the names used as keys contain id % 5 + 1.
    map->BuildDictionary();
    return map;
}

void WorldMap::BuildDictionary() {
    dictionary.clear();
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // Stores indices rather than pointers, so the entries do not depend on where the vector
        // keeps its elements. With duplicate names emplace keeps the first.
        dictionary.emplace(slices[i].name(), i);
    }
}

void WorldMap::Save() {
    if (WorldMap* map = instance()) {
        map->SaveToPrefs();
    }
}

void WorldMap::SaveToPrefs() const {
    PrefsExt::SetString(KEY, json::WriteRecord(*this));
}

std::string WorldMap::Current() {
    return PrefsExt::GetString(Key::STAGE);
}

void WorldMap::SetCurrent(std::string_view stageName) {
    PrefsExt::SetString(Key::STAGE, stageName);
}

std::string WorldMap::Name(int index) {
    WorldMap* map = Load();
    const MapSlice* slice = map ? (*map)[index] : nullptr;
    return slice ? slice->name() : std::string();
}

int WorldMap::Count() {
    WorldMap* map = Load();
    return map ? static_cast<int>(map->slices.size()) : 0;
}

MapSlice* WorldMap::operator[](std::string_view stageName) {
    const auto found = dictionary.find(std::string(stageName));
    return found == dictionary.end() ? nullptr : &slices[found->second];
}

// Out-of-range indices give null, which lets callers such as Name and Unlock test the result
// instead of the range. The pointer refers into slices and is valid only while that vector is not
// resized.
MapSlice* WorldMap::operator[](int index) {
    if (index < 0 || index >= static_cast<int>(slices.size())) {
        return nullptr;
    }
    return &slices[static_cast<std::size_t>(index)];
}

void WorldMap::Unlock(int index, bool ignoreCash) {
    MapSlice* slice = (*this)[index];
    if (!slice) {
        log::Warning("WORLDMAP", "unlock of stage {}: no such stage", index);
        return;
    }
    if (slice->isUnlocked()) {
        return;
    }
    if (!ignoreCash) {
        GameManager* manager = GameManager::Instance.Get();
        const double price = slice->unlockCash();
        // A balance equal to the price is enough. Without a game manager there is nothing to pay
        // from, so a paid unlock ends here with the stage unchanged.
        if (!manager || manager->TotalCash() < price) {
            if (manager) {
                manager->ShowNoEnoughCash();
            }
            return;
        }
        // Payment comes after the already-unlocked test, so a repeated call does not charge again.
        manager->SetTotalCash(manager->TotalCash() - price);
    }
    slice->unlock();
    // The last stage has no successor, and the access to index + 1 below would run past the end.
    if (index == static_cast<int>(slices.size()) - 1) {
        return;
    }
    MapSlice& next = slices[static_cast<std::size_t>(index) + 1];
    // Only a stage of the same land is revealed: unlocking index 3 shows index 4, but unlocking
    // index 4 does not show index 5, where the next land begins.
    if (next.location == slice->location) {
        next.show();
        OnMapUnlock.Invoke();
    }
    SaveToPrefs();
}

void WorldMap::Unlock(std::string_view stageName) {
    // Uses Load rather than instance, so unlocking by name works even before the map was first
    // read.
    WorldMap* map = Load();
    if (!map) {
        return;
    }
    const MapSlice* slice = (*map)[stageName];
    if (!slice) {
        log::Warning("WORLDMAP", "unlock of stage \"{}\": no such stage", stageName);
        return;
    }
    // The id can serve as the index because FromText made the two equal; false means the price
    // must be paid.
    map->Unlock(slice->id, false);
}

}  // namespace vs
