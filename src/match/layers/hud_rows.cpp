// The overlay's rows of batsmen and bowlers, the cards that slide in at a change, and the balls of the over.
#include <fmt/core.h>

#include "core/constants/asset_names.h"
#include "core/menu/menu_data_manager.h"
#include "core/util/text.h"
#include "core/util/visible_rect.h"
#include "engine/ui.h"
#include "match/layers/game_hud_layer.h"

using namespace engine;

namespace {

// The batsman's name has more room than the bowler's, and the stored length is for the bowler's
// name that the stepping animation writes.
constexpr std::size_t kBatsmanNameLength = 10;
constexpr std::size_t kBowlerNameLength = 7;
constexpr std::size_t kStoredNameLength = 10;
// The delay depends on the row the striker sits in: two seconds in the first row, two and a half
// in the second.
constexpr float kFirstRowSeconds = 2;
constexpr float kSecondRowSeconds = 2.5f;
constexpr float kBowlerStepSeconds = 2;
constexpr float kSlideSeconds = 0.5f;
constexpr float kCardShownSeconds = 2;
constexpr int kAlternateAction = 311;
constexpr int kSlideAction = 312;
constexpr int kBallsInOver = 6;
// A ball with runs below zero is shown with this text in place of a number. It goes straight to
// setText; used as a format string, the lone brace would make fmt fail.
constexpr char kWicketGlyph[] = "{";

enum class BowlerStep { Name = 0, Type = 1, Stars = 2 };
constexpr int kBowlerSteps = 3;

// The cast drops the fraction, so a product of 3.9 gives 3 and not 4.
int stars(float skill) {
    return static_cast<int>(skill * MenuDataManager::kPointsPerStar);
}

// Bowlers use these rows too, in spite of the name, so whatever one kind of player leaves in a row
// must be cleared or overwritten by the next.
NodePtr rowOf(const Node& info, int row) {
    return info.find(fmt::format("batsman_{}", row));
}

// Name and star bar take turns, for ever.
void alternate(Node& row, float seconds) {
    // An earlier run is stopped first: two toggles on the same row would flip the name at mixed
    // times.
    row.stopAction(kAlternateAction);
    // The row owns the action and the action owns this closure, so a strong pointer here would
    // keep the row alive in a circle.
    const std::weak_ptr<Node> weakRow = Node::weak(&row);
    row.runAction(repeatForever(sequence({delay(seconds), call([weakRow] {
                                              if (auto shown = weakRow.lock()) {
                                                  const auto name = shown->find("name");
                                                  name->setVisible(!name->isVisible());
                                                  // The bar takes the opposite of the name's new
                                                  // state, not of its own, so exactly one of them
                                                  // shows after each turn even if both were visible
                                                  // before.
                                                  shown->find("starpanel")->setVisible(!name->isVisible());
                                              }
                                          })})),
                  kAlternateAction);
}

} // namespace

void GameHUDLayer::setRowPicture(Node& row, std::string_view holder, const std::string& file) {
    const auto place = row.find(holder);
    // The old picture is taken out by its tag, so calling this again replaces it and does not
    // stack sprites in the holder.
    place->removeChildByTag(kPictureTag);
    const auto picture = make<Sprite>();
    if (!picture->trySetImage(file)) {
        picture->trySetImage(image_file::kDefaultPicture);
    }
    const Size box = place->size();
    const Size own = picture->size();
    // The smaller ratio makes the picture fit whole: 120 by 100 in a box of 60 by 40 gives
    // min(0.5, 0.4) = 0.4, hence 48 by 40. An empty size is skipped, since it would divide by zero
    // or scale the picture to nothing.
    if (box.width > 0 && own.width > 0 && own.height > 0) {
        picture->setScale(std::min(box.width / own.width, box.height / own.height));
    }
    picture->setPosition(box.center());
    place->addChild(picture, 0, kPictureTag);
}

void GameHUDLayer::compactRows(Node& info, float width, bool mirrored) {
    // From the row's outer edge: the portrait, its badges, then the name or the stars, and the runs last.
    constexpr float kPortraitAt = 22;
    constexpr float kBadgeAt = 40;
    constexpr float kBadgeInset = 11;
    constexpr float kBadgeScale = 0.6f;
    constexpr float kNameAt = 46;
    constexpr float kRunsRoom = 58;
    for (const NodePtr& row : info.children()) {
        const Size full = row->size();
        const float h = full.height;
        // Distances run from the outer edge of the screen, so one set of numbers serves both
        // sides. At a width of 191 the portrait stands at 22 on the left side and at 191 - 22 =
        // 169 on the mirrored one.
        const auto at = [&](float fromOuter, float y) {
            return Vec2{mirrored ? width - fromOuter : fromOuter, y};
        };
        if (mirrored) {
            // A row on the right has to stay at the right edge, so it moves by the width it loses:
            // from 250 to 191 is a shift of 59. This needs the old width, which is why the size is
            // read before it is set.
            row->setPosition(row->position() + Vec2{full.width - width, 0});
        }
        row->setSize({width, h});
        for (const NodePtr& part : row->children()) {
            // Parts without a name are stretched over the new width and centred, with their height
            // and level kept. A part that must keep its own width needs a name in the layout.
            if (part->name().empty()) {
                part->setSize({width, part->size().height});
                part->setPosition({width / 2, part->position().y});
            }
        }
        row->find("img")->setPosition(at(kPortraitAt, h / 2));
        for (const auto& [badge, y] :
             {std::pair{"tshirt_img", h - kBadgeInset}, std::pair{"striker", kBadgeInset}}) {
            const NodePtr node = row->find(badge);
            node->setScale(kBadgeScale);
            node->setPosition(at(kBadgeAt, y));
        }
        const auto name = row->find<Label>("name");
        name->setPosition(at(kNameAt, h / 2));
        // What remains after the portrait's side and the room for the runs is the name's: 191 - 46
        // - 58 = 87. The runs are then centred in their 58, at 162 from the outer edge.
        name->setFitWidth(width - kNameAt - kRunsRoom);
        const NodePtr starPanel = row->find("starpanel");
        starPanel->setPosition(at(kNameAt + starPanel->size().width / 2, h / 2));
        row->find("label")->setPosition(at(width - kRunsRoom / 2, h / 2));
    }
}

// Each call places the striker in the other row from the call before, so it belongs to a real
// change of strike; a second call without one would swap the rows. Side 0 is the player's panel.
// The other side's rows are hidden here, and switchBowlerUI brings them back, so it has to come
// after.
void GameHUDLayer::switchStrikerUI(const BatsmanStruct& striker, const BatsmanStruct& nonStriker, int side) {
    const Panel panel = side == 0 ? Panel::Player : Panel::Opponent;
    infoOf(panel)->setVisible(true);
    infoOf(panel == Panel::Player ? Panel::Opponent : Panel::Player)->setVisible(false);
    const auto info = infoOf(panel);
    const int strikerRow = m_strikerInSecondRow ? 2 : 1;
    for (int row = 1; row <= 2; ++row) {
        const BatsmanStruct& batsman = row == strikerRow ? striker : nonStriker;
        const auto shown = rowOf(*info, row);
        setRowPicture(*shown, "img", image_file::batsmanPortrait(batsman.image));
        setRowPicture(*shown, "tshirt_img", image_file::shirt(batsman.costume));
        const auto name = shown->find<Label>("name");
        name->setShowsPictures(false);
        name->setText(UtilHelper::utf8Prefix(batsman.name, kBatsmanNameLength));
        const auto starPanel = shown->find("starpanel");
        if (row == strikerRow) {
            shown->find("striker")->setVisible(true);
            starPanel->setVisible(true);
            MenuDataManager::progressRatingStars(*starPanel, stars(batsman.skill));
            shown->find("name")->setVisible(false);
            // The stars are shown and the name hidden before this starts, so the first turn brings
            // the name in.
            alternate(*shown, row == 1 ? kFirstRowSeconds : kSecondRowSeconds);
        } else {
            // The row may have held the striker until now. If its toggle kept running, it would
            // hide the name again and show the stars of the wrong batsman.
            shown->stopAction(kAlternateAction);
            shown->find("name")->setVisible(true);
            starPanel->setVisible(false);
            shown->find("striker")->setVisible(false);
        }
    }
    m_strikerInSecondRow = !m_strikerInSecondRow;
}

// This writes the runs and nothing else, and it relies on switchStrikerUI having run for the same
// pair. If that call used the first row, the flag is now true and the striker's runs go to row 1.
void GameHUDLayer::updateBatsmanRecords(const BatsmanStruct& striker, const BatsmanStruct& nonStriker,
                                        int side) {
    const auto info = infoOf(side == 0 ? Panel::Player : Panel::Opponent);
    // The last switch has already flipped the flag: the striker sits in the row it named before.
    const int strikerRow = m_strikerInSecondRow ? 1 : 2;
    for (int row = 1; row <= 2; ++row) {
        const BatsmanStruct& batsman = row == strikerRow ? striker : nonStriker;
        const auto label = rowOf(*info, row)->find<Label>("label");
        label->setText(fmt::format("({})", batsman.runs));
        label->setVisible(true);
    }
}

// The side number means the batting side, as in switchStrikerUI, so the test is turned round: side
// 1 puts the bowlers on the player's panel. The current bowler takes the first row and the next
// one the second.
void GameHUDLayer::switchBowlerUI(const BowlerStruct& bowler, const BowlerStruct& next, int side) {
    m_bowlerName = UtilHelper::utf8Prefix(bowler.name, kStoredNameLength);
    m_bowlerType = bowlerTypeText(bowler.type);
    m_bowlerStep = static_cast<int>(BowlerStep::Name);
    const auto info = infoOf(side == 1 ? Panel::Player : Panel::Opponent);
    info->setVisible(true);
    for (int row = 1; row <= 2; ++row) {
        const BowlerStruct& shownBowler = row == 1 ? bowler : next;
        const auto shown = rowOf(*info, row);
        // The tag is the same as for the batsmen's toggle, so this also ends an animation left
        // over from when the side was batting.
        shown->stopAction(kAlternateAction);
        setRowPicture(*shown, "img", image_file::bowlerPortrait(shownBowler.image));
        setRowPicture(*shown, "tshirt_img", image_file::shirt(shownBowler.costume));
        const auto name = shown->find<Label>("name");
        name->setShowsPictures(false);
        name->setText(UtilHelper::utf8Prefix(shownBowler.name, kBowlerNameLength));
        const auto starPanel = shown->find("starpanel");
        if (row == 2) {
            name->setVisible(true);
            starPanel->setVisible(false);
            shown->find("striker")->setVisible(false);
            continue;
        }
        shown->find("striker")->setVisible(true);
        MenuDataManager::progressRatingStars(*starPanel, stars(bowler.skill));
        starPanel->setVisible(false);
        const std::weak_ptr<Node> weakRow = shown;
        const auto self = weak(this);
        shown->runAction(repeatForever(sequence({delay(kBowlerStepSeconds), call([self, weakRow] {
                                                     if (auto hud = self.lock()) {
                                                         hud->stepBowlerAnimation(weakRow);
                                                     }
                                                 })})),
                         kAlternateAction);
    }
}

// The row goes through name, type and stars at two seconds each, with the step running 0, 1, 2 and
// back to 0. There is one counter for the whole overlay, so two rows stepping at once would take
// steps from each other.
void GameHUDLayer::stepBowlerAnimation(const std::weak_ptr<Node>& row) {
    const auto shown = row.lock();
    if (!shown) {
        return;
    }
    const auto name = shown->find<Label>("name");
    const auto starPanel = shown->find("starpanel");
    switch (static_cast<BowlerStep>(m_bowlerStep)) {
        case BowlerStep::Name:
            name->setText(m_bowlerName);
            name->setVisible(true);
            starPanel->setVisible(false);
            break;
        // The type is written into the name's label and changes no visibility: it relies on the
        // name step before it, which has shown the label and hidden the stars.
        case BowlerStep::Type: name->setText(m_bowlerType); break;
        case BowlerStep::Stars:
            name->setVisible(false);
            starPanel->setVisible(true);
            break;
    }
    m_bowlerStep = (m_bowlerStep + 1) % kBowlerSteps;
}

void GameHUDLayer::updateBowlerRecord(const BowlerStruct& bowler, int side) {
    const auto info = infoOf(side == 1 ? Panel::Player : Panel::Opponent);
    const auto first = rowOf(*info, 1)->find<Label>("label");
    // Here the wickets come first, as in (2/31), the reverse of the team score.
    first->setText(fmt::format("({}/{})", bowler.wickets, bowler.runs));
    first->setVisible(true);
    const auto second = rowOf(*info, 2)->find<Label>("label");
    // The second row's label can still hold a batsman's runs from the other innings, so it is
    // emptied as well as hidden.
    second->setText("");
    second->setVisible(false);
}

void GameHUDLayer::setPlayerProfile(const BowlerStruct& bowler, int kind) {
    constexpr int kBowlerCard = 1;
    if (kind != kBowlerCard) {
        return;
    }
    // The card's panel names its picture holders as the rows do, so setRowPicture serves both. The
    // slide comes last, when the card is already filled.
    const auto panel = m_bowlerCard->find("bowler_panel");
    setRowPicture(*panel, "img", image_file::bowlerPortrait(bowler.image));
    setRowPicture(*panel, "tshirt_img", image_file::shirt(bowler.costume));
    MenuDataManager::progressRatingStars(*panel->find("starpanel"), stars(bowler.skill));
    panel->find<Label>("type")->setText(bowlerCardTypeText(bowler.type));
    runPlayerChangeAnime(m_bowlerCard);
}

void GameHUDLayer::runPlayerChangeAnime(const WidgetPtr& card) {
    const bool bowlerCard = card == m_bowlerCard;
    const Vec2 corner = bowlerCard ? m_bowlerCardRest : VisibleRect::rightBottom();
    const Vec2 shown = card->parent() ? card->parent()->toNodeSpace(corner) : corner;
    const auto image = card->findOrNull(bowlerCard ? "bowler_panel" : "batsman_panel");
    // The distance is the panel's width as drawn, with both scales applied: a panel of 300 in a
    // card scaled to 0.8 moves 240. Without such a panel the card's own width is used.
    const float width = (image ? image->size().width * image->scaleX() : card->size().width) * card->scaleX();
    const Vec2 hidden = shown + Vec2{width, 0};
    // A card still on its way is stopped and starts again from the hidden place. The whole run
    // takes 0.5 + 2 + 0.5 = 3 seconds.
    card->stopAction(kSlideAction);
    card->setPosition(hidden);
    card->setVisible(true);
    card->runAction(
        // The card's art reaches a little past its panel's width, so it leaves the screen hidden.
        sequence(
            {moveTo(kSlideSeconds, shown), delay(kCardShownSeconds), moveTo(kSlideSeconds, hidden), hide()}),
        kSlideAction);
}

// An extra has its own label, so a slot can show both: a wide before ball 3 gives +1, and the ball
// itself then adds its 4. A second extra on the same ball replaces the first. A number without a
// slot is ignored.
void GameHUDLayer::updateOverPanel(int ball, int runs, bool extra) {
    const auto slot = m_overPanel->childOrNull(std::to_string(ball));
    if (!slot) {
        return;
    }
    if (extra) {
        const auto label = slot->child<Label>("runlabel_0");
        label->setText(runs < 0 ? std::string(kWicketGlyph) : fmt::format("+{}", runs));
        label->setVisible(true);
        return;
    }
    slot->child("img")->setVisible(true);
    const auto label = slot->child<Label>("runlabel");
    label->setText(runs < 0 ? std::string(kWicketGlyph) : std::to_string(runs));
    label->setVisible(true);
}

// The slots 1 to 6 are taken without the null check of updateOverPanel, so the layout must hold
// all six. Both labels are cleared, since the extras would otherwise carry over into the next
// over.
void GameHUDLayer::resetOverPanel() {
    for (int ball = 1; ball <= kBallsInOver; ++ball) {
        const auto slot = m_overPanel->child(std::to_string(ball));
        slot->child("img")->setVisible(false);
        for (const char* name : {"runlabel", "runlabel_0"}) {
            const auto label = slot->child<Label>(name);
            label->setText("");
            label->setVisible(false);
        }
    }
}

void GameHUDLayer::invisibleHUdUI() {
    infoOf(Panel::Player)->setVisible(false);
    infoOf(Panel::Opponent)->setVisible(false);
    m_buddyButton->setVisible(false);
}

// The rows are hidden, their endless actions stopped and their pictures removed. Names, runs and
// m_strikerInSecondRow keep their values until the next switch or update.
void GameHUDLayer::resetUI() {
    for (const Panel panel : {Panel::Player, Panel::Opponent}) {
        const auto info = infoOf(panel);
        info->setVisible(false);
        for (int row = 1; row <= 2; ++row) {
            const auto shown = rowOf(*info, row);
            shown->stopAction(kAlternateAction);
            shown->find("img")->removeChildByTag(kPictureTag);
            shown->find("tshirt_img")->removeChildByTag(kPictureTag);
        }
    }
}
