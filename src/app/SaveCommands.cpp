/*
 * Carries out one save command on the store file and reports it as text and an exit status.
 * RunSaveCommand finds the store and hands it to one of four functions, which return 0 on success
 * or go through Fail, which prints to stderr and returns 1. The two that replace the save do their
 * checks first, so a refused request leaves it as it was.
 */
#include "app/SaveCommands.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/GameRun.h"
#include "platform/prefs/StoreBackups.h"
#include "platform/prefs/StoreExport.h"

namespace vs {
namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "voltstack save: %s\n", message.c_str());
    return 1;
}

int List(const std::filesystem::path& store) {
    const auto backups = ListBackups(store);
    if (backups.empty()) {
        std::printf("no backups in %s\n", BackupFolderFor(store).string().c_str());
        return 0;
    }
    int number = 1;
    for (const auto& backup : backups) {
        std::string reason;
        // A damaged backup is still listed and still uses up a number, because Restore counts
        // through the same unfiltered list.
        const bool good = VerifyStoreCopy(backup.file, reason);
        std::printf("%3d  %s  %s%s\n", number++, DescribeBackupTime(backup.when).c_str(),
                    backup.file.filename().string().c_str(), good ? "" : ("  (damaged: " + reason + ")").c_str());
    }
    return 0;
}

int Restore(const std::filesystem::path& store, int number) {
    const auto backups = ListBackups(store);
    // The test for number < 1 must come before the index is formed: 0 - 1 in size_t would wrap to
    // a huge index. With 3 backups, 1 to 3 pass and map to indexes 0 to 2.
    if (number < 1 || static_cast<std::size_t>(number) > backups.size()) {
        return Fail("there is no backup " + std::to_string(number) + " (see `voltstack save list`)");
    }
    // A reference into backups, which has to stay alive and unchanged until the last message is
    // printed.
    const StoreBackup& chosen = backups[static_cast<std::size_t>(number) - 1];
    std::string reason;
    if (!VerifyStoreCopy(chosen.file, reason)) return Fail("backup " + std::to_string(number) + " is damaged (" + reason + ")");
    // The save that is replaced becomes a backup itself, so a restore can be undone.
    if (std::filesystem::exists(store) && !BackUpStore(store)) {
        return Fail("the current save could not be backed up first; nothing was changed");
    }
    // Reached only once the copy has been verified and any current save backed up. A missing store
    // skips the backup, so a lost save can still be restored.
    if (!PutCopyInPlace(chosen.file, store)) return Fail("the backup could not be put in place");
    std::printf("restored the backup of %s\n", DescribeBackupTime(chosen.when).c_str());
    return 0;
}

int Export(const std::filesystem::path& store, const std::filesystem::path& file) {
    std::string error;
    // The text is made before the output is opened, since opening with trunc would empty an
    // existing file even when the export then fails.
    const auto text = ExportStore(store, error);
    if (!text) return Fail(error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The flush brings out write errors, such as a full disk, that would otherwise be lost when
    // the stream is destroyed.
    if (!(out << *text) || !out.flush()) return Fail("cannot write " + file.string());
    std::printf("exported the save to %s\n", file.string().c_str());
    return 0;
}

int Import(const std::filesystem::path& store, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read " + file.string());
    // An export is a few hundred kilobytes at most; refuse to read a huge file whole.
    constexpr std::uintmax_t kMaxImportBytes = 64ull * 1024 * 1024;
    std::error_code sizeError;
    // On an error file_size returns the largest uintmax_t, so a file whose size cannot be read is
    // refused here too.
    if (std::filesystem::file_size(file, sizeError) > kMaxImportBytes) return Fail(file.string() + " is too large to be an export");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    // The message holds only as long as ImportStore leaves the store alone when it fails.
    if (!ImportStore(store, text, error)) return Fail(error + "; the save was not changed");
    std::printf("imported %s; the previous save is in %s\n", file.string().c_str(),
                BackupFolderFor(store).string().c_str());
    return 0;
}

}  // namespace

int RunSaveCommand(const SaveCommand& command, const std::filesystem::path& dataDir) {
    const auto store = GameRun::StoreFile(dataDir);
    if (command.action == "list") return List(store);
    if (command.action == "restore") return Restore(store, command.backup);
    if (command.action == "export") return Export(store, command.file);
    if (command.action == "import") return Import(store, command.file);
    // An empty action ends here as well, so callers should come here only when a save subcommand
    // was given.
    return Fail("unknown save command \"" + command.action + "\"");
}

}  // namespace vs
