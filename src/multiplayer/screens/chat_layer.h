// The chat popup: ready-made phrases in two languages, and the player's own.
#pragma once

#include "engine/ui.h"

class ChatLayer final : public engine::Layer {
public:
    static std::shared_ptr<ChatLayer> create() { return engine::make<ChatLayer>(); }
    bool init() override;

    // Closes the popup, first sending what is being typed.
    void removeLayer();

private:
    // A list of phrases of which at most one is ticked.
    struct PhraseList {
        std::shared_ptr<engine::ListView> view;
        std::shared_ptr<engine::CheckBox> ticked;
    };

    void Loading();
    void fill(PhraseList& list, const std::vector<std::string>& phrases);
    // The tabs, and the rows of the custom list, which open the custom tab.
    void hindibtnTouchEvent();
    void engbtnTouchEvent();
    void custombtnTouchEvent();
    // The check boxes of the ready-made and the custom rows.
    void definedchatBtnCallBack(engine::CheckBox& box, bool checked);
    void customchatBtnCallBack(engine::CheckBox& box, bool checked);
    void tick(PhraseList& list, engine::CheckBox& box, bool checked);
    void updateGlow();
    void enableChatPanel(int tab);
    void sendBtnCallBack();
    void selecttextfieldPanel();
    void textFieldEvent(engine::TextField::Event event);
    void insertItemINCustomChat(const std::string& typed);
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_chatPanel;
    engine::WidgetPtr m_textPanel;
    std::shared_ptr<engine::TextField> m_field;
    PhraseList m_readyMade;
    PhraseList m_custom;
    bool m_closing = false;
};
