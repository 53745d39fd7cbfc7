#pragma once
// Routes pointer input to the widgets. One EventSystem exists per engine; the
// front end creates it after the engine and it registers itself as an engine
// system. Each frame, before any update, it reads the pointers from its feed
// (the input system) and sends the events; tests and tools may instead call
// PointerDown / PointerMove / PointerUp / Scroll, which act at once.
//
// Rules:
// - A pointer hits the top-most raycast-target graphic under it: highest
//   canvas sortingOrder first, then the later one in hierarchy order (later
//   siblings draw on top). Only active, enabled graphics on active, enabled
//   canvases count, and only inside every RectMask above them.
// - Each kind of event goes to the nearest enabled handler that wants it, at
//   or above the hit graphic. A non-interactable button still takes the press
//   (and ignores it), so the press does not fall through to what lies beneath.
// - The pressed handler sees its release wherever the pointer is; a click
//   fires only when the release is over the pressed handler and no drag began.
// - A drag begins once the pointer has moved kDragThreshold canvas units from
//   the press (at once for sliders) and goes to the nearest drag handler
//   (scroll view or slider); a press on another handler then ends without a click.
// - A touch belongs to the interface when it goes down or comes up over a
//   widget that takes presses (the top-most hit has a press handler, even a
//   non-interactable one) or over a TapShield graphic (a menu's backdrop), at
//   any depth. The game world's tap detector leaves such touches alone.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/GraphicLists.h"
#include "platform/ui/PointerEvents.h"

namespace vs {

class Graphic;
class GameObject;

/// One change of one pointer, as the input system reports it.
struct PointerSample {
    enum class Phase { Down, Move, Up, Cancel };
    int pointerId = 0;
    Phase phase = Phase::Move;
    /// Screen pixels, origin bottom-left.
    Vector2 position{};
};

class EventSystem : public EngineSystem {
public:
    /// Canvas units a pointer moves before a press becomes a drag.
    static constexpr float kDragThreshold = 20.0f;

    /// Registers with the current engine.
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The live event system, or nullptr when there is none.
    [[nodiscard]] static EventSystem* current();

    /// The screen (window) size in pixels; defaults to the reference resolution.
    void SetScreenSize(Vector2 size) { m_ScreenSize = size; }
    [[nodiscard]] Vector2 screenSize() const { return m_ScreenSize; }

    /// Where pointer samples come from each frame (the input system). It is
    /// called at the start of every frame and returns the changes since the last.
    using PointerFeed = std::function<std::vector<PointerSample>()>;
    void SetPointerFeed(PointerFeed feed) { m_Feed = std::move(feed); }

    // Immediate injection, screen pixels.
    void Process(const PointerSample& sample);
    void PointerDown(int pointerId, Vector2 screen) { Process({pointerId, PointerSample::Phase::Down, screen}); }
    void PointerMove(int pointerId, Vector2 screen) { Process({pointerId, PointerSample::Phase::Move, screen}); }
    void PointerUp(int pointerId, Vector2 screen) { Process({pointerId, PointerSample::Phase::Up, screen}); }
    void PointerCancel(int pointerId) { Process({pointerId, PointerSample::Phase::Cancel, {}}); }
    /// A wheel event at a screen point, in wheel steps (y > 0: up).
    void Scroll(Vector2 screen, Vector2 delta);

    /// The top-most hit graphic at a screen point, if any.
    [[nodiscard]] Graphic* Raycast(Vector2 screen) const;
    /// Whether the pointer (-1: any pointer down, else the mouse / first finger)
    /// is over a widget, so game code can ignore taps meant for the interface.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The object a pointer holds pressed, if any.
    [[nodiscard]] GameObject* pressedObject(int pointerId = 0) const;
    /// Whether a touch at a screen point would belong to the interface: the
    /// top-most hit takes presses, or a TapShield graphic lies under the point.
    [[nodiscard]] bool IsOverInterface(Vector2 screen) const;
    /// Whether the pointer's touch that is down, or else the last one it lifted,
    /// went down or came up over the interface (judged as each happened, before
    /// any click could change the screen). False for a pointer never seen.
    [[nodiscard]] bool TouchBelongsToInterface(int pointerId) const;

    void OnFrameBegin() override;

private:
    struct PointerState {
        bool down = false;
        Vector2 position{};
        Vector2 pressPosition{};
        Ref<Component> press;
        Ref<Component> drag;
        bool eligibleForClick = false;
        bool dragging = false;
        bool inside = false;
        /// The touch went down or came up over the interface; kept after the
        /// release until the pointer goes down again.
        bool overInterface = false;
    };

    void Down(PointerState& state, const PointerSample& sample);
    void Move(PointerState& state, const PointerSample& sample);
    void Up(PointerState& state, const PointerSample& sample, bool cancelled);
    void BeginDrag(PointerState& state, PointerEventData& data);
    [[nodiscard]] PointerEventData DataFor(const PointerState& state, int pointerId) const;
    [[nodiscard]] float ScreenToCanvasUnits(float pixels) const;
    /// What the hit tests walk, kept while the hierarchy and the scenes are as they were.
    struct TopCanvasList {
        bool taken = false;
        std::uint64_t version = 0;
        const Scene* active = nullptr;
        const Scene* persistent = nullptr;
        /// The objects of the active and persistent scenes that carry a canvas with
        /// none above them, in walking order.
        std::vector<Ref<GameObject>> canvases;
        /// The graphics of the objects below them met so far.
        mutable GraphicLists graphics;
    };
    /// The list, taken again when the hierarchy (GameObject::HierarchyVersion) or the
    /// scenes changed.
    [[nodiscard]] const TopCanvasList& TopCanvases() const;

    Vector2 m_ScreenSize;
    PointerFeed m_Feed;
    std::unordered_map<int, PointerState> m_Pointers;
    mutable TopCanvasList m_TopCanvases;  // a cache of what the hit tests walk
};

}  // namespace vs
