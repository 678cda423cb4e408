// The overlay's chat bubbles and chat button, the add-buddy button and the two profile cards.
#include <algorithm>

#include "core/bridges/helper_and.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/ui.h"
#include "match/layers/game_hud_layer.h"
#include "match/opponent_buddy.h"
#include "multiplayer/screens/chat_layer.h"

using namespace engine;

namespace {

constexpr char kOwnBubble[] = "read_chat_popup_left.ExportJson";
constexpr char kOpponentBubble[] = "read_chat_popup_right.ExportJson";
// With the fade of 1.5 seconds a bubble is gone ten seconds after it was added.
constexpr float kBubbleSeconds = 8.5f;
constexpr float kBubbleFadeSeconds = 1.5f;
constexpr float kScrollDelay = 0.5f;
constexpr float kChatSlideSeconds = 0.25f;
constexpr float kProfileSeconds = 1.5f;
constexpr char kScrollKey[] = "chat scroll";
// The keys are indexed by the Panel value, which must stay 0 or 1. Each text fills its 16
// characters exactly, counting the closing zero, so a longer key needs a larger array.
constexpr char kProfileKeys[2][16] = {"close profile 0", "close profile 1"};
constexpr int kChatSlideAction = 321;

std::shared_ptr<ListView> listOf(const Node& panel) {
    return panel.find<ListView>("ListView");
}

} // namespace

void GameHUDLayer::addElementToChatList(int who, const std::string& text) {
    constexpr int kOwnLine = 0;
    const bool own = who == kOwnLine;
    const auto bubble = loadLayout(own ? kOwnBubble : kOpponentBubble);
    // What people type is shown as typed, without the signs that stand for pictures.
    const auto line = bubble->child<Label>("root_penal/popup/text");
    line->setShowsPictures(false);
    line->setText(text);
    bubble->setTouchable(false);
    // The hidden bubble takes up a row in the other speaker's list, so that the lines of both
    // lists stand in the order they were said.
    const auto spacer = loadLayout(kOwnBubble);
    spacer->setVisible(false);
    spacer->setTouchable(false);

    const auto speaker = listOf(*panelOf(own ? Panel::Player : Panel::Opponent));
    const auto other = listOf(*panelOf(own ? Panel::Opponent : Panel::Player));
    speaker->pushItem(bubble);
    other->pushItem(spacer);

    // A bubble fades away when it has been read; its row stays, so that both lists keep the same rows.
    const std::weak_ptr<Widget> weakBubble = bubble;
    bubble->runAction(sequence({delay(kBubbleSeconds), fadeOut(kBubbleFadeSeconds), call([weakBubble] {
                                    if (auto shown = weakBubble.lock()) {
                                        shown->removeAllChildren();
                                    }
                                })}));
    const std::weak_ptr<ListView> weakSpeaker = speaker;
    const std::weak_ptr<ListView> weakOther = other;
    // Both lists scroll together, since moving just the speaker's would put the rows out of step.
    // They are held weakly in case the overlay is gone within the half second.
    scheduleOnce(kScrollKey, kScrollDelay, [weakSpeaker, weakOther] {
        for (const auto& list : {weakSpeaker.lock(), weakOther.lock()}) {
            if (list) {
                list->scrollToBottom();
            }
        }
    });
}

void GameHUDLayer::hideChatView() {
    listOf(*m_playerPanel)->setVisible(false);
    listOf(*m_opponentPanel)->setVisible(false);
    m_chatPanel->setVisible(false);
    m_chatButton->setVisible(false);
}

void GameHUDLayer::onChatButton() {
    MediaPlayer::playSFXButton();
    closeProfile(Panel::Player);
    closeProfile(Panel::Opponent);
    Node& scene = parent() ? *parent() : static_cast<Node&>(director::runningScene());
    // The tag marks a chat that is already open, so a second tap does not lay another one over it.
    if (!scene.childByTag(kChatLayerTag)) {
        if (auto chat = ChatLayer::create()) {
            scene.addChild(chat, kChatLayerDepth, kChatLayerTag);
        }
    }
    // Just the x is used, half the centre's distance beyond the left edge: on a screen of 400 it
    // is -100. The height stays as it is, because alignPanels may have raised the panel.
    const Vec2 away = m_chatPanel->parent()->toNodeSpace({-0.5f * VisibleRect::center().x, 0});
    m_chatPanel->stopAction(kChatSlideAction);
    m_chatPanel->runAction(backOut(moveTo(kChatSlideSeconds, {away.x, m_chatPanel->position().y})),
                           kChatSlideAction);
}

void GameHUDLayer::onChatClosed() {
    const Vec2 edge = m_chatPanel->parent()->toNodeSpace(VisibleRect::leftBottom());
    // Both slides share one tag, so closing the chat quickly ends the outward move before the
    // return starts.
    m_chatPanel->stopAction(kChatSlideAction);
    m_chatPanel->runAction(backOut(moveTo(kChatSlideSeconds, {edge.x, m_chatPanel->position().y})),
                           kChatSlideAction);
}

void GameHUDLayer::onBuddyButton() {
    MediaPlayer::playSFXButton();
    addOpponentAsBuddy();
}

void GameHUDLayer::onNamePopup(Panel panel) {
    if (GameSession::sharedInstance().sceneState != SceneState::Match) {
        return;
    }
    MediaPlayer::playSFXButton();
    // The other card closes first, so the two are not open together. The tapped card then toggles.
    closeProfile(panel == Panel::Player ? Panel::Opponent : Panel::Player);
    if (isProfileClosed(panel)) {
        openProfile(panel);
    } else {
        closeProfile(panel);
    }
}

void GameHUDLayer::openProfile(Panel panel) {
    const bool opponent = panel == Panel::Opponent;
    if (opponent) {
        const GameSession& session = GameSession::sharedInstance();
        // The computer does not count as a buddy whatever its userId, so the button stays active
        // against it.
        const bool buddy = session.opponentKind != OpponentKind::Computer &&
                           MenuDataManager::isExitInBuddyVec(session.buddies, session.opponent.userId);
        setActive(*m_buddyButton, !buddy);
    }
    MenuDataManager::enableProfilePanel(*panelOf(panel), true, true, opponent);
    m_profileClosed[static_cast<int>(panel)] = false;
    const auto self = weak(this);
    scheduleOnce(kProfileKeys[static_cast<int>(panel)], kProfileSeconds, [self, panel] {
        if (auto hud = self.lock()) {
            hud->closeProfile(panel);
        }
    });
}

void GameHUDLayer::closeProfile(Panel panel) {
    // The timer is dropped even for a closed card. Otherwise a card opened at 0, closed at 1 and
    // opened again at 1.2 seconds would be shut by the first timer at 1.5.
    unschedule(kProfileKeys[static_cast<int>(panel)]);
    // A card that is already closed is not animated again, so callers may close both without
    // checking.
    if (!m_profileClosed[static_cast<int>(panel)]) {
        MenuDataManager::enableProfilePanel(*panelOf(panel), false, true, panel == Panel::Opponent);
    }
    m_profileClosed[static_cast<int>(panel)] = true;
}
