/*
 * Keeps a board's factor list, its running sum and its labels in step. Awake loads the list; Start
 * hooks its storing to the quit event, then has Reset charge the time away. Adding, removing and
 * expiring adjust m_Factor by the one factor concerned, while Awake and Reset sum the whole list.
 * UpdateForSeconds takes the first running entry as the one that ends first, so the list is sorted
 * before it runs. Until the list is loaded, the methods that work on it return early.
 */
#include "core/income/CashBoard.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace vs {
namespace {

std::string TwoDigits(int value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return digits;
}

}  // namespace

void AbstractCashBoard::Awake() {
    m_Increasements = Increasements::Load(GetKey());
    // Makes Factor() usable before Start has run.
    m_Factor = m_Increasements->Factor();
}

void AbstractCashBoard::Start() {
    Clear();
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
    // Written as a negated comparison so that NaN is refused too.
    if (!m_Increasements || !(factor > 1.0f)) {
        return;
    }
    if (time <= 0) {
        // A permanent factor that is not stored: the statue's.
        time = Increasement::kForever;
        // Temporary and permanent together make isStatue() true, so RemoveIncreasement(true) finds
        // this entry.
        temp = true;
    }
    const bool newForever = time == Increasement::kForever;
    for (Increasement& inc : m_Increasements->datas) {
        // Only timed entries merge, and only with the same temp flag, so stored and unstored time
        // never mix. The sum stays as it is: adding 60 s of factor 2 to an entry with 30 s left
        // gives one entry with 90 s.
        if (inc.factor == factor && !newForever && inc.temp == temp && !inc.Forever()) {
            // Extending never reaches forever: the sum saturates one second short of it.
            inc.remainTime =
                time > Increasement::kForever - 1 - inc.remainTime ? Increasement::kForever - 1 : inc.remainTime + time;
            m_Increasements->Sort();
            Pulse();
            UpdateForSeconds(1);
            return;
        }
    }
    m_Increasements->Add(Increasement(factor, time, temp));
    SetIncreaseFactor(m_Factor + factor);
    m_Increasements->Sort();
    Pulse();
    // Writes the new entry's countdown text and refreshes the label at once; it also takes one
    // second off each timed factor.
    UpdateForSeconds(1);
}

void AbstractCashBoard::RemoveIncreasement(bool isStatue) {
    if (!m_Increasements) {
        return;
    }
    std::erase_if(m_Increasements->datas, [&](const Increasement& inc) {
        // With false this matches the timed temporary factors, with true the permanent temporary
        // ones; entries that are not temporary stay either way.
        if (inc.temp && inc.isStatue() == isStatue) {
            m_Factor -= inc.factor;
            return true;
        }
        return false;
    });
    SetIncreaseFactor(m_Factor);
    UpdateForSeconds(1);
    Pulse();
}

void AbstractCashBoard::UpdateForSeconds(std::int64_t seconds) {
    if (!m_Increasements) {
        return;
    }
    if (m_Increasements->datas.empty()) {
        Clear();
        return;
    }
    seconds = std::max<std::int64_t>(seconds, 0);
    bool shown = false;
    for (Increasement& inc : m_Increasements->datas) {
        // The text is made before the subtraction: with 60 s left and a step of 1, the label reads
        // one minute while 59 s remain.
        inc.countDownTimer = TimeToString(inc.remainTime);
        if (inc.Forever()) {
            continue;
        }
        if (inc.remainTime > 0) {
            if (!shown) {
                ShowCountingDown(inc);
            }
            inc.remainTime = inc.remainTime > seconds ? inc.remainTime - seconds : 0;
            shown = true;
            if (inc.remainTime > 0) {
                continue;
            }
        }
        // Reached only by a timed entry with no time left. With factors 2 and 3 running, the end
        // of the 3 takes the sum from 5 to 2.
        SetIncreaseFactor(m_Factor - inc.factor);
    }
    // Erased after the loop, because erasing inside it would invalidate the iteration. Permanent
    // entries hold the largest value and stay.
    std::erase_if(m_Increasements->datas, [](const Increasement& inc) { return inc.remainTime <= 0; });
    if (!shown) {
        if (m_Increasements->datas.empty()) {
            Clear();
        } else {
            // Only permanent factors are left: the countdown says "forever".
            ShowCountingDown(m_Increasements->datas.front());
        }
    }
}

void AbstractCashBoard::Reset() {
    if (!m_Increasements) {
        return;
    }
    if (const std::optional<DateTime> quit = PrefsExt::GetDate(Key::QUITTIME)) {
        m_Increasements->Sort();
        // A trusted now before the quit time (a clock set back) counts as no time away:
        // it must not give the factors time back.
        UpdateForSeconds(std::max<std::int64_t>(GameManager::Now().seconds - quit->seconds, 0));
    }
    // Summing afresh also drops the rounding error that repeated float additions and subtractions
    // leave in m_Factor.
    SetIncreaseFactor(m_Increasements->Factor());
}

void AbstractCashBoard::SetIncreaseFactor(float factor) {
    m_Factor = factor;
    if (factor > 1.0f) {
        if (Text* label = m_IncreaseFactor.Get()) label->text = FactorText(factor);
    } else {
        // The countdown label is emptied along with the factor label.
        Clear();
    }
}

void AbstractCashBoard::Clear() {
    if (Text* label = m_IncreaseFactor.Get()) label->text.clear();
    if (Text* label = m_CountingDownTimer.Get()) label->text.clear();
}

void AbstractCashBoard::ShowCountingDown(const Increasement& inc) {
    if (Text* label = m_CountingDownTimer.Get()) label->text = inc.countDownTimer;
}

void AbstractCashBoard::Pulse() {
    if (Animator* animator = m_Animator.Get()) animator->SetTrigger("Update");
}

std::string AbstractCashBoard::GetIncreaseFactor() const {
    const Text* label = m_IncreaseFactor.Get();
    return label ? label->text : std::string();
}

std::string AbstractCashBoard::GetCountingDownTimer() const {
    const Text* label = m_CountingDownTimer.Get();
    return label ? label->text : std::string();
}

// The result points into the list's vector, so adding, removing, sorting or expiring factors can
// make it stale; don't keep it.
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

std::string AbstractCashBoard::TimeToString(std::int64_t remainTime) {
    const ITexts& texts = *Seams::Get().texts;
    if (remainTime == Increasement::kForever || remainTime < 0) {
        return texts.Localize("forever");
    }
    // Capped before the narrowing cast, since an extended factor can hold nearly the 64-bit
    // maximum.
    const int s = static_cast<int>(std::min<std::int64_t>(remainTime, std::numeric_limits<int>::max()));
    if (s >= 3600) {
        // 3725 s gives hour 1 and minutes "02"; the remaining 5 s are not shown.
        return std::to_string(s / 3600) + " " + texts.Localize("H") + " " + TwoDigits(s % 3600 / 60) + " " +
               texts.Localize("M");
    }
    return TwoDigits(s % 3600 / 60) + " " + texts.Localize("M") + " " + TwoDigits(s % 60) + " " +
           texts.Localize("second");
}

std::string AbstractCashBoard::FactorText(float factor) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float. It
    // adds no terminating null, hence the string built from two pointers.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, factor);
    return "×" + (error == std::errc{} ? std::string(buffer, end) : std::string("?"));
}

}  // namespace vs
