// Field lists: what a copy of a component takes, which references Instantiate
// points at the copies, and the check that names required fields a scene left unset.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneFields.h"
#include "platform/log/Log.h"

namespace vs::test {
namespace {

/// A unit with one field of every kind a list holds, and state of its own.
class Lift : public Behaviour {
public:
    Ref<GameObject> m_Cabin;               // required
    std::vector<Ref<GameObject>> m_Stops;  // required
    std::string m_Label;                   // required
    float m_Height = 0.0f;                 // required
    Ref<GameObject> m_Sign;                // optional
    Ref<GameObject> m_Panel;               // later
    int m_Trips = 0;                       // kept by copies
    int m_Load = 0;                        // not listed: a copy starts empty

    static constexpr auto SceneFields() {
        return FieldsOf<Lift>(field::Required("m_Cabin", &Lift::m_Cabin), field::Required("m_Stops", &Lift::m_Stops),
                              field::Required("m_Label", &Lift::m_Label), field::Required("m_Height", &Lift::m_Height),
                              field::Optional("m_Sign", &Lift::m_Sign), field::Later("m_Panel", &Lift::m_Panel),
                              field::Kept("m_Trips", &Lift::m_Trips));
    }
};

/// A derived class: the base's list first, then its own field.
class ExpressLift : public Lift {
public:
    Ref<GameObject> m_Express;
    static constexpr auto SceneFields() {
        return FieldsOf<ExpressLift>(Lift::SceneFields(), field::Required("m_Express", &ExpressLift::m_Express));
    }
};

/// Every required field of `lift` set to something inside `root`.
void SetRequired(Lift& lift, GameObject& root) {
    lift.m_Cabin = &root.CreateChild("Cabin");
    lift.m_Stops = {&root.CreateChild("Stop1"), &root.CreateChild("Stop2")};
    lift.m_Label = "A";
    lift.m_Height = 3.0f;
}

TEST(SceneFields, ACopyTakesTheListedFieldsAndPointsInnerReferencesAtTheCopies) {
    EngineFixture world;
    GameObject& outside = world.scene().CreateGameObject("Outside");
    GameObject& tower = world.scene().CreateGameObject("Tower");
    tower.SetActive(false);  // built as a scene builder builds: nothing wakes before every field is set
    auto& lift = tower.AddComponent<ExpressLift>();
    SetRequired(lift, tower);
    lift.m_Sign = &outside;
    lift.m_Express = &tower.CreateChild("Express");
    lift.m_Trips = 4;
    lift.m_Load = 9;
    lift.SetEnabled(false);
    tower.SetActive(true);

    ExpressLift& copy = Instantiate(lift, nullptr);
    GameObject& copyObject = copy.gameObject();
    EXPECT_EQ(copy.m_Cabin.Get(), copyObject.Find("Cabin"));
    ASSERT_EQ(copy.m_Stops.size(), 2u);
    EXPECT_EQ(copy.m_Stops[1].Get(), copyObject.Find("Stop2"));
    EXPECT_EQ(copy.m_Express.Get(), copyObject.Find("Express")) << "the derived class's own field is remapped";
    EXPECT_EQ(copy.m_Sign.Get(), &outside) << "a reference outside the copied subtree keeps its target";
    EXPECT_EQ(copy.m_Label, "A");
    EXPECT_EQ(copy.m_Height, 3.0f);
    EXPECT_EQ(copy.m_Trips, 4);
    EXPECT_EQ(copy.m_Load, 0) << "an unlisted field starts as a fresh component's";
    EXPECT_FALSE(copy.enabled()) << "the engine's own state is copied";
    EXPECT_EQ(lift.m_Cabin.Get(), tower.Find("Cabin")) << "the original is untouched";
}

TEST(SceneFields, TheCheckNamesEveryRequiredFieldLeftUnsetAndNothingElse) {
    EngineFixture world;
    GameObject& tower = world.scene().CreateGameObject("Tower");
    tower.SetActive(false);  // nothing wakes while the cases are set up
    auto& lift = tower.AddComponent<ExpressLift>();
    using Names = std::vector<std::string_view>;
    EXPECT_EQ(UnsetRequiredFields(lift), (Names{"m_Cabin", "m_Stops", "m_Label", "m_Height", "m_Express"}))
        << "optional, later and kept fields are never named";

    SetRequired(lift, tower);
    lift.m_Express = &tower.CreateChild("Express");
    EXPECT_TRUE(UnsetRequiredFields(lift).empty());

    // Each way a field can read unset.
    Destroy(*lift.m_Cabin);
    world.Step();
    lift.m_Stops.clear();
    lift.m_Label.clear();
    lift.m_Height = 0.0f;
    EXPECT_EQ(UnsetRequiredFields(lift), (Names{"m_Cabin", "m_Stops", "m_Label", "m_Height"}))
        << "a destroyed target, an empty list, empty text and a zero number are unset";
}

TEST(SceneFields, TheTypeNameInMessagesIsTheBareClassName) {
    EXPECT_EQ(ComponentTypeName(typeid(ExpressLift)), "ExpressLift");
    EXPECT_EQ(ComponentTypeName(typeid(GameObject)), "GameObject");
}

TEST(SceneFields, NothingIsReportedForACompleteComponent) {
    EngineFixture world;
    log::Capture capture;
    GameObject& tower = world.scene().CreateGameObject("Tower");
    tower.SetActive(false);
    auto& lift = tower.AddComponent<Lift>();
    SetRequired(lift, tower);
    tower.SetActive(true);
    world.Step();
    EXPECT_FALSE(capture.Contains("is missing"));
}

#ifndef NDEBUG
TEST(SceneFieldsDeathTest, WakingWithARequiredFieldUnsetStopsADebugBuildNamingTheField) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            EngineFixture world;
            GameObject& tower = world.scene().CreateGameObject("Tower");
            tower.SetActive(false);
            auto& lift = tower.AddComponent<Lift>();
            SetRequired(lift, tower);
            lift.m_Label.clear();
            tower.SetActive(true);
        },
        "Lift on 'Tower' is missing m_Label");
}
#endif

}  // namespace
}  // namespace vs::test
