/*
 * Locates the assets folder and reads text files below it. LoadText and ReadRawText first pass the
 * name through IsContained, then join it to the folder and let ReadFile fetch the bytes. The
 * assets root and the temporary cache folder share one mutex, which is held only while those paths
 * are read or set, not during the reading of a text.
 */
#include "platform/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/log/Log.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "RESOURCES";

struct RootState {
    std::mutex mutex;
    std::filesystem::path root;  // empty until SetRoot or the first use
    std::filesystem::path cache;  // empty until SetTemporaryCachePath
};

RootState& State() {
    static RootState state;
    return state;
}

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the link cannot be read, the current working directory stands in for the program's
    // folder.
    return error ? std::filesystem::current_path(error) : exe.parent_path();
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // Checked before opening because some systems let a stream open a directory.
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootState& state = State();
    std::lock_guard lock(state.mutex);
    // The folder is kept even when the warning follows. An empty path makes the next Root call
    // choose the default again.
    state.root = std::move(root);
    if (!IsFolder(state.root)) {
        log::Warning(kTag, "assets folder {} does not exist", state.root.string());
    }
}

std::filesystem::path Resources::Root() {
    RootState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.root.empty()) {
        // Runs with the mutex held, so DefaultRoot must not call Root or anything else that locks
        // it. The choice is stored, and later changes to the environment variable have no effect.
        state.root = DefaultRoot();
    }
    return state.root;
}

std::filesystem::path Resources::DefaultRoot() {
    if (const char* fromEnvironment = std::getenv("VOLTSTACK_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        // Taken without checking that the folder exists.
        return fromEnvironment;
    }
    const auto exeDir = ExecutableDirectory();
    for (const auto& candidate : {exeDir / "assets", exeDir.parent_path() / "assets"}) {
        if (IsFolder(candidate)) {
            return candidate;
        }
    }
    return exeDir / "assets";
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::filesystem::path relative(path);
    if (!IsContained(relative)) {
        log::Warning(kTag, "text asset path {} is refused: it must stay inside the assets folder", path);
        return std::nullopt;
    }
    const auto base = Root() / relative;
    std::vector<std::filesystem::path> candidates;
    if (relative.has_extension()) {
        candidates.push_back(base);
    }
    // The endings are added, never swapped in: "Config/skills" tries "skills.json", then
    // "skills.txt", while "notes.v2" tries itself, then "notes.v2.json" and "notes.v2.txt". The
    // list therefore holds at least two entries, which the warning's use of the front one relies
    // on.
    for (const char* extension : {".json", ".txt"}) {
        auto withExtension = base;
        withExtension += extension;
        candidates.push_back(withExtension);
    }
    for (const auto& candidate : candidates) {
        if (auto text = ReadFile(candidate)) {
            return text;
        }
    }
    log::Warning(kTag, "text asset {} not found (looked for {})", path, candidates.front().string());
    return std::nullopt;
}

bool Resources::IsContained(const std::filesystem::path& relative) {
    // Joining an absolute path to a folder discards the folder, hence the refusal.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) {
        return false;
    }
    // Whole path steps are compared, so "a..b" passes while "a/../b" is refused even though it
    // would end up inside. The disk is not consulted.
    for (const auto& part : relative) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path Resources::RawDataPath() { return Root() / "raw"; }

std::filesystem::path Resources::TemporaryCachePath() {
    RootState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.cache.empty()) return state.cache;
    std::error_code error;
    const std::filesystem::path system = std::filesystem::temp_directory_path(error);
    // The default is worked out on each call and not stored; nothing here creates the folder.
    return (error ? std::filesystem::path("/tmp") : system) / "voltstack";
}

void Resources::SetTemporaryCachePath(std::filesystem::path folder) {
    RootState& state = State();
    const std::lock_guard lock(state.mutex);
    state.cache = std::move(folder);
}

std::optional<std::string> Resources::ReadRawText(std::string_view fileName) {
    const std::filesystem::path relative(fileName);
    if (!IsContained(relative)) {
        log::Warning(kTag, "raw data file name {} is refused: it must stay inside the raw folder", fileName);
        return std::nullopt;
    }
    const auto file = RawDataPath() / relative;
    auto text = ReadFile(file);
    if (!text) {
        log::Warning(kTag, "raw data file {} not found or unreadable", file.string());
    }
    return text;
}

}  // namespace vs
