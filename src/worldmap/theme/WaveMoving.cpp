#include "worldmap/theme/WaveMoving.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vs {

void WaveMoving::Start() {
    m_OriginPosition = transform().localPosition();
}

void WaveMoving::Update() {
    Vector3 position = m_OriginPosition;
    // The engine's time is a double; the swing needs no more than float precision.
    const auto swing = static_cast<float>(std::abs(std::sin(Time::time() * static_cast<double>(m_SpeedFactor))));
    position.x += swing * m_Strength;
    transform().SetLocalPosition(position);
}

}  // namespace vs
