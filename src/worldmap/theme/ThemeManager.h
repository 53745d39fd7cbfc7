#pragma once
// The look and music of the current land. One manager lives for the whole run
// on a persistent object with its own music source, and is the theme seam while
// it exists. Each stage load picks the stage's land and its number inside the
// land, reads that land's costume file and switches the music; the scene's
// pictures then ask it for their costumes as they start.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/seams/Seams.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "worldmap/theme/Theme.h"

namespace vs {

/// The callback type of ThemeManager::OnThemeChanged.
using OnThemeChangedAction = std::function<void()>;

class ThemeManager : public Behaviour, public ITheme {
public:
    /// The installed manager, or nullptr.
    [[nodiscard]] static ThemeManager* Installed() { return Seams::Get().theme.InstalledAs<ThemeManager>(); }
    /// The manager of this run; empty before the first one wakes and after it is
    /// destroyed (read from the theme seam).
    static constexpr InstanceView<ThemeManager, &ThemeManager::Installed> instance{};

    /// Installs itself as the theme seam and takes its music source (a child "Music"
    /// with one when the scene set none); a second manager destroys its object instead.
    void Awake() override;
    /// Puts the current stage's theme in place.
    void Start() override;
    void OnDestroy() override;

    /// Derives land and number from the current stage's name and sets that theme; a
    /// name of no land leaves the theme as it is.
    void Reset();
    /// Sets the land `theme` at stage number `subTheme`: loads its costume file and
    /// switches to its music (the same land's music plays on without a restart).
    void SetTheme(std::string_view theme, std::string_view subTheme);
    /// Replaces the table by the entries of the raw data file `fileName` and then
    /// raises OnThemeChanged. A missing, empty or malformed file leaves the table
    /// empty and announces nothing; a picture entry whose picture is not packaged is
    /// left out with a log line naming its key, so that picture keeps its designed look.
    void LoadThemeConstumeData(std::string_view fileName);
    /// The value of `key` on this stage, or none when no table is loaded or the key is
    /// absent; a per-stage key is completed with m_SubTheme.
    [[nodiscard]] std::optional<std::string> GetThemeConstumeDate(std::string_view key) const;

    /// Whether `sprite` belongs in a preload of this stage's pictures: true unless it is
    /// a picture only other stages' or lands' costumes show.
    [[nodiscard]] bool PreloadsPicture(std::string_view sprite);

    /// Whether the music setting is on (the stored `.mute_music` is not set).
    [[nodiscard]] bool isMusicOn() const;
    /// Off stops the music; on starts it if it was off until now. Stores the setting.
    void TurnOnMusic(bool on = true) override;

    // The theme seam.
    void ResetTheme() override { Reset(); }
    [[nodiscard]] bool IsMusicOn() const override { return isMusicOn(); }
    [[nodiscard]] std::optional<std::string> CostumePath(std::string_view key) const override {
        return GetThemeConstumeDate(key);
    }

    std::string m_Theme = "country";  ///< the land word of the loaded theme
    std::string m_SubTheme = "0";     ///< the stage's number inside its land
    ThemeTable themeConstume;         ///< key → value of the loaded file
    Ref<AudioSource> m_AudioSource;   ///< the music player (may be set by the scene)
    std::string m_MusicName;          ///< the resource path of the music now set

    /// Raised after a costume file has been loaded.
    Event<> OnThemeChanged;

private:
    /// Sets the land's music clip and plays it when the music is on.
    void SwitchMusic();
    /// Leaves out the picture entries whose picture (on this stage) is not packaged.
    void DropMissingPictures(std::string_view fileName);

    SeamToken m_Install;
    std::optional<std::set<std::string, std::less<>>> m_ThemedPictures;  ///< read on first use
    /// The first stage's pictures, read once: a preload asks about every sprite of the
    /// game, and each answer would otherwise read the land's costume file again.
    std::optional<std::set<std::string, std::less<>>> m_NewGamePictures;
};

}  // namespace vs
