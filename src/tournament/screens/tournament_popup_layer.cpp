/*
 * Builds the popup from its layout file, choosing between the time-out panel and the wifi picture
 * by the message stored at construction, and gives its button the tournament's way out.
 */
#include "tournament/screens/tournament_popup_layer.h"

#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "tournament/tournament.h"

std::shared_ptr<TournamentPopupLayer> TournamentPopupLayer::create(TournamentMessage message) {
    return engine::make<TournamentPopupLayer>(message);
}

bool TournamentPopupLayer::init() {
    const auto layout = addLayoutLayer(*this, "tournament_popup.ExportJson", 2);
    const auto panel = layout->child("rootpanel");
    // Whatever is not TimeOut takes the no-network look.
    const bool timedOut = m_message == TournamentMessage::TimeOut;
    setLabelText(*panel, "description", timedOut ? "Tournament TimeOut!!" : "No Network!!");
    setChildVisible(*panel, "panel_tournament_end", timedOut);
    setChildVisible(*panel, "wifi", !timedOut);
    bindButton(*panel, "exit button", [] { Tournament::sharedInstance().tournamentBackKeyEvent(); });
    fitToScreen(*panel);
    // The layout is first displaced by the height of the screen's centre, then slides to its
    // resting place at the origin in 0.3 seconds.
    layout->setY(VisibleRect::center().y);
    layout->runAction(engine::moveTo(0.3f, {}));
    return true;
}
