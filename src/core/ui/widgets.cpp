/*
 * Small helpers that find a child widget by path or name, change it and, in some cases, return it.
 * They keep no state of their own: showPicture and addScreenBackdrop recognise what an earlier
 * call added by its name or tag in the node tree, and so replace it instead of piling up nodes.
 * Both bindButton forms end in the same handler.
 */
#include "core/ui/widgets.h"

#include <algorithm>

#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/util/text.h"
#include "core/util/visible_rect.h"

using namespace engine;

namespace {

constexpr int kThemeVariants = 4;
// Below every part that a screen adds at its own orders.
constexpr int kBackdropZOrder = -1;
// The picture that showPicture put into a holder.
constexpr char kShownPictureName[] = "shown_picture";

} // namespace

void bindButton(const WidgetPtr& button, std::function<void()> action, ButtonSound sound) {
    // A null button is ignored, so the overload that takes a path can pass on its look-up result
    // as it is.
    if (!button)
        return;
    button->setTouchable(true);
    button->onTouch([action = std::move(action), sound](Widget&, TouchPhase phase) {
        if (phase != TouchPhase::Ended)
            return;
        // The action may bind this button anew, which destroys this handler: run a copy.
        const std::function<void()> run = action;
        // The captured sound is read before the action runs, because afterwards this handler may
        // no longer exist.
        if (sound == ButtonSound::Click)
            MediaPlayer::playSFXButton();
        if (run)
            run();
    });
}

WidgetPtr bindButton(const Node& parent, std::string_view path, std::function<void()> action,
                     ButtonSound sound) {
    WidgetPtr button = parent.child<Widget>(path);
    bindButton(button, std::move(action), sound);
    return button;
}

void setActive(Widget& widget, bool active) {
    widget.setVisible(active);
    widget.setTouchable(active);
}

void setLabelText(const Node& parent, std::string_view path, std::string_view text) {
    parent.child<Label>(path)->setText(text);
}

void setChildVisible(const Node& parent, std::string_view path, bool visible) {
    parent.child(path)->setVisible(visible);
}

WidgetPtr addLayoutLayer(Node& screen, std::string_view file, int zOrder, int tag) {
    auto widgets = make<WidgetLayer>();
    WidgetPtr root = widgets->addLayout(file);
    screen.addChild(widgets, zOrder, tag);
    return root;
}

WidgetPtr showThemeVariant(const Node& parent, std::string_view prefix, int theme) {
    if (theme < 0 || theme >= kThemeVariants)
        theme = 0;
    WidgetPtr shown;
    for (int variant = 0; variant < kThemeVariants; ++variant) {
        const std::string name = std::string(prefix) + std::to_string(variant);
        // Only the chosen variant has to exist, as it is used unchecked after the loop. The others
        // may be missing. With theme 2, the child ending in 2 is shown and those ending in 0, 1
        // and 3 are hidden.
        if (variant == theme) {
            shown = parent.child<Widget>(name);
            continue;
        }
        if (auto other = std::dynamic_pointer_cast<Widget>(parent.childOrNull(name))) {
            other->setVisible(false);
            // Touch is switched for buttons only; other widgets keep the touch setting they had.
            if (dynamic_cast<Button*>(other.get()))
                other->setTouchable(false);
        }
    }
    shown->setVisible(true);
    if (dynamic_cast<Button*>(shown.get()))
        shown->setTouchable(true);
    return shown;
}

std::shared_ptr<Sprite> showPicture(Node& holder, std::string_view path, float side, bool round) {
    if (const NodePtr before = holder.childOrNull(kShownPictureName))
        before->removeFromParent(true);
    auto picture = make<Sprite>();
    if (path.empty() || !picture->trySetImage(path))
        picture->trySetImage(image_file::kDefaultPicture);
    picture->setName(kShownPictureName);

    const Size box = side > 0 ? Size{side, side} : holder.size();
    const Size natural = picture->size();
    // The smaller ratio keeps the whole picture inside the box without distorting it: 200 by 100
    // in a side of 50 gives min(0.25, 0.5), so it appears as 50 by 25. The check on the sizes also
    // prevents a division by zero.
    if (natural.width > 0 && natural.height > 0 && box.width > 0 && box.height > 0)
        picture->setScale(std::min(box.width / natural.width, box.height / natural.height));
    picture->setAnchor({0.5f, 0.5f});
    picture->setPosition(holder.size().center());
    picture->setRound(round);
    holder.addChild(picture);
    return picture;
}

void addScreenBackdrop(engine::Node& screen, engine::Color colour, int tag) {
    // Whatever child carries this tag is removed, so the tag must not be shared with another part
    // of the screen.
    screen.removeChildByTag(tag);
    auto backdrop = std::make_shared<engine::ColorLayer>(colour);
    backdrop->setPosition(VisibleRect::origin());
    backdrop->setSize(VisibleRect::size());
    screen.addChild(backdrop, kBackdropZOrder, tag);
}

void bobForever(Node& node, Vec2 offset, float seconds) {
    // Both moves are relative and cancel out, so the node returns to its starting place after each
    // round.
    node.runAction(repeatForever(sequence({moveBy(seconds, offset), moveBy(seconds, -offset)})));
}

namespace UtilHelper {

void wrapText(std::string_view text, int lineLength, float lineHeight, Label* label, Node* backing,
              float singleLineHeight) {
    const WrappedText wrapped = wrapLines(text, lineLength);
    if (label)
        label->setText(wrapped.text);
    if (backing) {
        // Several lines get one extra line height of room: three lines of 20 make 80. A single
        // line uses its own height instead.
        const float height = wrapped.lines > 1 ? lineHeight * static_cast<float>(wrapped.lines) + lineHeight
                                               : singleLineHeight;
        backing->setSize({backing->size().width, height});
    }
}

} // namespace UtilHelper
