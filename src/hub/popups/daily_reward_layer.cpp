/*
 * Builds the reward calendar as a popup that slides in from the right, pays for the day the player
 * collects and slides away again. Setup places the days first, then fits and opens the popup, and
 * last draws the days from the day count and the reward table. Collecting reads both again, earns
 * the reward, marks the panel and closes, while the back key closes without paying.
 */
#include "hub/popups/daily_reward_layer.h"

#include "core/menu/menu_data_manager.h"
#include "core/menu/notice_rules.h"
#include "core/profile/economy.h"
#include "core/tables/data_manager.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"

using namespace engine;

namespace {

constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseScale = 0.7f;
// On a window narrower than the calendar and this much room on either side, the days stand in two columns,
// this far apart, in rows this far apart.
constexpr float kEdgeRoom = 8;
constexpr float kColumnPitch = 186;
constexpr float kRowPitch = 220;

std::string panelName(int row) {
    return "panel_" + std::to_string(row + 1);
}

} // namespace

std::shared_ptr<DailyRewardLayer> DailyRewardLayer::create() {
    return make<DailyRewardLayer>();
}

bool DailyRewardLayer::init() {
    m_layout = addLayoutLayer(*this, "daily_reward.ExportJson");
    m_rootPanel = m_layout->child<Widget>("rootpanel");
    // The days are moved before the fit, so that fitToScreen gets the dialog at its final size.
    stackForNarrowWindow();
    fitToScreen(*m_rootPanel);
    initWithPopup(MenuState::Popup, OpenKind::Slide, m_rootPanel, VisibleRect::right());
    setBackKeyEnabled(true);
    visibleRewardPanel();
    return true;
}

void DailyRewardLayer::stackForNarrowWindow() {
    const auto dialog = m_rootPanel->child<Widget>("dialog");
    const Size wide = dialog->size();
    if (VisibleRect::width() >= wide.width + 2 * kEdgeRoom) {
        return;
    }
    // Two days a row, the last one alone in the middle. The widest part of a day is the glow of the day to
    // collect.
    const Size card = m_rootPanel->child<Widget>(panelName(0))->child<Widget>("light")->size();
    const int rows = (kCalendarDays + 1) / 2;
    // The layout already has room for two rows, so the height grows by the rows beyond them: five
    // days make (5 + 1) / 2 = 3 rows, which adds 1 * 220.
    const Size tall{kColumnPitch + card.width, wide.height + (rows - 2) * kRowPitch};
    // Keeps the first row as far below the top edge as in the layout. With a height of 500 and the
    // first panel at y 100 that gap is 150; the new height is 720, and the row lands at 360 - 150
    // = 210.
    const float top = tall.height / 2 - (wide.height / 2 - m_rootPanel->child(panelName(0))->position().y);
    for (int i = 0; i < kCalendarDays; ++i) {
        const bool alone = i == kCalendarDays - 1 && kCalendarDays % 2 == 1;
        // The columns stand at -93 and 93; of five days, index 4 has no partner and goes to 0.
        const float x = alone ? 0 : (i % 2 == 0 ? -kColumnPitch / 2 : kColumnPitch / 2);
        const int row = i / 2;
        m_rootPanel->child(panelName(i))->setPosition({x, top - static_cast<float>(row) * kRowPitch});
    }
    const float grown = (tall.height - wide.height) / 2;
    dialog->setSize(tall);
    for (const char* name : {"ribbon", "come_back"}) {
        const auto part = m_rootPanel->child(name);
        // Parts above the middle move up and the others down by half the growth, 110 for one added
        // row.
        part->setY(part->position().y + (part->position().y > 0 ? grown : -grown));
    }
}

void DailyRewardLayer::visibleRewardPanel() {
    const int day = MenuDataManager::sharedInstance().getDayCount();
    const auto& rows = DataManager::sharedDataManager().getDailyRewardDataMgrVector();
    // A day count outside the calendar leaves the panels as the layout has them.
    if (day < 0 || day >= kCalendarDays) {
        return;
    }
    const auto looks = calendarLooks(day);
    for (int i = 0; i < kCalendarDays && static_cast<std::size_t>(i) < rows.size(); ++i) {
        auto panel = m_rootPanel->child(panelName(i));
        const DailyRewardStruct& row = rows[static_cast<std::size_t>(i)];
        setLabelText(*panel, "amount_txt", rewardAmountText(row.amount, row.currency));
        switch (looks[static_cast<std::size_t>(i)]) {
            case CalendarDay::ToCollect: {
                setChildVisible(*panel, "light", true);
                auto button = panel->child<Widget>("collect_btn");
                button->setVisible(true);
                button->setTag(day);
                // The handler captures a plain pointer: a shared one held by the button itself
                // would keep the button alive.
                bindButton(button, [this, button = button.get()] { colletBtnCallBack(*button); });
                button->runAction(repeatForever(
                    sequence({scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1.0f)})));
                break;
            }
            case CalendarDay::Collected: setChildVisible(*panel, "collected_img", true); break;
            case CalendarDay::AsLaidOut: break;
        }
    }
}

void DailyRewardLayer::colletBtnCallBack(Widget& button) {
    const int day = MenuDataManager::sharedInstance().getDayCount();
    const auto& rows = DataManager::sharedDataManager().getDailyRewardDataMgrVector();
    // The day is checked against the table before it serves as an index. Without a reward nothing
    // is earned, yet the popup still closes.
    if (calendarHasReward(day, static_cast<int>(rows.size()))) {
        const DailyRewardStruct& row = rows[static_cast<std::size_t>(day)];
        GameEconomyInfo::sharedEconomyinfo().earn(row.currency, row.amount);
    }
    auto panel = m_rootPanel->child(panelName(button.tag()));
    button.stopAllActions();
    // Turned off before the slide out, so that a second tap does not earn the reward again.
    setActive(button, false);
    setChildVisible(*panel, "collected_img", true);
    setBackKeyEnabled(false);
    close();
}

void DailyRewardLayer::onBackKey() {
    setBackKeyEnabled(false);
    close();
}

void DailyRewardLayer::close() {
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_layout, nullptr, VisibleRect::right());
}
