/*
 * Keeps a SQLite store from being opened with a write-ahead log that belongs to another store. The
 * store's id is read from the main file's header, and a small text file beside it records the id
 * of the store that owns the log. SetAsideForeignLog compares the two and renames a log that does
 * not match; it has to run before SQLite opens the store, as opening would apply the log.
 * RecordLogOwner writes the text file that later comparisons rely on.
 */
#include "platform/prefs/LogOwner.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "platform/log/Log.h"
#include <chrono>

namespace vs::detail {
namespace {

constexpr std::string_view kTag = "PREFS";
constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kStoreIdOffset = 60;  // user_version

std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
}

// Gives nothing when the file is missing, holds no number, or holds one beyond 32 bits; the wider
// type lets such a number be noticed, not cut short.
std::optional<std::uint32_t> ReadOwner(const std::filesystem::path& ownerFile) {
    std::ifstream in(ownerFile);
    unsigned long long id = 0;
    if (!(in >> id) || id > 0xFFFFFFFFull) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(id);
}

// The flags let one function sync both files and folders.
bool SyncPath(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

// Reads the header bytes directly, because opening the store through SQLite would already involve
// its log. A file shorter than the header gives nothing.
std::optional<std::uint32_t> ReadStoreId(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, kHeaderBytes> header{};
    if (!in.read(header.data(), header.size())) {
        return std::nullopt;
    }
    // 16 bytes take in the terminating zero, which is part of SQLite's file signature.
    if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) {
        return std::nullopt;
    }
    // Goes through unsigned char so that bytes from 0x80 up are not sign-extended. The id is
    // stored high byte first: 0, 0, 1, 2 reads as 258.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(header[i])); };
    return (byte(kStoreIdOffset) << 24) | (byte(kStoreIdOffset + 1) << 16) | (byte(kStoreIdOffset + 2) << 8) |
           byte(kStoreIdOffset + 3);
}

std::filesystem::path LogOwnerFile(const std::filesystem::path& file) { return WithSuffix(file, "-wal-owner"); }

bool SetAsideForeignLog(const std::filesystem::path& file) {
    const auto wal = WithSuffix(file, "-wal");
    std::error_code error;
    const auto walSize = std::filesystem::file_size(wal, error);
    if (error || walSize == 0) {
        return false;
    }
    const auto owner = ReadOwner(LogOwnerFile(file));
    const auto id = ReadStoreId(file);
    // Without a recorded owner the log stays. With one, a main file whose id cannot be read counts
    // as a mismatch.
    if (!owner || (id && *id == *owner)) {
        return false;
    }
    // "prefs.foreign-log-<seconds>-<n>.db", beside the store; the -wal and -shm
    // suffixes keep the pair readable together with a copy of the main file.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::filesystem::path aside;
    // Counts up to a name not yet in use, so a second log set aside within the same second does
    // not replace the first.
    for (int n = 1;; ++n) {
        aside = file.parent_path() / (file.stem().string() + ".foreign-log-" + std::to_string(seconds) + "-" +
                                      std::to_string(n) + file.extension().string());
        if (!std::filesystem::exists(WithSuffix(aside, "-wal"), error)) break;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const auto from = WithSuffix(file, companion);
        if (!std::filesystem::exists(from, error)) {
            continue;
        }
        std::filesystem::rename(from, WithSuffix(aside, companion), error);
        if (error) {
            log::Error(kTag, "cannot move the foreign log {} aside: {}", from.string(), error.message());
            return false;
        }
    }
    log::Error(kTag, "the log beside {} belongs to store {}, not to this store ({}); moved it aside to {}-wal",
               file.string(), *owner, id.value_or(0), aside.string());
    return true;
}

bool RecordLogOwner(const std::filesystem::path& file, std::uint32_t storeId) {
    const auto ownerFile = LogOwnerFile(file);
    // A missing or unreadable owner file never equals an id, so it gets written anew.
    if (ReadOwner(ownerFile) == storeId) {
        return true;
    }
    const auto temporary = WithSuffix(ownerFile, ".tmp");
    {
        // The block closes the stream before the file is synced and renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << storeId << '\n';
        if (!out.flush()) {
            log::Warning(kTag, "cannot write the log owner file {}", temporary.string());
            return false;
        }
    }
    std::error_code error;
    if (!SyncPath(temporary, O_RDONLY)) {
        log::Warning(kTag, "cannot sync the log owner file {}", temporary.string());
    }
    // The rename replaces the old owner file in one step, so a reader finds either the old id or
    // the whole new one.
    std::filesystem::rename(temporary, ownerFile, error);
    if (error) {
        log::Warning(kTag, "cannot put the log owner file {} in place: {}", ownerFile.string(), error.message());
        return false;
    }
    // A bare file name has no parent path, so the current folder is used. Syncing the folder makes
    // the rename itself last through a power cut; a failure here does not change the result.
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    SyncPath(folder, O_RDONLY | O_DIRECTORY);
    return true;
}

std::uint32_t NewStoreId() {
    std::random_device device;
    std::uint32_t id = 0;
    // Zero is drawn again, since it is the value SQLite gives a store whose user_version was never
    // set.
    while (id == 0) {
        id = device();
    }
    return id;
}

}  // namespace vs::detail
