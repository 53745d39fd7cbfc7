// The shop's menus: the real-money shop (diamond packs, the double income and
// its restore, the note naming the test store), the store of goods for
// diamonds, the question before diamonds are spent, the rating stars, the
// purchase processor, the diamond board's way into the shop and the share button.

#include <string>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rewards/rating/NativeShareButton.h"
#include "rewards/rating/StarsMenuController.h"
#include "rewards/shop/GoodForCash.h"
#include "rewards/shop/GoodForInvestment.h"
#include "rewards/shop/IAPMenu.h"
#include "rewards/shop/ProductItem.h"
#include "rewards/shop/PurchaseConfirmDialog.h"
#include "rewards/shop/PurchaseProcessor.h"
#include "rewards/shop/SpecialProductItem.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/ShopLayout.h"
#include "ui/effects/ButtonClick.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/MenuAnimator.h"

namespace vs {
namespace {

namespace L = shop_layout;

/// Opens one menu a moment after the stage shows (for scripts and pictures).
class MenuAtStart : public Behaviour {
public:
    // Counted from this object's Start, so the menu shows about one second after that.
    static constexpr float kDelaySeconds = 1.0f;
    // Looked up again when the delay ends, so a menu that is gone by then is skipped.
    Ref<MenuController> m_Menu;
    static constexpr auto SceneFields() {
        // Whoever adds this component must also set the menu. OpenMenuAtStart does so in the
        // statement that adds it, well before the delayed call reads the field.
        return FieldsOf<MenuAtStart>(field::Required("m_Menu", &MenuAtStart::m_Menu));
    }
    void Start() override {
        Invoke("Open", kDelaySeconds, [this] {
            if (MenuController* menu = m_Menu.Get()) menu->Show();
        });
    }
};

// What CreateRow hands back: plain pointers to objects that already hang under the panel, so a Row
// can be dropped freely once the builder has wired its components.
struct Row {
    GameObject* object;
    Image* icon;
};

/// Row `index` of a panel: the row's image with its icon.
Row CreateRow(GameObject& body, const std::string& name, int index, const std::string& icon) {
    // Rows are placed from the panel's top centre, and y falls as the index grows: row 0 sits at
    // kRowsTop, row 2 at kRowsTop - 2 * kRowStep. The index is the row's place in the whole panel,
    // so rows of different kinds must share one running count or they overlap.
    Image& row = CreateImage(body, name, "ui/panel_row",
                             Place::At({0.5f, 1.0f}, {0, L::kRowsTop - L::kRowStep * static_cast<float>(index)}, L::kRow));
    row.type = Image::Type::Sliced;
    Image& picture = CreateImage(row.gameObject(), "Icon", icon, Place::At({0, 0.5f}, {L::kRowIconX, 0}, L::kRowIcon));
    picture.preserveAspect = true;
    return {&row.gameObject(), &picture};
}

/// The row's label, between the icon and the price button.
Text& RowLabel(GameObject& row, const std::string& name, float top, float bottom, int fontSize, bool bold,
               Color color = menu_look::kInk) {
    // The label stretches with the row: its left edge lies kRowLabelX from the row's left end and
    // its right edge stops 300 short of the right end, which leaves room for the price button.
    // With kRowLabelX at 200, a row 900 wide would give a label 900 - 200 - 300 = 400 wide.
    // `bottom` and `top` are fractions of the row's height, so 0.05 and 0.95 use the middle nine
    // tenths.
    Text& label = CreateText(row, name, "", {{0, bottom}, {1, top}, {0, 0.5f}, {L::kRowLabelX, 0}, {-L::kRowLabelX - 300, 0}},
                             fontSize, color, TextAnchor::MiddleLeft, bold);
    // Long texts shrink to fit instead of spilling under the button, from fontSize down to 26 at
    // the least.
    label.bestFit = true;
    label.minFontSize = 26;
    return label;
}

/// The price button at the row's right.
Button& PriceButton(GameObject& row, const std::string& sprite, float y = 0.0f) {
    // The caption starts empty. The callers fetch the button's Text child and either give it to
    // the row's component as its price text or localize it.
    return CreateMenuButton(row, "Buy", sprite, Place::At({1, 0.5f}, {L::kPriceButtonX, y}, L::kPriceButton), {}, 44);
}

/// A diamond beside a price in diamonds, left of the button's text.
void DiamondMark(Button& button) {
    // The mark is a child of the button and holds an Image but no Text, so the later search for
    // the button's Text still finds the caption. It takes no pointer hits, which leaves presses to
    // the button beneath.
    Image& mark = CreateImage(button.gameObject(), "Diamond", "icons/diamond", Place::At({0, 0.5f}, {46, 4}, {60, 60}));
    mark.preserveAspect = true;
    mark.raycastTarget = false;
}

// The row object carries both the ProductItem and the CollectButton, while the buy button is a
// child that the item refers to. The product id also serves as the row's object name.
void BuildPackRow(GameObject& body, int index, const L::Pack& pack, GameObject* diamondCounter) {
    const Row row = CreateRow(body, pack.productId, index, pack.icon);
    Text& amount = RowLabel(*row.object, "Amount", 0.95f, 0.05f, 64, true);
    amount.text = std::to_string(pack.diamonds);
    Button& buy = PriceButton(*row.object, "ui/button_green");
    auto& item = row.object->AddComponent<ProductItem>();
    item.m_ProductId = pack.productId;
    // Taken from the same field as the label above, so the number shown and the number held by the
    // item agree. Change both together.
    item.m_NumberDiamonds = pack.diamonds;
    item.m_IAPButton = &buy;
    item.m_PriceText = buy.gameObject().GetComponentInChildren<Text>(true);
    item.m_AudioOnSucc = AudioClipLibrary::Load("reward");
    item.m_AudioOnFail = AudioClipLibrary::Load("alert");
    // The diamonds fly from the row to the counter in view.
    auto& collect = row.object->AddComponent<CollectButton>();
    // A pack pays diamonds, so the coin flag is cleared here. BuildCashGood leaves it at its
    // default.
    collect.m_IsCoin = false;
    collect.m_EndMark = diamondCounter;
    item.m_Button = &collect;
}

// Builds two buttons on the same spot, one to buy and one marked as owned, and gives both to the
// SpecialProductItem. They overlap fully, so the item has to know about both to show the right
// one.
void BuildDoubleIncomeRow(GameObject& body, int index) {
    const Row row = CreateRow(body, L::kDoubleIncomeId, index, "icons/double_income");
    Text& name = RowLabel(*row.object, "Name", 0.95f, 0.05f, 42, true);
    LocalizeText(name, "double_income");
    Button& buy = PriceButton(*row.object, "ui/button_green");
    Button& owned = PriceButton(*row.object, "ui/button_grey");
    // PriceButton names its object "Buy", so the second one is renamed to keep the two apart in
    // the row.
    owned.gameObject().name = "Owned";
    LocalizeText(*owned.gameObject().GetComponentInChildren<Text>(true), "incx2_owned");
    auto& item = row.object->AddComponent<SpecialProductItem>();
    item.m_ProductId = L::kDoubleIncomeId;
    item.m_IAPButton = &buy;
    item.m_PriceText = buy.gameObject().GetComponentInChildren<Text>(true);
    item.m_HiddenButton = &owned;
    item.m_AudioOnSucc = AudioClipLibrary::Load("reward");
    item.m_AudioOnFail = AudioClipLibrary::Load("alert");
    // Restore hangs on the panel, not on the row, 160 below the row's own height: for index 4 that
    // is kRowsTop - 4 * kRowStep - 160. It takes the space where a next row would begin, so this
    // row has to stay the last in the panel.
    item.m_RestoreButton = &CreateMenuButton(
        body, "Restore", "ui/button_blue",
        Place::At({0.5f, 1.0f}, {0, L::kRowsTop - L::kRowStep * static_cast<float>(index) - 160}, L::kRestoreButton),
        "restore", 40);
}

// Unlike a diamond pack, the CollectButton sits on the buy button itself and refers back to it,
// and the good triggers its effect through m_CollectButton.
void BuildCashGood(GameObject& body, int index, const L::CashGood& offer, GameObject* cashCounter) {
    const Row row = CreateRow(body, offer.name, index, "icons/cash_pile");
    Button& buy = PriceButton(*row.object, "ui/button_green");
    DiamondMark(buy);
    auto& good = row.object->AddComponent<GoodForCash>();
    good.m_Price = offer.price;
    // The good gets the row's own picture.
    good.m_GoodIcon = row.icon;
    good.m_PurchaseButton = &buy;
    good.m_PriceText = buy.gameObject().GetComponentInChildren<Text>(true);
    good.m_Text = &RowLabel(*row.object, "Amount", 0.95f, 0.05f, 58, true, menu_look::kGain);
    good.m_AudioClip = AudioClipLibrary::Load("reward");
    auto& collect = buy.gameObject().AddComponent<CollectButton>();
    collect.m_EndMark = cashCounter;
    collect.m_Button = &buy;
    good.m_CollectButton = &collect;
}

// An investment hands out no cash on the spot, so it has no CollectButton and needs no counter. It
// carries a factor and a duration in hours instead.
void BuildInvestment(GameObject& body, int index, const L::Investment& offer) {
    const Row row = CreateRow(body, offer.name, index, "icons/investment");
    Button& buy = PriceButton(*row.object, "ui/button_green");
    DiamondMark(buy);
    auto& good = row.object->AddComponent<GoodForInvestment>();
    good.m_Price = offer.price;
    good.m_CashIncFactor = offer.factor;
    good.m_CashIncDurationInHours = offer.hours;
    good.m_GoodIcon = row.icon;
    good.m_PurchaseButton = &buy;
    good.m_PriceText = buy.gameObject().GetComponentInChildren<Text>(true);
    // The two labels split the row at half its height: the factor fills 0.5 to 0.95 and the
    // duration 0.05 to 0.5, so they meet without overlapping.
    good.m_TextForIncFactor = &RowLabel(*row.object, "Factor", 0.95f, 0.5f, 56, true, menu_look::kGain);
    good.m_TextForDuration = &RowLabel(*row.object, "Duration", 0.5f, 0.05f, 40, false);
    good.m_AudioClip = AudioClipLibrary::Load("reward");
}

}  // namespace

// The animator goes on the panel body and the IAPMenu on the root above it. The rows are built
// first, then the menu component is added and wired to the shared backdrop and the panel's close
// button.
IAPMenu& BuildPurchaseMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter) {
    MenuPanel panel = CreateMenuPanel(canvas, "IAPMenu", L::kShopPanel);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "shop");
    // One count runs through the packs and on to the double income row: with four packs they take
    // rows 0 to 3 and the double income takes row 4. A pack added to kPacks moves that row and its
    // restore button down by itself, but the panel's height stays as set in the layout.
    int index = 0;
    for (const L::Pack& pack : L::kPacks) BuildPackRow(body, index++, pack, diamondCounter);
    BuildDoubleIncomeRow(body, index);
    auto& menu = panel.root->gameObject().AddComponent<IAPMenu>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    menu.m_IconDiamond = diamondCounter;
    // Left empty here for the menu to fill. It is anchored to the panel's foot, so it does not
    // move when rows are added.
    menu.m_StoreNote = &CreateText(body, "StoreNote", "", Place::At({0.5f, 0}, {0, 90}, L::kStoreNote), 34,
                                   menu_look::kInk, TextAnchor::MiddleCenter);
    menu.m_StoreNote->wrap = true;
    return menu;
}

// A plain MenuController is enough, since the goods' own components hold the prices and buttons.
MenuController& BuildStoreMenu(GameObject& canvas, GameObject& backdrop, GameObject* cashCounter) {
    MenuPanel panel = CreateMenuPanel(canvas, "StoreMenu", L::kStorePanel);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "store");
    // Both kinds of goods share this count, so the investments start right below the last cash
    // good: after three cash goods the first investment is row 3.
    int index = 0;
    for (const L::CashGood& good : L::kCashGoods) BuildCashGood(body, index++, good, cashCounter);
    for (const L::Investment& good : L::kInvestments) BuildInvestment(body, index++, good);
    CreateLocalizedText(body, "Hint", "store_hint", Place::At({0.5f, 0}, {0, 90}, L::kStoreNote), 36);
    auto& menu = panel.root->gameObject().AddComponent<MenuController>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    return menu;
}

// Call this after both menus are built, as the buttons need both of them to exist. A second call
// would add a second pair of buttons.
void LinkShopMenus(IAPMenu& shop, MenuController& store) {
    // Each shop leads to the other, so the goods for diamonds are a tap away from the packs.
    auto link = [](MenuController& from, MenuController& to, float fromBottom, const char* caption) {
        // The button belongs on the visible panel, not on the menu's root. If no such child is
        // found, this direction gets no button and the other is still tried.
        GameObject* body = from.gameObject().Find("Panel");
        if (!body) return;
        Button& button = CreateMenuButton(*body, "To" + to.gameObject().name, "ui/button_blue",
                                          Place::At({0.5f, 0}, {0, fromBottom}, L::kLinkButton), caption, 40);
        // The listener lives on one menu but opens the other, so it holds a Ref and checks it at
        // the click instead of keeping a bare reference to a menu that may be gone.
        Ref<MenuController> target(&to);
        button.onClick.AddListener([target] {
            if (MenuController* menu = target.Get()) menu->Show();
        });
    };
    // The captions name what the target sells: the shop's button leads to cash for diamonds, the
    // store's button to diamonds.
    link(shop, store, L::kShopLinkFromBottom, "buy_cash");
    link(store, shop, L::kStoreLinkFromBottom, "buy_diamond");
}

PurchaseConfirmDialog& BuildPurchaseConfirmDialog(GameObject& canvas, GameObject& backdrop) {
    MenuPanel panel = CreateMenuPanel(canvas, "PurchaseConfirmDialog", L::kConfirmPanel, true);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "confirm_purchase");
    auto& dialog = panel.root->gameObject().AddComponent<PurchaseConfirmDialog>();
    dialog.m_UIMask = &backdrop;
    dialog.m_Close = panel.close;
    dialog.m_CloseOnAwake = true;
    // The question opens on top of the menu that asked it, which stays beneath, as with the
    // language menu.
    dialog.m_StackStyle = true;
    Image& icon = CreateImage(body, "Icon", "icons/diamond", Place::At({0.5f, 1}, {0, -250}, L::kConfirmIcon));
    icon.preserveAspect = true;
    // The diamond is just the starting picture; the dialog holds the image, along with the empty
    // brief and price texts below, so it can show the good in question.
    dialog.m_GoodIcon = &icon;
    dialog.m_GoodBrief = &CreateText(body, "Brief", "", Place::At({0.5f, 0.5f}, {0, -20}, {760, 130}), 42,
                                     menu_look::kInk, TextAnchor::MiddleCenter);
    dialog.m_GoodBrief->wrap = true;
    dialog.m_Price = &CreateText(body, "Price", "", Place::At({0.5f, 0.5f}, {0, -130}, {760, 70}), 48,
                                 menu_look::kGain, TextAnchor::MiddleCenter, true);
    // The centres lie 190 to either side of the middle, 380 apart, and the buttons are 330 wide,
    // which leaves a gap of 50 between cancel and confirm. A wider button must move outward too.
    dialog.m_CancelButton = &CreateMenuButton(body, "No", "ui/button_orange",
                                              Place::At({0.5f, 0}, {-190, 110}, {330, 130}), "cancel", 48);
    dialog.m_ComfirmButton = &CreateMenuButton(body, "Yes", "ui/button_green",
                                               Place::At({0.5f, 0}, {190, 110}, {330, 130}), "confirm", 48);
    return dialog;
}

StarsMenuController& BuildStarsMenu(GameObject& canvas, GameObject& backdrop) {
    MenuPanel panel = CreateMenuPanel(canvas, "StarsMenu", L::kStarsPanel);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "rate_title");
    CreateLocalizedText(body, "Question", "rate_question", Place::At({0.5f, 1}, {0, -200}, {780, 100}), 44);
    auto& menu = panel.root->gameObject().AddComponent<StarsMenuController>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    for (int i = 0; i < 5; ++i) {
        // Centres the five stars on the panel: i = 0 gives -2 steps, i = 2 gives 0 and i = 4 gives
        // +2 steps. The 2.0f is half of the last index, so it must change with the number of
        // stars.
        const float x = (static_cast<float>(i) - 2.0f) * L::kStarStep;
        Image& off = CreateImage(body, "Star" + std::to_string(i + 1), "icons/star_off",
                                 Place::At({0.5f, 0.5f}, {x, 40}, L::kStar));
        // The lit star lies over the unlit one and fills it. The Toggle uses it as the graphic for
        // its on state, and with its raycasts off, presses land on the unlit image below.
        Image& on = CreateImage(off.gameObject(), "On", "icons/star_on", Place::Fill());
        on.raycastTarget = false;
        auto& star = off.gameObject().AddComponent<Toggle>();
        star.targetGraphic = &off;
        star.graphic = &on;
        // Added from left to right, so entry i is the star named i + 1. The order matters to code
        // that turns a position into a rating.
        menu.m_Stars.emplace_back(&star);
    }
    menu.m_Text = &CreateText(body, "Message", "", Place::At({0.5f, 0.5f}, {0, -90}, {780, 80}), 42,
                              menu_look::kInk, TextAnchor::MiddleCenter);
    menu.m_Cancel = &CreateMenuButton(body, "Later", "ui/button_orange",
                                      Place::At({0.5f, 0}, {-190, 110}, {330, 130}), "rate_later", 44);
    menu.m_Submit = &CreateMenuButton(body, "Submit", "ui/button_green",
                                      Place::At({0.5f, 0}, {190, 110}, {330, 130}), "rate_submit", 44);
    return menu;
}

// The processor gets an object of its own directly under the canvas, so it does not depend on the
// shop panel being open.
PurchaseProcessor& BuildPurchaseProcessor(GameObject& canvas) {
    return canvas.CreateChild("PurchaseProcessor").AddComponent<PurchaseProcessor>();
}

// Makes the diamond board open the shop when tapped. A Button already on the board is reused and
// its other listeners stay. Calling this twice keeps one Button and one ButtonClick but adds a
// second listener.
void AttachShopEntry(GameObject& diamondBoard, MenuController& shop) {
    auto& tap = diamondBoard.GetComponent<Button>() ? *diamondBoard.GetComponent<Button>()
                                                     : diamondBoard.AddComponent<Button>();
    // Set for a reused Button as well, so the board's own Image becomes the graphic that reacts to
    // presses.
    tap.targetGraphic = diamondBoard.GetComponent<Image>();
    if (!diamondBoard.GetComponent<ButtonClick>()) {
        auto& click = diamondBoard.AddComponent<ButtonClick>();
        click.m_IsConfigButton = false;
        click.m_Button = &tap;
    }
    Ref<MenuController> target(&shop);
    tap.onClick.AddListener([target] {
        if (MenuController* menu = target.Get()) menu->Show();
    });
}

// The name must match exactly, in lower case. An unknown name, or a known one whose menu is null
// in `menus`, ends in the same warning and opens nothing.
void OpenMenuAtStart(Scene& scene, const MenuObjects& menus, const std::string& name) {
    // The casts bring the derived menu pointers to one common type, which the chained conditional
    // needs.
    MenuController* menu = name == "shop"    ? static_cast<MenuController*>(menus.purchaseMenu)
                           : name == "store" ? menus.storeMenu
                           : name == "stars" ? static_cast<MenuController*>(menus.starsMenu)
                                             : nullptr;
    if (!menu) {
        log::Warning("SCENE", "no menu \"{}\" to open (shop, store or stars)", name);
        return;
    }
    // Showing is left to a helper object in the scene, so this returns at once and the menu opens
    // after the helper's delay.
    scene.CreateGameObject("MenuAtStart").AddComponent<MenuAtStart>().m_Menu = menu;
}

NativeShareButton& BuildShareButton(GameObject& hud) {
    // Anchor and pivot are both the top right corner, so the offset runs from the HUD's corner to
    // the button's own corner, and negative values move it inward.
    Button& button = CreateButton(hud, "ShareButton", "ui/roundbutton_share",
                                  Place::At({1, 1}, L::kShareButtonOffset, L::kShareButton, {1, 1}));
    auto& share = button.gameObject().AddComponent<NativeShareButton>();
    Ref<NativeShareButton> target(&share);
    button.onClick.AddListener([target] {
        if (NativeShareButton* live = target.Get()) live->Share();
    });
    return share;
}

}  // namespace vs
