// What the hub shows around its main job: the queue of waiting popups, the hints for a new player, the log-in
// and video rewards, and the way back to the start-up screen after a social log-in or log-out.
// The hub calls these with itself and its layout; the hub's own methods of the same names hand over to them.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

namespace hub_notices {

// The key of the hub's timer that shows the next waiting popup.
inline constexpr char kNextNoticeTimer[] = "notices";

// Queues the popups that wait for the player and shows the first.
void showRatingScreen(CricketLayer& hub, const engine::WidgetPtr& layout);
// Shows the next waiting popup, if any, and stops kNextNoticeTimer.
void DisplayUnlockedFeatureIDs(CricketLayer& hub, const engine::WidgetPtr& layout);

void viewTutorail(const engine::WidgetPtr& layout);
void manageHandnAim(const engine::WidgetPtr& layout);

// The one-time log-in reward, a second after the start-up has completed.
void showFBReward(CricketLayer& hub);
// The log-in reward popup, if the reward is still due.
void showFBRewardScreen(CricketLayer& hub);

void scheduleVedioAddCheck(CricketLayer& hub, const engine::WidgetPtr& layout);
// Pays the watched video's coins and pulses the coin label.
void onDelayEndedVedio(const engine::WidgetPtr& layout);
void onAddResponse(CricketLayer& hub, const engine::WidgetPtr& layout, bool watched);

void fbLogin();
// For every "FacebookLoginStatusChangedNotification".
void onSessionStateChanged(CricketLayer& hub, const engine::WidgetPtr& layout);
void addForceLoadingScreen(CricketLayer& hub, const engine::WidgetPtr& layout, bool shown);

} // namespace hub_notices
