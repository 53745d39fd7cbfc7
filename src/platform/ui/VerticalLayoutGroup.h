#pragma once
// Children stacked from the top down (menu rows). Defaults: children take the
// group's inner width and keep their own heights.

#include "platform/ui/LayoutGroup.h"

namespace vs {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace vs
