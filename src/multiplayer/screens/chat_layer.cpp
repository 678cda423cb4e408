/*
 * Runs the chat sheet: two tabs of ready-made phrases, Hindi and English, which share one list,
 * and a tab with the player's own. A ticked box carries the index of its phrase, and Send uses it
 * to look the text up in the table or in the session. A phrase typed into the field is stored,
 * saved and sent as soon as the keyboard closes, without Send. The session keeps the chosen tab
 * and the custom phrases, so they outlast the layer. Every way out ends in close, which slides the
 * sheet down, posts a notification and removes the layer.
 */
#include "multiplayer/screens/chat_layer.h"

#include <fmt/format.h>
#include <fmt/printf.h>
#include <algorithm>

#include "core/constants/notifications.h"
#include "core/media_player.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/notifications.h"

namespace {
constexpr char kLayout[] = "chat.ExportJson";
constexpr char kRowLayout[] = "chat_popup.ExportJson";
constexpr float kSlideSeconds = 0.25f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kLiftShare = 0.16f; // of the visible height, to keep the typed text above the keyboard
constexpr float kPulseSeconds = 0.2f;
constexpr int kPulseLow = 127;
constexpr int kPulseHigh = 225;
// The pulse runs under this number so that updateGlow can stop the old one before it starts
// another.
constexpr int kGlowAction = 41;
constexpr int kChatThemes = 4;

// For each tab one of two pictures shows: `image` while it is chosen, `greyed` otherwise.
struct Tab {
    ChatLanguage language;
    const char* image;
    const char* greyed;
};
constexpr Tab kTabs[] = {
    {ChatLanguage::Hindi, "hindichat_penal", "hindichat_penal_uneble"},
    {ChatLanguage::English, "englishchat_penal", "englishchat_penal_uneble"},
    {ChatLanguage::Custom, "custom_chat", "custom_chat_uneble"},
};

// Gives one text per table row, in table order, because Send uses the row's index in the same
// table. The custom tab gets empty texts, but as many, so that fill can keep the rows.
std::vector<std::string> readyMadePhrases(ChatLanguage language) {
    std::vector<std::string> texts;
    for (const ChatStruct& row : ChatDataManager::sharedDataManager().getChatDataMgrVector()) {
        texts.push_back(language == ChatLanguage::Hindi     ? row.hindi
                        : language == ChatLanguage::English ? row.english
                                                            : std::string());
    }
    return texts;
}

// Rows and their boxes respond, or not.
void setRowsTouchable(engine::ListView& list, bool touchable) {
    for (const auto& row : list.items()) {
        row->setTouchable(touchable);
        if (auto box = std::dynamic_pointer_cast<engine::CheckBox>(row->findOrNull("CheckBox_5"))) {
            box->setTouchable(touchable);
        }
    }
}
} // namespace

bool ChatLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    Loading();
    return true;
}

// The order matters: both lists and the text field have to be found before enableChatPanel, which
// fills, shows and hides them.
void ChatLayer::Loading() {
    m_layout = addLayoutLayer(*this, kLayout);
    m_chatPanel = m_layout->child<engine::Widget>("Panel_2");
    // The sheet rests on the bottom edge: a narrow window shrinks it about the middle of that edge.
    const engine::Size sheet = m_chatPanel->size();
    const engine::Vec2 anchor = m_chatPanel->anchor();
    const engine::Vec2 at = m_chatPanel->position();
    // The anchor moves to the middle of the bottom edge while the sheet stays in place: 800 wide,
    // anchored at its left corner at x 10, it is now placed at x 410. The scale must follow this,
    // or the sheet would shrink towards its old anchor.
    m_chatPanel->setAnchor({0.5f, 0});
    m_chatPanel->setPosition({at.x + (0.5f - anchor.x) * sheet.width, at.y - anchor.y * sheet.height});
    m_chatPanel->setScale(partWidthFitScale(*m_chatPanel));
    keepTextReadable(*m_chatPanel);
    const engine::Vec2 centre = VisibleRect::center();
    // Starts below its resting place by half the centre's y, then slides up to the bottom edge.
    m_layout->setPosition({m_layout->position().x, -centre.y / 2});
    m_layout->runAction(
        engine::backOut(engine::moveTo(kSlideSeconds, {m_layout->position().x, VisibleRect::bottom().y})));

    const auto input = m_layout->child<engine::Widget>("top_left");
    input->setPosition({VisibleRect::left().x, centre.y});
    input->setScale(screenWidthFitScale());
    if (auto bg = std::dynamic_pointer_cast<engine::Widget>(m_layout->findOrNull("bg"))) {
        bg->setVisible(false);
        bg->setTouchable(false);
    }
    bindButton(m_chatPanel->find<engine::Widget>("send_btn"), [this] { sendBtnCallBack(); });
    bindButton(m_chatPanel->find<engine::Widget>("hindichat_penal"), [this] { hindibtnTouchEvent(); });
    bindButton(m_chatPanel->find<engine::Widget>("englishchat_penal"), [this] { engbtnTouchEvent(); });
    bindButton(m_chatPanel->find<engine::Widget>("custom_chat"), [this] { custombtnTouchEvent(); });
    bindButton(m_chatPanel->child<engine::Widget>("textfillimg"), [this] { selecttextfieldPanel(); });
    m_textPanel = input->child<engine::Widget>("text_panel");
    m_textPanel->setVisible(false);
    m_textPanel->setTouchable(false);
    m_field = m_textPanel->child<engine::Widget>("textfillimg")->child<engine::TextField>("search");
    m_field->onEvent([this](engine::TextField&, engine::TextField::Event event) { textFieldEvent(event); });
    m_field->setText("");
    m_field->setTouchable(true);

    m_readyMade.view = m_chatPanel->find<engine::ListView>("ListView_6");
    m_custom.view = m_chatPanel->find<engine::ListView>("ListView_6_0");
    fill(m_custom, GameSession::sharedInstance().chat.customPhrases);
    // Opens on the tab that the session remembers, and fills the ready-made list as a side effect.
    enableChatPanel(static_cast<int>(GameSession::sharedInstance().getchatlangStatus()));
    const int theme = GameSession::sharedInstance().getCurrentUID();
    for (int n = 0; n < kChatThemes; ++n) {
        setChildVisible(*m_chatPanel, fmt::sprintf("chat_panel_%d", n), n == theme);
    }
    m_readyMade.ticked.reset();
    m_custom.ticked.reset();
}

// Keeps the rows when their number matches and only sets new texts. Otherwise it adds rows without
// taking any away, so a caller whose list has grown must empty the view first: three old rows and
// four phrases would make seven.
void ChatLayer::fill(PhraseList& list, const std::vector<std::string>& phrases) {
    const bool reuse = list.view->items().size() == phrases.size();
    // Decided by address, so the member itself has to be passed, never a copy of it.
    const bool custom = &list == &m_custom;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        engine::WidgetPtr row;
        if (reuse) {
            row = list.view->items()[i];
        } else {
            row = engine::loadLayout(kRowLayout);
            list.view->pushItem(row);
            keepTextReadable(*row);
            if (custom) {
                bindButton(row, [this] { custombtnTouchEvent(); });
            } else {
                row->setTouchable(true);
                row->onTouch([](engine::Widget&, engine::TouchPhase) {});
            }
        }
        const auto panel = row->child<engine::Widget>("Panel_2");
        const auto box = panel->child<engine::CheckBox>("CheckBox_5");
        // Send finds the phrase through this index, so row and phrase must stay in the same order.
        box->setTag(static_cast<int>(i));
        if (custom) {
            box->onToggle(
                [this](engine::CheckBox& sender, bool checked) { customchatBtnCallBack(sender, checked); });
        } else {
            box->onToggle(
                [this](engine::CheckBox& sender, bool checked) { definedchatBtnCallBack(sender, checked); });
        }
        setLabelText(*panel, "text", phrases[i]);
    }
    list.view->refresh();
}

void ChatLayer::hindibtnTouchEvent() {
    enableChatPanel(static_cast<int>(ChatLanguage::Hindi));
}

void ChatLayer::engbtnTouchEvent() {
    enableChatPanel(static_cast<int>(ChatLanguage::English));
}

void ChatLayer::custombtnTouchEvent() {
    enableChatPanel(static_cast<int>(ChatLanguage::Custom));
}

void ChatLayer::definedchatBtnCallBack(engine::CheckBox& box, bool checked) {
    MediaPlayer::playSFXButton();
    tick(m_readyMade, box, checked);
}

void ChatLayer::customchatBtnCallBack(engine::CheckBox& box, bool checked) {
    MediaPlayer::playSFXButton();
    tick(m_custom, box, checked);
}

// Holds at most one tick per list: a new one unchecks the one before. The two lists do not affect
// each other, so both may hold a tick, and Send goes by the tab that is open.
void ChatLayer::tick(PhraseList& list, engine::CheckBox& box, bool checked) {
    if (checked) {
        if (list.ticked && list.ticked.get() != &box) {
            list.ticked->setChecked(false);
        }
        list.ticked = shared(&box);
    } else if (list.ticked.get() == &box) {
        list.ticked.reset();
    }
    box.setChecked(checked);
    updateGlow();
}

// A tick in either list lights the button. The old pulse is stopped first, or each tick would add
// another fade to the same widget.
void ChatLayer::updateGlow() {
    const auto glow = m_chatPanel->find<engine::Widget>("send_btn_glow");
    glow->stopAction(kGlowAction);
    const bool held = m_readyMade.ticked || m_custom.ticked;
    glow->setVisible(held);
    if (held) {
        glow->runAction(engine::repeatForever(engine::sequence({engine::fadeTo(kPulseSeconds, kPulseLow),
                                                                engine::fadeTo(kPulseSeconds, kPulseHigh)})),
                        kGlowAction);
    }
}

void ChatLayer::enableChatPanel(int tab) {
    auto& session = GameSession::sharedInstance();
    const auto language = static_cast<ChatLanguage>(tab);
    // Stored before the fill and before the check below, so the session takes even a number that
    // has no tab.
    session.setchatlangStatus(language);
    // Hindi and English have equally many rows, so boxes and tags stay as they are. If row 4 is
    // ticked under Hindi and the tab changes to English, Send sends the English text of row 4.
    fill(m_readyMade, readyMadePhrases(language));
    const bool known = std::any_of(std::begin(kTabs), std::end(kTabs),
                                   [language](const Tab& t) { return t.language == language; });
    // For a number without a tab the pictures, lists and entry field stay as they were.
    if (!known) {
        return;
    }
    for (const Tab& t : kTabs) {
        setChildVisible(*m_chatPanel, t.image, t.language == language);
        setChildVisible(*m_chatPanel, t.greyed, t.language != language);
    }
    const bool custom = language == ChatLanguage::Custom;
    m_readyMade.view->setVisible(!custom);
    // Both lists have their rows switched each time, so that the boxes of the hidden one do not
    // respond. Rows that fill has just made get their state here too.
    setRowsTouchable(*m_readyMade.view, !custom);
    m_custom.view->setVisible(custom);
    m_custom.view->setTouchable(false);
    setRowsTouchable(*m_custom.view, custom);
    const auto entry = m_chatPanel->child<engine::Widget>("textfillimg");
    // The entry for typing and the "msg" widget take turns: the first belongs to the custom tab,
    // the second to the other two.
    setActive(*entry, custom);
    m_field->setVisible(custom);
    m_field->setTouchable(custom);
    setChildVisible(*m_chatPanel, "msg", !custom);
}

// Only the open tab's tick counts. Without one, or with an index outside its list, nothing is
// sent, but the ticks are dropped and the sheet closes all the same.
void ChatLayer::sendBtnCallBack() {
    auto& session = GameSession::sharedInstance();
    const ChatLanguage language = session.getchatlangStatus();
    if (language == ChatLanguage::Custom) {
        if (m_custom.ticked) {
            const auto& phrases = session.chat.customPhrases;
            const auto index = static_cast<std::size_t>(m_custom.ticked->tag());
            if (index < phrases.size()) {
                session.sendPrivateChat(phrases[index]);
            }
        }
    } else if (m_readyMade.ticked) {
        const int index = m_readyMade.ticked->tag();
        const auto& rows = ChatDataManager::sharedDataManager().getChatDataMgrVector();
        if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) {
            // Kept for ready-made phrases only; a custom phrase has no row in the chat table.
            session.setLastSendChatId(index);
            const ChatStruct& row = rows[static_cast<std::size_t>(index)];
            session.sendPrivateChat(language == ChatLanguage::Hindi ? row.hindi : row.english);
        }
    }
    m_readyMade.ticked.reset();
    m_custom.ticked.reset();
    close();
}

void ChatLayer::selecttextfieldPanel() {
    if (m_textPanel->isVisible()) {
        return;
    }
    // Shown before the keyboard opens, since the field lies inside this panel.
    m_textPanel->setVisible(true);
    m_textPanel->setTouchable(true);
    m_field->open();
}

void ChatLayer::textFieldEvent(engine::TextField::Event event) {
    const auto image = m_textPanel->child<engine::Widget>("textfillimg");
    // At a visible height of 1000 the box rises by 160 when the field opens and sinks by 160 when
    // it closes. The moves are relative, so each opening needs exactly one closing, or the box
    // drifts.
    const float lift = VisibleRect::height() * kLiftShare;
    switch (event) {
        case engine::TextField::Event::Opened:
            image->runAction(engine::backOut(engine::moveBy(kLiftSeconds, {0, lift})));
            break;
        case engine::TextField::Event::Closed:
            if (!m_field->text().empty()) {
                insertItemINCustomChat(m_field->text());
                // insertItemINCustomChat has emptied the view if the phrase was new, so the rows
                // are made again here. enableChatPanel comes after, to give them the touch state
                // of the open tab.
                fill(m_custom, GameSession::sharedInstance().chat.customPhrases);
                enableChatPanel(static_cast<int>(GameSession::sharedInstance().getchatlangStatus()));
                m_textPanel->setVisible(false);
                m_textPanel->setTouchable(false);
            }
            // Cleared only after the phrase is taken, so that the next opening starts blank.
            m_field->setText("");
            image->runAction(engine::backOut(engine::moveBy(kLiftSeconds, {0, -lift})));
            break;
        case engine::TextField::Event::Inserted:
        case engine::TextField::Event::Deleted: break;
    }
}

void ChatLayer::insertItemINCustomChat(const std::string& typed) {
    auto& session = GameSession::sharedInstance();
    auto& phrases = session.chat.customPhrases;
    // A phrase already in the list is not added, sent or saved again, and its rows and tick stay.
    if (std::find(phrases.begin(), phrases.end(), typed) != phrases.end()) {
        return;
    }
    // The newest comes first, which moves each older phrase up by one index.
    phrases.insert(phrases.begin(), typed);
    // fill only adds rows when the numbers differ, so the old ones have to go first.
    m_custom.view->removeAllItems();
    // The rows are made anew, so a held tick would name another phrase: Send must not send it.
    if (m_custom.ticked) {
        m_custom.ticked.reset();
        updateGlow();
    }
    session.sendPrivateChat(typed);
    // The saved text is built from the session's list, so this must follow the insertion.
    GameDataUtil::sharedInstance().saveCustomDatastr(session.getCustomChatStrFromVector());
}

// Text still in the open panel counts as entered, as if the keyboard had been closed, and is
// stored and sent before the sheet goes.
void ChatLayer::removeLayer() {
    if (m_textPanel && m_textPanel->isVisible() && !m_field->text().empty()) {
        const std::string typed = m_field->text();
        // Cleared before the field closes below: the Closed event then finds it empty and does not
        // handle the phrase a second time.
        m_field->setText("");
        insertItemINCustomChat(typed);
        fill(m_custom, GameSession::sharedInstance().chat.customPhrases);
        enableChatPanel(static_cast<int>(GameSession::sharedInstance().getchatlangStatus()));
    }
    if (m_field && m_field->isOpen()) {
        m_field->close();
    }
    close();
}

void ChatLayer::close() {
    // Send and removeLayer both lead here, and a second call during the slide must not post the
    // notification twice.
    if (m_closing || !m_layout) {
        return;
    }
    m_closing = true;
    const engine::Vec2 centre = VisibleRect::center();
    const auto self = shared(this);
    m_layout->runAction(engine::sequence(
        {engine::backOut(engine::moveTo(kSlideSeconds, {m_layout->position().x, -(centre.y + centre.y / 3)})),
         engine::call([weak = std::weak_ptr<ChatLayer>(self)] {
             engine::notifications::post(notification::kChatPopupRemoved);
             if (auto layer = weak.lock()) {
                 layer->removeFromParent();
             }
         })}));
    // Hidden at once, while the sheet is still sliding.
    setChildVisible(*m_layout, "bg_panel", false);
}
