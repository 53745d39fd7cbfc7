#pragma once
// A small tmpfs of its own for the cases a real disk shows only when it is full
// or read-only. Mounting needs root; without it (or without mount rights in a
// container) a test asks available() and skips with a message.

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace vs::test {

class SmallDisk {
public:
    /// Mounts a tmpfs of `bytes` at a fresh folder under the system temp folder.
    explicit SmallDisk(std::size_t bytes = 1024 * 1024) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vs-disk-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        m_Path = pattern;
        if (::geteuid() != 0) {
            m_Why = "mounting a small tmpfs needs root";
            return;
        }
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", m_Path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_Why = "tmpfs could not be mounted here";
            return;
        }
        m_Mounted = true;
    }
    ~SmallDisk() {
        if (m_Mounted) ::umount2(m_Path.c_str(), MNT_DETACH);
        std::error_code error;
        std::filesystem::remove_all(m_Path, error);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool available() const { return m_Mounted; }
    /// Why the disk is not available (for GTEST_SKIP).
    [[nodiscard]] const std::string& why() const { return m_Why; }
    [[nodiscard]] const std::filesystem::path& path() const { return m_Path; }

    /// Writes a file until the disk has no block left.
    void Fill() const {
        std::ofstream out(m_Path / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
    }
    /// Removes the filler again.
    void Free() const {
        std::error_code error;
        std::filesystem::remove(m_Path / "filler", error);
    }
    /// Remounts the disk read-only (true) or writable (false).
    bool SetReadOnly(bool readOnly) const {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", m_Path.c_str(), "tmpfs", flags, nullptr) == 0;
    }

private:
    std::filesystem::path m_Path;
    bool m_Mounted = false;
    std::string m_Why;
};

}  // namespace vs::test
