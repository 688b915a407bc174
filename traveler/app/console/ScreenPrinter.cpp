#include "traveler/app/console/ScreenPrinter.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewRowAction.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/lists/UICollectionViewLayout.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

std::string quoted(const std::string& text) { return ScreenPrinter::quoted(text); }

bool isShown(const UIView& view) { return !view.isHidden() && view.alpha() > 0; }

// False for a view laid out wholly off the screen (the pages of a pager
// that are scrolled away). A view without a size says nothing about where
// it is, as constraints are recorded, not solved: it counts as on screen.
bool isOnScreen(const UIView& view) {
    const CGRect onWindow = view.convert(view.bounds(), static_cast<const UIView*>(nullptr));
    if (onWindow.size.width <= 0 || onWindow.size.height <= 0) return true;
    return onWindow.intersects(UIWindow::screenBounds());
}

// Whether a finger can use the view: an enabled control that takes touches,
// or a text view that can be edited.
bool takesTouches(const UIView& view) {
    if (!view.isUserInteractionEnabled()) return false;
    if (auto* control = dynamic_cast<const UIControl*>(&view)) return control->isEnabled();
    if (auto* textView = dynamic_cast<const UITextView*>(&view)) return textView->isEditable;
    return false;
}

// The tap recogniser through which a view that is no control takes a
// finger (a label holding a link, an offer's tile in a card), if it has an
// enabled one and takes touches.
std::shared_ptr<UIGestureRecognizer> tapRecognizer(const UIView& view) {
    if (!view.isUserInteractionEnabled() || dynamic_cast<const UIControl*>(&view) ||
        dynamic_cast<const UIScrollView*>(&view))
        return nullptr;
    for (const auto& recognizer : view.gestureRecognizers()) {
        if (std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer) && recognizer->isEnabled()) return recognizer;
    }
    return nullptr;
}

// A finger on a view that takes taps through its recogniser: the tap lands
// in its middle.
std::function<bool()> recognizerTap(const std::shared_ptr<UIView>& view) {
    std::weak_ptr<UIView> weak = view;
    return [weak] {
        auto target = weak.lock();
        auto recognizer = target ? tapRecognizer(*target) : nullptr;
        const CGRect bounds = target ? target->bounds() : CGRect{};
        return recognizer && recognizer->fire(CGPoint{bounds.size.width / 2, bounds.size.height / 2});
    };
}

// The delete key pressed once in a field, as the keyboard presses it: the
// selection goes, else the character (a whole grapheme cluster) before the
// caret, through the field's delegate as any edit.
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

// False for a cell whose every view is hidden or transparent (its content
// view hidden): it shows nothing. A cell with no views at all still counts.
bool showsAnything(const UIView& cell) {
    const auto& children = cell.subviews();
    return children.empty() ||
           std::any_of(children.begin(), children.end(), [](const auto& child) { return child && isShown(*child); });
}

// What a row or item shows: the texts of its labels and button titles in
// view order, whether it shows pictures, and the collections and named
// buttons inside it, which are printed on their own beneath it.
struct CellContent {
    std::vector<std::string> texts;
    bool image = false;
    std::vector<std::shared_ptr<UICollectionView>> collections;
    std::vector<std::shared_ptr<UIButton>> buttons;
    std::vector<std::shared_ptr<UITableView>> tables;
    // Named fields inside a row (form rows), printed and typed into beneath it.
    std::vector<std::shared_ptr<UITextField>> fields;
    // Named switches inside a row (settings rows), printed with their state
    // beneath it and toggled by name.
    std::vector<std::shared_ptr<UISwitch>> switches;
    // Named text views inside a row (the review form's texts), printed and
    // typed into beneath it.
    std::vector<std::shared_ptr<UITextView>> textViews;
    // Views inside it that take taps through a recogniser (a label holding a
    // link, the offer rows of a card), each with what it shows; printed and
    // tapped beneath it.
    struct TapView {
        std::shared_ptr<UIView> view;
        std::string shown;
        std::string text;
    };
    std::vector<TapView> tapViews;

    // `touchable` is false inside a view that takes no touches: nothing in
    // it reaches a finger.
    void collect(const std::shared_ptr<UIView>& view, bool touchable = true) {
        if (!view || !isShown(*view)) return;
        // Every control a finger can use is listed beneath the row, and so is
        // one that carries a name; an idle one without a name is only text.
        const bool listed = !view->accessibilityIdentifier().empty() || (touchable && takesTouches(*view));
        if (touchable && tapRecognizer(*view)) {
            CellContent inner;
            inner.image = std::dynamic_pointer_cast<UIImageView>(view) != nullptr;
            for (const auto& child : view->subviews()) inner.collect(child);
            if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text()) inner.texts.push_back(*label->text());
            // An empty slot of a card's list shows nothing to tap.
            if (!inner.shown().empty()) tapViews.push_back({view, inner.shown(), inner.joined()});
        }
        if (auto textView = std::dynamic_pointer_cast<UITextView>(view); textView && listed) {
            textViews.push_back(textView);
            return;
        }
        if (auto field = std::dynamic_pointer_cast<UITextField>(view); field && listed) {
            fields.push_back(field);
            return;
        }
        if (auto toggle = std::dynamic_pointer_cast<UISwitch>(view); toggle && listed) {
            switches.push_back(toggle);
            return;
        }
        if (auto collection = std::dynamic_pointer_cast<UICollectionView>(view)) {
            collections.push_back(collection);
            return;
        }
        if (auto table = std::dynamic_pointer_cast<UITableView>(view)) {
            tables.push_back(table);
            return;
        }
        if (auto label = std::dynamic_pointer_cast<UILabel>(view)) {
            if (label->text() && !label->text()->empty()) texts.push_back(*label->text());
            return;
        }
        if (auto button = std::dynamic_pointer_cast<UIButton>(view)) {
            if (auto title = button->currentTitle(); title && !title->empty()) texts.push_back(*title);
            if (listed) buttons.push_back(button);
            return;
        }
        if (std::dynamic_pointer_cast<UIImageView>(view)) image = true;
        const bool inside = touchable && view->isUserInteractionEnabled();
        for (const auto& child : view->subviews()) collect(child, inside);
    }

    std::string joined() const {
        std::string line;
        for (const auto& text : texts) line += (line.empty() ? "" : " · ") + text;
        return line;
    }
    // The quoted texts, else "(image)", else nothing.
    std::string shown() const {
        if (!texts.empty()) return " " + ScreenPrinter::quoted(joined());
        return image ? " (image)" : "";
    }
    bool isEmpty() const {
        return texts.empty() && !image && collections.empty() && buttons.empty() && tables.empty() && fields.empty() &&
               switches.empty() && textViews.empty() && tapViews.empty();
    }
};

// The title line of a date picker's month, "month \"2026년 12월\"", while
// its header shows one.
std::optional<std::string> monthLine(MonthCalendarView& calendar, int section) {
    auto header = calendar.supplementaryView(UICollectionElementKindSectionHeader, IndexPath::forItem(0, section));
    if (!header || !isShown(*header)) return std::nullopt;
    CellContent title;
    for (const auto& child : header->subviews()) title.collect(child);
    if (title.texts.empty()) return std::nullopt;
    return "month" + title.shown();
}

// What a field shows: its text (a secure one as dots), else its placeholder.
std::string fieldShown(const UITextField& field) {
    if (field.text().empty()) return field.placeholder().value_or("");
    if (!field.isSecureTextEntry) return field.text();
    std::string dots;
    for (std::size_t count = text::graphemeCount(field.text()); count > 0; --count) dots += "•";
    return dots;
}

// How a button names itself on its line: its title quoted, else, for a
// button that shows only an image, "[img: name]" (the catalogue's name of
// the image), else "".
std::string buttonShown(const UIButton& button) {
    if (auto title = button.currentTitle(); title && !title->empty()) return quoted(*title);
    if (auto image = button.currentImage(); image && !image->name().empty()) return "[img: " + image->name() + "]";
    return "\"\"";
}

// The same for a button beneath a row, before its name: a named one says
// nothing of its title, which the row's line reads already; one without a
// name is known by its title; a button that shows only an image says which.
std::string cellButtonShown(const UIButton& button) {
    const bool named = !button.accessibilityIdentifier().empty();
    if (auto title = button.currentTitle(); title && !title->empty()) return named ? "" : " " + quoted(*title);
    if (auto image = button.currentImage(); image && !image->name().empty()) return " [img: " + image->name() + "]";
    return named ? "" : " \"\"";
}

// The tap recogniser a row carries on itself, if it has an enabled one.
std::shared_ptr<UIGestureRecognizer> ownTap(const std::shared_ptr<UITableViewCell>& cell) {
    if (!cell) return nullptr;
    for (const auto& recognizer : cell->gestureRecognizers()) {
        if (std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer) && recognizer->isEnabled()) return recognizer;
    }
    return nullptr;
}

// The picture a row of the platform's style shows before its text (a radio
// button that marks the chosen reason), by its catalogue name.
std::string rowPicture(const UITableViewCell& cell) {
    const auto& view = cell.imageViewIfLoaded();
    const auto image = view && isShown(*view) ? view->image() : nullptr;
    return image && !image->name().empty() ? " [img: " + image->name() + "]" : "";
}

// What a finger set on a row: its check mark, and its selection where the
// row shows one.
std::string rowState(const UITableViewCell& cell) {
    std::string state;
    if (cell.accessoryType == UITableViewCellAccessoryType::checkmark) state += " (checked)";
    if (cell.isSelected() && cell.selectionStyle != UITableViewCellSelectionStyle::none) state += " (selected)";
    return state;
}

std::string pathText(const IndexPath& path) {
    return std::to_string(path.section) + "." + std::to_string(path.row);
}

std::string screenTitle(const UIViewController& screen) {
    if (auto title = screen.title(); title && !title->empty()) return *title;
    auto& mutableScreen = const_cast<UIViewController&>(screen);
    if (auto item = mutableScreen.navigationItem(); item && item->title && !item->title->empty()) return *item->title;
    // A title the screen drew itself rides in the bar as a label, alone or
    // inside the bar's own title view; a search bar there is no title.
    if (auto item = mutableScreen.navigationItem();
        item && item->titleView && !std::dynamic_pointer_cast<UISearchBar>(item->titleView)) {
        CellContent content;
        content.collect(item->titleView);
        if (auto text = content.joined(); !text.empty()) return text;
    }
    if (auto tab = mutableScreen.tabBarItem(); tab && tab->title && !tab->title->empty()) return *tab->title;
    // The tab names the screen its stack starts with, not those pushed on it.
    if (auto stack = screen.navigationController(); stack && !stack->viewControllers().empty() &&
                                                   stack->viewControllers().front().get() == &screen) {
        if (auto tab = stack->tabBarItem(); tab && tab->title && !tab->title->empty()) return *tab->title;
    }
    return "";
}

int cardCount(UICollectionView& collection) {
    int count = 0;
    for (int section = 0; section < collection.numberOfSections(); ++section) count += collection.numberOfItems(section);
    return count;
}

// Walks the view tree once, for printing and for tapping alike.
struct Walker {
    std::ostringstream* out = nullptr;
    std::vector<Tappable>* taps = nullptr;
    // The buttons outside rows that neither a title nor an identifier names,
    // counted in view order: the printout and the tappables count alike.
    mutable int unnamedButtons = 0;
    // The texts that more than one control without a name reads (a row's two
    // "오사카 | " buttons): each such control is printed with its index.
    std::vector<std::string> twins{};

    // The lists outside rows, counted in view order, and the indexes the
    // tables and the collections among them printed: a later list that
    // would print an index of the same kind again prints its indexes after
    // its number ("item 2/0.0"), so each index reaches one row or item.
    mutable int lists = 0;
    mutable std::vector<std::string> rowIndexes{};
    mutable std::vector<std::string> itemIndexes{};

    std::string listPrefix(const std::vector<IndexPath>& paths, std::vector<std::string>& printed) const {
        ++lists;
        const bool again = std::any_of(paths.begin(), paths.end(), [&](const IndexPath& path) {
            return std::find(printed.begin(), printed.end(), pathText(path)) != printed.end();
        });
        const std::string prefix = again ? std::to_string(lists) + "/" : "";
        for (const auto& path : paths) printed.push_back(prefix + pathText(path));
        return prefix;
    }

    bool isTwin(const std::string& name) const { return std::find(twins.begin(), twins.end(), name) != twins.end(); }

    void line(int depth, const std::string& text) const {
        if (out) *out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << text << "\n";
    }
    void tappable(Tappable tap, const std::shared_ptr<UIView>& view) const {
        if (!taps) return;
        tap.view = view;
        taps->push_back(std::move(tap));
    }

    // `touchable` is false inside a view that takes no touches, whose
    // controls no finger reaches.
    void view(const std::shared_ptr<UIView>& node, int depth, bool touchable = true) const {
        if (!node || !isShown(*node) || !isOnScreen(*node)) return;
        // A header riding on a scroll view's content comes before the content.
        const auto header = parallaxHeaderView(node);
        if (header) view(header, depth);
        if (auto table = std::dynamic_pointer_cast<UITableView>(node)) {
            std::vector<IndexPath> paths;
            for (const auto& cell : table->visibleCells())
                if (auto path = table->indexPath(*cell)) paths.push_back(*path);
            return tableRows(table, depth, listPrefix(paths, rowIndexes));
        }
        if (auto collection = std::dynamic_pointer_cast<UICollectionView>(node)) {
            std::vector<IndexPath> paths;
            for (const auto& cell : collection->visibleCells())
                if (auto path = collection->indexPath(*cell)) paths.push_back(*path);
            return collectionItems(collection, depth, listPrefix(paths, itemIndexes));
        }
        const std::string& id = node->accessibilityIdentifier();
        const std::string idNote = id.empty() ? "" : " #" + id;
        if (auto label = std::dynamic_pointer_cast<UILabel>(node)) {
            if (!label->text() || label->text()->empty()) return;
            if (touchable && tapRecognizer(*label)) {
                tapViewLine(label, " " + quoted(*label->text()), *label->text(), ":" + std::to_string(++unnamedButtons),
                            depth);
            } else {
                line(depth, "label " + quoted(*label->text()) + idNote);
            }
            return;
        }
        if (auto button = std::dynamic_pointer_cast<UIButton>(node)) {
            const std::string title = button->currentTitle().value_or("");
            // One that nothing names is still there for a finger, by its place
            // among such buttons of the screen (":2").
            std::string index;
            if (title.empty() && id.empty() && (!touchable || !takesTouches(*button))) return;
            if (id.empty() ? title.empty() || isTwin(title) : isTwin(id)) index = ":" + std::to_string(++unnamedButtons);
            line(depth, "button " + buttonShown(*button) + idNote + (index.empty() ? "" : " " + index) +
                            (button->isEnabled() ? "" : " (disabled)"));
            tappable({"button", title.empty() ? id : title, id, index, fingerTap(button), nullptr}, button);
            return;
        }
        if (auto bar = std::dynamic_pointer_cast<UINavigationBar>(node)) {
            if (auto item = bar->topItem()) barButtons(*item, depth);
            return;
        }
        if (auto bar = std::dynamic_pointer_cast<LintraButtonBar>(node)) return pagerTabs(*bar, depth);
        if (auto web = std::dynamic_pointer_cast<WKWebView>(node)) {
            // The address may carry the client token: shown as the log shows links.
            line(depth, "web " + quoted(web->url() ? koz_log::redactedLink(web->url()->absoluteString()) : std::string()) +
                            (web->isLoading() ? " (loading)" : ""));
            return;
        }
        if (auto bar = std::dynamic_pointer_cast<UIProgressView>(node)) {
            line(depth, "progress " + std::to_string(static_cast<int>(bar->progress() * 100 + 0.5f)) + "%");
            return;
        }
        if (auto field = std::dynamic_pointer_cast<UITextField>(node)) {
            return textInput(field, "field", fieldShown(*field), id, "", depth, true);
        }
        if (auto textView = std::dynamic_pointer_cast<UITextView>(node)) {
            return textInput(textView, "text view", textView->text(), id, "", depth, textView->isEditable);
        }
        // A view that takes taps outside rows (a sheet's dimmed backdrop, a
        // picture that opens): printed, then what it holds as ever. One that
        // holds lists or controls (a form that closes the keyboard when its
        // background is touched) is no control itself: a finger lands on what
        // it holds.
        if (touchable && tapRecognizer(*node)) {
            CellContent content;
            content.image = std::dynamic_pointer_cast<UIImageView>(node) != nullptr;
            for (const auto& child : node->subviews()) content.collect(child);
            if (content.collections.empty() && content.tables.empty() && content.buttons.empty() &&
                content.fields.empty() && content.textViews.empty() && content.switches.empty() &&
                content.tapViews.empty())
                tapViewLine(node, content.shown(), content.joined(), ":" + std::to_string(++unnamedButtons), depth);
        }
        const bool inside = touchable && node->isUserInteractionEnabled();
        for (const auto& child : node->subviews())
            if (child != header) view(child, depth, inside);
    }

    // The view of the parallax header attached to a scroll view, while any
    // of it shows.
    static std::shared_ptr<UIView> parallaxHeaderView(const std::shared_ptr<UIView>& node) {
        auto scroll = std::dynamic_pointer_cast<UIScrollView>(node);
        const auto header = scroll ? scroll->attachedParallaxHeader() : nullptr;
        return header && header->visibleHeight() > 0 ? header->view() : nullptr;
    }

    // A finger on a control: nothing happens to one that is disabled,
    // hidden or takes no touches.
    static std::function<bool()> fingerTap(const std::shared_ptr<UIControl>& control) {
        std::weak_ptr<UIControl> weak = control;
        return [weak] {
            auto target = weak.lock();
            return target && target->simulateTap();
        };
    }

    // The controls inside a row or item, beneath it: named buttons by their
    // identifier, titled ones by their title (the row's line reads it
    // already), switches, fields and text views. One that neither a title
    // nor an identifier names is indexed by the row's index and its place
    // beneath it ("0.0:2").
    void cellControls(const CellContent& content, const std::string& cellIndex, int depth) const {
        int place = 0;
        // The index a control without a name prints and is tapped by.
        // One that reads as another does gets its index too.
        auto indexFor = [&](const std::string& id, const std::string& text = "") {
            return (id.empty() ? text.empty() || isTwin(text) : isTwin(id)) ? cellIndex + ":" + std::to_string(place) : "";
        };
        auto note = [](const std::string& id, const std::string& index) {
            return (id.empty() ? "" : " #" + id) + (index.empty() ? "" : " " + index);
        };
        for (const auto& button : content.buttons) {
            ++place;
            const std::string& id = button->accessibilityIdentifier();
            const std::string title = button->currentTitle().value_or("");
            const std::string index = indexFor(id, title);
            line(depth, "button" + cellButtonShown(*button) + (id.empty() ? "" : " #" + id) +
                            (index.empty() ? "" : " " + index) + (button->isEnabled() ? "" : " (disabled)"));
            tappable({"button", title.empty() ? id : title, id, index, fingerTap(button), nullptr}, button);
        }
        for (const auto& toggle : content.switches) {
            ++place;
            const std::string& id = toggle->accessibilityIdentifier();
            const std::string index = indexFor(id);
            line(depth, "switch" + note(id, index) + (toggle->isOn() ? " on" : " off") +
                            (toggle->isEnabled() ? "" : " (disabled)"));
            std::weak_ptr<UISwitch> weak = toggle;
            tappable({"switch", id, id, index, [weak] {
                          auto target = weak.lock();
                          return target && target->simulateToggle();
                      }, nullptr}, toggle);
        }
        for (const auto& field : content.fields) {
            ++place;
            const std::string shown = fieldShown(*field);
            const std::string& id = field->accessibilityIdentifier();
            textInput(field, "field", shown, id, indexFor(id, shown), depth, field->isEnabled());
        }
        for (const auto& textView : content.textViews) {
            ++place;
            const std::string shown = textView->text();
            const std::string& id = textView->accessibilityIdentifier();
            textInput(textView, "text view", shown, id, indexFor(id, shown), depth, textView->isEditable);
        }
        // A view that takes taps is one entry of a list inside the card, or
        // a link in its text: each is told apart by its own index.
        for (const auto& tapView : content.tapViews) {
            ++place;
            const std::string index = cellIndex + ":" + std::to_string(place);
            tapViewLine(tapView.view, tapView.shown, tapView.text, index, depth);
        }
    }

    // A view that takes taps through its recogniser, printed as a label, or
    // a view, with what it shows and its index; tapped by either.
    void tapViewLine(const std::shared_ptr<UIView>& view, const std::string& shown, const std::string& text,
                     const std::string& index, int depth) const {
        const std::string kind = std::dynamic_pointer_cast<UILabel>(view) ? "label" : "view";
        const std::string& id = view->accessibilityIdentifier();
        line(depth, kind + shown + (id.empty() ? "" : " #" + id) + " " + index);
        tappable({kind, text.empty() ? id : text, id, index, recognizerTap(view), nullptr}, view);
    }

    // A field or text view: printed with what it shows; typed into, and
    // deleted from, when editable.
    template <class Input>
    void textInput(const std::shared_ptr<Input>& input, const std::string& kind, const std::string& shown,
                   const std::string& id, const std::string& index, int depth, bool editable) const {
        line(depth, kind + " " + quoted(shown) + (id.empty() ? "" : " #" + id) + (index.empty() ? "" : " " + index) +
                        (input->isEditing() ? " (editing)" : ""));
        if (!editable) return;
        std::weak_ptr<Input> weak = input;
        Tappable tap{kind, shown.empty() ? id : shown, id, index,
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
        tappable(std::move(tap), input);
    }

    void tableRows(const std::shared_ptr<UITableView>& table, int depth, const std::string& prefix = "") const {
        std::vector<std::pair<IndexPath, std::shared_ptr<UITableViewCell>>> rows;
        for (const auto& cell : table->visibleCells()) {
            if (auto path = table->indexPath(*cell)) rows.emplace_back(*path, cell);
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [path, cell] : rows) {
            if (!isShown(*cell)) continue;
            CellContent content;
            for (const auto& child : cell->subviews()) content.collect(child);
            if (content.isEmpty()) continue;
            const std::string index = prefix + pathText(path);
            line(depth, "row " + index + rowPicture(*cell) + content.shown() + rowState(*cell));
            std::weak_ptr<UITableView> weak = table;
            std::weak_ptr<UITableViewCell> weakCell = cell;
            Tappable row{"row", content.joined(), cell->accessibilityIdentifier(), index, [weak, weakCell, at = path] {
                             // A row that hears taps itself takes the finger, as on the phone.
                             if (auto tap = ownTap(weakCell.lock())) return tap->fire();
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
            tappable(std::move(row), cell);
            cellControls(content, index, depth + 1);
            for (const auto& collection : content.collections) collectionItems(collection, depth + 1, index + "/");
            for (const auto& inner : content.tables) tableRows(inner, depth + 1, index + "/");
        }
    }

    void collectionItems(const std::shared_ptr<UICollectionView>& collection, int depth,
                         const std::string& prefix = "") const {
        std::vector<std::pair<IndexPath, std::shared_ptr<UICollectionViewCell>>> items;
        for (const auto& cell : collection->visibleCells()) {
            if (!isShown(*cell) || !showsAnything(*cell)) continue;
            if (auto path = collection->indexPath(*cell)) items.emplace_back(*path, cell);
        }
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // A date picker titles each month it shows.
        const auto calendar = std::dynamic_pointer_cast<MonthCalendarView>(collection);
        std::optional<int> titledSection;
        for (const auto& [path, cell] : items) {
            if (calendar && titledSection != path.section) {
                titledSection = path.section;
                if (auto title = monthLine(*calendar, path.section)) line(depth, *title);
            }
            CellContent content;
            for (const auto& child : cell->subviews()) content.collect(child);
            const std::string index =
                prefix + std::to_string(path.section) + "." + std::to_string(path.item());
            line(depth, "item " + index + content.shown() + (cell->isSelected() ? " (selected)" : ""));
            std::weak_ptr<UICollectionView> weak = collection;
            Tappable item{"item", content.joined(), cell->accessibilityIdentifier(), index, [weak, at = path] {
                              auto target = weak.lock();
                              return target && target->userSelectItem(at);
                          }, nullptr};
            tappable(std::move(item), cell);
            cellControls(content, index, depth + 1);
            for (const auto& inner : content.collections) collectionItems(inner, depth + 1, index + "/");
        }
        stripNote(*collection, static_cast<int>(items.size()), depth, prefix);
    }

    // Beneath the last card of a strip that holds more than it shows: how
    // many it shows and the swipe that reaches the rest.
    void stripNote(UICollectionView& collection, int shown, int depth, const std::string& prefix) const {
        // A pager outside rows (a gallery's photos) turns by `scroll left|right`
        // and counts its own pages.
        // A row's index holds a dot; a list's number ("2/") none.
        const bool inRow = prefix.find('.') != std::string::npos;
        if (!ScreenPrinter::isStrip(collection) || (!inRow && collection.isPagingEnabled)) return;
        const auto range = ScreenPrinter::sidewaysRange(collection);
        const CGFloat at = collection.contentOffset().x;
        const bool left = range.canMove(at, false), right = range.canMove(at, true);
        // A last card cut off at the edge is shown all the same.
        const int cards = cardCount(collection);
        if ((!left && !right) || cards <= shown) return;
        const std::string row = inRow ? " " + prefix.substr(0, prefix.size() - 1) : "";
        std::string swipes = left ? "scroll left" + row : "";
        if (right) swipes += (swipes.empty() ? "" : " or ") + std::string("scroll right") + row;
        line(depth, "strip: " + std::to_string(shown) + " of " + std::to_string(cards) +
                        " cards shown; " + swipes + " for the rest");
    }

    void barItems(const std::shared_ptr<UIViewController>& screen, int depth) const {
        // A stack that hides its bar hides the buttons riding in it.
        if (auto stack = screen->navigationController();
            stack && (stack->isNavigationBarHidden() || !isShown(*stack->navigationBar())))
            return;
        if (auto item = screen->navigationItem()) barButtons(*item, depth);
    }

    // The buttons of a navigation item: the navigation controller's top
    // item, or the top item of a bar the screen carries in its own view.
    void barButtons(const UINavigationItem& item, int depth) const {
        auto one = [&](const std::shared_ptr<UIBarButtonItem>& bar, const char* side) {
            if (!bar) return;
            // A text button the screen made itself rides in the item as its view.
            if (auto button = std::dynamic_pointer_cast<UIButton>(bar->customView); button && !bar->title) {
                if (!isShown(*button)) return;
                const std::string title = button->currentTitle().value_or("");
                const std::string& id = button->accessibilityIdentifier();
                if (title.empty() && id.empty()) return;
                line(depth, "bar button " + buttonShown(*button) + (id.empty() ? "" : " #" + id) + " (" + side + ")");
                std::weak_ptr<UIButton> weakButton = button;
                tappable({"bar button", title.empty() ? id : title, id, "", [weakButton] {
                              auto target = weakButton.lock();
                              if (!target || !target->isEnabled()) return false;
                              target->sendActions(UIControlEvents::touchUpInside);
                              return true;
                          }, nullptr}, button);
                return;
            }
            if (!bar->title || bar->title->empty()) return;
            line(depth, std::string("bar button ") + quoted(*bar->title) + " (" + side + ")");
            std::weak_ptr<UIBarButtonItem> weak = bar;
            tappable({"bar button", *bar->title, "", "", [weak] {
                          auto target = weak.lock();
                          if (!target || !target->isEnabled || !target->action) return false;
                          target->action(*target);
                          return true;
                      }, nullptr}, nullptr);
        };
        for (const auto& bar : item.leftBarButtonItems()) one(bar, "left");
        for (const auto& bar : item.rightBarButtonItems()) one(bar, "right");
    }

    // The buttons of a tab pager's bar, as one line of tabs, the focussed
    // page's in brackets; tapped by their titles.
    void pagerTabs(const LintraButtonBar& bar, int depth) const {
        std::string row;
        for (std::size_t i = 0; i < bar.buttons.size(); ++i) {
            const auto& button = bar.buttons[i];
            if (!button || !isShown(*button)) continue;
            const std::string title = button->currentTitle().value_or("tab " + std::to_string(i));
            row += (row.empty() ? "" : " | ") + (button == bar.focussedButton() ? "[" + title + "]" : title);
            tappable({"tab", title, button->accessibilityIdentifier(), "", fingerTap(button), nullptr}, button);
        }
        if (!row.empty()) line(depth, "tabs: " + row);
    }

    // A search bar riding in the navigation bar: its field and cancel button.
    void titleSearchBar(const std::shared_ptr<UIViewController>& screen, int depth) const {
        if (auto bar = std::dynamic_pointer_cast<UISearchBar>(screen->navigationItem()->titleView)) view(bar, depth);
    }

    // The results of an active search cover the screen they belong to.
    static std::shared_ptr<UIView> shownSearchResults(const std::shared_ptr<UIViewController>& screen) {
        for (const auto& child : screen->children()) {
            auto search = std::dynamic_pointer_cast<UISearchController>(child);
            if (!search || !search->isActive() || !search->searchResultsController()) continue;
            auto results = search->searchResultsController()->viewIfLoaded();
            if (results && isShown(*results) && search->viewIfLoaded() && search->view()->superview()) return search->view();
        }
        return nullptr;
    }

    void tabs(const std::shared_ptr<UIViewController>& screen, int depth) const {
        auto tabBar = screen->tabBarController();
        if (!tabBar && screen->navigationController()) tabBar = screen->navigationController()->tabBarController();
        if (!tabBar || tabBar->presentedViewController() || !isShown(*tabBar->tabBar())) return;
        std::string row;
        const auto controllers = tabBar->viewControllers();
        for (std::size_t i = 0; i < controllers.size(); ++i) {
            auto item = controllers[i]->tabBarItem();
            const std::string title = item && item->title ? *item->title : "tab " + std::to_string(i);
            const bool selected = static_cast<int>(i) == tabBar->selectedIndex();
            row += (row.empty() ? "" : " | ") + (selected ? "[" + title + "]" : title);
            std::weak_ptr<UITabBarController> weak = tabBar;
            const int index = static_cast<int>(i);
            tappable({"tab", title, "", "", [weak, index] {
                          auto target = weak.lock();
                          return target && target->userSelect(index);
                      }, nullptr}, nullptr);
        }
        line(depth, "tabs: " + row);
    }

    void screen(const std::shared_ptr<UIViewController>& screen) const {
        const std::string title = screenTitle(*screen);
        line(0, ext::runtimeClassName(*screen) + (title.empty() ? "" : " " + quoted(title)));
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(screen)) {
            if (alert->message()) line(1, "message " + quoted(*alert->message()));
            for (const auto& action : alert->actions()) {
                const std::string actionTitle = action->title().value_or("");
                line(1, "button " + quoted(actionTitle));
                std::weak_ptr<UIAlertController> weak = alert;
                tappable({"alert button", actionTitle, "", "", [weak, actionTitle] {
                              auto target = weak.lock();
                              return target && target->tapAction(actionTitle);
                          }, nullptr}, nullptr);
            }
            return;
        }
        barItems(screen, 1);
        titleSearchBar(screen, 1);
        tabs(screen, 1);
        if (auto results = shownSearchResults(screen)) return view(results, 1);
        if (screen->isViewLoaded()) view(screen->view(), 1);
    }
};

}  // namespace

ScreenPrinter::SidewaysRange ScreenPrinter::sidewaysRange(const UIScrollView& list) {
    const auto inset = list.contentInset();
    const CGFloat lowest = -inset.left;
    return {lowest, std::max(lowest, list.contentSize().width + inset.right - list.bounds().size.width)};
}

std::string ScreenPrinter::quoted(const std::string& text) {
    std::string line;
    for (char c : text) line += c == '\n' ? ' ' : c;
    return "\"" + line + "\"";
}

std::string ScreenPrinter::pageLine(UIScrollView& pager) {
    const CGFloat width = pager.bounds().size.width;
    const int page = width > 0 ? static_cast<int>(std::lround(pager.contentOffset().x / width)) : 0;
    if (auto* calendar = dynamic_cast<MonthCalendarView*>(&pager))
        if (auto title = monthLine(*calendar, page)) return *title;
    const int pages = width > 0 ? static_cast<int>(std::ceil(pager.contentSize().width / width)) : 1;
    return "page " + std::to_string(page + 1) + " of " + std::to_string(std::max(pages, 1));
}

bool ScreenPrinter::isStrip(const UICollectionView& collection) {
    if (dynamic_cast<const MonthCalendarView*>(&collection) || !collection.isScrollEnabled) return false;
    const auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collection.collectionViewLayout());
    return flow ? flow->scrollDirection == UICollectionViewScrollDirection::horizontal
                : collection.contentSize().width > collection.bounds().size.width;
}

std::shared_ptr<UICollectionView> ScreenPrinter::stripIn(const std::shared_ptr<UIView>& cell) {
    if (!cell || !isShown(*cell)) return nullptr;
    CellContent content;
    for (const auto& child : cell->subviews()) content.collect(child);
    for (const auto& collection : content.collections)
        if (isStrip(*collection)) return collection;
    return nullptr;
}

std::shared_ptr<UICollectionView> ScreenPrinter::stripOutsideRows(const std::shared_ptr<UIView>& view) {
    if (!view || !isShown(*view) || !isOnScreen(*view)) return nullptr;
    if (auto collection = std::dynamic_pointer_cast<UICollectionView>(view)) return isStrip(*collection) ? collection : nullptr;
    // The strips inside a list's rows are swiped by their row.
    if (std::dynamic_pointer_cast<UITableView>(view)) return nullptr;
    for (const auto& child : view->subviews())
        if (auto found = stripOutsideRows(child)) return found;
    return nullptr;
}

std::shared_ptr<UIView> ScreenPrinter::shownView(const std::shared_ptr<UIViewController>& screen) {
    if (!screen || !screen->isViewLoaded()) return nullptr;
    if (auto results = Walker::shownSearchResults(screen)) return results;
    return screen->view();
}

std::shared_ptr<UIViewController> ScreenPrinter::topScreen() {
    auto window = UIApplication::shared().keyWindow();
    auto top = window ? window->rootViewController() : nullptr;
    if (!top) return nullptr;
    for (;;) {
        if (auto presented = top->presentedViewController()) {
            top = presented;
        } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(top); tabs && tabs->selectedViewController()) {
            top = tabs->selectedViewController();
        } else if (auto stack = std::dynamic_pointer_cast<UINavigationController>(top); stack && stack->topViewController()) {
            top = stack->topViewController();
        } else {
            return top;
        }
    }
}

namespace {

// The texts and identifiers that more than one control answers to (rows
// and items aside, which always print their index): each control that
// such a name is the only name of (its identifier, else its text) is
// printed with its index, which reaches it alone, also the one `tap` would
// not choose by that name. A bar button does not count: the control inside
// the screen named for its title does what it does, and `tap` takes that.
std::vector<std::string> twinTexts(const std::shared_ptr<UIViewController>& screen) {
    std::vector<Tappable> taps;
    Walker{nullptr, &taps}.screen(screen);
    std::erase_if(taps, [](const Tappable& tap) { return tap.kind == "row" || tap.kind == "item" || tap.kind == "bar button"; });
    std::vector<std::string> twins;
    const auto consider = [&](const std::string& name) {
        if (name.empty() || std::find(twins.begin(), twins.end(), name) != twins.end()) return;
        const auto holders = std::count_if(taps.begin(), taps.end(), [&](const Tappable& tap) {
            return tap.label == name || tap.identifier == name;
        });
        if (holders > 1) twins.push_back(name);
    };
    for (const auto& tap : taps) {
        consider(tap.label);
        consider(tap.identifier);
    }
    return twins;
}

}  // namespace

std::string ScreenPrinter::print(const std::shared_ptr<UIViewController>& screen) {
    if (!screen) return "(no screen)\n";
    std::ostringstream out;
    Walker{&out, nullptr, 0, twinTexts(screen)}.screen(screen);
    return out.str();
}

std::vector<Tappable> ScreenPrinter::tappables(const std::shared_ptr<UIViewController>& screen) {
    std::vector<Tappable> taps;
    if (screen) Walker{nullptr, &taps, 0, twinTexts(screen)}.screen(screen);
    return taps;
}

std::string ScreenPrinter::printCards(const std::shared_ptr<UIViewController>& screen,
                                      const std::shared_ptr<UICollectionView>& strip, const std::string& prefix) {
    std::ostringstream out;
    if (strip) Walker{&out, nullptr, 0, twinTexts(screen)}.collectionItems(strip, 1, prefix);
    return out.str();
}
