#include "app/simulate/Simulation.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "core/game/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "rewards/ads/InterstitialOverlay.h"
#include "platform/engine/Time.h"
#include "platform/time/DateTime.h"

namespace vs::sim {
namespace {

/// Game seconds between two rows of the series.
constexpr double kSampleSeconds = 60.0;
/// The shortest played time over which a row's income is measured.
constexpr double kShortestMeasure = 1.0;
/// Actions one look may take before the game runs on: a guard against a strategy
/// that keeps asking for something the game refuses.
constexpr int kMostActionsPerLook = 400;
/// Game seconds before an action the game refused is tried again, so that a refusal
/// (a skill that cannot start yet) is one row of the events, not one a second.
constexpr double kRetryAfterRefusal = 60.0;

Options SessionOptions(std::uint32_t seed, const std::string& startTime) {
    Options options;
    options.headless = true;
    options.control = true;
    options.seed = seed;
    options.startTime = startTime;
    options.noTimeServer = true;
    // A strategy plays the economy by its own presses: the tutorial overlay, which would hold
    // them back and press for it, is left out (the guided mode still holds its rules).
    options.noGuide = true;
    return options;
}

double WalletCash() {
    const GameManager* gm = GameManager::Instance.Get();
    return gm ? gm->TotalCash() : 0.0;
}

/// One run in progress: the session, its commands and what it has recorded.
class Run {
public:
    Run(Strategy& strategy, const SimulationSetup& setup)
        : m_Strategy(strategy), m_Setup(setup),
          m_Session(SessionOptions(setup.seed, setup.startTime), setup.dataDir) {
        m_Record.strategy = strategy.Name();
        m_Record.hours = setup.hours;
        m_Session.StartRun();
        control::RegisterSessionCommands(m_Table, m_Session, m_Stop);
    }

    RunRecord Play() {
        const double end = m_Setup.hours * 3600.0;
        GameView view = Look();
        Sample(view);
        while (view.Clock() < end && !m_Stop) {
            if (m_Setup.interrupted && m_Setup.interrupted->load()) {
                m_Record.complete = false;
                break;
            }
            const double lookAt = Time::time();
            view = Act(view);
            const double used = Time::time() - lookAt;
            const double left = std::min(m_Setup.tick - used, end - view.Clock());
            if (left > 0.0) m_Session.Advance(left);
            view = Look();
            if (view.gameSeconds - m_LastSample.game >= kSampleSeconds) Sample(view);
        }
        if (m_Record.series.empty() || m_Record.series.back().clock < view.Clock()) Sample(view);
        m_QuitTime = m_LastNow;
        m_Session.EndRun();
        return std::move(m_Record);
    }

    [[nodiscard]] const std::string& QuitTime() const { return m_QuitTime; }

private:
    GameView Look() {
        CloseBlockers();
        const control::Json state = m_Table.Handle({{"cmd", "state"}});
        if (const auto now = state.find("now"); now != state.end() && now->is_string()) m_LastNow = *now;
        return ReadGameView(state, m_Away);
    }

    /// Closes the sponsor break that a boost may open over everything: it stops every
    /// tap until it is closed, and a player closes it at once with its close button.
    void CloseBlockers() {
        if (!m_Overlay) {
            const auto found = m_Session.engine().ActiveScene().FindObjectsOfType<InterstitialOverlay>(true);
            if (found.empty()) return;
            m_Overlay = found.front();
        }
        if (!m_Overlay->isOpen()) return;
        if (Button* close = m_Overlay->m_CloseButton.Get()) (void)close->Press();
        m_Session.Advance(1.0 / 60.0);
    }

    /// Lets the strategy act until it asks for nothing more that spends or moves time.
    GameView Act(GameView view) {
        for (int taken = 0; taken < kMostActionsPerLook;) {
            const std::vector<Action> actions = m_Strategy.Decide(view);
            if (actions.empty()) return view;
            bool more = false;
            for (const Action& action : actions) {
                ++taken;
                const std::string what = std::string(KindName(action.kind)) + " " + TargetOf(action);
                if (const auto refused = m_Refused.find(what);
                    refused != m_Refused.end() && view.gameSeconds - refused->second < kRetryAfterRefusal) {
                    continue;  // asked again too soon after the game said no
                }
                if (!Carry(action, view)) {
                    m_Refused[what] = view.gameSeconds;
                    return Look();  // refused: let the game run on
                }
                more = more || action.kind != ActionKind::Tap;
            }
            view = Look();
            if (!more) return view;
        }
        return view;
    }

    /// Carries one action out; false when the game refused it. Time away ends with the run.
    bool Carry(Action action, const GameView& view) {
        if (action.kind == ActionKind::Sleep) {
            action.seconds = std::min(action.seconds, m_Setup.hours * 3600.0 - view.Clock());
            if (action.seconds < 1.0) return true;
        }
        if (action.kind == ActionKind::Sleep) Sample(view);
        const double before = WalletCash();
        const control::Json answer = m_Table.Handle(ToRequest(action));
        const double after = WalletCash();
        const bool ok = answer.value("ok", false) && Accomplished(action, answer);
        if (action.kind == ActionKind::Tap && ok) return true;  // only refused taps are worth a row
        EventRow event;
        event.clock = view.Clock();
        event.stage = view.stage;
        event.kind = KindName(action.kind);
        event.target = TargetOf(action);
        event.price = action.price;
        event.paid = before - after;
        event.cashBefore = before;
        event.cashAfter = after;
        event.ok = ok;
        for (const StageView& stage : view.stages) {
            if (stage.name == action.id && (action.kind == ActionKind::BuyStage || action.kind == ActionKind::GoStage)) {
                event.land = stage.land;
            }
        }
        if (!ok) event.error = answer.value("error", answer.value("note", std::string("not done")));
        if (action.kind == ActionKind::Boost) event.levels = answer.value("to", 0) - answer.value("from", 0);
        if (IsPurchase(action.kind) && ok) {
            event.wait = view.Clock() - m_LastPurchase;
            m_LastPurchase = view.Clock();
            m_Spent += std::max(event.paid, 0.0);
        }
        if (action.kind == ActionKind::Collect && ok) m_Collected += std::max(after - before, 0.0);
        if (action.kind == ActionKind::Sleep && ok) m_Away += action.seconds;
        m_Record.largestCash = std::max({m_Record.largestCash, before, after});
        m_Record.events.push_back(std::move(event));
        if (action.kind == ActionKind::Sleep) Sample(Look());
        return ok;
    }

    /// Whether an answered action did what it was for (a boost can be answered
    /// without a level bought, a build without a shaft).
    static bool Accomplished(const Action& action, const control::Json& answer) {
        if (action.kind == ActionKind::Boost) return answer.value("boosted", false);
        if (action.kind == ActionKind::BuildShaft) return answer.value("built", false);
        return true;
    }

    void Sample(const GameView& view) {
        SeriesRow row;
        row.clock = view.Clock();
        row.game = view.gameSeconds;
        row.stage = view.stage;
        row.cash = view.cash;
        row.shaftsSpeed = view.ShaftsSpeed();
        row.elevatorSpeed = view.elevator.speed;
        row.warehouseSpeed = view.warehouse.speed;
        row.limit = view.Limit();
        row.levels = view.TotalLevels();
        row.shafts = static_cast<int>(view.shafts.size());
        row.supercash = view.supercash;
        row.autowork = view.autowork;
        // Income is measured over played time only: the row taken on coming back from time
        // away follows the one taken on leaving within a frame or two, and nothing was
        // delivered in between, so it reads 0 rather than a quotient of rounding noise.
        const double played = view.gameSeconds - m_LastSample.game;
        if (!m_Record.series.empty() && played >= kShortestMeasure) {
            row.income = std::max(view.cash - m_LastSample.cash + m_Spent - m_Collected, 0.0) / played;
        }
        m_Spent = 0.0;
        m_Collected = 0.0;
        m_Record.largestCash = std::max(m_Record.largestCash, view.cash);
        m_LastSample = row;
        m_Record.series.push_back(row);
        if (m_Setup.progress) m_Setup.progress({m_Record.strategy, view.Clock() / 3600.0, m_Setup.hours});
    }

    Strategy& m_Strategy;
    const SimulationSetup& m_Setup;
    HeadlessSession m_Session;
    control::CommandTable m_Table;
    bool m_Stop = false;
    RunRecord m_Record;
    SeriesRow m_LastSample;
    double m_Away = 0.0;
    double m_LastPurchase = 0.0;
    double m_Spent = 0.0;      // cash spent since the last sample
    double m_Collected = 0.0;  // idle cash collected since the last sample
    std::string m_LastNow;
    Ref<InterstitialOverlay> m_Overlay;
    std::map<std::string, double> m_Refused;  // action → game time the game last refused it
    std::string m_QuitTime;
};

}  // namespace

RunRecord RunSimulation(Strategy& strategy, const SimulationSetup& setup) {
    Random::InitState(setup.seed);
    Run run(strategy, setup);
    RunRecord record = run.Play();
    record.away.clear();
    for (double hours : {1.0, 8.0, 24.0}) {
        AwayGain gain;
        gain.hours = hours;
        std::error_code ec;
        const auto scratch = setup.dataDir.parent_path() / (setup.dataDir.filename().string() + "-away");
        gain.offline = OfflineGain(setup.dataDir, run.QuitTime(), hours, setup.seed, scratch);
        std::filesystem::remove_all(scratch, ec);
        // Playing on for the same time at the income of the last game hour.
        double income = 0.0;
        int samples = 0;
        for (auto row = record.series.rbegin(); row != record.series.rend(); ++row) {
            if (record.series.back().game - row->game > 3600.0) break;
            income += row->income;
            ++samples;
        }
        gain.online = samples > 0 ? income / samples * hours * 3600.0 : 0.0;
        record.away.push_back(gain);
    }
    return record;
}

double OfflineGain(const std::filesystem::path& dataDir, const std::string& quitTime, double hours,
                   std::uint32_t seed, const std::filesystem::path& scratch) {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    std::filesystem::copy(dataDir, scratch, std::filesystem::copy_options::recursive, ec);
    if (ec) return 0.0;
    Random::InitState(seed);
    HeadlessSession session(SessionOptions(seed, quitTime), scratch);
    session.StartRun();
    control::CommandTable table;
    bool stop = false;
    control::RegisterSessionCommands(table, session, stop);
    (void)table.Handle({{"cmd", "sleep"}, {"seconds", hours * 3600.0}});
    // The collect menu opens a second after the game comes back.
    session.Advance(1.5);
    const control::Json state = table.Handle({{"cmd", "state"}});
    const auto offer = state.find("offer");
    const double cash = offer != state.end() && offer->is_object() ? offer->value("cash", 0.0) : 0.0;
    session.EndRun();
    return cash;
}

}  // namespace vs::sim
