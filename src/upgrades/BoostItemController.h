#pragma once
// One figure row of a boost menu: an icon, a caption, the value now and the
// gain that the purchase brings.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace vs {

class Image;
class Text;

class BoostItemController : public Behaviour {
public:
    Ref<Image> m_Icon;
    Ref<Text> m_Brief;
    Ref<Text> m_Current;
    Ref<Text> m_Addition;

    void SetIcon(const std::string& sprite);
    void SetBrief(const std::string& text);
    void SetCurrent(const std::string& text);
    /// Shows "+" followed by `text`.
    void SetAddition(const std::string& text);

    void RemapReferences(Remapper& remap) override;
};

}  // namespace vs
