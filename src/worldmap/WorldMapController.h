#pragma once
// The world map screen: the fifteen stage pictures on a wide map that scrolls
// sideways, the land buttons, and the stack of full-screen layers (the
// laboratory, the lucky wheel) that open over it. While any layer is open the
// side panel steps back and taps on the map are off, so a tap meant for the
// layer never switches the stage beneath it.
// The map scrolls sideways and zooms (a pinch, or Ctrl with the wheel) in its
// scroll area; each time the map opens it shows the land being played at the
// home scale.

#include <functional>

#include "core/seams/Seams.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/layers/LayerStack.h"

namespace vs {

class Button;
class ScalableScrollView;
class MapTouchEventMonitor;

class WorldMapController : public LayerStack, public IWorldMap {
public:
    /// The close button: takes the top layer away, or closes the map when no layer
    /// was open or the top one had been opened from the game screen.
    Ref<Button> m_Close;
    /// The side panel, hidden while a layer is open; may be empty.
    Ref<GameObject> m_SidePanel;
    /// The game screen's top panel, hidden while the map shows; may be empty.
    Ref<GameObject> m_MainTopPanel;
    /// The map's scroll area (sideways, and zoomed).
    Ref<ScalableScrollView> m_ScrollArea;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<WorldMapController>(LayerStack::SceneFields(),
                                            field::Required("m_Close", &WorldMapController::m_Close),
                                            field::Optional("m_SidePanel", &WorldMapController::m_SidePanel),
                                            field::Optional("m_MainTopPanel", &WorldMapController::m_MainTopPanel),
                                            field::Required("m_ScrollArea", &WorldMapController::m_ScrollArea));
    }

    /// The touch monitor on the same object, or nullptr.
    [[nodiscard]] MapTouchEventMonitor* m_TouchEventMonitor() const;

    /// Shows the map's left end, right end or middle (its horizontal normalized position 0, 1, 0.5).
    void ScrollToLeft();
    void ScrollToRight();
    void ScrollToCenter();
    /// The scroll area's ScrollTo: the home view moved sideways by (0.5 - `pos`) map widths,
    /// so 0 shows the left end, 0.5 the middle and 1 the right end.
    void ScrollTo(float pos = 0.2f) override;
    /// Shows the land of the stage being played (the map's three screens are the three lands).
    void ShowCurrentLand();
    /// `action` runs the next time the map opens (the tutorial points at the map then); the
    /// scroll area runs such an action once in its life, a later one is kept and never runs.
    void SetAfterMapOpened(std::function<void()> action);

    /// The screen is the world-map seam from its first opening.
    void Awake() override;
    void OnDestroy() override;
    /// Wires the close button.
    void Start() override;
    /// The map opens: the game screen's top panel steps back, the side panel shows if it is
    /// due, a stale layer goes, and a layer asked for beforehand opens.
    void OnEnable() override;
    /// The map closes: every layer goes, the top panel comes back, the side panel hides.
    void OnDisable() override;
    /// The close button's action.
    void OnClose();

protected:
    void OnLayersChanged(bool anyOpen) override;

private:
    SeamToken m_Install;
};

}  // namespace vs
