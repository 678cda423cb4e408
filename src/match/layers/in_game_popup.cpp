/*
 * Fills, slides in and slides out a card about the other side's player, and drives its timer. init
 * finds the widgets and works out two places for the card: at rest, and one drawn panel width to
 * its right. Callers set the profile first and then show the card, as setting the profile hides
 * it. Hiding ends in reset, which empties the card once it has slid away. Both slides share one
 * action tag, so a new slide replaces the one under way.
 */
#include "match/layers/in_game_popup.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/constants/asset_names.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/util/text.h"
#include "match/layers/control_pins.h"

using namespace engine;

namespace {

constexpr char kTimerImage[] = "GameData/player_waiting_timer.png";
constexpr char kTimerKey[] = "waiting timer";
constexpr float kSlideSeconds = 0.5f;
constexpr std::size_t kNameLength = 10;
constexpr int kThemes = 4;
constexpr int kSlideAction = 271;

enum class WaitingFor { Bowler = 0, Batsman = 1 };

} // namespace

std::shared_ptr<InGamePopup> InGamePopup::create() {
    return make<InGamePopup>();
}

bool InGamePopup::init() {
    m_layout = loadLayout(layout_file::kWaitingPopup);
    addChild(m_layout);

    m_card = m_layout->find<Widget>("center_left");
    m_panel = m_card->find<Widget>("bowler_panel");
    const SideCardPlace rest = sideCardPlace(m_panel->size());
    m_card->setScale(rest.scale);
    // The position is held in the parent's space, so the resting place is converted first. The
    // hidden position below is taken from this one.
    m_card->setPosition(m_card->parent()->toNodeSpace(rest.middle));
    m_card->setVisible(false);
    m_picture = m_panel->find<Widget>("img");
    m_shirt = m_panel->find<Widget>("tshirt_img");
    m_stars = m_panel->find<Widget>("starpanel");
    m_name = m_panel->find<Label>("type");
    // Names are shown as they were typed, without the signs that stand for pictures.
    m_name->setShowsPictures(false);
    m_batsmanMark = m_panel->find<Widget>("img_batsman");
    m_bowlerMark = m_panel->find<Widget>("img_bowler");
    m_batsmanMark->setVisible(false);
    m_bowlerMark->setVisible(false);

    const auto filler = m_panel->find("time_filer");
    filler->setVisible(false);
    m_timer = make<RadialProgress>(kTimerImage);
    // The filler in the layout marks the spot: the timer takes its position and draw order under
    // the same parent.
    m_timer->setPosition(filler->position());
    m_timer->setPercent(0);
    m_timer->setVisible(true);
    (filler->parent() ? *filler->parent() : *m_panel).addChild(m_timer, filler->zOrder());

    // Needs the card's final scale. A panel 200 wide drawn at 0.8 puts the hidden place 160 to the
    // right of rest.
    m_hiddenPosition = m_card->position() + Vec2{slideWidth(), 0};

    const int theme = GameSession::sharedInstance().getCurrentUID();
    for (int i = 0; i < kThemes; ++i) {
        // A UID of 0 to 3 shows the image with that number and hides the others; any other value
        // hides them all. A layout may lack some of them.
        if (auto variant = m_panel->findOrNull(fmt::format("img_{}", i))) {
            variant->setVisible(i == theme);
        }
    }
    return true;
}

void InGamePopup::setPicture(Node& holder, const std::string& file) {
    // The old picture goes even when no new one is given, so an empty file name clears the holder
    // and pictures don't pile up.
    holder.removeChildByTag(kPictureTag);
    if (file.empty()) {
        return;
    }
    const auto picture = make<Sprite>(file);
    picture->setScale(1.0f);
    picture->setPosition(holder.size().center());
    holder.addChild(picture, 0, kPictureTag);
}

void InGamePopup::setPlayerProfile(float skill, int role, int /*kind*/, const std::string& picture,
                                   const std::string& shirt, const std::string& name) {
    if (role == static_cast<int>(WaitingFor::Bowler)) {
        m_bowlerMark->setVisible(true);
        m_batsmanMark->setVisible(false);
    } else if (role == static_cast<int>(WaitingFor::Batsman)) {
        m_batsmanMark->setVisible(true);
        m_bowlerMark->setVisible(false);
    }
    setPicture(*m_picture, picture);
    setPicture(*m_shirt, shirt);
    // The cast drops the fraction: 35.7 points count as 35.
    MenuDataManager::progressRatingStars(*m_stars, static_cast<int>(skill * MenuDataManager::kPointsPerStar));
    m_name->setText(UtilHelper::utf8Prefix(name, kNameLength));
    m_card->setVisible(false);
}

void InGamePopup::showPopup() {
    // Stopping a slide out also drops the reset at its end, so a card shown again in mid-slide
    // keeps its contents and its timer goes on from where it was.
    m_card->stopAction(kSlideAction);
    m_card->setPosition(m_hiddenPosition);
    m_card->setVisible(true);
    m_card->runAction(moveTo(kSlideSeconds, m_hiddenPosition - Vec2{slideWidth(), 0}), kSlideAction);
    m_timer->setVisible(true);
    schedule(kTimerKey, 0, [this] { updateTimer(kUpdateSeconds); });
}

float InGamePopup::slideWidth() const {
    return m_panel->size().width * m_card->scaleX();
}

void InGamePopup::hidePopup() {
    m_card->stopAction(kSlideAction);
    // The closing step holds the layer weakly, so that the action on the card doesn't keep the
    // layer alive.
    const auto self = weak(this);
    m_card->runAction(sequence({moveTo(kSlideSeconds, m_hiddenPosition), call([self] {
                                    if (auto popup = self.lock()) {
                                        // The card's art reaches a little past its panel's width.
                                        popup->m_card->setVisible(false);
                                        popup->reset();
                                    }
                                })}),
                      kSlideAction);
}

// Empties the card and stops its timer. The stars stay until the next setPlayerProfile overwrites
// them.
void InGamePopup::reset() {
    m_batsmanMark->setVisible(false);
    m_bowlerMark->setVisible(false);
    m_name->setText("");
    unschedule(kTimerKey);
    m_timer->setPercent(0);
    m_timer->setVisible(false);
    m_picture->removeChildByTag(kPictureTag);
    m_shirt->removeChildByTag(kPictureTag);
}

void InGamePopup::updateTimer(float /*seconds*/) {
    // The step is per update, as the wait is counted in updates.
    m_timer->setPercent(std::min(100.0f, m_timer->percent() + kTimerStep));
}
