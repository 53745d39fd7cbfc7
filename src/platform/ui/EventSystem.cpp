/*
 * Turns pointer samples into handler calls in two stages: a hit test that walks the canvases in
 * drawing order, and a state per pointer id that remembers the press and drag handlers chosen when
 * the pointer went down. The frame's feed and direct injection both end in Process, which passes a
 * sample to Down, Move or Up; Scroll uses the hit test but no pointer state. Handlers are held as
 * Refs and looked up through AsHandler, because widgets may go away between samples. The hit tests
 * share a cached list of top canvases, retaken when the hierarchy version or a scene changes.
 */
#include "platform/ui/EventSystem.h"

#include <cassert>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapShield.h"

namespace vs {

namespace {
EventSystem* g_Current = nullptr;

enum class Want { Press, Drag, Scroll };

bool Wants(const PointerHandler& h, Want want) {
    switch (want) {
        case Want::Press: return h.WantsPress();
        case Want::Drag: return h.WantsDrag();
        case Want::Scroll: return h.WantsScroll();
    }
    return false;
}

/// The nearest enabled handler wanting `want`, at or above `object`.
Component* FindHandler(GameObject* object, Want want) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(c.get());
            auto* handler = dynamic_cast<PointerHandler*>(c.get());
            // The component must be a Behaviour, for its enabled state, as well as a
            // PointerHandler. A disabled one is passed over and the search goes on, first on the
            // same object and then upwards.
            if (behaviour && handler && behaviour->isActiveAndEnabled() && Wants(*handler, want)) return c.get();
        }
    }
    return nullptr;
}

// Null when the Ref resolves to nothing or its component is already being destroyed, so callers
// need just one check before sending an event.
PointerHandler* AsHandler(const Ref<Component>& ref) {
    Component* c = ref.Get();
    if (!c || c->IsDestroying()) return nullptr;
    return dynamic_cast<PointerHandler*>(c);
}

bool IsAtOrBelow(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

bool IsTapShield(const GameObject& object) {
    const auto* shield = object.GetComponent<TapShield>();
    return shield && shield->enabled();
}

/// Walks a scene's hierarchy in drawing order, keeping the top-most hit and
/// noting whether any hit graphic is a tap shield.
struct RaycastWalk {
    Vector2 screen;
    Vector2 screenSize;
    GraphicLists* graphics = nullptr;
    Graphic* best = nullptr;
    int bestOrder = 0;
    bool shielded = false;

    void Visit(GameObject& object, const Canvas* canvas, Vector2 canvasPoint) {
        if (!object.activeInHierarchy() || object.IsDestroying()) return;
        // A nested canvas replaces the one above it for its whole subtree, both for the sorting
        // order and for the canvas point, which is worked out again from the screen point.
        if (const auto* own = object.GetComponent<Canvas>()) {
            if (!own->enabled()) return;  // a switched-off canvas draws nothing below it
            canvas = own;
            canvasPoint = own->ScreenToCanvas(screen, screenSize);
            if (!own->IsOnCanvas(canvasPoint)) return;  // on a letterbox bar
        }
        if (canvas) {
            if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
                const auto* rt = object.GetComponent<RectTransform>();
                // Leaving here drops the mask's own graphics and everything below it. A mask
                // without a RectTransform clips nothing.
                if (rt && !rt->ContainsCanvasPoint(canvasPoint)) return;
            }
            // Most objects under a canvas draw nothing (layout groups, anchors): one
            // remembered lookup passes them by before the cast of every component.
            if (object.GetComponent<Graphic>() == nullptr) {
                // The children still need a visit, since an object that draws nothing can hold
                // widgets.
                for (const auto& child : object.children()) Visit(*child, canvas, canvasPoint);
                return;
            }
            for (Graphic* graphic : graphics->Of(object)) {
                // Later graphics draw on top: ties in sorting order go to the later one.
                if (!graphic->Raycast(canvasPoint)) continue;
                // Set whatever the sorting order, so a shield counts even when another graphic
                // covers it.
                if (IsTapShield(object)) shielded = true;
                // With hits of order 0, 5, 5, 0 in walking order, the second 5 wins. Testing best
                // first lets a canvas with a negative order win when it is the only hit, although
                // bestOrder starts at 0.
                if (!best || canvas->sortingOrder >= bestOrder) {
                    best = graphic;
                    bestOrder = canvas->sortingOrder;
                }
            }
        }
        for (const auto& child : object.children()) Visit(*child, canvas, canvasPoint);
    }
};
}  // namespace

// Needs a current engine to register with. Until SetScreenSize is called, one screen pixel equals
// one unit of a reference-sized canvas.
EventSystem::EventSystem() : m_ScreenSize(Canvas::kReferenceResolution) {
    assert(!g_Current && "EventSystem: only one may exist at a time");
    g_Current = this;
    Engine::Current().AddSystem(this);
}

EventSystem::~EventSystem() {
    // The engine may already be gone at this point, so it is asked for in the form that can return
    // null.
    if (Engine* engine = Engine::CurrentOrNull()) engine->RemoveSystem(this);
    g_Current = nullptr;
}

EventSystem* EventSystem::current() { return g_Current; }

namespace {
/// Collects, in walking order, the objects below `object` (itself included) that
/// carry a canvas with none above them.
void CollectTopCanvases(GameObject& object, std::vector<Ref<GameObject>>& out) {
    // Active and enabled flags are not looked at here; Visit checks them in each hit test, so the
    // cached list does not depend on them. Nested canvases are left out because Visit reaches them
    // from the top one.
    if (object.GetComponent<Canvas>()) {
        out.emplace_back(&object);
        return;
    }
    for (const auto& child : object.children()) CollectTopCanvases(*child, out);
}

RaycastWalk WalkAt(Vector2 screen, Vector2 screenSize, const std::vector<Ref<GameObject>>& canvases,
                   GraphicLists& graphics) {
    RaycastWalk walk{screen, screenSize, &graphics};
    // Nothing outside a canvas takes part, so the walk starts at each top canvas in
    // the order a walk of the whole scene would meet them: the same hits, without
    // visiting the stage's objects one by one.
    for (const Ref<GameObject>& canvas : canvases) {
        if (GameObject* object = canvas.Get()) walk.Visit(*object, nullptr, {});
    }
    return walk;
}
}  // namespace

const EventSystem::TopCanvasList& EventSystem::TopCanvases() const {
    Engine* engine = Engine::CurrentOrNull();
    TopCanvasList& list = m_TopCanvases;
    // Without an engine there are no scenes to walk. Clearing taken makes the next call with an
    // engine collect afresh.
    if (!engine) {
        list.canvases.clear();
        list.graphics.Clear();
        list.taken = false;
        return list;
    }
    const Scene* active = &engine->ActiveScene();
    const Scene* persistent = &engine->PersistentScene();
    if (list.taken && list.version == GameObject::HierarchyVersion() && list.active == active &&
        list.persistent == persistent) {
        return list;
    }
    list.canvases.clear();
    // The lists hold raw Graphic pointers, so they must be dropped together with the canvases once
    // the hierarchy has changed.
    list.graphics.Clear();
    // The persistent scene's widgets draw after the active scene's.
    for (const Scene* scene : {active, persistent}) {
        for (const auto& root : scene->roots()) CollectTopCanvases(*root, list.canvases);
    }
    list.taken = true;
    list.version = GameObject::HierarchyVersion();
    list.active = active;
    list.persistent = persistent;
    return list;
}

Graphic* EventSystem::Raycast(Vector2 screen) const {
    const TopCanvasList& list = TopCanvases();
    return WalkAt(screen, m_ScreenSize, list.canvases, list.graphics).best;
}

bool EventSystem::IsOverInterface(Vector2 screen) const {
    const TopCanvasList& list = TopCanvases();
    const RaycastWalk walk = WalkAt(screen, m_ScreenSize, list.canvases, list.graphics);
    // The press handler is looked for from the top-most hit alone: a plain image lying over a
    // button, with no press handler at or above it, hides that button and gives false unless a
    // shield is hit.
    return walk.shielded || (walk.best && FindHandler(&walk.best->gameObject(), Want::Press));
}

bool EventSystem::TouchBelongsToInterface(int pointerId) const {
    const auto it = m_Pointers.find(pointerId);
    return it != m_Pointers.end() && it->second.overInterface;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId >= 0) {
        const auto it = m_Pointers.find(pointerId);
        return it != m_Pointers.end() && Raycast(it->second.position) != nullptr;
    }
    for (const auto& [id, state] : m_Pointers) {
        // Pointer 0 is tested even while up, because Move and Up keep its position current; other
        // pointers count only while down.
        if ((state.down || id == 0) && Raycast(state.position)) return true;
    }
    return false;
}

// Also null after a drag has taken over from a different press handler, since BeginDrag then
// resets press.
GameObject* EventSystem::pressedObject(int pointerId) const {
    const auto it = m_Pointers.find(pointerId);
    if (it == m_Pointers.end() || !it->second.down) return nullptr;
    Component* c = it->second.press.Get();
    return c ? &c->gameObject() : nullptr;
}

void EventSystem::OnFrameBegin() {
    if (!m_Feed) return;
    // Samples run in feed order, so a down and an up delivered in the same frame still make a
    // complete click.
    for (const PointerSample& sample : m_Feed()) Process(sample);
}

// The result is a snapshot: later changes to the state do not reach it, which is why BeginDrag
// sets its flags in both. Move fills in delta itself.
PointerEventData EventSystem::DataFor(const PointerState& state, int pointerId) const {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = state.position;
    data.pressPosition = state.pressPosition;
    data.screenSize = m_ScreenSize;
    data.eligibleForClick = state.eligibleForClick;
    data.dragging = state.dragging;
    return data;
}

float EventSystem::ScreenToCanvasUnits(float pixels) const {
    // Measured against the reference resolution, not the canvas that was hit, so the drag
    // threshold is the same everywhere. On a 540 x 960 screen the scale is 0.5 and 10 pixels make
    // 20 units.
    return pixels / Canvas::Fit(Canvas::kReferenceResolution, m_ScreenSize).scale;
}

void EventSystem::Process(const PointerSample& sample) {
    // Creates the state on a pointer's first sample. It is not erased on release, because the last
    // position and overInterface are still asked for afterwards.
    PointerState& state = m_Pointers[sample.pointerId];
    switch (sample.phase) {
        case PointerSample::Phase::Down:
            // A second down without an up between them first closes the old press as cancelled, so
            // its handler gets its release but no click.
            if (state.down) Up(state, {sample.pointerId, PointerSample::Phase::Cancel, state.position}, true);
            Down(state, sample);
            break;
        case PointerSample::Phase::Move: Move(state, sample); break;
        case PointerSample::Phase::Up: Up(state, sample, false); break;
        // The sample's own position is ignored, as PointerCancel sends none; the last known one
        // stands in.
        case PointerSample::Phase::Cancel: Up(state, {sample.pointerId, sample.phase, state.position}, true); break;
    }
}

void EventSystem::Down(PointerState& state, const PointerSample& sample) {
    state = PointerState{};
    state.down = true;
    state.position = state.pressPosition = sample.position;
    state.eligibleForClick = true;
    const TopCanvasList& list = TopCanvases();
    const RaycastWalk walk = WalkAt(sample.position, m_ScreenSize, list.canvases, list.graphics);
    GameObject* object = walk.best ? &walk.best->gameObject() : nullptr;
    // Both handlers are fixed here until the release and may differ: on a button inside a scroll
    // view, the button takes the press and the view the drag.
    state.press.Reset(FindHandler(object, Want::Press));
    state.drag.Reset(FindHandler(object, Want::Drag));
    // Judged before OnPointerDown runs, since that call may change what is on screen.
    state.overInterface = walk.shielded || state.press;
    PointerEventData data = DataFor(state, sample.pointerId);
    if (PointerHandler* press = AsHandler(state.press)) {
        state.inside = true;
        press->OnPointerDown(data);
    }
    if (PointerHandler* drag = AsHandler(state.drag); drag && !drag->UsesDragThreshold()) BeginDrag(state, data);
}

void EventSystem::BeginDrag(PointerState& state, PointerEventData& data) {
    PointerHandler* drag = AsHandler(state.drag);
    if (!drag) return;
    state.dragging = true;
    data.dragging = true;
    // A component that takes both press and drag keeps its press here and stays eligible for a
    // click.
    if (state.press.Get() != state.drag.Get()) {
        // The press turns into a drag of something else: it ends without a click.
        state.eligibleForClick = false;
        data.eligibleForClick = false;
        if (PointerHandler* press = AsHandler(state.press)) press->OnPointerUp(data);
        // With press empty, Move sends no more enter or exit calls and Up does not send a second
        // release.
        state.press.Reset();
    }
    drag->OnBeginDrag(data);
}

void EventSystem::Move(PointerState& state, const PointerSample& sample) {
    // Must be taken before the stored position is overwritten on the next line.
    const Vector2 delta = sample.position - state.position;
    state.position = sample.position;
    if (!state.down) return;
    PointerEventData data = DataFor(state, sample.pointerId);
    data.delta = delta;
    // The distance runs from the press point, not from the last sample, so many small moves add up
    // to a drag.
    if (!state.dragging && state.drag &&
        ScreenToCanvasUnits((sample.position - state.pressPosition).Length()) >= kDragThreshold) {
        BeginDrag(state, data);
    }
    // Not an else branch: the move that starts a drag also delivers its first OnDrag, right after
    // OnBeginDrag.
    if (state.dragging) {
        if (PointerHandler* drag = AsHandler(state.drag)) drag->OnDrag(data);
    }
    if (PointerHandler* press = AsHandler(state.press)) {
        Graphic* hit = Raycast(sample.position);
        // Hitting a child, such as a label on a button, counts as inside. Enter and exit are sent
        // only when this answer changes.
        const bool inside = hit && IsAtOrBelow(&hit->gameObject(), &state.press->gameObject());
        if (inside != state.inside) {
            state.inside = inside;
            if (inside) press->OnPointerEnter(data);
            else press->OnPointerExit(data);
        }
    }
}

void EventSystem::Up(PointerState& state, const PointerSample& sample, bool cancelled) {
    // A release with no press, or one already cancelled, only moves the pointer; overInterface
    // keeps the answer for the last touch.
    if (!state.down) {
        state.position = sample.position;
        return;
    }
    if (!cancelled) state.position = sample.position;
    PointerEventData data = DataFor(state, sample.pointerId);
    // Taken before the handlers run: a click may change what lies under the pointer.
    const TopCanvasList& list = TopCanvases();
    const RaycastWalk walk =
        cancelled ? RaycastWalk{} : WalkAt(state.position, m_ScreenSize, list.canvases, list.graphics);
    Component* releasedOver = FindHandler(walk.best ? &walk.best->gameObject() : nullptr, Want::Press);
    // Either end of the touch is enough: pressing a button and letting go over empty space still
    // belongs to the interface.
    const bool overInterface = state.overInterface || walk.shielded || releasedOver;
    if (PointerHandler* press = AsHandler(state.press)) {
        press->OnPointerUp(data);
        // The release comes before the click. Sliding off the widget and back still clicks,
        // because only the handler under the release point is compared.
        if (!cancelled && state.eligibleForClick && releasedOver == state.press.Get()) press->OnPointerClick(data);
    }
    // A cancelled drag is ended too, so each handler that began one can finish it.
    if (state.dragging) {
        if (PointerHandler* drag = AsHandler(state.drag)) drag->OnEndDrag(data);
    }
    const Vector2 last = state.position;
    // Drops both handlers and all flags; the two values put back below serve queries made between
    // touches.
    state = PointerState{};
    state.position = last;
    state.overInterface = overInterface;
}

void EventSystem::Scroll(Vector2 screen, Vector2 delta) {
    Graphic* hit = Raycast(screen);
    Component* target = FindHandler(hit ? &hit->gameObject() : nullptr, Want::Scroll);
    if (!target) return;
    PointerEventData data;
    data.position = data.pressPosition = screen;
    data.scrollDelta = delta;
    data.screenSize = m_ScreenSize;
    // The cast cannot fail, as FindHandler returns only components that are PointerHandlers.
    dynamic_cast<PointerHandler*>(target)->OnScroll(data);
}

}  // namespace vs
