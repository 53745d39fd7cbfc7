// The test store behind the purchase service: its catalogue file, the outcomes
// of purchases, answers that come a poll later, and the records that make an
// unfinished purchase come back after a restart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/services/SimulatedStore.h"

namespace vs {
namespace {

// Each product leaves out a field the other has: pack has no type and forever has no price_text,
// so one text covers both fallbacks.
constexpr const char* kCatalogue = R"({"store_page": "https://example.org/rate", "currency": "EUR", "products": [
    {"id": "pack", "price": 0.99, "price_text": "0,99 €"},
    {"id": "forever", "type": "non_consumable", "price": 5}]})";

/// Everything the store told the game, in order.
struct Answers final : IPurchaseListener {
    void OnPurchaseComplete(const StoreTransaction& t) override { completed.push_back(t); }
    void OnPurchaseFailed(std::string_view id, std::string_view reason) override {
        // The views are copied into one owned string, so the entry stays valid after the call
        // returns. A declined pack is kept as "pack:declined".
        failed.emplace_back(std::string(id) + ":" + std::string(reason));
    }
    void OnRestoreComplete(bool success, const std::vector<std::string>& owned) override {
        restores.push_back(success);
        // Replaced at each answer while restores grows, so after two restores only the second list
        // remains.
        restoredOwned = owned;
    }
    std::vector<StoreTransaction> completed;
    std::vector<std::string> failed;
    std::vector<bool> restores;
    std::vector<std::string> restoredOwned;
};

// Gives each test a folder and a records path. Stores opened one after another in a test share
// that path, which is how a restart is played out.
class TestStore : public ::testing::Test {
protected:
    TestStore() {
        std::filesystem::create_directories(m_Folder);
        // The folder name depends only on the run's seed, so tests of one run share it. Records
        // left behind by an earlier one would otherwise show up as purchases here.
        std::filesystem::remove(records);
    }
    ~TestStore() override { std::filesystem::remove_all(m_Folder); }

    [[nodiscard]] SimulatedStore Open() const { return SimulatedStore(ParseStoreCatalogue(kCatalogue), records); }

    std::filesystem::path m_Folder =
        std::filesystem::temp_directory_path() / ("voltstack-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Built from m_Folder, so it must stay declared after it: members are initialised in
    // declaration order.
    std::filesystem::path records = m_Folder / "test_store.json";
};

TEST(StoreCatalogue, ReadsProductsAndRefusesWhatItCannotRead) {
    const StoreCatalogue good = ParseStoreCatalogue(kCatalogue);
    ASSERT_EQ(good.products.size(), 2u);
    EXPECT_EQ(good.storePage, "https://example.org/rate");
    EXPECT_EQ(good.products[0].localizedPriceString, "0,99 €");
    EXPECT_EQ(good.products[0].isoCurrencyCode, "EUR");
    EXPECT_EQ(good.products[0].kind, StoreProduct::Kind::Consumable);
    EXPECT_EQ(good.products[1].kind, StoreProduct::Kind::NonConsumable);
    EXPECT_EQ(good.products[1].localizedPriceString, "5.00 EUR");  // written from the price when absent

    struct Case {
        const char* text;
        std::size_t products;
    };
    // The last case holds seven entries and expects one. Six lack an id or a price, have an empty
    // or numeric id or a negative price, or are no object at all. The entry c has a usable id and
    // price, and only its type is odd.
    const Case cases[] = {
        {"", 0},
        {"not json", 0},
        {R"([1, 2])", 0},
        {R"({"products": "none"})", 0},
        {R"({"products": [{"id": "a"}, {"price": 1}, {"id": "", "price": 1}, {"id": "b", "price": -1},
                          {"id": 7, "price": 1}, 3, {"id": "c", "price": 1, "type": 9}]})", 1},
    };
    for (const Case& c : cases) {
        log::Capture lines;
        EXPECT_EQ(ParseStoreCatalogue(c.text).products.size(), c.products) << c.text;
    }
}

TEST_F(TestStore, EachOutcomeAnswersAtTheNextPollNeverInsideTheCall) {
    SimulatedStore store = Open();
    // Outcomes are used up in call order: the first purchase is declined, the second cancelled.
    store.ScriptOutcomes({PurchaseOutcome::Declined, PurchaseOutcome::Cancelled});
    Answers answers;
    store.Purchase("pack");
    store.Purchase("pack");
    store.Purchase("pack");  // the script is used up: the default, success
    store.Purchase("nothing");
    EXPECT_TRUE(answers.completed.empty());
    store.Poll(answers);
    // Failures arrive in the order of the purchases. The success goes to another list, so its
    // place among them is not checked.
    EXPECT_EQ(answers.failed, (std::vector<std::string>{"pack:declined", "pack:cancelled", "nothing:unavailable"}));
    ASSERT_EQ(answers.completed.size(), 1u);
    EXPECT_EQ(answers.completed[0].productId, "pack");
    EXPECT_FALSE(answers.completed[0].transactionId.empty());
    store.Poll(answers);
    EXPECT_EQ(answers.completed.size(), 1u) << "an answer is given once per run";
}

TEST_F(TestStore, AnUnfinishedPurchaseComesBackAfterARestartUntilFinished) {
    // Declared outside the blocks so that it outlives the first store and can be compared with
    // what the second one reports.
    std::string id;
    {
        SimulatedStore store = Open();
        store.Purchase("pack");
        Answers answers;
        store.Poll(answers);
        ASSERT_EQ(answers.completed.size(), 1u);
        id = answers.completed[0].transactionId;
        // The game closed before it could credit the purchase.
    }
    {
        SimulatedStore store = Open();
        Answers answers;
        store.Poll(answers);
        ASSERT_EQ(answers.completed.size(), 1u);
        EXPECT_EQ(answers.completed[0].transactionId, id);
        // Finished before the next purchase, so the check below also covers an id whose
        // transaction is already closed.
        store.FinishTransaction(id);
        store.Purchase("pack");
        store.Poll(answers);
        ASSERT_EQ(answers.completed.size(), 2u);
        EXPECT_NE(answers.completed[1].transactionId, id) << "transaction ids are never reused";
        // Both transactions must be finished by now, or the third store would deliver the
        // remaining one again.
        store.FinishTransaction(answers.completed[1].transactionId);
    }
    SimulatedStore store = Open();
    Answers answers;
    store.Poll(answers);
    EXPECT_TRUE(answers.completed.empty());
    EXPECT_TRUE(store.Unfinished().empty());
}

TEST_F(TestStore, RestoreNamesOnlyTheOneTimeProductsOwned) {
    SimulatedStore store = Open();
    store.Purchase("pack");
    store.Purchase("forever");
    // Neither purchase has been polled or finished yet, and forever still counts as owned. The
    // restore answer, too, waits for Poll.
    store.Restore();
    Answers answers;
    store.Poll(answers);
    EXPECT_EQ(answers.restores, std::vector<bool>{true});
    EXPECT_EQ(answers.restoredOwned, std::vector<std::string>{"forever"});
    store.SetRestoreReachable(false);
    store.Restore();
    store.Poll(answers);
    EXPECT_EQ(answers.restores, (std::vector<bool>{true, false}));
    // The failed answer replaces the earlier list with an empty one, so a listener must look at
    // success before it reads the names.
    EXPECT_TRUE(answers.restoredOwned.empty());
}

TEST_F(TestStore, UnreadableRecordsStartAnEmptyStore) {
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the store opens.
    std::ofstream(records) << "{broken";
    log::Capture lines;
    SimulatedStore store = Open();
    EXPECT_TRUE(store.Unfinished().empty());
    EXPECT_TRUE(lines.Contains("cannot be read"));
    store.Purchase("forever");  // and it writes good records over them
    // The first store is still alive and was never polled, so Purchase itself must have written
    // the record by the time it returned.
    EXPECT_EQ(Open().Owned(), std::vector<std::string>{"forever"});
}

}  // namespace
}  // namespace vs
