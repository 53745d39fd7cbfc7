#pragma once
// One row of the statue menu: a model's picture, its effect, its price and the
// button that fits its state (build while not bought, put up once bought). The
// row of the standing statue has a take-down button instead.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Color.h"

namespace vs {

class Button;
class Image;
class Text;
struct Statue;

class StatueItem : public Behaviour {
public:
    Ref<Button> m_ButtonBuild;
    Ref<Button> m_ButtonUse;
    Ref<Button> m_ButtonUnuse;
    Ref<Image> m_Icon;
    Ref<Text> m_CashUp;
    /// A row may have no price (the standing statue's row).
    Ref<Text> m_Price;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<StatueItem>(field::Optional("m_ButtonBuild", &StatueItem::m_ButtonBuild),
                                    field::Optional("m_ButtonUse", &StatueItem::m_ButtonUse),
                                    field::Optional("m_ButtonUnuse", &StatueItem::m_ButtonUnuse),
                                    field::Required("m_Icon", &StatueItem::m_Icon),
                                    field::Required("m_CashUp", &StatueItem::m_CashUp),
                                    field::Optional("m_Price", &StatueItem::m_Price));
    }

    /// The model shown, or none (the row then hides).
    Statue* m_Model = nullptr;

    /// Takes the price's designed colour and follows cash changes.
    void Awake() override;
    /// Redraws the row for its model.
    void Reset();
    /// The price is red while the diamonds do not cover it (for a model not bought yet),
    /// else as designed.
    void UpdatePriceColor();

private:
    void TakeDesignedColor();

    Color m_TextColor = Color::White();
    bool m_ColorTaken = false;
};

}  // namespace vs
