#pragma once
// The statue menu: the four models with their effect and price, where the
// player builds (buys with diamonds) a model for the stage, puts a bought one
// up, or takes the standing one down. The standing statue raises the stage's
// cash income by its share: one permanent entry on the cash board that is not
// stored, so it counts only while its own stage is played; the menu adds it
// again whenever the stage loads.

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class Button;
class StatueItem;
class StatueController;
struct Statue;

class StatueMenuController : public MenuController {
public:
    /// The rows, one per model in id order.
    std::vector<Ref<StatueItem>> m_Items;
    /// The row that shows the standing statue, with its take-down button.
    Ref<StatueItem> m_Current;
    /// The building's two statue buttons: offered while no statue stands, and while one stands.
    Ref<Button> m_ButtonBuild;
    Ref<Button> m_ButtonConfig;
    /// Where the statue object is created, and its template.
    Ref<GameObject> m_StatueSpawnPoint;
    Ref<GameObject> m_StatueTemplate;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<StatueMenuController>(
            MenuController::SceneFields(), field::Required("m_Items", &StatueMenuController::m_Items),
            field::Required("m_Current", &StatueMenuController::m_Current),
            field::Required("m_ButtonBuild", &StatueMenuController::m_ButtonBuild),
            field::Required("m_ButtonConfig", &StatueMenuController::m_ButtonConfig),
            field::Required("m_StatueSpawnPoint", &StatueMenuController::m_StatueSpawnPoint),
            field::Required("m_StatueTemplate", &StatueMenuController::m_StatueTemplate));
    }

    /// Loads the stage's statues (and puts the standing one up again, silently) as the
    /// scene wakes, before the menu first closes, so the income counts from the first frame.
    void Awake() override;

    /// Buys `statue` for the stage with diamonds and puts it up; without the diamonds
    /// the diamond-less dialog opens and nothing changes. A bought model is ignored.
    void BuildStatue(Statue& statue);
    /// Puts `statue` up (or, with nullptr, takes the standing one down). Putting up the
    /// statue that already stands changes nothing.
    void UseStatue(Statue* statue, bool playAudio = true);

    /// The statue object on the roof, or nullptr.
    [[nodiscard]] StatueController* m_Statue() const { return m_StatueObject.Get(); }
    /// The model standing now, or nullptr.
    [[nodiscard]] Statue* Standing() const;

private:
    void LoadStatues();
    void PutUp(Statue& statue, bool playAudio);
    void TakeDown();

    Ref<StatueController> m_StatueObject;
};

}  // namespace vs
