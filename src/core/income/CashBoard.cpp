#include "core/income/CashBoard.h"

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"

namespace vs {

void AbstractCashBoard::Awake() {
    m_Increasements = Increasements::Load(GetKey());
    m_Factor = m_Increasements->Factor();
}

void AbstractCashBoard::Start() {
    if (!m_Increasements) {
        return;
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnGameQuit, [this] {
            if (m_Increasements) m_Increasements->Store(GetKey());
        });
    }
    Reset();
}

void AbstractCashBoard::AddIncreasement(float factor, std::int64_t time, bool temp) {
    if (!m_Increasements || factor <= 1.0f) {
        return;
    }
    if (time <= 0) {
        // A permanent factor that is not stored: the statue's.
        time = Increasement::kForever;
        temp = true;
    }
    const bool newForever = time == Increasement::kForever;
    for (Increasement& inc : m_Increasements->datas) {
        if (inc.factor == factor && !newForever && inc.temp == temp && !inc.Forever()) {
            inc.remainTime += time;
            m_Increasements->Sort();
            UpdateForSeconds(1);
            return;
        }
    }
    m_Increasements->Add(Increasement(factor, time, temp));
    SetIncreaseFactor(m_Factor + factor);
    m_Increasements->Sort();
    UpdateForSeconds(1);
}

void AbstractCashBoard::RemoveIncreasement(bool isStatue) {
    if (!m_Increasements) {
        return;
    }
    std::erase_if(m_Increasements->datas, [&](const Increasement& inc) {
        if (inc.temp && inc.isStatue() == isStatue) {
            m_Factor -= inc.factor;
            return true;
        }
        return false;
    });
    UpdateForSeconds(1);
}

void AbstractCashBoard::UpdateForSeconds(std::int64_t seconds) {
    if (!m_Increasements) {
        return;
    }
    for (Increasement& inc : m_Increasements->datas) {
        if (inc.Forever()) {
            continue;
        }
        if (inc.remainTime > 0) {
            inc.remainTime -= seconds;
            if (inc.remainTime > 0) {
                continue;
            }
        }
        SetIncreaseFactor(m_Factor - inc.factor);
    }
    std::erase_if(m_Increasements->datas, [](const Increasement& inc) { return inc.remainTime <= 0; });
}

void AbstractCashBoard::Reset() {
    if (!m_Increasements) {
        return;
    }
    if (const std::optional<DateTime> quit = PrefsExt::GetDate(Key::QUITTIME)) {
        m_Increasements->Sort();
        UpdateForSeconds(GameManager::Now().seconds - quit->seconds);
    }
    SetIncreaseFactor(m_Increasements->Factor());
}

const Increasement* AbstractCashBoard::WatchAdsIncreasement() const {
    if (!m_Increasements) {
        return nullptr;
    }
    for (const Increasement& inc : m_Increasements->datas) {
        if (inc.temp && !inc.isStatue()) {
            return &inc;
        }
    }
    return nullptr;
}

}  // namespace vs
