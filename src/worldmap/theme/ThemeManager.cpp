/*
 * Holds the costume table of the current land, answers key lookups with completed paths and plays
 * the land's music. Reset finds the land from the stage name and passes it to SetTheme, which
 * loads the table, drops the pictures that are not packaged, tells the listeners and only then
 * switches the music. The stage number in m_SubTheme completes each path, so table and number must
 * belong together.
 */
#include "worldmap/theme/ThemeManager.h"

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/worldmap/WorldMap.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "THEME";

}  // namespace

void ThemeManager::Awake() {
    if (ThemeManager* current = instance.Get(); current != nullptr && current != this && !current->IsDestroying()) {
        // The start-up scene can be built again; the first manager keeps playing.
        Destroy(gameObject());
        // Leaving before the install keeps the theme seam with the first manager.
        return;
    }
    m_Install = Seams::Get().theme.Install(*this);
    if (!m_AudioSource) {
        // The music needs a source of its own: the object's may play clicks.
        m_AudioSource = &gameObject().CreateChild("Music").AddComponent<AudioSource>();
    }
    m_AudioSource->music = true;
    m_AudioSource->loop = true;
    if (gameObject().parent() == nullptr) {
        Engine::Current().DontDestroyOnLoad(gameObject());
    } else {
        log::Warning(kTag, "The manager is not on a root object; it will not outlive this scene");
    }
}

void ThemeManager::Start() {
    Reset();
}

void ThemeManager::OnDestroy() {
    m_Install.Reset();
}

void ThemeManager::Reset() {
    const std::string stage = GameManager::Instance ? GameManager::Instance->Stage() : WorldMap::Current();
    // A stage name of no land leaves the current theme and its music in place.
    if (const auto found = ThemeOfStage(stage)) {
        SetTheme(found->theme, found->subTheme);
    }
}

void ThemeManager::SetTheme(std::string_view theme, std::string_view subTheme) {
    // The number must be set before the load, because DropMissingPictures completes the paths with
    // it.
    m_SubTheme = std::string(subTheme);
    m_Theme = std::string(theme);
    LoadThemeConstumeData(ThemeFileName(m_Theme));
    SwitchMusic();
    log::Info(kTag, "{} {}: {} costumes, music {}", m_Theme, m_SubTheme, themeConstume.size(),
              m_MusicName.empty() ? std::string("none") : m_MusicName);
}

void ThemeManager::LoadThemeConstumeData(std::string_view fileName) {
    // Cleared first, so that a file that cannot be read leaves no costumes of the previous land
    // behind. In that case OnThemeChanged is not invoked either.
    themeConstume.clear();
    const auto text = Resources::ReadRawText(fileName);
    if (!text || text->empty()) {
        log::Warning(kTag, "Theme constume file not found! ({})", fileName);
        return;
    }
    auto table = ReadThemeTable(*text, fileName);
    if (!table) {
        return;
    }
    themeConstume = std::move(*table);
    // Dropping comes before the event, so listeners that look up a key then do not get a picture
    // that is not packaged.
    DropMissingPictures(fileName);
    OnThemeChanged.Invoke();
}

void ThemeManager::DropMissingPictures(std::string_view fileName) {
    for (auto it = themeConstume.begin(); it != themeConstume.end();) {
        // The check uses the path for the current stage. An entry dropped on stage 3 gets a new
        // chance on stage 4, since SetTheme reads the file again.
        const std::string path = CompleteCostume(it->first, it->second, m_SubTheme);
        if (it->first != kMusicCostumeKey && !SpriteLibrary::Exists(path)) {
            log::Warning(kTag, "{}: the key '{}' points at the picture '{}', which is not packaged; it keeps its look",
                         fileName, it->first, path);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = themeConstume.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<std::string> ThemeManager::GetThemeConstumeDate(std::string_view key) const {
    const auto it = themeConstume.find(key);
    if (it == themeConstume.end()) {
        return std::nullopt;
    }
    return CompleteCostume(it->first, it->second, m_SubTheme);
}

bool ThemeManager::PreloadsPicture(std::string_view sprite) {
    // Listing the pictures of all lands reads their files many times, so the set is built on the
    // first question and kept.
    if (!m_ThemedPictures) {
        m_ThemedPictures = ThemedPictures();
    }
    if (!m_ThemedPictures->contains(sprite)) {
        return true;  // not a land's costume: every stage may show it
    }
    if (themeConstume.empty()) {
        // No stage chosen yet (a new game): a new game opens on the first stage of
        // the first land.
        if (!m_NewGamePictures) m_NewGamePictures = PicturesOfStage(kThemeNames[0], "1");
        return m_NewGamePictures->contains(sprite);
    }
    // With a value of "city/roof_?" on stage 3, "city/roof_3" is preloaded and "city/roof_4" is
    // not.
    for (const auto& [key, value] : themeConstume) {
        if (CompleteCostume(key, value, m_SubTheme) == sprite) {
            return true;
        }
    }
    return false;
}

bool ThemeManager::isMusicOn() const {
    return ITheme::IsMusicOn();
}

void ThemeManager::TurnOnMusic(bool on) {
    // Music that is already on is not started again, so a repeated call does not restart the clip.
    AudioSource* player = m_AudioSource.Get();
    if (!on) {
        if (player) player->Stop();
    } else if (!isMusicOn() && player && player->clip) {
        player->Play();
    }
    // The switch is stored last, because the test above needs its old value: stored earlier, it
    // would already read as on and the player would not start.
    ITheme::TurnOnMusic(on);
}

void ThemeManager::SwitchMusic() {
    const auto music = GetThemeConstumeDate(kMusicCostumeKey);
    AudioSource* player = m_AudioSource.Get();
    // The name alone does not end the call: if the player has stopped, the clip is set again
    // below.
    if (music && *music == m_MusicName && player && player->isPlaying()) {
        return;  // the same land's music plays on across its stages
    }
    // A theme without a music entry leaves the player as it is.
    if (!music) {
        return;
    }
    AudioClipPtr clip = AudioClipLibrary::Load(*music);
    if (!clip) {
        log::Warning(kTag, "the key '{}' points at the clip '{}', which cannot be read; the music stays as it was",
                     kMusicCostumeKey, *music);
        return;
    }
    // The name changes only after the clip has loaded, so a failed load keeps the name of the
    // music still in place.
    m_MusicName = *music;
    if (!player) {
        return;
    }
    player->Stop();
    player->clip = std::move(clip);
    // With the music off the clip is still set, and TurnOnMusic can start it later.
    if (isMusicOn()) {
        player->Play();
    }
}

}  // namespace vs
