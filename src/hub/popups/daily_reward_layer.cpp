#include "hub/popups/daily_reward_layer.h"

#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/tables/data_manager.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "hub/notices/notice_rules.h"
#include "hub/screen_fit.h"

using namespace engine;

namespace {

constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseScale = 0.7f;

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
    fitToScreen(*m_rootPanel);
    initWithPopup(MenuState::Popup, OpenKind::Slide, m_rootPanel, VisibleRect::right());
    setBackKeyEnabled(true);
    visibleRewardPanel();
    return true;
}

void DailyRewardLayer::visibleRewardPanel() {
    const int day = MenuDataManager::sharedInstance().getDayCount();
    const auto& rows = DataManager::sharedDataManager().getDailyRewardDataMgrVector();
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
    if (calendarHasReward(day, static_cast<int>(rows.size()))) {
        const DailyRewardStruct& row = rows[static_cast<std::size_t>(day)];
        GameEconomyInfo::sharedEconomyinfo().earn(row.currency, row.amount);
    }
    auto panel = m_rootPanel->child(panelName(button.tag()));
    button.stopAllActions();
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
