#pragma once
// A good of the store, bought with diamonds: its price button, the question
// before paying and the payment. Each kind says what it gives and grants it.
// Lacking diamonds opens the not-enough-diamonds dialog; nothing is spent.

#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class Image;
class Text;

class BaseGood : public Behaviour {
public:
    static constexpr std::string_view KEY_FOR_PAY = "purchase_for";

    /// The good's picture, also shown by the confirmation dialog.
    Ref<Image> m_GoodIcon;
    /// The price in diamonds.
    int m_Price = 0;
    /// Played (volume 1) when the purchase is confirmed.
    AudioClipPtr m_AudioClip;
    /// Found at set-up when unset: the first button among the children and the first text in it.
    Ref<Button> m_PurchaseButton;
    Ref<Text> m_PriceText;

    /// The fields a copy takes (the kinds add theirs).
    static constexpr auto SceneFields() {
        return FieldsOf<BaseGood>(field::Optional("m_GoodIcon", &BaseGood::m_GoodIcon),
                                  field::Required("m_Price", &BaseGood::m_Price),
                                  field::Optional("m_AudioClip", &BaseGood::m_AudioClip),
                                  field::Optional("m_PurchaseButton", &BaseGood::m_PurchaseButton),
                                  field::Optional("m_PriceText", &BaseGood::m_PriceText));
    }

    /// Grants the good; the diamonds are paid.
    virtual void OnPurchase() = 0;
    /// What the good gives, in a sentence for the confirmation dialog.
    [[nodiscard]] virtual std::string GetGoodBrief() const = 0;
    /// "purchase_for" followed by the price.
    [[nodiscard]] std::string GetGoodPrice() const;

    /// The purchase button's press: the not-enough dialog, or the question.
    void Buy();
    /// Yes was answered: the diamonds are paid and the good granted.
    void Confirmed();

    void Awake() override;
};

}  // namespace vs
