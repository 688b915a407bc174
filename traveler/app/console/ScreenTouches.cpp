#include "traveler/app/console/ScreenTouches.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewRowAction.h"
#include "traveler/app/console/ScreenReading.h"

#include <cmath>

namespace screen_touches {

namespace {

// The tap recogniser a view carries on itself, if it has an enabled one.
std::shared_ptr<UIGestureRecognizer> enabledTap(const UIView& view) {
    for (const auto& recognizer : view.gestureRecognizers()) {
        if (std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer) && recognizer->isEnabled()) return recognizer;
    }
    return nullptr;
}

template <class Input>
Tappable input(const std::string& kind, const std::string& label, const std::string& index,
               const std::shared_ptr<Input>& view) {
    std::weak_ptr<Input> weak = view;
    Tappable tap{kind, label, view->accessibilityIdentifier(), index,
                 [weak] {
                     auto target = weak.lock();
                     return target && target->becomeFirstResponder();
                 },
                 [weak](std::string_view character) {
                     auto target = weak.lock();
                     return target && target->simulateTyping(std::string(character));
                 }};
    tap.deleteCharacter = [weak] {
        auto target = weak.lock();
        return target && pressDelete(*target);
    };
    tap.characterCount = [weak] {
        auto target = weak.lock();
        return target ? text::graphemeCount(target->text()) : 0;
    };
    tap.textLength = [weak] {
        auto target = weak.lock();
        return target ? target->lengthAfterReplacing(NSRange{0, 0}, "").value_or(0) : std::int64_t{0};
    };
    tap.text = [weak] {
        auto target = weak.lock();
        return target ? std::string(target->text()) : std::string();
    };
    tap.view = view;
    return tap;
}

}  // namespace

std::function<bool()> fingerTap(const std::shared_ptr<UIControl>& control) {
    std::weak_ptr<UIControl> weak = control;
    return [weak] {
        auto target = weak.lock();
        if (!target) return false;
        // A control partly covered takes the finger where it shows; one the
        // hit test finds at its middle, or nowhere (laid out by no frame),
        // is tapped as a whole.
        const CGRect bounds = target->bounds();
        const auto point = screen_reading::fingerPoint(*target);
        if (point && (std::abs(point->x - bounds.midX()) > 0.5 || std::abs(point->y - bounds.midY()) > 0.5))
            return target->simulateTouch({*point});
        return target->simulateTap();
    };
}

std::function<bool()> recognizerTap(const std::shared_ptr<UIView>& view) {
    std::weak_ptr<UIView> weak = view;
    return [weak] {
        auto target = weak.lock();
        auto recognizer = target && target->isUserInteractionEnabled() ? enabledTap(*target) : nullptr;
        if (!recognizer) return false;
        // Where a finger reaches it, its middle when nothing covers that.
        const CGRect bounds = target->bounds();
        return recognizer->fire(screen_reading::fingerPoint(*target).value_or(
            CGPoint{bounds.size.width / 2, bounds.size.height / 2}));
    };
}

Tappable button(const std::string& label, const std::string& index, const std::shared_ptr<UIButton>& button) {
    Tappable tap{"button", label, button->accessibilityIdentifier(), index, fingerTap(button), nullptr};
    tap.view = button;
    return tap;
}

Tappable barCustomButton(const std::string& label, const std::shared_ptr<UIButton>& button) {
    std::weak_ptr<UIButton> weak = button;
    Tappable tap{"bar button", label, button->accessibilityIdentifier(), "", [weak] {
                     auto target = weak.lock();
                     if (!target || !target->isEnabled()) return false;
                     target->sendActions(UIControlEvents::touchUpInside);
                     return true;
                 }, nullptr};
    tap.view = button;
    return tap;
}

Tappable barButton(const std::shared_ptr<UIBarButtonItem>& item) {
    std::weak_ptr<UIBarButtonItem> weak = item;
    return {"bar button", item->title.value_or(""), "", "", [weak] {
                auto target = weak.lock();
                if (!target || !target->isEnabled || !target->action) return false;
                target->action(*target);
                return true;
            }, nullptr};
}

Tappable tabBarTab(const std::string& title, const std::shared_ptr<UITabBarController>& tabs, int index) {
    std::weak_ptr<UITabBarController> weak = tabs;
    return {"tab", title, "", "", [weak, index] {
                auto target = weak.lock();
                return target && target->userSelect(index);
            }, nullptr};
}

Tappable alertButton(const std::string& title, const std::shared_ptr<UIAlertController>& alert) {
    std::weak_ptr<UIAlertController> weak = alert;
    return {"alert button", title, "", "", [weak, title] {
                auto target = weak.lock();
                return target && target->tapAction(title);
            }, nullptr};
}

Tappable tapView(const std::string& kind, const std::string& label, const std::string& index,
                 const std::shared_ptr<UIView>& view) {
    Tappable tap{kind, label, view->accessibilityIdentifier(), index, recognizerTap(view), nullptr};
    tap.view = view;
    return tap;
}

Tappable switchToggle(const std::string& index, const std::shared_ptr<UISwitch>& toggle) {
    std::weak_ptr<UISwitch> weak = toggle;
    const std::string& id = toggle->accessibilityIdentifier();
    Tappable tap{"switch", id, id, index, [weak] {
                     auto target = weak.lock();
                     return target && target->simulateToggle();
                 }, nullptr};
    tap.view = toggle;
    return tap;
}

Tappable textInput(const std::string& kind, const std::string& label, const std::string& index,
                   const std::shared_ptr<UITextField>& field) {
    return input(kind, label, index, field);
}

Tappable textInput(const std::string& kind, const std::string& label, const std::string& index,
                   const std::shared_ptr<UITextView>& textView) {
    return input(kind, label, index, textView);
}

Tappable tableRow(const std::string& label, const std::string& index, const std::shared_ptr<UITableView>& table,
                  const std::shared_ptr<UITableViewCell>& cell, const IndexPath& path) {
    std::weak_ptr<UITableView> weak = table;
    std::weak_ptr<UITableViewCell> weakCell = cell;
    Tappable row{"row", label, cell->accessibilityIdentifier(), index, [weak, weakCell, at = path] {
                     // A row that hears taps itself takes the finger, as on the phone.
                     if (auto own = weakCell.lock())
                         if (auto recognizer = enabledTap(*own)) return recognizer->fire();
                     auto target = weak.lock();
                     return target && target->userSelectRow(at);
                 }, nullptr};
    row.swipeButtons = [weak, at = path] {
        std::vector<std::string> titles;
        if (auto target = weak.lock())
            for (const auto& action : target->userSwipeRow(at)) titles.push_back(action->title.value_or(""));
        return titles;
    };
    row.pressSwipeButton = [weak, at = path](std::size_t button) {
        auto target = weak.lock();
        return target && target->userTriggerRowAction(at, button);
    };
    row.commitEditing = [weak, at = path](UITableViewCellEditingStyle style) {
        auto target = weak.lock();
        return target && target->userCommitEditing(at, style);
    };
    row.view = cell;
    return row;
}

Tappable collectionItem(const std::string& label, const std::string& index,
                        const std::shared_ptr<UICollectionView>& collection, const std::shared_ptr<UIView>& cell,
                        const IndexPath& path) {
    std::weak_ptr<UICollectionView> weak = collection;
    Tappable item{"item", label, cell->accessibilityIdentifier(), index, [weak, at = path] {
                      auto target = weak.lock();
                      return target && target->userSelectItem(at);
                  }, nullptr};
    item.view = cell;
    return item;
}

// The selection goes, else the character (a whole grapheme cluster) before
// the caret, through the field's delegate as any edit.
//
// The character is found in the text just before the caret, never in the
// whole: a window of bytes ending at the caret, grown until the character
// starts inside it, so a key costs the same in a long text as in a short.
bool pressDelete(UITextField& field) {
    if (!field.isEditing() && !field.becomeFirstResponder()) return false;
    const NSRange selected = field.selectedRange();
    if (selected.length > 0) return field.replace(selected, "");
    const std::string_view whole = field.text();
    const auto length = field.lengthAfterReplacing(NSRange{0, 0}, "");
    const auto at = length ? text::byteRange(whole, NSRange{selected.location, 0}, static_cast<std::size_t>(*length))
                           : std::nullopt;
    if (!at) return false;
    const std::size_t caret = at->offset;
    for (std::size_t reach = 64;; reach *= 4) {
        std::size_t from = caret > reach ? caret - reach : 0;
        // The window starts where a code point does.
        while (from > 0 && (static_cast<unsigned char>(whole[from]) & 0xC0) == 0x80) --from;
        const auto units = utf8ToUtf16(whole.substr(from, caret - from));
        const auto start = text::characterStartBefore(units, units.size());
        if (!start) return false;
        if (*start > 0 || from == 0) {
            const auto deleted = static_cast<std::int64_t>(units.size() - *start);
            return field.replace(NSRange{selected.location - deleted, deleted}, "");
        }
    }
}

bool pressDelete(UITextView& view) { return view.deleteBackward(); }

}  // namespace screen_touches
