#pragma once
// The row of main buttons at the foot of the stage screen (shop, store,
// advertisement offer, skills, world map). Other code shows and hides them by
// index through the bottom bar seam, which the bar holds while it lives.

#include <vector>

#include "core/seams/IBottomBar.h"
#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class BottomBarController : public Behaviour, public IBottomBar {
public:
    /// The bar's button objects in index order (BTN_IAP ... BTN_MAP).
    std::vector<Ref<GameObject>> m_Buttons;

    /// What a scene builder owes the bar.
    static constexpr auto SceneFields() {
        return FieldsOf<BottomBarController>(field::Required("m_Buttons", &BottomBarController::m_Buttons));
    }

    /// Installs the bar as the bottom bar seam.
    void Awake() override;
    void OnDestroy() override;

    /// Shows or hides button `btnId`; an index outside the bar is ignored.
    void ShowButton(int btnId, bool show = true);
    /// Hides button `btnId`.
    void HideButton(int btnId) { ShowButton(btnId, false); }
    /// Hides every button.
    void HideAllButtons();
    /// Whether button `btnId` is shown (false outside the bar).
    [[nodiscard]] bool IsShown(int btnId) const;

    /// The seam's call: ShowButton.
    void SetButtonVisible(int index, bool visible) override { ShowButton(index, visible); }

private:
    SeamToken m_Install;
};

}  // namespace vs
