#pragma once
// Clips the widgets below it to its rectangle: they are drawn and hit only
// inside it (a scroll view's viewport).

#include "platform/engine/Component.h"

namespace vs {

class RectMask : public Behaviour {};

}  // namespace vs
