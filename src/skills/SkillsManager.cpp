#include "skills/SkillsManager.h"

#include <limits>
#include <utility>

#include "core/game/GameManager.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/Time.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "skills/model/SkillStage.h"

namespace vs {

void SkillsManager::Awake() {
    m_Install = Seams::Get().skills.Install(*this);
}

void SkillsManager::OnDestroy() {
    SaveIfChanged();
    m_BackupSaves.Unsubscribe();
    m_Install.Reset();
}

void SkillsManager::InitSkills() {
    LoadSkills();
    if (GameManager* gm = GameManager::Instance.Get()) {
        m_BackupSaves = gm->OnBackup.Subscribe([this] { SaveIfChanged(); });
    }
}

void SkillsManager::StartAutoWork() {
    // Nothing to start here: the first tick after the tutorial finds the learned
    // auto-work skill and switches the land over.
}

void SkillsManager::LoadSkills() {
    m_Skills = Skills::Load();
    m_CurrentFirst.reset();
    if (m_Skills) {
        const int first = SkillStage::Land() * SkillKind::COUNT;
        if (first >= 0 && first + SkillKind::COUNT <= static_cast<int>(m_Skills->skills.size())) {
            m_CurrentFirst = first;
            for (int kind = 0; kind < SkillKind::COUNT; ++kind) {
                m_Skills->skills[static_cast<std::size_t>(first) + static_cast<std::size_t>(kind)].OnResume();
            }
        } else {
            log::Error("SKILLS", "the catalogue has no skills for land {}", SkillStage::Land());
        }
    }
    m_NextTime = Time::time();
    m_Autowork = false;
}

void SkillsManager::SaveIfChanged() {
    if (!m_Skills) return;
    // Writing is the costly part (the whole catalogue as JSON, every backup); the
    // comparison is cheap. The stored text is checked too, so that a store cleared
    // or written by someone else gets the catalogue back as it always did.
    if (m_Written && json::SameWritten(*m_Written, *m_Skills) && PrefsExt::GetString(Skills::KEY) == m_WrittenText) {
        return;
    }
    m_WrittenText = json::WriteRecord(*m_Skills);
    PrefsExt::SetString(Skills::KEY, m_WrittenText);
    m_Written = m_Skills;
}

Skills* SkillsManager::GetSkills() {
    if (!m_Skills) LoadSkills();
    return m_Skills ? &*m_Skills : nullptr;
}

Skill* SkillsManager::GetSkill(int id) {
    Skills* skills = GetSkills();
    if (!skills || id < 0 || id >= static_cast<int>(skills->skills.size())) return nullptr;
    return &skills->skills[static_cast<std::size_t>(id)];
}

const Skill* SkillsManager::CurrentSkill(int kind) const {
    if (!m_Skills || !m_CurrentFirst || kind < 0 || kind >= SkillKind::COUNT) return nullptr;
    return &m_Skills->skills[static_cast<std::size_t>(*m_CurrentFirst) + static_cast<std::size_t>(kind)];
}

Skill* SkillsManager::CurrentSkill(int kind) {
    return const_cast<Skill*>(std::as_const(*this).CurrentSkill(kind));
}

bool SkillsManager::IsAutoworkMode() {
    if (!m_Skills) LoadSkills();
    const Skill* autowork = CurrentSkill(AUTOWORK);
    return autowork && autowork->isRunning();
}

double SkillsManager::CashForAutowork() {
    if (!m_Skills) LoadSkills();
    const Skill* autowork = CurrentSkill(AUTOWORK);
    return autowork ? autowork->cash(0) : std::numeric_limits<double>::infinity();
}

bool SkillsManager::Run(int kind) {
    Skill* skill = CurrentSkill(kind);
    // A skill that was never bought has nothing to run, whoever asks.
    if (!skill || !skill->isLearned()) return false;
    return skill->Run();
}

float SkillsManager::GetPromoteRateFor(int kind) const {
    const Skill* skill = CurrentSkill(kind);
    return skill ? skill->GetPromoteRate() : 1.0f;
}

void SkillsManager::Update() {
    // At most one tick a frame: after a stall the missed seconds are made up one
    // frame at a time.
    if (Time::time() < m_NextTime) return;
    Tick();
    m_NextTime += 1.0;
}

void SkillsManager::Tick() {
    for (int kind = 0; kind < SkillKind::COUNT; ++kind) {
        Skill* skill = CurrentSkill(kind);
        if (!skill || !skill->isEnabled()) continue;
        if (skill->isAutowork() && !m_Autowork) {
            GameManager* gm = GameManager::Instance.Get();
            if (gm && !gm->IsGuidingMode()) {
                m_Autowork = true;
                gm->UpdateIdleCashRate();
                OnAutoWorkEnabled.Invoke();
                // The start and the resume ask for the idle cash offer before this first
                // tick, while the land does not yet count as working by itself; without
                // asking again here a learned manager's earnings would never be offered.
                gm->ShowCollectMenu();
            }
        }
        skill->UpdateTime();
    }
}

}  // namespace vs
