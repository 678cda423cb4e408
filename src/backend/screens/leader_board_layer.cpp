/*
 * Builds a popup with four leaderboard tabs, one of them showing at a time. Loading lays out the
 * screen, binds the buttons and starts a repeated check for each board; once the game session
 * reports a board as fetched, its check ends and its list is filled through addRow. Layouts,
 * boards, own score and the marking of rows come from virtual methods, so a subclass can reuse the
 * whole flow. kTabs and the boards from family() are read with the same index and must keep the
 * same order.
 */
#include "backend/screens/leader_board_layer.h"

#include <fmt/core.h>

#include "backend/board_listing.h"
#include "backend/player_identity.h"
#include "backend/social/photo_loader.h"
#include "backend/social/session.h"
#include "core/bridges/helper_and.h"
#include "core/constants/asset_names.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/screen_fit.h"
#include "core/ui/social_restart.h"
#include "core/ui/widgets.h"
#include "core/util/text.h"
#include "multiplayer/screens/global_layer.h"

using namespace engine;

namespace {

// Node names within the popup's layout, plus a heading. The panel name is also the key under which
// the tab's check is scheduled, so no two tabs may share it.
struct Tab {
    const char* panel;
    const char* button;
    const char* title;
};

constexpr Tab kTabs[] = {
    {"toptenpanel", "top_ten_btn", texts::kGlobalLeaderboard},
    {"dailypanel", "daily_btn", texts::kYourRank},
    {"monthlypanel", "monthly_btn", texts::kTopMonthlyPlayers},
    {"friendspanel", "friend_btn", texts::kFriendsLeaderboard},
};
// The tab that is open at first, and the one whose list is asked for around the viewer. It is an
// index into kTabs, so it has to follow if the entries are moved.
constexpr std::size_t kDailyTab = 1;
constexpr int kPictureSize = 50;
constexpr int kAllStars = 5 * MenuDataManager::kPointsPerStar;

// Asks for a picture that is not here yet, for the next time.
std::string pictureFile(const std::string& code) {
    using namespace social::facebook;
    // These two codes stand for bundled pictures, so they are answered before any look at stored
    // photos or the network.
    if (code == kFirstAvatarCode)
        return "avatar_small_01.png";
    if (code == kSecondAvatarCode)
        return "avatar_small_02.png";
    const std::string id = UtilHelper::withoutBlanks(code);
    // The first kind with a stored photo wins, so an own photo is preferred to a friend's, and
    // that to one fetched for a leaderboard.
    for (const PhotoKind kind : {PhotoKind::Own, PhotoKind::Friend, PhotoKind::Leaderboard}) {
        if (std::string path = existingPhotoPath(kind, id); !path.empty())
            return path;
    }
    if (HelperAnd::getNetworkType() != HelperAnd::kSlowNetwork)
        PhotoLoader::getInstance().downloadLBImg(id, kPictureSize);
    // The row being built keeps this default even if a download was just started, as nothing here
    // comes back to replace it.
    return image_file::kDefaultPicture;
}

void onLeaderBoardPanelSelect(Widget& item, TouchPhase phase) {
    // A moving finger changes nothing, so the highlight set when the touch began stays until
    // another phase arrives.
    if (phase == TouchPhase::Moved)
        return;
    if (phase == TouchPhase::Ended)
        MediaPlayer::playSFXButton();
    setChildVisible(item, "rootpanel/select_panel", phase == TouchPhase::Began);
}

void showLoading(const Node& panel, bool loading) {
    setChildVisible(panel, "blue_panel", loading);
    const NodePtr spinner = panel.child("loding_screen");
    spinner->setVisible(loading);
    // Stopping first keeps a second call from stacking another rotation on the spinner; with
    // loading false it also ends the endless one.
    spinner->stopAllActions();
    if (loading)
        spinner->runAction(repeatForever(rotateBy(1, 360)));
}

} // namespace

LeaderBoardLayer::Family LeaderBoardLayer::family() const {
    return {"leader_board.ExportJson",
            "leader_board_popup.ExportJson",
            {Board::Global, Board::Daily, Board::Monthly, Board::Friends}};
}

int LeaderBoardLayer::ownScore(Board board) const {
    // For these two boards the local profile's points are used; for the others, the score held
    // with the session's cached board.
    if (board == Board::Global || board == Board::Friends)
        return UserProfile::sharedInstance().gamePoints;
    return GameSession::sharedInstance().leaderboard(board).myScore;
}

void LeaderBoardLayer::finishRow(Node& row) const {
    setChildVisible(row, "trophy_img", false);
    setChildVisible(row, "trophypoint_no", false);
}

// Here an own row found in the listing and one appended after it look the same; the flag lets an
// override tell them apart.
void LeaderBoardLayer::markOwnRow(Node& row, bool /*appended*/) const {
    setChildVisible(row, "select_panel", true);
    setChildVisible(row, "Image_45", true);
}

void LeaderBoardLayer::Loading(Vec2 from) {
    // Kept so that close() can hand the same point to the closing slide.
    m_from = from;
    m_root = addLayoutLayer(*this, family().layout)->child<Widget>("rootpanel");
    fitToScreen(*m_root);
    initWithPopup(MenuState::Leaderboard, OpenKind::Slide, m_root, from);
    setBackKeyEnabled(true);

    bindButton(*m_root, "backbtn", [this] { close(); });
    m_shareButton = bindButton(*m_root, "center_buttom/fbshare", [this] { fbshare(); });
    setChildVisible(*m_root, "center_buttom/googleplay_txt", false);
    for (std::size_t tab = 0; tab < std::size(kTabs); ++tab) {
        bindButton(*m_root, kTabs[tab].button, [this, tab] { showTab(tab); });
        // All four tabs start building now, whichever is showing, so changing tabs later is a
        // matter of visibility alone.
        buildTabWhenFetched(tab);
    }
    showTab(kDailyTab);
}

void LeaderBoardLayer::showTab(std::size_t shown) {
    for (const Tab& tab : kTabs) {
        // Each tab is a reference into kTabs, so comparing addresses finds its index. With shown =
        // 1, "dailypanel" is active, "daily_btn_select" is visible and "daily_btn" is inactive;
        // for the other three it is the reverse.
        const bool on = &tab == &kTabs[shown];
        setActive(*m_root->child<Widget>(tab.panel), on);
        setChildVisible(*m_root, tab.button + std::string("_select"), on);
        setActive(*m_root->child<Widget>(tab.button), !on);
    }
    setLabelText(*m_root, "BitmapLabel_19", kTabs[shown].title);
}

// A tab is built once in an opening; later refreshes of its board do not touch it.
void LeaderBoardLayer::buildTabWhenFetched(std::size_t tab) {
    const Board board = family().boards[tab];
    const NodePtr panel = m_root->child(kTabs[tab].panel);
    const auto build = [this, tab, board, panel] {
        if (!GameSession::sharedInstance().leaderboard(board).fetched)
            return;
        // The check is ended before the rows go in; left scheduled, it would append the same rows
        // again at its next run.
        unschedule(kTabs[tab].panel);
        showLoading(*panel, false);
        initLeaderBoardList(*panel, board, tab == kDailyTab);
    };
    showLoading(*panel, true);
    schedule(kTabs[tab].panel, 0, build);
    // Run once at once, so a board already fetched is filled without waiting. This must follow
    // schedule(): the other way round, unschedule() would come too early and the check would fill
    // the list a second time.
    build();
}

void LeaderBoardLayer::initLeaderBoardList(const Node& panel, Board board, bool aroundViewer) {
    const LeaderboardCache& cache = GameSession::sharedInstance().leaderboard(board);
    const BoardViewer viewer{player_identity::name(), player_identity::objectId(), cache.myRank,
                             ownScore(board)};
    const BoardListing listing = listBoard(cache.rows, viewer, aroundViewer);
    const std::string score = std::to_string(viewer.score);

    for (std::size_t index = 0; index < listing.rows.size(); ++index) {
        const BoardRow& entry = listing.rows[index];
        // The listing need not start at first place: with firstNumber 48, the row at index 2 is
        // numbered 50.
        const NodePtr row =
            addRow(panel, entry, listing.firstNumber + static_cast<int>(index), listing.numbered);
        showPicture(*row->child("img_panel"), pictureFile(entry.pictureCode), 0, true);
        // The viewer's row shows the score from ownScore() in place of the one in the cached rows,
        // so it agrees with the score given to listBoard.
        if (listing.ownRow == index) {
            setLabelText(*row, "score", score);
            markOwnRow(*row, false);
        }
    }
    // The listing may ask for one more row for the viewer, made from the local profile. A rank
    // below 1 still gets its row, but with the number hidden.
    if (const auto rank = listing.appendedRank) {
        const User& user = UserProfile::sharedInstance().user;
        const NodePtr row = addRow(panel, {"", user.getflagPath(), user.name, score, ""}, *rank, *rank >= 1);
        showPicture(*row->child("img_panel"), user.getPhotoPath(), 0, true);
        markOwnRow(*row, true);
    }
    // This looks at the listed rows alone; an appended row for the viewer does not count.
    setChildVisible(panel, "no_taxt_lable", listing.rows.empty());
}

NodePtr LeaderBoardLayer::addRow(const Node& panel, const BoardRow& entry, int number, bool numbered) {
    const WidgetPtr item = loadLayout(family().rowLayout);
    item->setTouchable(true);
    item->onTouch(onLeaderBoardPanelSelect);
    panel.child<ListView>("listview")->pushItem(item);
    keepTextReadable(*item);

    NodePtr row = item->child("rootpanel");
    setLabelText(*row, "name", entry.name);
    setLabelText(*row, "score", entry.score);
    setLabelText(*row, "player_no.", fmt::format("{} ", number));
    setChildVisible(*row, "player_no.", numbered);
    MenuDataManager::initFlag(*row->child("flag_img"), entry.flag);
    MenuDataManager::progressRatingStars(*row->child("starpanel_0"), kAllStars);
    setChildVisible(*row, "starpanel_0", false);
    setChildVisible(*row, "select_panel", false);
    // The hook runs after the defaults above, so an override can show again what they hid. The
    // caller marks the viewer's row later still, which is why "select_panel" can be hidden here
    // for all rows.
    finishRow(*row);
    return row;
}

void LeaderBoardLayer::fbshare() {
    if (!GameSession::sharedInstance().getFBUser())
        MenuDataManager::sharedInstance().setpostguestFbImge(true);
    // Nothing in this class makes the button active again, so it serves once for each opening of
    // the popup.
    setActive(*m_shareButton, false);
    // The capture comes before the log-in is started, while this popup is still the current
    // screen.
    GlobalLayer::captureScreen();
    if (!social::facebook::isSessionOpen()) {
        // Said before the session is asked to open: the hub takes any report that is not "opened" for a
        // log-out unless a log-in is under way, and a log-out erases a guest's saves.
        MenuDataManager::sharedInstance().setActionFBLogin(true);
        social_restart::fbLogin();
    }
}

void LeaderBoardLayer::onBackKey() {
    close();
}

void LeaderBoardLayer::close() {
    m_shareButton->setVisible(false);
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_root, nullptr, m_from);
}
