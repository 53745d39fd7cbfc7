/*
 * Builds the title screen and the controller that leaves it. A press on the play button and the
 * automatic start both end in Play, which loads the loading scene at most once per controller.
 */
#include "scenes/MenuScreenScene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/LoadingScene.h"
#include "scenes/common/TitleArt.h"
#include "scenes/common/UiFactory.h"
#include "ui/effects/Pulse.h"
#include "ui/localization/LocalizedText.h"

namespace vs {
namespace {

constexpr const char* kPlayButtonSprite = "ui/button_green";

/// Moves on to the loading screen: when the play button is pressed, or at once
/// when nobody can press it (headless runs).
class MenuScreenController : public Behaviour {
public:
    bool m_AutoPlay = false;
    Ref<Button> m_PlayButton;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        // The flag may be left out because false, waiting for a press, is a working default; the
        // button has no such default.
        return FieldsOf<MenuScreenController>(field::Optional("m_AutoPlay", &MenuScreenController::m_AutoPlay),
                                              field::Required("m_PlayButton", &MenuScreenController::m_PlayButton));
    }

    void Awake() override {
        // The builder assigns m_PlayButton after adding this component, so Awake has to run later
        // than that; with an empty reference no press is listened for.
        if (m_PlayButton) m_PlayButton->onClick.AddListener(*this, [this] { Play(); });
    }
    void Start() override {
        if (m_AutoPlay) Play();
    }

private:
    void Play() {
        if (m_Started) return;  // one press is enough
        // Set before the load and never cleared, so a press that follows an automatic start does
        // nothing.
        m_Started = true;
        Engine::Current().LoadScene(kLoadingSceneName);
    }
    bool m_Started = false;
};

void AddLocalized(Text& text, const char* key) {
    text.gameObject().AddComponent<LocalizedText>().key = key;
}

}  // namespace

void BuildMenuScreenScene(Scene& scene, bool autoPlay) {
    Canvas& canvas = CreateCanvas(scene, "Canvas", 0);
    GameObject& root = canvas.gameObject();
    CreateTitleArt(root);
    Text& tagline = CreateText(root, "Tagline", "Power up your energy empire!",
                               Place::At({0.5f, 0.57f}, {}, {960, 90}), 52, Color::FromBytes(255, 255, 255),
                               TextAnchor::MiddleCenter, true);
    AddLocalized(tagline, "title_tagline");
    Button& play = CreateButton(root, "Play", kPlayButtonSprite, Place::At({0.5f, 0.3f}, {}, {480, 186}), "Play", 72);
    // The label is found by name: the button's text object must be called "Text" and carry a Text
    // component.
    AddLocalized(*play.gameObject().Find("Text")->GetComponent<Text>(), "play");
    play.gameObject().AddComponent<Pulse>().m_Amplitude = 0.04f;

    auto& controller = scene.CreateGameObject("MenuScreen").AddComponent<MenuScreenController>();
    controller.m_AutoPlay = autoPlay;
    controller.m_PlayButton = &play;
}

std::vector<std::string> MenuScreenPictures() {
    std::vector<std::string> pictures = TitleArtPictures();
    // Any sprite added to the builder above belongs in this list too, since FirstScreensPictures
    // collects the title screen's sprites from here.
    pictures.emplace_back(kPlayButtonSprite);
    return pictures;
}

}  // namespace vs
