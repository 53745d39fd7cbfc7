/*
 * Checks how a skill catalogue is built from two JSON texts, the player's stored copy and the
 * packaged design, and how it then behaves on the current stage. The first tests build a design in
 * code, change one thing, write it to text and pass it to Skills::FromTexts, then look at the
 * result and the captured log. A damaged stored copy is mended from the design, while a broken
 * design is refused whole. The SkillsInTheStore tests use the real packaged assets and
 * PlayerPrefs, starting from the empty store that TestRun provides.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "skills/model/Skills.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"

namespace vs::test {
namespace {

/// A sound catalogue of the game's shape: three levels per timed skill, one for auto-work.
Skills Design() {
    Skills design;
    for (int id = 0; id < Skills::COUNT; ++id) {
        Skill skill;
        skill.unlocked = id % 5 == 0;
        // Ids run land by land with five kinds in each, so id = land * 5 + kind: skill 7 is land
        // 1, kind 2 (speed-up). The tests below pick entries by this rule.
        skill.location = id / 5;
        skill.id = id;
        skill.intro = "skill_" + std::to_string(id);
        skill.brief = "brief_" + std::to_string(id);
        const bool manager = id % 5 == SkillKind::AUTOWORK;
        // The number of prices sets the top level, so one price gives the manager a single level
        // and three give the others levels 1 to 3. The super-cash list must have the same length.
        skill.cashExp = manager ? std::vector<double>{4} : std::vector<double>{4, 6, 9};
        skill.supercash = manager ? std::vector<int>{60} : std::vector<int>{20, 50, 100};
        // Each kind holds one multiplier more than it has levels: two for the manager, four for
        // the rest. Cost-down goes below 1 because it lowers a price; the other kinds go above 1.
        if (manager) {
            skill.promotion = {2.0f, 2.0f};
        } else if (id % 5 == SkillKind::COSTDOWN) {
            skill.promotion = {0.8f, 0.8f, 0.7f, 0.6f};
        } else {
            skill.promotion = {1.5f, 1.5f, 2.0f, 3.0f};
        }
        design.skills.push_back(skill);
    }
    return design;
}

// The written form serves both as input to FromTexts and as the way to compare two catalogues, so
// a comparison covers every member that is stored.
std::string Text(const Skills& catalogue) {
    return json::WriteRecord(catalogue);
}

/// The design as a player left it: skill 7 at level 2 running on slot 1, skill 4
/// learned and cooling down on slot 3, the city manager learned.
Skills Played() {
    Skills played = Design();
    for (Skill& skill : played.skills) {
        // Design() leaves the timer lists alone, so they must get their slots before the lines
        // below write to slots 1 and 3 by index.
        skill.EnsureTimers();
    }
    played.skills[7].level = 2;
    played.skills[7].unlocked = true;
    played.skills[7].remain_times[1] = 120;
    played.skills[4].level = 1;
    played.skills[4].unlocked = true;
    played.skills[4].remain_frozens[3] = 700;
    played.skills[5].level = 1;
    return played;
}

// With an empty stored text the result is the design at level 0 with five slots in both timer
// lists. With sound stored progress the result must equal the input text exactly, so loading
// neither mends nor resets anything.
TEST(SkillsCatalogue, SoundStoredProgressIsKeptAndNothingStoredGivesTheDesign) {
    const std::string packaged = Text(Design());
    const std::optional<Skills> fresh = Skills::FromTexts("", packaged);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->Fault());
    for (const Skill& skill : fresh->skills) {
        EXPECT_EQ(skill.remain_times.size(), 5u);
        EXPECT_EQ(skill.remain_frozens.size(), 5u);
        EXPECT_EQ(skill.level, 0);
    }

    const std::optional<Skills> resumed = Skills::FromTexts(Text(Played()), packaged);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(Text(*resumed), Text(Played()));
}

TEST(SkillsCatalogue, StoredFormListsTheMembersInOrderAndNoCachedText) {
    // Skill 9 is the cost-down of land 1, whose fractional multipliers also show how floats are
    // written.
    Skill skill = Design().skills[9];
    skill.level = 2;
    skill.EnsureTimers();
    skill.remain_frozens[2] = 900;
    (void)skill.GetBrief();  // fills the cached text, which is never written
    Skills one;
    one.skills = {skill};
    // An exact match, so renaming or reordering a member fails here. Whole doubles keep a decimal
    // (4.0), and floats are written short (0.8) rather than with the digits they gain when widened
    // to double.
    EXPECT_EQ(json::WriteRecord(one),
              R"({"skills":[{"unlocked":false,"location":1,"id":9,"level":2,"remain_times":[0,0,0,0,0],)"
              R"("remain_frozens":[0,0,900,0,0],"intro":"skill_9","cashExp":[4.0,6.0,9.0],)"
              R"("supercash":[20,50,100],"promotion":[0.8,0.8,0.7,0.6],"brief":"brief_9"}]})");
}

/// One damaged stored catalogue and what must survive of it.
struct DamageCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*damage)(Skills&);
    int skill;              // the entry to look at afterwards
    int level;              // its level after loading
    std::int64_t running1;  // its running time on slot 1
    std::int64_t frozen3;   // its cool-down on slot 3
    const char* logged;     // part of the warning
};

// Each case damages one thing in Played() and expects the rest of the progress to survive. A level
// of 9 is cut to the top level 3, while -3 becomes 0. A stored price list of {1} allows only level
// 1, so level 2 is reported, yet it stands once the design's three prices are back. Cutting to 6
// entries loses skill 7 but leaves skill 5, which is checked after every case.
TEST(SkillsCatalogue, ADamagedStoredEntryFallsBackToTheDesignKeepingItsSoundProgress) {
    const DamageCase cases[] = {
        {"a negative level", [](Skills& s) { s.skills[7].level = -3; }, 7, 0, 120, 0, "skill 7"},
        {"a level above the top keeps the top", [](Skills& s) { s.skills[7].level = 9; }, 7, 3, 120, 0, "level 9"},
        {"a negative running time", [](Skills& s) { s.skills[7].remain_times[1] = -5; }, 7, 2, 0, 0,
         "remain_times holds -5"},
        {"a negative cool-down keeps the other slots", [](Skills& s) { s.skills[4].remain_frozens[0] = -1; }, 4, 1, 0,
         700, "remain_frozens holds -1"},
        {"a short timer list keeps its slots",
         [](Skills& s) {
             // The list ends after slot 1, so the 120 must stay in place and the missing slots
             // must be added, or the reads by index below would run past the end.
             s.skills[7].remain_times = {0, 120};
         },
         7, 2, 120, 0, "remain_times has 2 slots"},
        {"a long timer list loses the extra ones",
         [](Skills& s) { s.skills[4].remain_frozens = {0, 0, 0, 700, 0, 0, 9}; }, 4, 1, 0, 700,
         "remain_frozens has 7 slots"},
        {"an old price list takes the design's", [](Skills& s) { s.skills[7].cashExp = {1}; }, 7, 2, 120, 0,
         "level 2 of 0 to 1"},
        {"an entry of another land", [](Skills& s) { s.skills[7].location = 0; }, 7, 2, 120, 0, "location 0"},
        {"too few entries", [](Skills& s) { s.skills.resize(6); }, 7, 0, 0, 0, "skills 6 to 14 are the packaged ones"},
        {"too many entries", [](Skills& s) { s.skills.push_back(s.skills[3]); }, 7, 2, 120, 0, "past 15 are dropped"},
    };
    const std::string packaged = Text(Design());
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        Skills stored = Played();
        c.damage(stored);
        // Declared inside the loop, so each case has a capture of its own for its warning.
        log::Capture log;
        const std::optional<Skills> loaded = Skills::FromTexts(Text(stored), packaged);
        ASSERT_TRUE(loaded);
        // The streamed part is evaluated only when the expectation fails, which is when Fault()
        // holds a text to dereference.
        EXPECT_FALSE(loaded->Fault()) << *loaded->Fault();
        const Skill& skill = loaded->skills[static_cast<std::size_t>(c.skill)];
        EXPECT_EQ(skill.level, c.level);
        EXPECT_EQ(skill.remain_times[1], c.running1);
        EXPECT_EQ(skill.remain_frozens[3], c.frozen3);
        // Prices come from the design in every case, whatever the stored copy says.
        EXPECT_EQ(skill.cashExp, Design().skills[static_cast<std::size_t>(c.skill)].cashExp);
        EXPECT_TRUE(log.Contains(c.logged));
        // The entries that were not damaged come through as they were stored.
        EXPECT_EQ(loaded->skills[5].level, 1);
    }
}

TEST(SkillsCatalogue, AStoredCopyThatDoesNotParseGivesTheDesign) {
    log::Capture log;
    const std::optional<Skills> loaded = Skills::FromTexts("{\"skills\": [", Text(Design()));
    ASSERT_TRUE(loaded);
    // Compared with a load from an empty store, not with Design() itself, because loading also
    // gives the timer lists their five slots.
    EXPECT_EQ(Text(*loaded), Text(*Skills::FromTexts("", Text(Design()))));
    EXPECT_TRUE(log.Contains("cannot be read"));
}

// The stored copy is sound in each case of the table, which shows that good progress does not make
// up for a bad design: nothing is mended and FromTexts returns no catalogue. The log must name the
// entry by its position, with its kind and land, so after swapping entries 3 and 4 the message is
// that skill 3 has id 4.
TEST(SkillsCatalogue, APackagedCatalogueThatBreaksTheRulesIsRefusedByName) {
    struct Broken {
        void (*breakIt)(Skills&);
        const char* named;
    };
    const Broken cases[] = {
        {[](Skills& s) { s.skills.pop_back(); }, "14 skills; it needs 15"},
        {[](Skills& s) { std::swap(s.skills[3], s.skills[4]); }, "skill 3 (income-up of land 0) has id 4"},
        {[](Skills& s) { s.skills[8].promotion.pop_back(); }, "skill 8 (income-up of land 1) has 3 multipliers"},
        {[](Skills& s) { s.skills[9].promotion[2] = 1.2f; }, "skill 9 (cost-down of land 1) has the multiplier 1.2"},
        {[](Skills& s) { s.skills[12].promotion[0] = 0.9f; }, "skill 12 (speed-up of land 2)"},
        {[](Skills& s) {
             s.skills[11].supercash = {1, 2};
         },
         "skill 11 (watch-ads of land 2) has 2 super-cash"},
        {[](Skills& s) { s.skills[10].cashExp.clear(); }, "skill 10 (auto-work of land 2) has no levels"},
        {[](Skills& s) { s.skills[6].brief.clear(); }, "skill 6"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.named);
        Skills packaged = Design();
        c.breakIt(packaged);
        log::Capture log;
        EXPECT_FALSE(Skills::FromTexts(Text(Played()), Text(packaged)));
        EXPECT_TRUE(log.Contains(c.named));
        EXPECT_TRUE(log.Contains("refused"));
    }
    log::Capture log;
    EXPECT_FALSE(Skills::FromTexts("", std::string_view("[1, 2")));
    EXPECT_TRUE(log.Contains("refused"));
}

// With no design to fall back on, a stored copy is taken whole or not at all. The negative level
// that is mended when a design is present makes the load fail here.
TEST(SkillsCatalogue, WithoutAPackagedCatalogueOnlyASoundStoredCopyServes) {
    EXPECT_FALSE(Skills::FromTexts("", std::nullopt));
    const std::optional<Skills> stored = Skills::FromTexts(Text(Played()), std::nullopt);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->skills[7].level, 2);
    Skills damaged = Played();
    damaged.skills[2].level = -1;
    log::Capture log;
    EXPECT_FALSE(Skills::FromTexts(Text(damaged), std::nullopt));
    EXPECT_TRUE(log.Contains("skill 2"));
}

// ---- the packaged catalogue and the store ---------------------------------------------

class SkillsInTheStore : public ::testing::Test, public TestRun {
protected:
    // The base classes are built first, so the store is already empty when the asset root is set.
    SkillsInTheStore() { Resources::SetRoot(PackagedAssets()); }
};

TEST_F(SkillsInTheStore, ThePackagedCatalogueLoadsAndKeepsTheRules) {
    const std::optional<std::string> text = Resources::LoadText(Skills::PACKAGED);
    ASSERT_TRUE(text);
    // Read directly before Skills::Load() is tried, so a broken asset shows its own fault text
    // instead of just an empty result.
    const std::optional<Skills> packaged = json::ReadRecord<Skills>(*text, "Config/skills");
    ASSERT_TRUE(packaged);
    EXPECT_FALSE(packaged->Fault()) << *packaged->Fault();

    const std::optional<Skills> loaded = Skills::Load();  // nothing stored yet
    ASSERT_TRUE(loaded);
    // Indexed by skill.kind(), so the order must follow the kind numbers from 0 to 4.
    const char* kinds[] = {"autowork", "watchads", "speedup", "incomeup", "costdown"};
    for (const Skill& skill : loaded->skills) {
        SCOPED_TRACE(skill.id);
        EXPECT_EQ(skill.level, 0);
        EXPECT_EQ(skill.unlocked, skill.isAutowork()) << "each land starts with its manager to buy";
        EXPECT_EQ(skill.intro, std::string("skill_") + kinds[skill.kind()]);
        EXPECT_EQ(skill.brief, std::string("brief_") + kinds[skill.kind()]);
    }
    // Every text key the catalogue names has a text in every language.
    for (const char* language : {"en", "ja", "zh"}) {
        const std::optional<std::string> file =
            Resources::ReadRawText(std::string("localizedText_") + language + ".json");
        ASSERT_TRUE(file) << language;
        const std::string& texts = *file;
        for (const Skill& skill : loaded->skills) {
            for (const std::string& key : {skill.intro, "title_" + skill.intro, skill.brief}) {
                // A search in the raw text, not a parse. The quotes on both sides keep
                // "title_skill_speedup" from passing for "skill_speedup".
                EXPECT_NE(texts.find("\"" + key + "\""), std::string::npos) << language << ": " << key;
            }
        }
    }
}

TEST_F(SkillsInTheStore, SavedProgressComesBackAndTheStoredCopyWins) {
    std::optional<Skills> catalogue = Skills::Load();
    ASSERT_TRUE(catalogue);
    catalogue->skills[0].level = 1;
    catalogue->skills[2].level = 3;
    catalogue->skills[2].remain_times[4] = 77;
    Skills::Save(*catalogue);
    EXPECT_EQ(PlayerPrefs::GetString("SKILLS"), json::WriteRecord(*catalogue));
    const std::optional<Skills> back = Skills::Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(json::WriteRecord(*back), json::WriteRecord(*catalogue));

    // The same catalogue under a key of the caller's choice, apart from the "SKILLS" entry that
    // Save() writes.
    Skills::SaveToPrefs("OTHER", *catalogue);
    EXPECT_EQ(Skills::LoadFromPrefs("OTHER")->skills[2].remain_times[4], 77);
}

/// A trusted clock that stands where the test puts it.
struct StoppedClock final : ITrustedClock {
    DateTime now;
    [[nodiscard]] DateTime Now() const override { return now; }
};

// Follows one skill through time away, cool-down, a new run and a change of stage. The order
// matters, since each step starts from the timers that the previous one left.
TEST_F(SkillsInTheStore, CurrentStageFormsUseTheStageSlotAndItsQuitTime) {
    StoppedClock clock;
    SeamToken installed = Seams::Get().clock.Install(clock);
    const DateTime quit = DateTime::FromCivil(2026, 12, 24, 21, 0, 0);
    clock.now = quit.AddSeconds(200);
    PrefsExt::SetString(Key::STAGE, "City3");  // land 1, slot 2
    PrefsExt::For("City3").SetString(Key::QUITTIME, quit.ToString());

    // Copies, because the catalogue returned by Load() is gone at the end of the statement.
    // Changes to them do not reach the store.
    Skill speedup = Skills::Load()->skills[7];
    Skill other = Skills::Load()->skills[2];
    speedup.level = 1;
    EXPECT_TRUE(speedup.isCurrent());
    EXPECT_FALSE(other.isCurrent());
    speedup.remain_times = {0, 0, 30, 0, 40};
    speedup.OnResume();
    // Of the 200 s away, the first 30 finish the run on slot 2 and the other 170 count towards the
    // cool-down: 310 left of 480.
    EXPECT_EQ(speedup.remain_frozens[2], 310);
    EXPECT_EQ(speedup.remain_times[4], 40) << "only the current stage's slot is caught up";

    EXPECT_FALSE(speedup.Run()) << "cooling down";
    // Takes exactly the 310 s still left on slot 2, so the cool-down ends and the next Run() is
    // accepted.
    speedup.UpdateTime(2, 310);
    EXPECT_TRUE(speedup.Run());
    EXPECT_EQ(speedup.remain_time(), 180);
    EXPECT_TRUE(speedup.isRunning());
    EXPECT_FLOAT_EQ(speedup.GetPromoteRate(), 1.5f);
    // Without arguments it takes one second off the current stage's slot: 180 becomes 179.
    speedup.UpdateTime();
    EXPECT_EQ(speedup.remain_times[2], 179);

    // A stage left without a quit time keeps its timers.
    PrefsExt::SetString(Key::STAGE, "City5");
    // City5 is slot 4 of the same land, so the skill is still current, but remain_frozen() now
    // reads another slot.
    speedup.remain_frozens[4] = 90;
    speedup.OnResume();
    EXPECT_EQ(speedup.remain_frozen(), 90);
    EXPECT_TRUE(speedup.isFrozen());
    // A skill that is cooling down still counts as enabled; it is Run() that refuses to start it.
    EXPECT_TRUE(speedup.isEnabled());
    EXPECT_FALSE(speedup.Run());
}

}  // namespace
}  // namespace vs::test
