/*
 * Shows a battery charging in one of two ways, settled once in Start. When the theme has a picture
 * for each key, Start switches the Animator off, and Play and Stop then run and end the Cycle
 * routine. Otherwise they only set the Animator's flag. Before Start has run, both have no effect.
 */
#include "production/BatteryAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "production/AnimationNames.h"
#include "production/ThemeCostume.h"

namespace vs {

void BatteryAnimation::Start() {
    m_Picture = GetComponent<SpriteRenderer>();
    m_Animator = GetComponent<Animator>();
    std::vector<SpritePtr> frames;
    for (const std::string& key : m_FrameKeys) {
        const auto path = ThemeCostume::PathFor(key);
        if (!path) {
            // The theme lacks a frame: the "Charge" animation shows the charging.
            return;
        }
        frames.push_back(SpriteLibrary::Load(*path));
    }
    if (frames.empty()) {
        return;
    }
    // Frames are gathered in a local list, so one missing key leaves m_Frames empty and the
    // Animator enabled.
    m_Frames = std::move(frames);
    if (m_Animator) {
        m_Animator->SetEnabled(false);
    }
    ShowFrame(0);
}

void BatteryAnimation::ShowFrame(int index) {
    if (m_Frames.empty()) {
        return;
    }
    // Wraps the ever-growing index from Cycle: with 4 frames, index 5 shows frame 1.
    m_Shown = index % static_cast<int>(m_Frames.size());
    if (m_Picture && m_Frames[static_cast<std::size_t>(m_Shown)]) {
        m_Picture->sprite = m_Frames[static_cast<std::size_t>(m_Shown)];
    }
}

Routine BatteryAnimation::Cycle() {
    for (int i = 0;; ++i) {
        ShowFrame(i);
        co_await WaitForSeconds(m_Time);
    }
}

void BatteryAnimation::Play() {
    if (m_Animator && m_Animator->enabled()) {
        m_Animator->SetBool(anim::kCharge, true);
        return;
    }
    if (m_Frames.empty()) {
        return;  // nothing to cycle through
    }
    // A second Play restarts from frame 0; without ending the old routine, two cycles would write
    // the same picture.
    if (m_Cycling) {
        StopRoutine(m_CycleId);
    }
    m_Cycling = true;
    m_CycleId = StartRoutine(Cycle());
}

void BatteryAnimation::Stop() {
    if (m_Animator && m_Animator->enabled()) {
        m_Animator->SetBool(anim::kCharge, false);
        return;
    }
    if (m_Cycling) {
        StopRoutine(m_CycleId);
        m_Cycling = false;
    }
    ShowFrame(0);
}

}  // namespace vs
