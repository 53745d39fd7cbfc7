#include <cassert>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/stage/StageLayout.h"
#include "ui/effects/ButtonClick.h"
#include "ui/guide/FloatingArrow.h"
#include "upgrades/ButtonNewShaft.h"
#include "upgrades/ExtentScrollView.h"
#include "upgrades/StageButtonAnchor.h"

namespace vs {

namespace {

/// The price on a dark pill with its currency, so that white and red both read on the cream.
Text& PricePill(GameObject& parent, const char* sprite, const Place& place) {
    Image& pill = CreateImage(parent, "PriceBoard", sprite, place);
    pill.raycastTarget = false;
    pill.preserveAspect = true;
    Text& price = CreateText(pill.gameObject(), "Price", "", {{0.25f, 0.1f}, {0.97f, 0.9f}, {0.5f, 0.5f}, {}, {}}, 38,
                             Color::White(), TextAnchor::MiddleCenter, true);
    price.bestFit = true;
    price.minFontSize = 18;
    return price;
}

/// The sign's presses sound as its purchases go (the upgrade chime, the alert,
/// the click of a diamond purchase), not with a click of their own.
void LeaveClicksToTheSign(Button& button) {
    auto* click = button.GetComponent<ButtonClick>();
    assert(click && "every button made by CreateButton has its click");
    click->m_PlayAudioOnClick = false;
}

}  // namespace

ButtonNewShaft& AddNewShaftSign(GameObject& anchor, Vector2 localPosition, ButtonNewShaft** diamondButton) {
    StageButtonAnchor& holder = CreateStageCanvas(anchor, "NewShaftSign", localPosition);
    // The sign stands on its posts at the anchor; the whole board is the cash button.
    Button& board = CreateButton(holder.gameObject(), "BuyWithCash", "ui/button_newshaft",
                                 Place::At({0.5f, 0.5f}, {}, StageLayout::kSignPixels, {0.5f, 0.0f}));
    holder.m_Widget = board.gameObject().GetComponent<RectTransform>();
    GameObject& sign = board.gameObject();
    // The cream field (x 156-514, y 46-116 of the art, from the top) holds the word and the price.
    CreateLocalizedText(sign, "Title", "build", Place::At({0.5f, 0}, {-58, 159}, {124, 60}), 34, menu_look::kInk,
                        TextAnchor::MiddleCenter, true)
        .bestFit = true;
    auto& cash = sign.AddComponent<ButtonNewShaft>();
    cash.m_UseCash = true;
    cash.m_Button = &board;
    cash.m_Image = sign.GetComponent<Image>();
    cash.m_Text = &PricePill(sign, "ui/hud_cashboard", Place::At({0.5f, 0}, {110, 159}, {220, 56}));

    // The diamond price hangs between the posts.
    Button& gem = CreateButton(sign, "BuyWithDiamonds", "ui/button_blue", Place::At({0.5f, 0}, {0, 44}, {250, 80}));
    auto& diamonds = gem.gameObject().AddComponent<ButtonNewShaft>();
    diamonds.m_UseCash = false;
    diamonds.m_Button = &gem;
    diamonds.m_Image = gem.gameObject().GetComponent<Image>();
    diamonds.m_Text = &PricePill(gem.gameObject(), "ui/hud_diamondboard", Place::Fill(8.0f));

    LeaveClicksToTheSign(board);
    LeaveClicksToTheSign(gem);

    Image& hand = CreateImage(sign, "FloatingArrow", "icons/hand_pointer", Place::At({0.5f, 0}, {205, 100}, {96, 96}));
    hand.raycastTarget = false;
    hand.gameObject().AddComponent<FloatingArrow>();
    hand.gameObject().SetActive(false);
    cash.m_FloatingArrow = &hand.gameObject();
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
