#pragma once
// Puts the window's parts together for a run of the game: sprite textures at
// the window's scale, the text renderer with the language's fonts, the sound
// device, and the drawing of the active scene each frame. The window front end
// of the app makes one after opening the Window, and drops it before closing it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Seam.h"
#include "platform/ui/EventSystem.h"

namespace vs {

class Engine;
class Window;
class SpriteTextures;
class TextRenderer;
class MixerDevice;
class SceneRenderer;
class MixerAudioBackend;
class PointerTranslator;

struct FrontEndSettings {
    std::filesystem::path assetsRoot;   ///< the packaged assets folder
    std::filesystem::path cacheFolder;  ///< where rasterised sprites are kept
    std::string language = "en";        ///< "en", "zh" or "ja"
    bool sound = true;                  ///< open the audio device
    bool preloadSprites = true;         ///< start making every sprite's texture at the first frame (in the background)
    /// Which sprites that preload makes (asked at the first frame); empty: all of them.
    std::function<bool(std::string_view sprite)> preloadSprite;
    /// The sprites the first screens show, in the order they appear: with the preload
    /// on, they are made from the moment the front end is, ahead of the rest, so that a
    /// first start's first screens find their pictures made or on their way.
    std::vector<std::string> firstPictures;
};

class WindowFrontEnd {
public:
    /// Hooks itself into `window` (drawing, events) and `engine`; both must outlive it.
    WindowFrontEnd(Window& window, Engine& engine, FrontEndSettings settings);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    /// Sets texts in the fonts of `language` from the next frame on.
    void SetLanguage(const std::string& language);
    /// Asked once a frame for the game's current language (the fonts follow it);
    /// an empty answer keeps the fonts in use.
    void SetLanguageSource(std::function<std::string()> source) { m_LanguageSource = std::move(source); }
    [[nodiscard]] MixerDevice& audio() { return *m_Audio; }
    [[nodiscard]] SpriteTextures& sprites() { return *m_Sprites; }
    [[nodiscard]] TextRenderer& text() { return *m_Text; }
    /// The scene's drawing (raw-image textures are registered on its canvases).
    [[nodiscard]] SceneRenderer& scene() { return *m_Scene; }

private:
    void Draw();
    /// Sets the sprites' scale to what the canvas fit of a `width` x `height` output gives.
    void FitSpriteScale(int width, int height);
    /// Makes the live event system read its pointers from this window.
    void FeedEventSystem();
    void UpdateScreenSize();

    Window& m_Window;
    Engine& m_Engine;
    FrontEndSettings m_Settings;
    std::unique_ptr<SpriteTextures> m_Sprites;
    std::unique_ptr<TextRenderer> m_Text;
    std::unique_ptr<MixerDevice> m_Audio;
    std::unique_ptr<MixerAudioBackend> m_AudioBackend;
    SeamToken m_AudioInstall;  ///< keeps m_AudioBackend installed; ends before it
    std::unique_ptr<SceneRenderer> m_Scene;
    std::unique_ptr<PointerTranslator> m_Pointers;
    std::string m_Language;
    std::function<std::string()> m_LanguageSource;
    bool m_Preloaded = false;
    Subscription m_PauseLink;
    std::vector<PointerSample> m_PointerSamples;  // since the event system last read them
    EventSystem* m_FedEvents = nullptr;
};

}  // namespace vs
