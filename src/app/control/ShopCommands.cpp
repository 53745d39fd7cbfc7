// The shop, the purchase question and the rating stars through the control
// interface. Each command presses what a player presses: the diamond board that
// opens the shop, a row's buy button, restore, the question's yes or no, the
// stars and submit. The store answers a frame after a purchase; the commands
// let the game run past the answer and its effects before they reply.

#include <string>
#include <utility>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/PlayerPress.h"
#include "app/control/ShopState.h"
#include "core/game/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rewards/rating/StarsMenuController.h"
#include "rewards/shop/BaseGood.h"
#include "rewards/shop/BaseProductItem.h"
#include "rewards/shop/IAPMenu.h"
#include "rewards/shop/PurchaseConfirmDialog.h"
#include "rewards/shop/SpecialProductItem.h"
#include "ui/menu/MenuController.h"

namespace vs::control {
namespace {

/// Long enough for the store's answer, the half-second wait of a pack and its flight.
constexpr double kSettleSeconds = 2.0;

/// The shop of the running scene, opened with the diamond board as a player does.
IAPMenu* OpenShop(Engine& engine, std::string& error) {
    IAPMenu* shop = nullptr;
    // Each match overwrites the one before, so with several shops in the scene the last one found
    // is used. The search includes inactive objects because a closed shop is inactive.
    for (IAPMenu* menu : engine.ActiveScene().FindObjectsOfType<IAPMenu>(true)) shop = menu;
    if (!shop) {
        error = "the scene has no shop";
        return nullptr;
    }
    // A shop that is already open is left alone, so the command works from either state and the
    // board is pressed only to open it.
    if (!shop->gameObject().activeSelf()) {
        // The board is reached through the shop's own field, and the Button on that object is what
        // gets pressed. No frame passes here, so callers advance one themselves before they use
        // the shop.
        GameObject* board = shop->m_IconDiamond.Get();
        error = Press(board ? board->GetComponent<Button>() : nullptr, "diamond board");
        if (!error.empty()) return nullptr;
    }
    return shop;
}

/// The good named `id` in the store menu, with that menu opened.
BaseGood* OpenGood(Engine& engine, const std::string& id) {
    for (BaseGood* good : engine.ActiveScene().FindObjectsOfType<BaseGood>(true)) {
        // Goods are matched by the name of their game object, so those names are the ids of the
        // protocol. Renaming an object in the scene changes what `shop_buy` accepts.
        if (good->gameObject().name != id) continue;
        // No button of the stage opens the store of goods (the not-enough dialogs lead
        // there); the command opens it as that dialog's button does.
        if (auto* store = good->gameObject().GetComponentInParent<MenuController>(); store && !store->isShowing()) {
            store->Show();
        }
        // A good with no menu above it is returned as well; whether its button can be pressed is
        // left to the later press.
        return good;
    }
    // Null here carries no error text, unlike OpenShop; the caller words the reply.
    return nullptr;
}

// Without a game manager both amounts are 0, so a reply keeps the same members even when the scene
// has gone away during the wait.
Json Wallet(const GameManager* gm) {
    return {{"cash", gm ? gm->TotalCash() : 0.0}, {"supercash", gm ? gm->TotalSuperCash() : 0}};
}

// Opens the shop, finds the product's row, presses its button and lets the store answer. The
// result is worked out by comparing diamonds and ownership before the press with those after the
// wait.
Reply BuyProduct(HeadlessSession& session, GameManager& gm, const std::string& id) {
    std::string error;
    if (!OpenShop(session.engine(), error)) return Reply::Error(error);
    // One frame passes between opening the shop and looking up the row, so whatever the shop sets
    // up on its first frame is in place.
    session.Advance(1.0 / 60.0);
    BaseProductItem* item = BaseProductItem::ForProduct(id);
    if (!item) return Reply::Error("the shop sells no \"" + id + "\"");
    // Created before the press, so that it spans both the press and the wait; its value is read
    // only when the answer is built.
    AlertCatch alerts;
    const int before = gm.TotalSuperCash();
    const bool ownedBefore = SpecialProductItem::IsOwned();
    error = Press(item->m_IAPButton.Get(), "buy button of " + id);
    if (!error.empty()) return Reply::Error(error);
    session.Advance(kSettleSeconds);
    // The manager is fetched again because two seconds of game time have passed and the scene's
    // instance may no longer be the one passed in. The difference below is then 0 if there is
    // none. Going from 120 to 200 diamonds gives 80.
    GameManager* now = GameManager::Instance.Get();
    Json answer = {{"id", id},
                   {"diamonds", now ? now->TotalSuperCash() - before : 0},
                   {"doubleIncomeOwned", SpecialProductItem::IsOwned()},
                   {"newlyOwned", SpecialProductItem::IsOwned() && !ownedBefore},
                   {"alert", alerts.Value()},
                   {"purchasing", IAPMenu::IsPurchasing}};
    answer["wallet"] = Wallet(now);
    return Reply::Ok(std::move(answer));
}

// Stops at the question instead of settling the purchase: it runs single frames, and the `confirm`
// command presses yes or no later. The question must therefore still be open when this returns.
Reply BuyGood(HeadlessSession& session, GameManager& gm, const std::string& id) {
    BaseGood* good = OpenGood(session.engine(), id);
    if (!good) return Reply::Error("the store has no good \"" + id + "\"");
    session.Advance(1.0 / 60.0);
    const std::string error = Press(good->m_PurchaseButton.Get(), "buy button of " + id);
    if (!error.empty()) return Reply::Error(error);
    session.Advance(1.0 / 60.0);
    Json dialogs = Json::array();
    // The stack holds handles that can be empty, and those are skipped. The names show which
    // dialogs are up, which matters most when `asked` is false because something other than the
    // question opened.
    for (const auto& dialog : MenuController::StackStyles()) {
        if (MenuController* d = dialog.Get()) dialogs.push_back(d->name());
    }
    PurchaseConfirmDialog* question = PurchaseConfirmDialog::instance.Get();
    // The dialog's instance can exist while it is closed, so its object must also be active to
    // count as asked.
    const bool asked = question && question->gameObject().activeSelf();
    Json answer = {{"id", id}, {"price", good->m_Price}, {"asked", asked}, {"dialogs", dialogs}};
    // The `brief` member is present only when the question is open; a question without a brief
    // text gives an empty string.
    if (asked) answer["brief"] = question->m_GoodBrief ? question->m_GoodBrief->text : std::string();
    answer["wallet"] = Wallet(&gm);
    return Reply::Ok(std::move(answer));
}

}  // namespace

// The handlers keep a reference to the session, so it must outlive the table. Each one checks its
// arguments and the running scene before it presses anything, so a bad request leaves the game
// untouched.
void RegisterShopCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("shop_buy",
                   "buys `id` as a player does: a product of the shop (diamonds_80, diamonds_500, diamonds_1200, "
                   "double_income) through the test store, or a good for diamonds (cash_small, cash_large, "
                   "invest_short, invest_long), which asks first (answer with `confirm`)",
                   [&session](const Args& args) {
                       std::string error;
                       const auto id = args.String("id", error);
                       if (!id) return Reply::Error(error);
                       GameManager* gm = GameManager::Instance.Get();
                       if (!gm) return Reply::Error("the main scene is not running");
                       // An id counts as a product if either a shop row or the store's catalogue
                       // knows it. One that is in the catalogue but has no row still goes to
                       // BuyProduct and gets its "sells no" error; everything else is looked up as
                       // a good.
                       if (BaseProductItem::ForProduct(*id) || Services::Purchases().FindProduct(*id)) {
                           return BuyProduct(session, *gm, *id);
                       }
                       return BuyGood(session, *gm, *id);
                   });

    table.Register("shop_restore", "presses the shop's restore button and waits for the store's answer",
                   [&session](const Args&) {
                       GameManager* gm = GameManager::Instance.Get();
                       if (!gm) return Reply::Error("the main scene is not running");
                       std::string error;
                       if (!OpenShop(session.engine(), error)) return Reply::Error(error);
                       session.Advance(1.0 / 60.0);
                       // The restore button belongs to the double income's row. The cast gives
                       // null both when there is no such row and when the row is of another type,
                       // so one check covers both.
                       auto* item = dynamic_cast<SpecialProductItem*>(
                           BaseProductItem::ForProduct("double_income"));
                       if (!item) return Reply::Error("the shop has no restorable product");
                       AlertCatch alerts;
                       // Taken before the press, so `restored` is true only when ownership changes
                       // from false to true. A player who already owned it gets `restored` false
                       // and `doubleIncomeOwned` true.
                       const bool before = SpecialProductItem::IsOwned();
                       error = Press(item->m_RestoreButton.Get(), "restore button");
                       if (!error.empty()) return Reply::Error(error);
                       session.Advance(kSettleSeconds);
                       Json answer = {{"doubleIncomeOwned", SpecialProductItem::IsOwned()},
                                      {"restored", SpecialProductItem::IsOwned() && !before},
                                      {"alert", alerts.Value()}};
                       answer["wallet"] = Wallet(GameManager::Instance.Get());
                       return Reply::Ok(std::move(answer));
                   });

    table.Register("confirm", "answers the open purchase question: `yes` true presses yes, false presses no",
                   [&session](const Args& args) {
                       std::string error;
                       const Json* yes = args.Find("yes", error);
                       if (!yes) return Reply::Error(error);
                       // Find hands back the raw value, so the type is checked here; the number 1
                       // or the string "true" is refused, and get<bool> below meets only a
                       // boolean.
                       if (!yes->is_boolean()) return Reply::Error("\"yes\" must be true or false");
                       PurchaseConfirmDialog* question = PurchaseConfirmDialog::instance.Get();
                       if (!question || !question->gameObject().activeSelf()) {
                           return Reply::Error("no purchase question is open");
                       }
                       GameManager* gm = GameManager::Instance.Get();
                       const int before = gm ? gm->TotalSuperCash() : 0;
                       error = yes->get<bool>() ? Press(question->m_ComfirmButton.Get(), "yes button")
                                                : Press(question->m_CancelButton.Get(), "no button");
                       if (!error.empty()) return Reply::Error(error);
                       // The same wait follows yes and no, so the wallet is read after the effects
                       // of either answer.
                       session.Advance(kSettleSeconds);
                       GameManager* now = GameManager::Instance.Get();
                       // The sign is the reverse of `diamonds` in `shop_buy`: a fall from 300 to
                       // 250 gives `spent` 50.
                       Json answer = {{"spent", now ? before - now->TotalSuperCash() : 0}};
                       answer["wallet"] = Wallet(now);
                       return Reply::Ok(std::move(answer));
                   });

    table.Register("stars", "rates the game: opens the stars menu, lights `count` (0 to 5) stars, presses submit",
                   [&session](const Args& args) {
                       std::string error;
                       const auto count = args.Integer("count", error);
                       if (!count) return Reply::Error(error);
                       if (*count < 0 || *count > 5) return Reply::Error("\"count\" must be 0 to 5");
                       GameManager* gm = GameManager::Instance.Get();
                       StarsMenuController* menu = StarsMenuController::instance.Get();
                       if (!gm || !menu) return Reply::Error("the main scene has no stars menu");
                       menu->Show();
                       session.Advance(1.0 / 60.0);
                       // A count of 3 presses only the third star, index 2; lighting the ones
                       // before it is left to the menu. A count of 0 presses no star and goes
                       // straight to submit. The size check keeps the index inside the list.
                       if (*count > 0) {
                           vs::Toggle* star = menu->m_Stars.size() >= static_cast<std::size_t>(*count)
                                                  ? menu->m_Stars[static_cast<std::size_t>(*count - 1)].Get()
                                                  : nullptr;
                           if (!star || !star->Press()) return Reply::Error("the star cannot be pressed");
                       }
                       // Read before submit, so the answer holds what the menu had lit at that
                       // moment, not the requested count and not what submit may leave behind.
                       const int lit = menu->TotalStars();
                       AlertCatch alerts;
                       // Only the recording opener can tell what was opened. With any other the
                       // cast gives null and `opened` is answered as null.
                       auto* recorder = dynamic_cast<RecordingOpener*>(&Services::Opener());
                       const std::size_t openedBefore = recorder ? recorder->opened().size() : 0;
                       error = Press(menu->m_Submit.Get(), "submit button");
                       if (!error.empty()) return Reply::Error(error);
                       session.Advance(1.0 / 60.0);
                       Json answer = {{"stars", lit}, {"alert", alerts.Value()}};
                       // The list keeps earlier entries, so its length is compared first: 2 before
                       // and 3 after yields the last entry, while 2 and 2 yields null instead of
                       // an old one.
                       answer["opened"] = recorder && recorder->opened().size() > openedBefore
                                              ? Json(recorder->opened().back())
                                              : Json(nullptr);
                       return Reply::Ok(std::move(answer));
                   });
}

// Reads the store service and static flags only, so it needs no running shop and presses nothing.
Json ShopState() {
    const IPurchaseService& store = Services::Purchases();
    Json products = Json::array();
    for (const StoreProduct& product : store.Products()) {
        // Filled member by member: cheaper than an initialiser list's pairs.
        Json& entry = products.emplace_back(ObjectWithRoom(5));
        // `entry` refers into `products`, where the next emplace_back may move the elements, so it
        // is filled within this pass and not kept.
        entry["id"] = product.id;
        entry["price"] = product.localizedPrice;
        entry["priceText"] = product.localizedPriceString;
        entry["currency"] = product.isoCurrencyCode;
        entry["restorable"] = product.kind == StoreProduct::Kind::NonConsumable;
    }
    // The room matches the four members set below; raise it when adding one.
    Json out = ObjectWithRoom(4);
    out["testStore"] = store.IsTestStore();
    out["products"] = std::move(products);  // moved: a list in an initialiser list is copied
    out["doubleIncomeOwned"] = SpecialProductItem::IsOwned();
    out["purchasing"] = IAPMenu::IsPurchasing;
    return out;
}

}  // namespace vs::control
