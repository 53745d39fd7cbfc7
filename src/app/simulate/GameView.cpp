/*
 * Builds the snapshot a strategy decides from, out of two sources. Money, skills and stages come
 * from the `state` answer, while unit speeds, levels and prices are read from the running game's
 * own objects, as are the skill prices. ReadGameView fills the answer's part first, so a view
 * without a game manager still holds it. The speeds it gathers then feed Limit and ChainSpeed,
 * which treat the stage as a chain that runs at the pace of its slowest part.
 */
#include "app/simulate/GameView.h"

#include <algorithm>
#include <cmath>

#include "core/game/GameManager.h"
#include "core/seams/Seams.h"
#include "platform/engine/Time.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "production/model/Elevator.h"
#include "production/model/ElevatorData.h"
#include "production/model/Shaft.h"
#include "production/model/ShaftData.h"
#include "production/model/WareHouse.h"
#include "production/model/WareHouseData.h"
#include "skills/SkillsManager.h"
#include "skills/model/Skill.h"

namespace vs::sim {
namespace {

// `view.speed` must be set before the call, since the last level copies it into `nextSpeed`.
// `speedOf` turns the next level's table row into a speed, because each kind of unit derives it
// differently.
template <typename Data, typename Speed>
void FillLevels(UnitView& view, const Base& model, Speed speedOf) {
    view.level = model.level;
    view.maxLevel = model.TotalLevels();
    // The last level has no row after it, so the view shows no gain and a price of 0. Check AtMax
    // before reading that 0 as a free upgrade.
    if (view.AtMax()) {
        view.nextSpeed = view.speed;
        view.price = 0.0;
        return;
    }
    if (auto next = model.GetDataAs<Data>(model.level + 1)) view.nextSpeed = speedOf(*next);
    view.price = model.CashForBoost(1);
}

// A missing key and a value of another type both give the fallback, so an incomplete answer does
// not stop the reading.
double Number(const control::Json& object, const char* key, double fallback = 0.0) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : fallback;
}

std::string Text(const control::Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void ReadSkills(const control::Json& state, GameView& view) {
    const auto skills = state.find("skills");
    if (skills == state.end() || !skills->is_array()) return;
    for (const auto& entry : *skills) {
        if (!entry.is_object()) continue;
        SkillView skill;
        // Numeric ids are kept as text, so 7 becomes "7"; the request built from an action turns
        // such an id back into a number.
        skill.id = entry.contains("id") && entry["id"].is_number() ? std::to_string(entry["id"].get<long long>())
                                                                   : Text(entry, "id");
        skill.kind = Text(entry, "kind");
        skill.level = static_cast<int>(Number(entry, "level"));
        skill.running = Number(entry, "running");
        skill.frozen = Number(entry, "frozen");
        // The laboratory's price of the next level, and whether it sells it now: the
        // skill is unlocked, belongs to this land and has a level left.
        SkillsManager* manager = SkillsManager::Installed();
        // Only a whole-number id can be looked up in the manager. Any other id leaves the model
        // null, and the skill is listed as not for sale.
        const Skill* model = manager && entry.contains("id") && entry["id"].is_number_integer()
                                 ? manager->GetSkill(entry["id"].get<int>())
                                 : nullptr;
        if (model && model->unlocked && model->isCurrent() && !model->IsLastLevel()) {
            // The price of the next level is stored under the current one: a skill at level 2 pays
            // cash(2) to reach level 3.
            skill.price = model->cash(model->level);
            // A price that is infinite or not a number marks the skill as not for sale.
            skill.canBuy = std::isfinite(skill.price);
        } else {
            skill.price = -1.0;
            skill.canBuy = false;
        }
        view.skills.push_back(std::move(skill));
    }
}

void ReadStages(const control::Json& state, GameView& view) {
    const auto map = state.find("map");
    if (map == state.end() || !map->is_array()) return;
    for (const auto& entry : *map) {
        if (!entry.is_object()) continue;
        view.stages.push_back({Text(entry, "name"), Text(entry, "land"), Text(entry, "state"), Number(entry, "price")});
    }
}

}  // namespace

const char* BottleneckName(Bottleneck bottleneck) {
    switch (bottleneck) {
        case Bottleneck::Shafts: return "shafts";
        case Bottleneck::Elevator: return "elevator";
        case Bottleneck::Warehouse: return "warehouse";
    }
    return "shafts";
}

double GameView::ShaftsSpeed() const {
    // Shafts work side by side, so their speeds add up; with no shafts the sum is 0.
    double total = 0.0;
    for (const UnitView& shaft : shafts) total += shaft.speed;
    return total;
}

Bottleneck GameView::Limit() const {
    const double s = ShaftsSpeed();
    // Ties go to the earlier part of the chain. Speeds of 10, 10 and 12 for shafts, elevator and
    // warehouse name the shafts; 10, 8 and 8 name the elevator.
    if (s <= elevator.speed && s <= warehouse.speed) return Bottleneck::Shafts;
    return elevator.speed <= warehouse.speed ? Bottleneck::Elevator : Bottleneck::Warehouse;
}

double GameView::ChainSpeed() const { return std::min({ShaftsSpeed(), elevator.speed, warehouse.speed}); }

int GameView::TotalLevels() const {
    int total = elevator.level + warehouse.level;
    for (const UnitView& shaft : shafts) total += shaft.level;
    return total;
}

GameView ReadGameView(const control::Json& state, double awaySeconds) {
    GameView view;
    view.gameSeconds = Time::time();
    view.awaySeconds = awaySeconds;
    view.stage = Text(state, "stage");
    view.cash = Number(state, "cash");
    view.supercash = static_cast<int>(Number(state, "supercash"));
    view.guided = state.value("guided", false);
    view.autowork = state.value("autowork", false);
    view.idleRate = Number(state, "idleCashRate");
    if (const auto offer = state.find("offer"); offer != state.end() && offer->is_object()) {
        view.offerOpen = true;
        view.offerCash = Number(*offer, "cash");
    }
    ReadSkills(state, view);
    ReadStages(state, view);

    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return view;
    for (const auto& unit : gm->Shafts()) {
        auto* controller = dynamic_cast<ShaftController*>(unit.component());
        // Units that are not shafts, or have no model yet, are skipped, so a position in `shafts`
        // need not match the shaft's number; use `index` for that.
        if (!controller || !controller->Model()) continue;
        const Shaft& shaft = *controller->Model();
        UnitView shaftView{.unit = "shaft", .index = controller->ShaftNumber(), .speed = shaft.speed(),
                           .automatic = controller->Automatic()};
        FillLevels<ShaftData>(shaftView, shaft, [](const ShaftData& d) { return d.amounts(); });
        view.shafts.push_back(std::move(shaftView));
    }
    // Without a car or a model the elevator keeps its defaults: speed 0, and level 0 of 0, which
    // AtMax counts as the last level.
    if (auto* car = ElevatorCarController::Instance.Get(); car && Elevator::Instance()) {
        const Elevator& elevator = *Elevator::Instance();
        view.elevator = {.unit = "elevator", .speed = elevator.speed(), .automatic = car->Automatic()};
        // The table's transport figure is the boost menu's, not the car's real one: the
        // next level's speed is today's scaled by the ratio of the two table figures.
        const auto here = elevator.GetDataAs<ElevatorData>();
        // With a speed of 12 and table figures of 40 now and 50 next, the next speed is 12 * 50 /
        // 40 = 15. A base of 0 would divide by zero, so the speed then stays as it is.
        const double base = here ? here->capability() : 0.0;
        const double speed = view.elevator.speed;
        FillLevels<ElevatorData>(view.elevator, elevator, [base, speed](const ElevatorData& d) {
            return base > 0.0 ? speed * d.capability() / base : speed;
        });
    }
    if (auto* house = WareHouseController::Instance.Get(); house && WareHouse::Instance()) {
        const WareHouse& wareHouse = *WareHouse::Instance();
        view.warehouse = {.unit = "warehouse", .speed = wareHouse.speed(), .automatic = house->Automatic()};
        // The warehouse's table figure is used as it is, without the elevator's scaling.
        FillLevels<WareHouseData>(view.warehouse, wareHouse, [](const WareHouseData& d) { return d.capability(); });
    }
    view.canBuildShaft = gm->CanBuildShaft();
    view.nextShaft = gm->NextShaftNumber();
    view.maxShafts = gm->MaxShaftNumber();
    // When no shaft can be built, the new shaft's price and speed stay 0, so test `canBuildShaft`
    // before using them.
    if (view.canBuildShaft) {
        view.newShaftPrice = Shaft::CashForNewShaft(view.nextShaft);
        Shaft next(view.nextShaft);  // a shaft never stored: Init gives it level 1's figures
        next.Init();
        view.newShaftSpeed = next.speed();
    }
    return view;
}

}  // namespace vs::sim
