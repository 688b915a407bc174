/*
 * Turns controls, rows, items and texts into Tappable records whose closures act on the live view
 * when called. A finger's tap runs from touchView, which picks a reachable point, to touchAt,
 * which hit-tests that point again and dispatches on the type of the view that takes it, so
 * whatever covers the target gets the touch. Bar buttons, tabs and alert buttons skip that path
 * and call their owner directly. Keys go straight to the text input, and swipes and edits to the
 * table. The records share no state beyond the views themselves, so what a closure does depends on
 * the screen at the time of the call.
 */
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
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewRowAction.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <algorithm>
#include <cmath>

namespace screen_touches {

namespace {

// The tap recogniser a view carries on itself, if it has an enabled one.
std::shared_ptr<UIGestureRecognizer> enabledTap(const UIView& view) {
    // Disabled recognisers are passed over, so a row whose tap recognisers are all disabled falls
    // back to being chosen by its list.
    for (const auto& recognizer : view.gestureRecognizers()) {
        if (std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer) && recognizer->isEnabled()) return recognizer;
    }
    return nullptr;
}

// The name a keyboard shows on a field's return key.
std::string returnKeyName(UIReturnKeyType type) {
    switch (type) {
    case UIReturnKeyType::go: return "go";
    // The two branded search keys are reported as plain "search", so a caller has one name to
    // compare with.
    case UIReturnKeyType::google:
    case UIReturnKeyType::yahoo:
    case UIReturnKeyType::search: return "search";
    case UIReturnKeyType::join: return "join";
    case UIReturnKeyType::next: return "next";
    case UIReturnKeyType::route: return "route";
    case UIReturnKeyType::send: return "send";
    case UIReturnKeyType::done: return "done";
    case UIReturnKeyType::emergencyCall: return "emergency call";
    case UIReturnKeyType::continueType: return "continue";
    default: return "return";
    }
}

// The return key: a one-line field asks its delegate whether to return,
// while it edits; a text view breaks the line.
std::string returnKeyOf(const UITextField& field) { return returnKeyName(field.returnKeyType); }
// A text view's own returnKeyType is not consulted. The overload exists so that the input template
// can call one name for either type.
std::string returnKeyOf(const UITextView&) { return "return"; }
bool pressReturnOn(UITextField& field) {
    // Return needs focus: a field not yet editing takes it first, and if it refuses, its delegate
    // is not asked at all.
    if (!field.isEditing() && !field.becomeFirstResponder()) return false;
    return field.simulateReturn();
}
bool pressReturnOn(UITextView& view) { return view.simulateTyping("\n"); }

// Shared by fields and text views. What differs between them (return key, return press, delete) is
// settled by overloads on Input, so a further input type needs its own returnKeyOf, pressReturnOn
// and pressDelete.
template <class Input>
Tappable input(const std::string& kind, const std::string& label, const std::string& index,
               const std::shared_ptr<Input>& view) {
    // Each closure copies this weak pointer and locks it for the length of one call, so a stored
    // Tappable does not keep a dismissed screen's input alive, yet the input cannot vanish halfway
    // through a key press.
    std::weak_ptr<Input> weak = view;
    Tappable tap{kind, label, view->accessibilityIdentifier(), index,
                 [weak] {
                     auto target = weak.lock();
                     return target && touchView(*target);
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
        // Replacing an empty range with nothing changes nothing, so the "length after" is the
        // present length. No answer counts as 0.
        return target ? target->lengthAfterReplacing(NSRange{0, 0}, "").value_or(0) : std::int64_t{0};
    };
    tap.text = [weak] {
        auto target = weak.lock();
        return target ? std::string(target->text()) : std::string();
    };
    tap.returnKey = [weak] {
        auto target = weak.lock();
        return target ? returnKeyOf(*target) : std::string("return");
    };
    tap.pressReturn = [weak] {
        auto target = weak.lock();
        return target && pressReturnOn(*target);
    };
    tap.view = view;
    tap.byFinger = true;
    return tap;
}

template <class List>
std::shared_ptr<List> listHolding(const UIView& cell) {
    // The climb starts above the cell and stops at the nearest list of the wanted kind, so an item
    // of a collection nested in a table row finds its own collection, and a row of an inner table
    // finds the inner table.
    for (auto holder = cell.superview(); holder; holder = holder->superview())
        if (auto list = std::dynamic_pointer_cast<List>(holder)) return list;
    return nullptr;
}

// A finger that lands in a row or item: the list chooses it, unless the
// row hears taps itself, as on the phone.
bool chooseCell(const std::shared_ptr<UIView>& cell, CGPoint at) {
    // The recogniser's answer is final: if it does not fire, the list is not tried as a second
    // choice.
    if (auto own = enabledTap(*cell)) return own->fire(at);
    if (auto* row = dynamic_cast<UITableViewCell*>(cell.get())) {
        auto table = listHolding<UITableView>(*row);
        // A cell that stands in no table, or that its table gives no path for, yields no path, and
        // the test below then stops before the table is used.
        const auto path = table ? table->indexPath(*row) : std::nullopt;
        return path && table->userSelectRow(*path);
    }
    // Nulls pass down this chain: a view that is no collection cell gives no collection, then no
    // path, then false.
    auto* item = dynamic_cast<UICollectionViewCell*>(cell.get());
    auto collection = item ? listHolding<UICollectionView>(*item) : nullptr;
    const auto path = collection ? collection->indexPath(*item) : std::nullopt;
    return path && collection->userSelectItem(*path);
}

}  // namespace

bool touchAt(CGPoint onScreen) {
    const auto taker = screen_reading::touchTaker(screen_reading::hitAt(onScreen));
    if (!taker) return false;
    // The point is converted to the taker's coordinates, not those of the view first hit, which
    // may be a subview of it.
    const CGPoint at = taker->convertFromScreen(onScreen);
    // Switches and fields are tested before the general control case, which would otherwise catch
    // them, since both are controls in UIKit. A switch needs no point, and a disabled field is
    // refused before it can take focus.
    if (auto toggle = std::dynamic_pointer_cast<UISwitch>(taker)) return toggle->simulateToggle();
    if (auto field = std::dynamic_pointer_cast<UITextField>(taker))
        return field->isEnabled() && field->becomeFirstResponder();
    if (auto control = std::dynamic_pointer_cast<UIControl>(taker)) return control->simulateTouch({at});
    if (auto text = std::dynamic_pointer_cast<UITextView>(taker)) return text->becomeFirstResponder();
    if (std::dynamic_pointer_cast<UITableViewCell>(taker) || std::dynamic_pointer_cast<UICollectionViewCell>(taker))
        return chooseCell(taker, at);
    // Cells have been dealt with above, because a cell must choose between its own recogniser and
    // its list. What remains is a plain view that hears taps itself.
    const auto recognizer = screen_reading::tapRecognizer(*taker);
    return recognizer && recognizer->fire(at);
}

bool touchView(const UIView& view) {
    // The point comes back in the view's own coordinates, hence the conversion before touchAt. A
    // true result says that something at that point took the touch.
    const auto point = screen_reading::fingerPoint(view);
    return point && touchAt(view.convertToScreen(*point));
}

std::function<bool()> fingerTap(const std::shared_ptr<UIControl>& control) {
    std::weak_ptr<UIControl> weak = control;
    return [weak] {
        auto target = weak.lock();
        return target && touchView(*target);
    };
}

// No recogniser is captured here: touchAt looks it up at tap time, so one replaced or disabled
// since the screen was walked is treated as it stands then.
std::function<bool()> recognizerTap(const std::shared_ptr<UIView>& view) {
    std::weak_ptr<UIView> weak = view;
    return [weak] {
        auto target = weak.lock();
        return target && touchView(*target);
    };
}

Tappable button(const std::string& label, const std::string& index, const std::shared_ptr<UIButton>& button) {
    // The trailing nullptr leaves typeCharacter empty. Calling an empty std::function throws, so
    // callers test it first.
    Tappable tap{"button", label, button->accessibilityIdentifier(), index, fingerTap(button), nullptr};
    tap.view = button;
    tap.byFinger = true;
    return tap;
}

Tappable barCustomButton(const std::string& label, const std::shared_ptr<UIButton>& button) {
    std::weak_ptr<UIButton> weak = button;
    Tappable tap{"bar button", label, button->accessibilityIdentifier(), "", [weak] {
                     auto target = weak.lock();
                     // This press bypasses touchAt, so the enabled check has to be made here,
                     // before the action is sent.
                     if (!target || !target->isEnabled()) return false;
                     target->sendActions(UIControlEvents::touchUpInside);
                     return true;
                 }, nullptr};
    // byFinger keeps its default of false, so the button is not refused for being out of a
    // finger's reach.
    tap.view = button;
    return tap;
}

Tappable barButton(const std::shared_ptr<UIBarButtonItem>& item) {
    std::weak_ptr<UIBarButtonItem> weak = item;
    return {"bar button", item->title.value_or(""), "", "", [weak] {
                auto target = weak.lock();
                // The action is tested before the call because it may be unset. The locked pointer
                // also keeps the item alive while its action runs, even if that action replaces
                // the bar's items.
                if (!target || !target->isEnabled || !target->action) return false;
                target->action(*target);
                return true;
            }, nullptr};
}

Tappable tabBarTab(const std::string& title, const std::shared_ptr<UITabBarController>& tabs, int index) {
    std::weak_ptr<UITabBarController> weak = tabs;
    // The tab is picked by position, and the title serves as label only, so two tabs of the same
    // title still select separately.
    return {"tab", title, "", "", [weak, index] {
                auto target = weak.lock();
                return target && target->userSelect(index);
            }, nullptr};
}

Tappable alertButton(const std::string& title, const std::shared_ptr<UIAlertController>& alert) {
    std::weak_ptr<UIAlertController> weak = alert;
    // The title is captured by copy, as the parameter is a reference that need not outlive this
    // call, and it is the key by which the alert finds the action.
    return {"alert button", title, "", "", [weak, title] {
                auto target = weak.lock();
                return target && target->tapAction(title);
            }, nullptr};
}

Tappable tapView(const std::string& kind, const std::string& label, const std::string& index,
                 const std::shared_ptr<UIView>& view) {
    Tappable tap{kind, label, view->accessibilityIdentifier(), index, recognizerTap(view), nullptr};
    tap.view = view;
    tap.byFinger = true;
    return tap;
}

Tappable textOver(const std::string& text, const std::shared_ptr<UIView>& label) {
    std::weak_ptr<UIView> weak = label;
    Tappable tap{"label", text, label->accessibilityIdentifier(), "", [weak] {
                     auto target = weak.lock();
                     // Worked out at tap time, so a control that has since moved from under the
                     // text is not pressed. A press exists only if the label does, which is why
                     // target needs no second check below.
                     const auto press = target ? screen_reading::pressThrough(*target) : std::nullopt;
                     return press && touchAt(target->convertToScreen(press->point));
                 }, nullptr};
    tap.view = label;
    tap.throughText = true;
    return tap;
}

Tappable switchToggle(const std::string& index, const std::shared_ptr<UISwitch>& toggle) {
    std::weak_ptr<UISwitch> weak = toggle;
    // A switch has no title, so its identifier doubles as its label. When that is empty, the index
    // is what tells it apart.
    const std::string& id = toggle->accessibilityIdentifier();
    Tappable tap{"switch", id, id, index, [weak] {
                     auto target = weak.lock();
                     return target && touchView(*target);
                 }, nullptr};
    tap.view = toggle;
    tap.byFinger = true;
    return tap;
}

std::vector<CGPoint> starPath(const StarRatingView& stars, int star) {
    // Each star's share of the width, as the rating reads a touch.
    const CGSize size = stars.bounds().size;
    // A fractional maximum counts whole stars, 4.7 giving 4, and the floor of 1 keeps the division
    // below from dividing by zero.
    const CGFloat count = std::max<CGFloat>(1, std::floor(stars.maximumValue()));
    const CGFloat cell = size.width / count;
    const auto n = static_cast<CGFloat>(star);
    // For five stars in a width of 100, a cell is 20 wide and the third star's middle is at 20 *
    // 2.5 = 50.
    const CGPoint middle{cell * (n - 0.5), size.height / 2};
    if (!stars.allowsHalfStars()) return {middle};
    // In the same example the finger lifts at 20 * 2.75 = 55, inside the third star's last
    // quarter.
    if (!stars.accurateHalfStars()) return {middle, {cell * (n - 0.25), middle.y}};
    // Here the third star lifts a millionth of a cell beyond 60, so that rounding does not leave
    // it a hair short of full. The fifth lifts at exactly 100, the full width, with no nudge.
    return {middle, {n >= count ? size.width : cell * n + cell * 1e-6, middle.y}};
}

Tappable starRating(const std::string& index, const std::shared_ptr<StarRatingView>& stars) {
    std::weak_ptr<StarRatingView> weak = stars;
    const std::string& id = stars->accessibilityIdentifier();
    // A plain tap lands wherever touchView finds a reachable point, so it does not pick a
    // particular star; tapPlace does that.
    Tappable tap{"stars", id, id, index, [weak] {
                     auto target = weak.lock();
                     return target && touchView(*target);
                 }, nullptr};
    tap.places = static_cast<int>(std::floor(stars->maximumValue()));
    // Expects a star from 1 to `places`: for 0, the computed middle would lie half a star left of
    // the rating.
    tap.tapPlace = [weak](int star) {
        auto target = weak.lock();
        if (!target) return false;
        const auto path = starPath(*target, star);
        const CGPoint down = target->convertToScreen(path.front());
        // What lies over the star takes the finger instead.
        if (screen_reading::touchTaker(screen_reading::hitAt(down)) != target) return touchAt(down);
        // The path stays in the rating's own coordinates; just the first point was converted, for
        // the hit test. It is handed over directly because touchAt carries a single point and
        // could not express a finger that lifts elsewhere.
        return target->simulateTouch(path);
    };
    tap.view = stars;
    tap.byFinger = true;
    return tap;
}

// The two overloads fix the template's type, which stays private to this file, and with it the
// delete and return behaviour.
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
    // Table and cell are held separately: a tap needs the cell, while swiping and editing need the
    // table and a path.
    std::weak_ptr<UITableView> weak = table;
    std::weak_ptr<UITableViewCell> weakCell = cell;
    Tappable row{"row", label, cell->accessibilityIdentifier(), index, [weakCell] {
                     auto target = weakCell.lock();
                     return target && touchView(*target);
                 }, nullptr};
    // The path is copied because the closure outlives the reference. It names the row's place when
    // the Tappable was made, whereas the tap follows the cell object.
    row.swipeButtons = [weak, at = path] {
        std::vector<std::string> titles;
        // An action without a title still adds an empty string, so a title's position in this list
        // matches its action's position in what the swipe returned.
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
    row.byFinger = true;
    return row;
}

Tappable collectionItem(const std::string& label, const std::string& index, const std::shared_ptr<UIView>& cell) {
    std::weak_ptr<UIView> weak = cell;
    // Nothing here selects the item: the tap goes through touchAt, which hands a collection cell
    // to chooseCell, and that finds the collection and path at the time of the tap.
    Tappable item{"item", label, cell->accessibilityIdentifier(), index, [weak] {
                      auto target = weak.lock();
                      return target && touchView(*target);
                  }, nullptr};
    item.view = cell;
    item.byFinger = true;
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
    // Read after focus is settled, so the range is that of a field being edited.
    const NSRange selected = field.selectedRange();
    if (selected.length > 0) return field.replace(selected, "");
    const std::string_view whole = field.text();
    const auto length = field.lengthAfterReplacing(NSRange{0, 0}, "");
    // The selection counts UTF-16 units while the text is UTF-8 bytes, so the caret must be
    // translated: after a lone "é" it is at unit 1 but byte 2. Passing the field's own length
    // along supplies the total without counting it from the text here.
    const auto at = length ? text::byteRange(whole, NSRange{selected.location, 0}, static_cast<std::size_t>(*length))
                           : std::nullopt;
    if (!at) return false;
    const std::size_t caret = at->offset;
    // With the caret at byte 1000 the window starts at 936, then 744, then 0 as reach goes 64,
    // 256, 1024. The loop ends at the latest when the window reaches the start of the text.
    for (std::size_t reach = 64;; reach *= 4) {
        std::size_t from = caret > reach ? caret - reach : 0;
        // The window starts where a code point does.
        while (from > 0 && (static_cast<unsigned char>(whole[from]) & 0xC0) == 0x80) --from;
        // Back to UTF-16, because the range to delete must be in the field's units.
        const auto units = utf8ToUtf16(whole.substr(from, caret - from));
        const auto start = text::characterStartBefore(units, units.size());
        if (!start) return false;
        // A character that seems to start at the window's very edge may be the tail of a longer
        // cluster cut in two, so it is accepted only if the window begins where the text does.
        // Otherwise a wider window is tried.
        if (*start > 0 || from == 0) {
            // For "a👍" with the caret at unit 3, the character starts at unit 1, so 2 units go and
            // the range is {1, 2}. Counting back from the caret means the units before the window
            // need not be known.
            const auto deleted = static_cast<std::int64_t>(units.size() - *start);
            return field.replace(NSRange{selected.location - deleted, deleted}, "");
        }
    }
}

// A text view brings its own backward delete, so none of the window search applies. The overload
// gives the input template one name for both.
bool pressDelete(UITextView& view) { return view.deleteBackward(); }

}  // namespace screen_touches
