#pragma once
// Resizes its own rect to the preferred size of the layout group on the same
// object (a list that grows with its rows inside a scroll view). The group's
// layout pass applies it before placing the children.

#include "platform/engine/Component.h"

namespace vs {

class ContentSizeFitter : public Behaviour {
public:
    bool fitWidth = false;
    bool fitHeight = true;
};

}  // namespace vs
