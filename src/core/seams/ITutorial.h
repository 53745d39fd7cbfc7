#pragma once
// The tutorial overlay, which shows one guide step at a time over the game: an
// optional message first, then a live copy of one control above a dimming
// layer. Only the copy can be pressed; its press presses the real control.
// The overlay (ui/guide/GuideHelper) installs itself here while the main scene
// has one; without it no step shows and asking for one shows nothing.
//
// How a subsystem shows its one-time step (docs/architecture.md, "Tutorial"):
//
//     GuideItem item(*m_Button, "guide06", {GuideItem::Off<ButtonSkill>()});
//     item.then = [] { /* what follows the real press */ };
//     if (Seams::Get().tutorial->Show(item)) PrefsExt::SetBool(Key::GUIDE_LEARN_SKILLS, true);

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace vs {

class Button;

/// One step of the tutorial: what to copy, what to say first and what the
/// press of the copy does. A plain record; the overlay keeps it while it shows.
struct GuideItem {
    /// Switches one kind of behaviour off on the copy (made with Off<T>()).
    using ComponentSwitch = std::function<void(GameObject& copy)>;

    /// The object copied into the overlay (a widget, or a sprite object of the stage).
    Ref<GameObject> targetObject;
    /// Localization key of the message shown first; empty shows the highlight at once.
    std::string msgKey;
    /// The real control pressed when the copy is pressed, or none.
    Ref<Button> button;
    /// Behaviours switched off on the copy, so that it does not run the real control's logic.
    std::vector<ComponentSwitch> components;
    /// Hide the source object while its copy shows.
    bool hideOrigin = false;
    /// Run after the real press (for example: a tap on the unit the copy shows), or empty.
    std::function<void()> then;

    GuideItem() = default;
    /// A step on `button`, copying the button's own object.
    GuideItem(Button& button, std::string key, std::vector<ComponentSwitch> components = {}, bool hide = false);
    /// A step copying `object`, whose press presses `button` (may be null).
    GuideItem(GameObject& object, std::string key, Button* button, std::vector<ComponentSwitch> components = {},
              bool hide = false);

    /// A switch that turns off the copy's behaviours of type `T` (on the copy and inside it).
    template <typename T>
    [[nodiscard]] static ComponentSwitch Off() {
        return [](GameObject& copy) {
            for (T* behaviour : copy.GetComponentsInChildren<T>(true)) behaviour->SetEnabled(false);
        };
    }

    /// The name of the step in logs, the control interface and refusals: the message key, else
    /// "highlight of <target>".
    [[nodiscard]] std::string StepName() const;
};

struct ITutorial {
    virtual ~ITutorial() = default;
    /// True while a step holds the screen (pop-ups stay open, no idle offer).
    [[nodiscard]] virtual bool IsGuideShowing() const { return false; }
    /// Shows `item`. False, and nothing happens, while another step shows (the new one is
    /// dropped) or when there is no overlay.
    virtual bool Show(const GuideItem& /*item*/) { return false; }
    /// Ends the showing step without pressing anything.
    virtual void Dismiss() {}
    /// The showing step, or nullptr.
    [[nodiscard]] virtual const GuideItem* Showing() const { return nullptr; }
    /// True while the showing step's message waits for its press (the highlight comes next).
    [[nodiscard]] virtual bool IsMessageShowing() const { return false; }
    /// The press a player makes on the showing step: on the message it shows the highlight, on
    /// the highlight it presses the copy. False when no step shows.
    virtual bool PressGuide() { return false; }

    /// The step with the message `msgKey` (empty: highlight only) on `target` (may be null:
    /// then nothing shows).
    bool ShowGuide(std::string_view msgKey, Button* target);
    /// Highlights the scene object `target` with `msgKey`; pressing the highlight presses
    /// `button` (may be null), then runs `then`.
    bool ShowGuideOn(GameObject& target, std::string_view msgKey, Button* button, std::function<void()> then = {});
};

}  // namespace vs
