// The game's toast: shows queued messages one after another at the top of the screen.
#pragma once

#include <deque>

#include "engine/sprite.h"

enum class NotificationAnchor { TopCenter = 0, Center = 1, Left = 2, Right = 3 };

class Notification : public engine::Sprite {
public:
    // The persistent overlay adopts it: addChild(shared(&Notification::getInstance())).
    static Notification& getInstance();
    bool init() override;

    void show(const std::string& text, float seconds,
              NotificationAnchor anchor = NotificationAnchor::TopCenter);

private:
    struct Message {
        std::string text;
        float seconds;
        NotificationAnchor anchor;
    };
    void showFirst();
    void finishFirst();

    std::deque<Message> m_queue;
};
