#include "worldmap/theme/WaveMoving.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vs {

void WaveMoving::Start() {
    m_OriginPosition = transform().localPosition;
}

void WaveMoving::Update() {
    Vector3 position = m_OriginPosition;
    position.x += std::abs(std::sin(Time::time() * m_SpeedFactor)) * m_Strength;
    transform().localPosition = position;
}

}  // namespace vs
