// The game manager's idle earnings: the idle cash rate of the stage, what a
// stage earned while away, and the offer of the collect menu on every return.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game/GameManager.h"
#include "core/game/StageHooks.h"
#include "core/income/CashBoard.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/log/Log.h"

namespace vs {

void GameManager::UpdateIdleCashRate() {
    if (IsGuidingMode() || !Seams::Get().skills->AutoworkMode()) {
        return;
    }
    IElevatorUnit* elevator = StageUnits::elevator.Get();
    IWareHouseUnit* wareHouse = StageUnits::wareHouse.Get();
    if (!elevator || !wareHouse) {
        return;
    }
    const double shafts = m_ShaftStack.TotalSpeed();
    const double rate = std::min({shafts, elevator->ElevatorSpeed(), wareHouse->WareHouseSpeed()}) / 10.0;
    if (m_Wallet.RaiseIdleCashRate(rate)) {
        OnIdleCashChanged.Invoke();
    }
}

void GameManager::ShowCollectMenu() {
    CancelAllLocalNotifications();
    IMenus& menus = *Seams::Get().menus;
    if (IsScreenHeld() || menus.IsLuckyWheelOfferOnTop() || IsGuidingMode() || !Seams::Get().skills->AutoworkMode() ||
        IdleCashRate() == 0.0) {
        return;
    }
    if (menus.IsIdleCashOfferShowing()) {
        menus.ResetIdleCashOffer();
        return;
    }
    // One offer at a time: an offer already on its way works out the cash when it shows,
    // and a second one would offer (and pay) the same time away again.
    if (IsInvoking("OfferIdleCash")) return;
    Invoke("OfferIdleCash", 1.0f, [] { Seams::Get().menus->OfferIdleCash(); });
}

double GameManager::GetIdleCashForStage(const std::string& stageName, double& idleCash) {
    log::Info("GAME", "Boot caculating the idle cash..");
    const PrefsWrapper stage = PrefsExt::For(stageName);
    const double rate = stage.GetDouble(Key::IDLECASH, 0.0);
    if (!(rate > 0.0)) {
        idleCash = 0.0;
        return 0.0;
    }
    const DateTime now = Now();
    double elapsed = 0.0;
    if (const std::optional<DateTime> quit = stage.GetDate(Key::QUITTIME)) {
        // A trusted now before the quit time (a clock set back) is no time away, not a debt.
        elapsed = static_cast<double>(std::max<std::int64_t>(now.seconds - quit->seconds, 0));
        log::Info("GAME", "Boot LastTime is {}, timespan is {}", quit->ToString(), elapsed);
    } else {
        // Only a run that ended without a backup with quit leaves a rate without a quit
        // time: nothing is known about the time away, so none is counted from here on.
        log::Warning("GAME", "{} has an idle cash rate but no quit time; the idle count starts now", stageName);
        PrefsExt::SetDate(stage.KeyFor(Key::QUITTIME), now);
    }
    const double factor = m_IdleCashIncFactor();
    const double saved = stage.GetDouble(Key::SAVED_IDLECASH, 0.0);
    idleCash = elapsed * (rate * factor) + (std::isfinite(saved) ? saved : 0.0);
    return elapsed + static_cast<double>(std::max(stage.GetInt(Key::SAVED_TIMESPAN), 0));
}

void GameManager::CollectIdleCashForStage(const std::string& stageName) {
    const PrefsWrapper stage = PrefsExt::For(stageName.empty() ? Stage() : stageName);
    PrefsExt::SetDate(stage.KeyFor(Key::QUITTIME), Now());
    stage.DeleteKey(Key::SAVED_IDLECASH);
    stage.DeleteKey(Key::SAVED_TIMESPAN);
}

void GameManager::CancelCollectIdleCashForStage(const std::string& stageName, double idleCash,
                                                std::int64_t totalSeconds) {
    const PrefsWrapper stage = PrefsExt::For(stageName.empty() ? Stage() : stageName);
    stage.SetDouble(Key::SAVED_IDLECASH, idleCash);
    stage.SetInt(Key::SAVED_TIMESPAN,
                 static_cast<int>(std::clamp<std::int64_t>(totalSeconds, 0, std::numeric_limits<int>::max())));
}

void GameManager::ShowIncreaseMenu() {
    Seams::Get().menus->ShowIncreaseMenu(m_CashBoard ? m_CashBoard->GetAllIncreasements() : nullptr,
                                         m_IdleCashBoard ? m_IdleCashBoard->GetAllIncreasements() : nullptr);
}

}  // namespace vs
