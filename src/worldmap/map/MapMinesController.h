#pragma once
// One stage picture on the world map. Its look tells the stage's state: nothing
// at all (hidden, its land not open), a cover (hidden in an open land), a
// padlock with the price (for sale), the building with the idle cash waiting
// there (open), or the building framed by an outline (the stage being played).
// A tap on an open stage switches the game to it; a tap on the current stage
// closes the map; the padlock buys the stage and switches to it.
//
// Its children, found by name when it starts: "Lock" (a button), "Unknown"
// (the cover), "Switch" (the building), "Statue" (the standing statue),
// "Cash" (a plate with a text child) and "Outline" (looked up at each refresh).

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class Image;
class Text;
class MapTouchable;
struct MapSlice;

class MapMinesController : public Behaviour {
public:
    /// The stage id (0 to 14).
    int m_StageID = 0;
    /// The map screen: hidden by a tap on the current stage, and every picture on it
    /// refreshes after a purchase.
    Ref<GameObject> m_Canvas;
    /// Hours after the first stage purchase until the side panel becomes available.
    double m_WaitingHoursForSidepanel = 2.0;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<MapMinesController>(
            // Every picture has a stage id; 0 (Country1) is one, so the field cannot be told unset.
            field::Optional("m_StageID", &MapMinesController::m_StageID),
            field::Required("m_Canvas", &MapMinesController::m_Canvas),
            field::Optional("m_WaitingHoursForSidepanel", &MapMinesController::m_WaitingHoursForSidepanel));
    }

    /// Answers the "Reset" message that purchases broadcast over the map.
    void Awake() override;
    /// Takes its children and follows cash changes, then draws the stage's state.
    void Start() override;
    /// Each later opening of the map draws the state again.
    void OnEnable() override;

    /// Draws the stage's state now.
    void Reset();
    /// A price above the balance is red, else white (stages for sale only).
    void UpdatePriceColor();
    /// Rewrites the idle cash of an open, not current stage, and again a second later.
    void RefreshIdleCash();
    /// The idle cash waiting on `slice`'s stage.
    [[nodiscard]] static double GetIdleCash(const MapSlice& slice);
    /// Buys `slice`'s stage and switches the game to it; without the cash the cash-less
    /// dialog opens and nothing changes.
    void UnlockMap(const MapSlice& slice);

    /// The padlock's button (after Start), or nullptr.
    [[nodiscard]] Button* LockButton() const { return m_Lock.Get(); }
    /// The picture's touch area, or nullptr.
    [[nodiscard]] MapTouchable* TouchArea() const { return m_TouchProxy.Get(); }

private:
    [[nodiscard]] MapSlice* Slice() const;
    void ShowCash(double amount);
    void OnTouched();

    bool m_Started = false;
    Ref<Button> m_Lock;
    Ref<GameObject> m_HiddenMask;
    Ref<GameObject> m_Building;
    Ref<Image> m_Statue;
    Ref<GameObject> m_Cash;
    Ref<Text> m_CashText;
    Ref<Image> m_Picture;
    Ref<MapTouchable> m_TouchProxy;
};

}  // namespace vs
