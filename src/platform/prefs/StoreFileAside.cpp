/*
 * Picks an unused, time-stamped name for a store file and renames the file to it, followed by its
 * SQLite companions. AsideNameFor only looks at the disk and chooses; MoveStoreFileAside does the
 * renaming, the main file first. A name counts as free only if its companion names are free too,
 * because the companions take the same base name.
 */
#include "platform/prefs/StoreFileAside.h"

#include <array>
#include <ctime>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace vs {
namespace {

constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

// Appends to the name itself, without a separator: prefs.db becomes prefs.db-wal, which is where
// SQLite looks for the log.
std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
}

bool Taken(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status: a dangling link still occupies the name.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool NameFree(const std::filesystem::path& candidate) {
    if (Taken(candidate)) {
        return false;
    }
    for (const char* companion : kCompanions) {
        if (Taken(WithSuffix(candidate, companion))) {
            return false;
        }
    }
    return true;
}

std::string Timestamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 print as 202501.
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

std::filesystem::path AsideNameFor(const std::filesystem::path& file,
                                   std::chrono::system_clock::time_point when) {
    const std::string base =
        file.stem().string() + ".unreadable-" + Timestamp(when);
    const std::string extension = file.extension().string();
    for (int counter = 1;; ++counter) {
        // The first try has no counter; the second gives "-2" before the extension, and so on
        // until a name is free.
        const std::string name =
            counter == 1 ? base + extension : fmt::format("{}-{}{}", base, counter, extension);
        auto candidate = file.parent_path() / name;
        if (NameFree(candidate)) {
            return candidate;
        }
    }
}

std::optional<std::filesystem::path> MoveStoreFileAside(const std::filesystem::path& file,
                                                        std::chrono::system_clock::time_point when) {
    const std::filesystem::path aside = AsideNameFor(file, when);
    std::error_code error;
    // A POSIX rename replaces an existing target silently, so not overwriting rests on the free
    // name chosen just above. If this fails, nothing has moved yet.
    std::filesystem::rename(file, aside, error);
    if (error) {
        log::Error("PREFS", "cannot move the unreadable store file {} to {}: {}", file.string(),
                   aside.string(), error.message());
        return std::nullopt;
    }
    for (const char* companion : kCompanions) {
        const auto from = WithSuffix(file, companion);
        // A missing companion is normal and is skipped, not treated as a failure.
        if (!Taken(from)) {
            continue;
        }
        std::filesystem::rename(from, WithSuffix(aside, companion), error);
        if (error) {
            // A log left at the old name would be read into a fresh store there.
            log::Error("PREFS", "cannot move {} beside the unreadable store {}: {}", from.string(),
                       aside.string(), error.message());
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace vs
