/*
 * Plays queued messages through one sprite: show appends, showFirst displays the front message,
 * and finishFirst, called after the fade-out, drops it and starts the next. A message stays in the
 * queue while it is on screen, which is how show can tell whether the toast is busy.
 */
#include "core/notification.h"

#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/util/single_instance.h"
#include "core/util/visible_rect.h"
#include "engine/label.h"

using namespace engine;

namespace {

constexpr char kToastImage[] = "push-note.png";
constexpr int kMessageTag = 1;
constexpr float kFadeSeconds = 0.2f;

Vec2 anchorOf(NotificationAnchor anchor, Vec2 unchanged) {
    switch (anchor) {
        case NotificationAnchor::TopCenter: return {0.5f, 1.0f};
        case NotificationAnchor::Center: return {0.5f, 0.5f};
        case NotificationAnchor::Left: return {0.0f, 0.5f};
        case NotificationAnchor::Right: return {1.0f, 0.5f};
    }
    // Reached only by a value outside the enumeration; the sprite then keeps its present anchor.
    return unchanged;
}

} // namespace

Notification& Notification::getInstance() {
    static SingleInstance<Notification> instance([] { return make<Notification>(); });
    return instance.get();
}

bool Notification::init() {
    setImage(kToastImage);
    setVisible(false);
    return true;
}

void Notification::show(const std::string& text, float seconds, NotificationAnchor anchor) {
    MediaPlayer::sharedInstance().playEffect(Effect::Intro);
    m_queue.push_back({text, seconds, anchor});
    // A size of 1 means that the toast was idle. Starting it otherwise would run two sequences
    // over each other.
    if (m_queue.size() == 1)
        showFirst();
}

void Notification::showFirst() {
    const Message& message = m_queue.front();
    setVisible(true);
    auto label = make<Label>(message.text, font_file::kSmall);
    label->setAnchor({0.0f, 0.5f});
    label->setPosition({size().width / 5, size().height / 2});
    addChild(label, 0, kMessageTag);

    setAnchor(anchorOf(message.anchor, anchor()));
    setPosition(VisibleRect::top());
    // A window narrower than the design shows the whole toast, smaller.
    const float width = size().width;
    // A toast 800 wide in a window of 600 is scaled to 0.75; it is never enlarged.
    setScale(width > VisibleRect::width() ? VisibleRect::width() / width : 1.0f);
    // A weak pointer keeps the sprite's own action from holding the sprite alive.
    const std::weak_ptr<Notification> self = weak(this);
    runAction(sequence({fadeIn(kFadeSeconds), delay(message.seconds), fadeOut(kFadeSeconds), call([self] {
                            if (auto toast = self.lock())
                                toast->finishFirst();
                        })}));
}

void Notification::finishFirst() {
    // The old label must go before showFirst adds another under the same tag.
    removeChildByTag(kMessageTag, true);
    if (!m_queue.empty())
        m_queue.pop_front();
    if (m_queue.empty())
        setVisible(false);
    else
        showFirst();
}
