// The warehouse and its cargadores on the built stage: trips, payments, the
// floating label, boosts, and the whole chain from the first tap to cash.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "production_world.h"

namespace vs::test {
namespace {

using CState = CargadorController::State;

// Support for the payment tests: a tap on the warehouse, the label copies a payment leaves behind,
// and a count of backups. The tests call CountBackups after Start(), so saves made while the stage
// starts stay out of the count.
class WareHouseTest : public ProductionWorld {
protected:
    void TapWareHouse() { Tap(StageLayout::kWareHouseTapCentre); }
    /// The floating copies of cargador 0's label.
    std::vector<Text*> FloatingLabels() {
        // The template label is a child of the cargador too, so it is left out by address. A copy
        // already being destroyed is skipped as well, so an empty result means that each copy is
        // gone or on its way out.
        std::vector<Text*> copies;
        for (Text* label : cargador(0).gameObject().GetComponentsInChildren<Text>(true)) {
            if (label != cargador(0).m_CashText.Get() && !label->IsDestroying()) copies.push_back(label);
        }
        return copies;
    }
    /// Counts the game's backups from now on in `backups`.
    void CountBackups() {
        backups = 0;
        m_BackupWatch = game().OnBackup.Subscribe([this] { ++backups; });
    }
    int backups = 0;
    // The callback writes to `backups` through `this`. Members are destroyed in reverse order, so
    // this one goes before the counter.
    Subscription m_BackupWatch;
};

TEST_F(WareHouseTest, ACargadorAtAnEmptyHouseReturnsWithoutPayingOrSaving) {
    Start();
    CountBackups();
    const double cash = game().TotalCash();
    TapWareHouse();
    EXPECT_EQ(cargador(0).CurState(), CState::WALKING_FORWARD);
    ASSERT_TRUE(RunUntil([&] { return cargador(0).CurState() == CState::WALKING_BACK; }, 10.0));
    EXPECT_DOUBLE_EQ(cargador(0).Current(), 0.0);
    EXPECT_FALSE(cargador(0).m_CashText->gameObject().activeSelf());
    ASSERT_TRUE(RunUntil([&] { return cargador(0).CurState() == CState::IDLE; }, 10.0));
    // One more second after the cargador is idle gives a late payment, save or label time to
    // appear before the checks say that none came.
    Play(1.0);
    EXPECT_EQ(game().TotalCash(), cash);
    EXPECT_EQ(backups, 0);
    EXPECT_TRUE(FloatingLabels().empty());
}

TEST_F(WareHouseTest, ACargadorTakesWhatTheHouseHoldsAndPaysItWithAFloatingLabel) {
    struct Case {
        float incomeUp;
        float cashFactor;
        std::string label;
        double paidFactor;
    };
    // The label and the payment are separate expectations. With both factors at 2 the label reads
    // 3 × 10 while the cash grows by 10 * 2 * 2 = 40. With both at 1 the label is the bare amount.
    const std::vector<Case> cases = {
        {1.0f, 1.0f, "10", 1.0},
        {2.0f, 1.0f, "2 \u00d7 10", 2.0},
        {2.0f, 2.0f, "3 \u00d7 10", 4.0},
        {1.5f, 1.0f, "1.5 \u00d7 10", 1.5},
    };
    for (const Case& c : cases) {
        TestRun thisCase;
        SCOPED_TRACE(c.label);
        Start();
        skills->incomeUp = c.incomeUp;
        if (c.cashFactor > 1.0f) cashBoard->AddIncreasement(c.cashFactor);
        ASSERT_FLOAT_EQ(game().m_CashIncFactor(), c.cashFactor);
        CountBackups();
        const double before = game().TotalCash();
        // The stock is written straight into the car's model, so neither shaft nor car has to make
        // a trip. UpdateCash follows the write because the checks below read the house's text.
        car().Model()->cashInHouse = 10.0;
        car().UpdateCash();
        TapWareHouse();
        ASSERT_TRUE(RunUntil([&] { return cargador(0).CurState() == CState::LOADING; }, 10.0));
        // During loading the same 10 shows in two places: the cargador already carries it and the
        // house's text has not let go of it yet. Adding the two up would count it twice.
        EXPECT_DOUBLE_EQ(cargador(0).Current(), 10.0);
        EXPECT_EQ(car().m_CashForHouseText->text, "10") << "still loading";
        ASSERT_TRUE(RunUntil([&] { return cargador(0).CurState() == CState::WALKING_BACK; }, 10.0));
        EXPECT_EQ(car().m_CashForHouseText->text, "");
        EXPECT_TRUE(cargador(0).m_CashText->gameObject().activeSelf());
        ASSERT_TRUE(RunUntil([&] { return cargador(0).CurState() == CState::IDLE; }, 10.0));

        EXPECT_DOUBLE_EQ(game().TotalCash() - before, 10.0 * c.paidFactor);
        EXPECT_EQ(backups, 1) << "every payment saves";
        const auto labels = FloatingLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->text, c.label);
        EXPECT_EQ(labels[0]->GetComponent<Animator>()->GetCurrentStateName().empty(), false);
        EXPECT_DOUBLE_EQ(cargador(0).Current(), 0.0);
        EXPECT_FALSE(cargador(0).m_CashText->gameObject().activeSelf());
        // The copy keeps its horizontal place while the cargador walks off, then goes.
        const float pinnedX = labels[0]->transform().position().x;
        // The copies sit among the cargador's children, so moving him would carry them along.
        // After the frame the old x holds only if the copy has put itself back.
        cargador(0).transform().Translate({-1.0f, 0.0f, 0.0f});
        Step();
        EXPECT_FLOAT_EQ(labels[0]->transform().position().x, pinnedX);
        Play(1.5);
        EXPECT_TRUE(FloatingLabels().empty()) << "a label removes itself when its rise ends";
        LeaveStage();
    }
}

TEST_F(WareHouseTest, FormatDropsTheDecimalsOfWholeNumbers) {
    EXPECT_EQ(CargadorController::Format(2.0), "2");
    EXPECT_EQ(CargadorController::Format(2.5), "2.5");
    EXPECT_EQ(CargadorController::Format(3.0), "3");
}

TEST_F(WareHouseTest, BoostingToFiftyAddsASecondCargadorDrawnBelowTheTemplate) {
    Start();
    WareHouse& model = *wareHouse().Model();
    EXPECT_EQ(wareHouse().WorkersCount(), 1);
    const int before = cargador(0).GetComponent<SpriteRenderer>()->sortingOrder;
    // 48 steps from level 1 stop at 49, one short of the second cargador; the single step after
    // them reaches 50.
    model.Boost(48);
    EXPECT_EQ(wareHouse().WorkersCount(), 1);
    model.Boost(1);
    EXPECT_EQ(model.level, 50);
    ASSERT_EQ(wareHouse().WorkersCount(), 2);
    Step();
    auto* templ = cargador(0).GetComponent<SpriteRenderer>();
    auto* clone = cargador(1).GetComponent<SpriteRenderer>();
    // The template rises by two and the clone takes its old order, which leaves `before + 1` for
    // the template's batteries, between the two cargadores.
    EXPECT_EQ(templ->sortingOrder, before + 2);
    EXPECT_EQ(clone->sortingOrder, before);
    EXPECT_EQ(cargador(0).gameObject().Find("Batteries")->GetComponent<SpriteRenderer>()->sortingOrder,
              templ->sortingOrder - 1);
    EXPECT_FLOAT_EQ(cargador(1).m_Offset, wareHouse().m_GapSize);
    EXPECT_FLOAT_EQ(cargador(1).StartX(), StageLayout::kWalkStartX + wareHouse().m_GapSize);
    // The gap counts in full at the start of the walk but only by a fifth at its end: a gap of 1
    // moves the start by +1 and the end by -0.2.
    EXPECT_FLOAT_EQ(cargador(1).EndX(), StageLayout::kWalkEndX - wareHouse().m_GapSize / 5.0f);
}

TEST_F(WareHouseTest, TheSpeedUpMakesTheTripFaster) {
    double tripTime[2] = {};
    for (int i = 0; i < 2; ++i) {
        TestRun thisCase;
        Start();
        skills->speedup = i == 0 ? 1.0f : 2.0f;
        car().Model()->cashInHouse = wareHouse().Model()->capacity;
        const double began = Time::time();
        TapWareHouse();
        ASSERT_TRUE(RunUntil([&] { return cargador(0).CurState() == CState::UNLOADING; }, 20.0));
        tripTime[i] = Time::time() - began;
        LeaveStage();
    }
    // Time moves in whole frames, so the half is met only roughly: a trip of 4 s must shrink to
    // between 1.85 s and 2.15 s.
    EXPECT_NEAR(tripTime[1], tripTime[0] / 2.0, 0.15);
}

TEST_F(WareHouseTest, FromTheFirstTapToTheFirstCashTheGuidedStageEndsItsTutorialAndSaves) {
    Start({.shafts = 0, .guideDone = false});
    ASSERT_TRUE(game().IsGuidingMode());
    EXPECT_FALSE(car().enabled()) << "the car waits for the first stock";
    EXPECT_FALSE(wareHouse().enabled());
    EXPECT_FALSE(wareHouse().m_Cargador->gameObject().activeSelf());

    game().NewShaft(true);  // what the new-shaft button does
    Step();
    Step();
    ShaftController& first = shaft(1);
    const double capability = first.Model()->capability;
    // One load passes through shaft, car and warehouse in turn, so the smallest limit decides the
    // first payment: 10, 40 and 25 would give 10.
    const double expected = std::min({capability, car().Model()->capacity, wareHouse().Model()->capacity});

    TapShaft(1);
    // A unit wakes only once the one before it has delivered, so the taps must wait: the car's for
    // stock in the shaft, the warehouse's for cash in the house.
    ASSERT_TRUE(RunUntil([&] { return first.Model()->current > 0; }, 10.0));
    EXPECT_TRUE(car().enabled());
    TapCar();
    ASSERT_TRUE(RunUntil([&] { return car().Model()->cashInHouse > 0; }, 30.0));
    EXPECT_TRUE(wareHouse().enabled());
    Step();
    EXPECT_TRUE(wareHouse().m_Cargador->gameObject().activeSelf());
    TapWareHouse();
    ASSERT_TRUE(RunUntil([&] { return game().TotalCash() > 0; }, 30.0));

    EXPECT_DOUBLE_EQ(game().TotalCash(), expected);
    EXPECT_FALSE(game().IsGuidingMode());
    EXPECT_DOUBLE_EQ(PrefsExt::GetDouble(Key::CASH), expected) << "the payment was saved";
    EXPECT_TRUE(PrefsExt::For(kStage).GetBool(Key::GUIDEDONE));
    EXPECT_EQ(PrefsExt::For(kStage).GetInt(Key::SHAFTNUM), 1);
}

TEST_F(WareHouseTest, AutoWorkRunsTheWholeChainWithoutATap) {
    Start({.shafts = 2});
    skills->EnableAutowork();
    EXPECT_TRUE(shaft(1).Automatic());
    EXPECT_TRUE(car().Automatic());
    EXPECT_TRUE(wareHouse().Automatic());
    // With no tap made, cash can arrive only if all three units start their own trips.
    ASSERT_TRUE(RunUntil([&] { return game().TotalCash() > 0; }, 120.0));
}

TEST_F(WareHouseTest, EveryUnitModelGoesWithItsControllerWhenTheStageIsLeft) {
    Start({.shafts = 2});
    EXPECT_EQ(cargador(0).Model(), wareHouse().Model()) << "a cargador reaches the warehouse's own model";
    // These handles do not keep the models alive, so they can turn false after LeaveStage().
    // Asserting them first keeps the later checks from passing on models that were never there.
    const Ref<WareHouse> house(wareHouse().Model());
    const Ref<Elevator> elevator(car().Model());
    const Ref<Shaft> second(shaft(2).Model());
    ASSERT_TRUE(house && elevator && second);
    LeaveStage();
    EXPECT_FALSE(house);
    EXPECT_FALSE(elevator);
    EXPECT_FALSE(second);
    EXPECT_FALSE(WareHouse::Instance()) << "nothing outside the controllers keeps a unit alive";
    EXPECT_FALSE(Elevator::Instance());
}

}  // namespace
}  // namespace vs::test
