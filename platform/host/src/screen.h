// What the phone itself shows above the game (toasts and dialogs), and the host's timers.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/widget.h"

namespace host {

// A layout that takes every touch and the back key until it is closed.
class Dialog : public engine::WidgetLayer {
public:
    explicit Dialog(const std::string& layout);

    void onButton(const char* name, std::function<void()> action);
    // For the back key and the "cancel" button: the dialog closes, then the action runs.
    void onCancel(std::function<void()> action);
    void onBackKey() override;

private:
    std::function<void()> m_cancelled;
};

class Screen {
public:
    Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    // Its dialogs and timers end with it.
    ~Screen();

    // On a later frame, even for 0 seconds.
    void after(float seconds, std::function<void()> task);

    // Toasts take turns. A text that is showing or waiting is not queued again.
    void toast(const std::string& text);
    Dialog& open(const std::string& layout);
    void confirm(const std::string& title, const std::string& text, const std::string& action,
                 const std::function<void(bool confirmed)>& done);

private:
    void showNextToast();

    engine::NodePtr m_root;
    std::deque<std::string> m_toasts;
};

} // namespace host
