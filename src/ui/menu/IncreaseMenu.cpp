/*
 * Builds rows from the income factors of the two cash boards and keeps them current while the menu
 * is up. Create replaces the rows and remembers copies of the factors in m_Shown; Update compares
 * the boards' present factors with these copies and either rewrites just the countdown texts or
 * refills the menu. m_Items and m_Shown grow together, so one index addresses a row and its
 * factor.
 */
#include "ui/menu/IncreaseMenu.h"

#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "ui/menu/MenuText.h"

namespace vs {
namespace {

constexpr double kRefreshSeconds = 0.5;

const Increasements* ListOf(const AbstractCashBoard* board) {
    return board ? board->GetAllIncreasements() : nullptr;
}

/// The lists of both boards, cash first, as one sequence.
std::vector<Increasement> Flatten(const Increasements* cash, const Increasements* idle) {
    std::vector<Increasement> all;
    for (const Increasements* list : {cash, idle}) {
        if (list) all.insert(all.end(), list->datas.begin(), list->datas.end());
    }
    return all;
}

}  // namespace

void IncreaseItem::Init(const Increasement& increasement, int id) {
    if (Text* label = m_TextID.Get()) label->text = std::to_string(id) + ".";
    if (Text* label = m_TextFactor.Get()) {
        label->text = menu::Localize("income") + " " + AbstractCashBoard::FactorText(increasement.factor);
    }
    ShowTimer(increasement.countDownTimer);
}

void IncreaseItem::ShowTimer(const std::string& countDownTimer) {
    if (Text* label = m_TextTimer.Get()) label->text = countDownTimer;
}

// m_Rows holds titles and factor rows alike, so destroying its objects covers m_Items too. Rows
// that are already gone are skipped.
void IncreaseMenu::Clear() {
    for (const Ref<GameObject>& row : m_Rows) {
        if (GameObject* object = row.Get()) Destroy(*object);
    }
    m_Rows.clear();
    m_Items.clear();
    m_Shown.clear();
}

// An empty list, or a missing template or container, adds no title and leaves m_Empty as it was,
// so the menu counts as empty until one list really yields rows.
void IncreaseMenu::AddList(const Increasements& list, const std::string& titleKey) {
    if (list.datas.empty() || !m_Title || !m_Item || !m_Content) {
        return;
    }
    m_Empty = false;
    Text& title = Instantiate(*m_Title, m_Content.Get());
    title.gameObject().SetActive(true);
    title.text = menu::Localize(titleKey);
    m_Rows.emplace_back(&title.gameObject());
    // Numbers restart with each list: two cash factors and one idle factor show 1, 2 and 1, while
    // their indexes in m_Items are 0, 1 and 2.
    int id = 1;
    for (const Increasement& inc : list.datas) {
        IncreaseItem& item = Instantiate(*m_Item, m_Content.Get());
        item.gameObject().SetActive(true);
        item.Init(inc, id++);
        m_Rows.emplace_back(&item.gameObject());
        m_Items.emplace_back(&item);
        m_Shown.push_back(inc);
    }
}

void IncreaseMenu::Create(const Increasements* cashIncs, const Increasements* idleIncs) {
    m_Empty = true;
    Clear();
    // Cash before idle is also the order of Flatten. Update compares by position, so a different
    // order here would look like a change and cause needless refills.
    if (cashIncs) AddList(*cashIncs, "title_cash");
    if (idleIncs) AddList(*idleIncs, "title_idle_cash");
    m_NextTime = Time::time() + kRefreshSeconds;
}

void IncreaseMenu::Init() {
    GameManager* gm = GameManager::Instance.Get();
    Create(gm ? ListOf(gm->m_CashBoard.Get()) : nullptr, gm ? ListOf(gm->m_IdleCashBoard.Get()) : nullptr);
}

// Judges by the last filling and does not refill, so Init or Create has to run first; a menu that
// was never filled stays closed.
void IncreaseMenu::Show() {
    if (m_Empty) {
        return;
    }
    MenuController::Show();
}

void IncreaseMenu::Update() {
    if (Time::time() < m_NextTime) {
        return;
    }
    m_NextTime = Time::time() + kRefreshSeconds;
    GameManager* gm = GameManager::Instance.Get();
    const std::vector<Increasement> now =
        gm ? Flatten(ListOf(gm->m_CashBoard.Get()), ListOf(gm->m_IdleCashBoard.Get())) : std::vector<Increasement>{};
    // The boards keep their lists sorted and only ever drop or add entries: the
    // shown rows still stand while every shown factor is still there in order.
    bool same = now.size() == m_Shown.size();
    for (std::size_t i = 0; same && i < now.size(); ++i) {
        // The countdown is left out on purpose: it changes as time passes, and comparing it would
        // rebuild the rows instead of updating their text.
        same = now[i].factor == m_Shown[i].factor && now[i].temp == m_Shown[i].temp;
    }
    if (!same) {
        Init();
        if (m_Empty) Dismiss();
        return;
    }
    // Equal sizes were established above, so now[i] exists for each row.
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        if (IncreaseItem* item = m_Items[i].Get()) item->ShowTimer(now[i].countDownTimer);
    }
}

}  // namespace vs
