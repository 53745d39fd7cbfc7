/*
 * Draws one row of the statue menu from its model and keeps the price's colour in step with the
 * player's diamonds. Reset redraws the whole row after the model or its state changes, while a
 * cash change reaches only UpdatePriceColor, through the listener that Awake registers. Both
 * redraw paths take the designed colour first, because colouring the price overwrites the only
 * other place where it is kept.
 */
#include "worldmap/statues/StatueItem.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/util/ColorUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "worldmap/ResourceSprite.h"
#include "worldmap/statues/Statue.h"

namespace vs {
namespace {

void Show(const Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->gameObject().SetActive(on);
}

}  // namespace

void StatueItem::TakeDesignedColor() {
    // The menu may draw the row before the row itself wakes: the colour is taken once,
    // before the first redraw changes it.
    if (m_ColorTaken) {
        return;
    }
    if (const Text* price = m_Price.Get()) {
        m_TextColor = price->color;
    }
    m_ColorTaken = true;
}

void StatueItem::Awake() {
    TakeDesignedColor();
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnCashChanged, [this] { UpdatePriceColor(); });
    }
}

void StatueItem::Reset() {
    TakeDesignedColor();
    if (!m_Model) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (m_Model->state == Statue::UNBOUGHT) {
        Show(m_ButtonBuild, true);
        Show(m_ButtonUse, false);
    } else if (m_ButtonUse) {
        // A row without a use button skips this branch, so its build button stays as it was.
        Show(m_ButtonBuild, false);
        Show(m_ButtonUse, true);
    }
    if (Image* icon = m_Icon.Get()) icon->sprite = ResourceSpriteName(m_Model->res);
    if (Text* cashUp = m_CashUp.Get()) cashUp->text = m_Model->CashUpText();
    if (Text* price = m_Price.Get()) {
        price->text = std::to_string(m_Model->price);
        UpdatePriceColor();
    }
}

void StatueItem::UpdatePriceColor() {
    Text* price = m_Price.Get();
    const GameManager* manager = GameManager::Instance.Get();
    // Cash changes also reach rows that have no price or no model yet.
    if (!price || !m_Model || !manager) {
        return;
    }
    TakeDesignedColor();
    // A model already bought costs nothing more: its price is not a warning.
    const bool lacking = m_Model->state == Statue::UNBOUGHT && manager->TotalSuperCash() < m_Model->price;
    // The comparison is strict: at a price of 50, 49 diamonds give red and 50 give the designed
    // colour.
    price->color = lacking ? ColorUtil::red : m_TextColor;
}

}  // namespace vs
