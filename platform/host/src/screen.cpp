/*
 * Shows the host's dialogs and toasts above the game and runs its delayed tasks. All of it hangs
 * from one root node under the director's system node, which the Screen adds when it is made and
 * removes when it goes. Dialogs are independent of each other, while toasts queue in m_toasts and
 * show one at a time, each starting the next as it ends.
 */
#include "screen.h"

#include <algorithm>

#include "engine/ui.h"

namespace host {
namespace {

constexpr float kToastSeconds = 2;
constexpr float kFadeSeconds = 0.15f;
constexpr int kToastZOrder = 1;
// Added to the label's whole size, not to each side: a label of 200 by 40 gets a plate of 256 by
// 76.
constexpr engine::Size kToastPadding{56, 36};
// The width a dialog's panel needs with a margin; a narrower window shrinks it about its middle.
constexpr float kDialogRoom = 600;

} // namespace

Dialog::Dialog(const std::string& layout) {
    // Not the layout's own name: a button may carry that ("confirm"), and finding it would find the dialog.
    setName(layout + "_dialog");
    // The panel is optional. In a window 450 wide it is scaled to 0.75, and from 600 upwards it
    // keeps its full size.
    addLayout("host/" + layout + ".json");
    if (const engine::NodePtr panel = findOrNull("panel"))
        panel->setScale(std::min(1.0f, engine::director::visibleRect().size.width / kDialogRoom));
    setBackKeyEnabled(true);
}

void Dialog::onButton(const char* name, std::function<void()> action) {
    find<engine::Widget>(name)->onTouch(
        [action = std::move(action)](engine::Widget&, engine::TouchPhase phase) {
            // A touch passes through several phases; acting on the last alone runs the action once
            // for each tap.
            if (phase == engine::TouchPhase::Ended)
                action();
        });
}

void Dialog::onCancel(std::function<void()> action) {
    m_cancelled = std::move(action);
    // The button takes the back key's path, so both ways of cancelling behave alike.
    onButton("cancel", [this] { onBackKey(); });
}

void Dialog::onBackKey() {
    // A dialog without a cancel action cannot be dismissed with the back key.
    if (!m_cancelled)
        return;
    removeFromParent();
    m_cancelled();
}

Screen::Screen() : m_root(engine::make<engine::Node>()) {
    engine::director::systemNode().addChild(m_root);
}

Screen::~Screen() {
    m_root->removeFromParent();
}

void Screen::after(float seconds, std::function<void()> task) {
    // Even after(0) waits for two update steps, so a task does not run inside the call that asks
    // for it.
    m_root->runAction(engine::sequence(
        {engine::delay(std::max(seconds, 2 * engine::kUpdateSeconds)), engine::call(std::move(task))}));
}

void Screen::toast(const std::string& text) {
    // The toast on display is still in the queue, so its text counts as a repeat until it has
    // faded out.
    if (text.empty() || std::find(m_toasts.begin(), m_toasts.end(), text) != m_toasts.end())
        return;
    m_toasts.push_back(text);
    // With more than one in the queue a toast is already showing, and its end will bring up the
    // next.
    if (m_toasts.size() == 1)
        showNextToast();
}

void Screen::showNextToast() {
    using namespace engine;
    const WidgetPtr layout = loadLayout("host/toast.json");
    const auto label = layout->find<Label>("text");
    // The text has to be set before the label is measured for the plate.
    label->setText(m_toasts.front());
    layout->find("plate")->setSize(
        {label->size().width + kToastPadding.width, label->size().height + kToastPadding.height});
    layout->setOpacity(0);
    layout->runAction(
        sequence({fadeIn(kFadeSeconds), delay(kToastSeconds), fadeOut(kFadeSeconds), call([this] {
                      // Removed only now, after the fade, and before showNextToast, which reads
                      // the new front.
                      m_toasts.pop_front();
                      if (!m_toasts.empty())
                          showNextToast();
                  }),
                  removeSelf()}));
    m_root->addChild(layout, kToastZOrder);
}

Dialog& Screen::open(const std::string& layout) {
    const auto dialog = engine::make<Dialog>(layout);
    m_root->addChild(dialog);
    // The root keeps the dialog, so the reference is good only until the dialog is removed.
    return *dialog;
}

void Screen::confirm(const std::string& title, const std::string& text, const std::string& action,
                     const std::function<void(bool)>& done) {
    Dialog& dialog = open("confirm");
    dialog.find<engine::Label>("title")->setText(title);
    dialog.find<engine::Label>("text")->setText(text);
    dialog.find<engine::Label>("action")->setText(action);
    // The cancel button and the back key both answer false.
    dialog.onCancel([done] { done(false); });
    dialog.onButton("confirm", [&dialog, done] {
        dialog.removeFromParent();
        done(true);
    });
}

} // namespace host
