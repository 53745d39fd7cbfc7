#pragma once
// One figure row of a boost menu: an icon, a caption, the value now and the
// gain that the purchase brings.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Image;
class Text;

class BoostItemController : public Behaviour {
public:
    Ref<Image> m_Icon;
    Ref<Text> m_Brief;
    Ref<Text> m_Current;
    Ref<Text> m_Addition;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<BoostItemController>(field::Required("m_Icon", &BoostItemController::m_Icon),
                                             field::Required("m_Brief", &BoostItemController::m_Brief),
                                             field::Required("m_Current", &BoostItemController::m_Current),
                                             field::Required("m_Addition", &BoostItemController::m_Addition));
    }

    void SetIcon(const std::string& sprite);
    void SetBrief(const std::string& text);
    void SetCurrent(const std::string& text);
    /// Shows "+" followed by `text`.
    void SetAddition(const std::string& text);
};

}  // namespace vs
