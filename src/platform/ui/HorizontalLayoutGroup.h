#pragma once
// Children side by side from the left. Defaults: children take the group's
// inner height and keep their own widths.

#include "platform/ui/LayoutGroup.h"

namespace vs {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {
        childControlWidth = false;
        childControlHeight = true;
        childForceExpandWidth = false;
        childForceExpandHeight = true;
    }
};

}  // namespace vs
