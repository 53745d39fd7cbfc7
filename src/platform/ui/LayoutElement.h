#pragma once
// Sizes a layout group gives a child. A negative value means "not set": the
// group then asks the child's own content (a nested group, a text).

#include "platform/engine/Component.h"

namespace vs {

class LayoutElement : public Behaviour {
public:
    /// The child is left where it is and takes no room.
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    /// Share of the room left over after preferred sizes (relative to the other children).
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace vs
