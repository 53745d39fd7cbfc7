/*
 * Turns sprite names into shared Sprite objects, reading each name from disk at most once until
 * Clear. Load answers from the cache or calls Read, which finds the SVG, parses its size from the
 * head of the file and asks PivotLocked for the pivot. The sprite cache, the pivot catalogue and
 * the bare-name index sit in one State behind one mutex, the last two built on first need. Names
 * already loaded, failures included, keep their result after the assets folder changes until Clear
 * runs.
 */
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/render/SvgSize.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "SPRITES";
// Only the root element is needed; SVG files here put it first.
constexpr std::streamsize kHeadBytes = 4096;

struct PivotCatalogue {
    Vector2 fallback{0.5f, 0.5f};
    std::vector<std::pair<std::string, Vector2>> folders;  // longest prefix first
    std::map<std::string, Vector2, std::less<>> sprites;
};

struct State {
    std::mutex mutex;
    std::map<std::string, SpritePtr, std::less<>> sprites;  // failures kept as nullptr
    std::optional<PivotCatalogue> pivots;
    std::optional<std::map<std::string, std::string, std::less<>>> byStem;  // "coin" -> "icons/coin"
};

State& TheState() {
    static State state;
    return state;
}

std::filesystem::path SpritesRoot() { return Resources::Root() / "sprites"; }

// Accepts exactly two numbers, so [0.5] gives nothing. The range is not checked: a pivot outside 0
// to 1 passes through.
std::optional<Vector2> ReadPair(const json::Json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return std::nullopt;
    }
    return Vector2{value[0].get<float>(), value[1].get<float>()};
}

// A missing or unparsable file leaves the centre as the pivot of every picture; a malformed folder
// or sprite entry is skipped with a warning and the others still count.
PivotCatalogue LoadPivots() {
    PivotCatalogue catalogue;
    const auto file = SpritesRoot() / "pivots.json";
    std::ifstream in(file);
    if (!in) return catalogue;  // the catalogue is optional
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = json::Parse(text.str(), file.string());
    if (!doc || !doc->is_object()) return catalogue;
    if (auto it = doc->find("default"); it != doc->end()) {
        if (auto pair = ReadPair(*it)) catalogue.fallback = *pair;
    }
    if (auto it = doc->find("folders"); it != doc->end() && it->is_object()) {
        for (const auto& [prefix, value] : it->items()) {
            if (auto pair = ReadPair(value)) {
                catalogue.folders.emplace_back(prefix, *pair);
            } else {
                log::Warning(kTag, "pivots.json: folder '{}' needs [x, y]", prefix);
            }
        }
        // PivotLocked takes the first prefix that fits, so the longest must come first: with "ui/"
        // and "ui/icons/", the path "ui/icons/coin" gets the pivot of "ui/icons/". Ties need no
        // order, since two different prefixes of equal length cannot both fit one path.
        std::sort(catalogue.folders.begin(), catalogue.folders.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }
    if (auto it = doc->find("sprites"); it != doc->end() && it->is_object()) {
        for (const auto& [name, value] : it->items()) {
            if (auto pair = ReadPair(value)) {
                catalogue.sprites.emplace(name, *pair);
            } else {
                log::Warning(kTag, "pivots.json: sprite '{}' needs [x, y]", name);
            }
        }
    }
    return catalogue;
}

// The caller must already hold the state's mutex, which one thread cannot lock twice.
Vector2 PivotLocked(State& state, std::string_view path) {
    if (!state.pivots) state.pivots = LoadPivots();
    const PivotCatalogue& c = *state.pivots;
    if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
    for (const auto& [prefix, pivot] : c.folders) {
        if (path.starts_with(prefix)) return pivot;
    }
    return c.fallback;
}

std::optional<std::string> FindByStem(State& state, std::string_view stem) {
    if (!state.byStem) {
        // The index exists before the scan starts, so a folder that cannot be read leaves it empty
        // and is not scanned again until Clear.
        state.byStem.emplace();
        std::vector<std::string> names;
        std::error_code error;
        const auto root = SpritesRoot();
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().extension() != ".svg") continue;
            auto relative = std::filesystem::relative(it->path(), root, error).replace_extension();
            names.push_back(relative.generic_string());
        }
        // Directory iteration has no fixed order. Sorting first, with emplace keeping the earliest
        // entry, makes duplicates predictable: of "icons/coin" and "ui/coin", the stem "coin"
        // means "icons/coin".
        std::sort(names.begin(), names.end());
        for (const auto& name : names) {
            const auto slash = name.rfind('/');
            state.byStem->emplace(slash == std::string::npos ? name : name.substr(slash + 1), name);
        }
    }
    if (auto it = state.byStem->find(stem); it != state.byStem->end()) return it->second;
    return std::nullopt;
}

SpritePtr Read(State& state, std::string_view path) {
    std::string name(path);
    auto file = SpritesRoot() / (name + ".svg");
    std::error_code error;
    // A file directly in the sprites folder wins over the stem search, and a name containing a
    // slash is never searched for elsewhere.
    if (!std::filesystem::is_regular_file(file, error) && name.find('/') == std::string::npos) {
        if (auto found = FindByStem(state, name)) {
            name = *found;
            file = SpritesRoot() / (name + ".svg");
        }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Warning(kTag, "sprite '{}' not found at {}", path, file.string());
        return nullptr;
    }
    std::string head(static_cast<std::size_t>(kHeadBytes), '\0');
    in.read(head.data(), kHeadBytes);
    // A file shorter than the buffer is normal; cutting to the count actually read keeps the zero
    // padding away from the parser.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto size = ParseSvgSize(head);
    if (!size) {
        log::Warning(kTag, "sprite '{}' has no readable size in {}", path, file.string());
        return nullptr;
    }
    // The resolved name is used here, so a sprite asked for as "coin" still gets the pivot of its
    // own folder.
    return std::make_shared<const Sprite>(name, *size, PivotLocked(state, name));
}

}  // namespace

SpritePtr SpriteLibrary::Load(std::string_view path) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (auto it = state.sprites.find(path); it != state.sprites.end()) return it->second;
    SpritePtr sprite;
    if (Resources::IsContained(path)) {
        sprite = Read(state, path);
    } else {
        log::Error(kTag, "sprite path '{}' leaves the sprites folder", path);
    }
    // Null results are stored too, which is what keeps a missing sprite from being searched for
    // and logged on every call.
    state.sprites.emplace(std::string(path), sprite);
    return sprite;
}

// Tests the exact path only, without the cache or the stem search: "coin" may load from
// "icons/coin" and still be reported absent here.
bool SpriteLibrary::Exists(std::string_view path) {
    if (!Resources::IsContained(path)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(SpritesRoot() / (std::string(path) + ".svg"), error);
}

Vector2 SpriteLibrary::PivotOf(std::string_view path) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return PivotLocked(state, path);
}

// Sprites are shared pointers, so those still held by renderers outlive the clearing.
void SpriteLibrary::Clear() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.sprites.clear();
    state.pivots.reset();
    state.byStem.reset();
}

}  // namespace vs
