#pragma once
// The game's packaged files under assets/: text assets by path without
// extension ("Config/skills" is assets/Config/skills.json) and the read-only
// raw data folder assets/raw/ (theme, advertising and language files).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vs {

/// Static access to the asset folder. Paths given to it are relative to that folder;
/// absolute paths and ".." steps are refused, so no data can reach outside it.
class Resources {
public:
    /// Uses `root` as the assets folder from now on (the command-line option).
    static void SetRoot(std::filesystem::path root);
    /// The assets folder: the one set with SetRoot, else DefaultRoot().
    [[nodiscard]] static std::filesystem::path Root();
    /// The folder found without SetRoot: $VOLTSTACK_ASSETS when set, else
    /// <exe dir>/assets, else <exe dir>/../assets (the first that is a folder;
    /// <exe dir>/assets when none is).
    [[nodiscard]] static std::filesystem::path DefaultRoot();

    /// The text of the asset at `path` below the root. A path without extension is
    /// looked up with ".json", then ".txt"; a path with one is also tried as given.
    /// Empty, with a warning naming where it looked, when there is no such file.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path);

    /// The folder for files the game makes and may lose (a picture to share): the one
    /// set with SetTemporaryCachePath, else <system temporary folder>/voltstack.
    [[nodiscard]] static std::filesystem::path TemporaryCachePath();
    /// Uses `folder` as the temporary cache folder from now on (the run owner sets it).
    static void SetTemporaryCachePath(std::filesystem::path folder);

    /// The read-only raw data folder: <root>/raw/.
    [[nodiscard]] static std::filesystem::path RawDataPath();
    /// The text of the file `fileName` in the raw data folder, taken exactly as named.
    /// Empty, with a warning, when it is missing or cannot be read.
    [[nodiscard]] static std::optional<std::string> ReadRawText(std::string_view fileName);

    /// Whether `relative` stays inside the folder it is applied to: not empty, not
    /// absolute and without ".." steps. Every name read from below the root passes it.
    [[nodiscard]] static bool IsContained(const std::filesystem::path& relative);
};

}  // namespace vs
