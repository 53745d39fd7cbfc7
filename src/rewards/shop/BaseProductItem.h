#pragma once
// A row of the shop that sells a real-money product. The row's purchase button
// asks the store; the store's answer reaches the row through the purchase
// processor, which credits the product first (and backs the game up), then
// lets the row show the success. The rows of the running scene are found by
// their product id, whether or not the shop was opened yet.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class Text;

class BaseProductItem : public Behaviour {
public:
    /// The row of the running scene selling `productId`, or nullptr.
    [[nodiscard]] static BaseProductItem* ForProduct(std::string_view productId);
    /// Every row of the running scene.
    [[nodiscard]] static std::vector<BaseProductItem*> All();

    /// The product this row sells (the store's id).
    std::string m_ProductId;
    /// The purchase button and the label that shows the store's price on it.
    Ref<Button> m_IAPButton;
    Ref<Text> m_PriceText;
    AudioClipPtr m_AudioOnSucc;
    AudioClipPtr m_AudioOnFail;
    /// The store's price and ISO currency code, fetched once.
    float m_Price = 0.0f;
    std::string m_Currency;

    /// The fields a copy takes (the rows' kinds add theirs).
    static constexpr auto SceneFields() {
        return FieldsOf<BaseProductItem>(field::Required("m_ProductId", &BaseProductItem::m_ProductId),
                                         field::Required("m_IAPButton", &BaseProductItem::m_IAPButton),
                                         field::Optional("m_PriceText", &BaseProductItem::m_PriceText),
                                         field::Optional("m_AudioOnSucc", &BaseProductItem::m_AudioOnSucc),
                                         field::Optional("m_AudioOnFail", &BaseProductItem::m_AudioOnFail));
    }

    /// Grants what the product gives, at once; the processor backs up right after.
    virtual void Credit() = 0;
    /// The player sees the success (alert, sound, effects, analytics); the credit is done.
    virtual void OnPurchaseSuccess() = 0;
    /// The store refused or the player cancelled: alert, failure sound, nothing granted.
    virtual void OnPurchaseFail();
    /// A success ends the purchase in progress and plays the success sound.
    virtual void OnPurchaseSucc();

    /// Takes the store's price once (m_Price stays once above 0).
    void InitPriceInfo();
    /// Asks the store for the product; the shop holds the screen until the answer.
    void Buy();

    void Awake() override;

protected:
    /// Logs "IAP_SUCCESS" and the purchase with the store's price.
    void LogSuccess();
};

}  // namespace vs
