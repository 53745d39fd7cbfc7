#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "upgrades/ButtonNewShaft.h"
#include "upgrades/ExtentScrollView.h"
#include "upgrades/StageButtonAnchor.h"

namespace vs {

namespace {

/// One price button of the sign: a currency icon and the price.
ButtonNewShaft& PriceButton(GameObject& sign, const char* name, const char* sprite, const char* icon, Place place,
                            bool useCash) {
    Button& button = CreateButton(sign, name, sprite, place);
    Image& currency = CreateImage(button.gameObject(), "Icon", icon, Place::At({0, 0.5f}, {56, 4}, {64, 64}));
    currency.raycastTarget = false;
    Text& price = CreateText(button.gameObject(), "Price", "", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {36, 4}, {-110, -20}}, 46,
                             Color::White(), TextAnchor::MiddleCenter, true);
    price.bestFit = true;
    auto& buy = button.gameObject().AddComponent<ButtonNewShaft>();
    buy.m_UseCash = useCash;
    buy.m_Button = &button;
    buy.m_Image = button.gameObject().GetComponent<Image>();
    buy.m_Text = &price;
    return buy;
}

}  // namespace

ButtonNewShaft& AddNewShaftSign(GameObject& anchor, Vector2 localPosition, ButtonNewShaft** diamondButton) {
    GameObject& holder = anchor.CreateChild("NewShaftSign");
    holder.transform.localPosition = {localPosition.x, localPosition.y, 0.0f};
    holder.AddComponent<RectTransform>().Stretch();
    holder.AddComponent<Canvas>().sortingOrder = kStageButtonsCanvasOrder;
    Image& board = CreateImage(holder, "Sign", "ui/button_newshaft", Place::Centre({}, {560, 240}));
    board.raycastTarget = false;
    holder.AddComponent<StageButtonAnchor>().m_Widget = board.gameObject().GetComponent<RectTransform>();
    GameObject& sign = board.gameObject();
    CreateLocalizedText(sign, "Title", "build", Place::At({0.5f, 1}, {0, -48}, {420, 60}), 44, menu_look::kInk,
                        TextAnchor::MiddleCenter, true);
    ButtonNewShaft& cash = PriceButton(sign, "BuyWithCash", "ui/button_green", "icons/coin",
                                       Place::At({0.5f, 0}, {-120, 92}, {300, 104}), true);
    ButtonNewShaft& diamonds = PriceButton(sign, "BuyWithDiamonds", "ui/button_blue", "icons/diamond",
                                           Place::At({0.5f, 0}, {170, 92}, {250, 104}), false);
    Image& arrow = CreateImage(sign, "FloatingArrow", "icons/hand_pointer", Place::At({0.5f, 0}, {-120, -10}, {96, 96}));
    arrow.raycastTarget = false;
    arrow.gameObject().SetActive(false);
    cash.m_FloatingArrow = &arrow.gameObject();
    diamonds.m_FloatingArrow = nullptr;  // one hand points at the cash price
    if (diamondButton) {
        *diamondButton = &diamonds;
    }
    return cash;
}

ExtentScrollView& AddExtentScrollView(GameObject& content, GameObject& scenery) {
    auto& view = content.AddComponent<ExtentScrollView>();
    view.m_GameScene = &scenery;
    return view;
}

}  // namespace vs
