/*
 * Connects a window to an engine's scenes: it draws them, turns SDL events into touches and
 * pointer samples, and starts sound and fonts. The constructor needs a window whose Open has
 * succeeded, and registers a drawer and an event handler there. Input then goes from the handler
 * through the translator to the input system and into a sample queue that the event system
 * empties. Draw, called once a frame, also picks up work finished in the background and follows
 * changes of language or event system.
 */
#include "platform/window/WindowFrontEnd.h"

#include <SDL.h>

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/FontLocator.h"
#include "platform/window/MixerAudioBackend.h"
#include "platform/window/MixerDevice.h"
#include "platform/window/PointerTranslator.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/TextRenderer.h"
#include "platform/window/Window.h"

namespace vs {

namespace {

// Missing fonts are no error for the caller: it gets an empty choice, and the text renderer is
// built all the same.
FontChoice FontsOrNone(const std::string& language) {
    if (auto choice = FindFontsForLanguage(language)) {
        log::Info("TEXT", "Texts in {} are set in {}{}", language, choice->primary.family,
                  choice->fallback ? " with " + choice->fallback->family + " behind it" : std::string());
        return *choice;
    }
    return FontChoice{};  // every label then draws as nothing, with one log line per size
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(Window& window, Engine& engine, FrontEndSettings settings)
    : m_Window(window), m_Engine(engine), m_Settings(std::move(settings)), m_Language(m_Settings.language) {
    m_Sprites = std::make_unique<SpriteTextures>(window.renderer(), m_Settings.assetsRoot / "sprites",
                                                 m_Settings.cacheFolder);
    if (m_Settings.preloadSprites && !m_Settings.firstPictures.empty()) {
        // The first screens' pictures are started before anything else is made (the
        // fonts, the sound device, the first scenes), at the scale the window has now.
        int width = 0, height = 0;
        m_Window.OutputSize(width, height);
        if (width > 0 && height > 0) {
            // The scale is set before the preload begins, so that these pictures are prepared at
            // the size they will be drawn. A window without a size yet leaves the work to Draw.
            FitSpriteScale(width, height);
            m_Sprites->PreloadInBackground(m_Settings.firstPictures);
        }
    }
    m_Text = std::make_unique<TextRenderer>(window.renderer(), FontsOrNone(m_Language));
    m_Scene = std::make_unique<SceneRenderer>(window.renderer(), *m_Sprites, *m_Text);
    // Made even when sound is off, so that Draw and the pause link can use it without a null test;
    // it is just not opened then.
    m_Audio = std::make_unique<MixerDevice>();
    // The first frames are silent: sounds start once the device is open (see Draw).
    if (m_Settings.sound) m_Audio->OpenInBackground();
    m_PauseLink = window.onPause.Subscribe([this](bool paused) { m_Audio->SetPaused(paused); });
    m_Window.SetDrawer([this] { Draw(); });

    // Touches go to the input system (the game rules read them there) and, as
    // pointer samples, to the interface's event system at the start of the next frame.
    PointerTranslator::Sink sink;
    // The phase's number indexes both tables, so their order must match TouchPhaseKind. A new
    // phase needs an entry in each.
    sink.touch = [this](int id, TouchPhaseKind phase, Vector2 position) {
        static constexpr TouchPhase kTouch[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                                TouchPhase::Canceled};
        static constexpr PointerSample::Phase kPointer[] = {PointerSample::Phase::Down, PointerSample::Phase::Move,
                                                            PointerSample::Phase::Up, PointerSample::Phase::Cancel};
        const auto index = static_cast<std::size_t>(phase);
        if (InputSystem* input = InputSystem::CurrentOrNull()) input->Inject(id, kTouch[index], position);
        // Kept only while an event system will read them, and never without bound.
        if (EventSystem::current() && m_PointerSamples.size() < 1024) {
            m_PointerSamples.push_back(PointerSample{id, kPointer[index], position});
        }
    };
    sink.scroll = [](Vector2 position, Vector2 delta) {
        if (InputSystem* input = InputSystem::CurrentOrNull()) input->Scroll(delta);
        if (EventSystem* events = EventSystem::current()) events->Scroll(position, delta);
    };
    sink.hover = [](Vector2 position) {
        if (InputSystem* input = InputSystem::CurrentOrNull()) input->MouseMove(position);
    };
    m_Pointers = std::make_unique<PointerTranslator>(std::move(sink));
    // Has to follow the creation of m_Pointers, which it uses, and precede the first event, which
    // needs the sizes.
    UpdateScreenSize();
    m_Window.SetEventHandler([this](const SDL_Event& event) {
        // A new size is applied before the event goes on, and a new event system is connected
        // before the translator can queue samples for it.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        FeedEventSystem();
        m_Pointers->Handle(event);
    });
}

void WindowFrontEnd::UpdateScreenSize() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(m_Window.sdlWindow(), &ww, &wh);
    m_Window.OutputSize(pw, ph);
    // The translator gets both sizes because SDL reports the mouse in window units, while the rest
    // works in drawable pixels.
    m_Pointers->SetSizes(ww, wh, pw, ph);
    Screen::SetSize(pw, ph);
    if (EventSystem* events = EventSystem::current()) events->SetScreenSize({static_cast<float>(pw), static_cast<float>(ph)});
}

void WindowFrontEnd::FeedEventSystem() {
    EventSystem* events = EventSystem::current();
    // Does its work when the current event system has changed, so calling it for every event costs
    // little. A null is remembered too, so the next system to appear is noticed.
    if (events == m_FedEvents) return;
    m_FedEvents = events;
    if (!events) return;
    int pw = 0, ph = 0;
    m_Window.OutputSize(pw, ph);
    events->SetScreenSize({static_cast<float>(pw), static_cast<float>(ph)});
    // Hands over the queue and leaves an empty one, so each sample is read once. The feed holds
    // `this`, which is why the destructor takes it back.
    events->SetPointerFeed([this] { return std::exchange(m_PointerSamples, {}); });
}

// Removes the callbacks that point to this object. The feed is cleared only on an event system
// that is still current, since an older one may be gone. The audio installation is undone before
// the backend it refers to is destroyed.
WindowFrontEnd::~WindowFrontEnd() {
    if (m_FedEvents && EventSystem::current() == m_FedEvents) m_FedEvents->SetPointerFeed({});
    m_Window.SetDrawer({});
    m_Window.SetEventHandler({});
    m_AudioInstall.Reset();
}

void WindowFrontEnd::SetLanguage(const std::string& language) {
    // Draw may call this every frame with the same language, so an unchanged one must not rebuild
    // the fonts.
    if (language == m_Language) return;
    m_Language = language;
    m_Text = std::make_unique<TextRenderer>(m_Window.renderer(), FontsOrNone(language));
    // The scene renderer was built on the old text renderer, so it is replaced along with it,
    // before anything is drawn again.
    m_Scene = std::make_unique<SceneRenderer>(m_Window.renderer(), *m_Sprites, *m_Text);
}

void WindowFrontEnd::FitSpriteScale(int width, int height) {
    const Letterbox fit = Canvas::Fit(Canvas::kReferenceResolution, {static_cast<float>(width), static_cast<float>(height)});
    m_Sprites->SetScale(fit.scale);
}

void WindowFrontEnd::Draw() {
    int width = 0, height = 0;
    m_Window.OutputSize(width, height);
    // Without a drawable area the whole step is skipped, so preloading, sound and language changes
    // wait for a later frame.
    if (width <= 0 || height <= 0) return;
    FitSpriteScale(width, height);
    if (m_Settings.preloadSprites && !m_Preloaded) {
        // Set before the work, so the full list is gathered once, on the first frame that has a
        // size. Sprites the settings' filter refuses are left out; without a filter the list stays
        // whole.
        m_Preloaded = true;
        std::vector<std::string> sprites = m_Sprites->AllSprites();
        if (m_Settings.preloadSprite) {
            std::erase_if(sprites, [this](const std::string& sprite) { return !m_Settings.preloadSprite(sprite); });
        }
        m_Sprites->PreloadInBackground(sprites);
    }
    m_Sprites->TakeReady();
    if (m_Audio->TakeOpened()) {
        // The clips are loaded before the backend is installed, so the first sound asked for
        // through it finds them.
        m_Audio->LoadClips(m_Settings.assetsRoot / "sounds");
        m_AudioBackend = std::make_unique<MixerAudioBackend>(*m_Audio);
        m_AudioInstall = AudioBackend::Install(*m_AudioBackend);
    }
    m_Audio->Pump();
    if (m_LanguageSource) {
        // An empty answer keeps the present language. The switch happens before the scenes are
        // drawn, so this frame's texts already use the new fonts.
        if (std::string language = m_LanguageSource(); !language.empty()) SetLanguage(language);
    }
    FeedEventSystem();  // an event system made during this frame reads from the next one on

    // The persistent scene is passed after the active one. The list is built anew each frame
    // because the active scene can change between frames.
    std::vector<const Scene*> scenes{&m_Engine.ActiveScene(), &m_Engine.PersistentScene()};
    m_Scene->Draw(scenes, width, height);
    m_Text->EndFrame();
}

}  // namespace vs
