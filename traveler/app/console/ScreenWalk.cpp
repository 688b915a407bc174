#include "traveler/app/console/ScreenWalk.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/app/console/ScreenOrder.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/kit/rating/StarRatingView.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>

using namespace screen_reading;

namespace {

std::string pathText(const IndexPath& path) {
    return std::to_string(path.section) + "." + std::to_string(path.row);
}

// The picture a button shows in place of a title, by its catalogue name.
std::string buttonPicture(const UIButton& button) {
    if (auto title = button.currentTitle(); title && !title->empty()) return "";
    auto image = button.currentImage();
    return image ? image->name() : "";
}

// Walks the view tree once, into nodes and tappables alike.
struct Walker {
    ScreenWalkResult* result = nullptr;
    // The buttons outside rows that neither a title nor an identifier names, counted in view order.
    int unnamedButtons = 0;
    // The names that more than one control without a name reads (a row's two
    // "오사카 | " buttons): each such control carries its index.
    std::vector<std::string> twins{};

    // The lists outside rows, counted in view order, and the indexes the
    // tables and the collections among them took: a later list that would
    // take an index of the same kind again takes its indexes after its
    // number ("item 2/0.0"), so each index reaches one row or item.
    // The controls inside what lists show beside their rows ("h0:1") are
    // counted apart, by the scopes the lists' views took.
    int lists = 0;
    std::vector<std::string> rowIndexes{};
    std::vector<std::string> itemIndexes{};
    std::vector<std::string> extraScopes{};

    // The prefix of list `number` whose indexes start with `keys`.
    static std::string listPrefix(int number, const std::vector<std::string>& keys, std::vector<std::string>& taken) {
        const bool again = std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
            return std::find(taken.begin(), taken.end(), key) != taken.end();
        });
        const std::string prefix = again ? std::to_string(number) + "/" : "";
        for (const auto& key : keys) taken.push_back(prefix + key);
        return prefix;
    }

    // A list outside rows, numbered in view order: the prefixes of its
    // rows' or items' indexes and of its other views' controls.
    template <class List>
    void outsideList(const std::shared_ptr<List>& list, std::vector<std::string>& cellIndexes, int depth, bool touchable) {
        std::vector<std::string> cells;
        for (const auto& cell : list->visibleCells())
            if (auto path = list->indexPath(*cell)) cells.push_back(pathText(*path));
        const auto extras = listExtras(*list);
        std::vector<std::string> scopes;
        for (const auto& extra : extras)
            if (!extra.scope.empty()) scopes.push_back(extra.scope);
        const int number = ++lists;
        const std::string prefix = listPrefix(number, cells, cellIndexes);
        const std::size_t first = result->nodes.size();
        const auto frame = screen_order::placeOnScreen(*list);
        if (frame) clearParts[list.get()] = clearPart(*list);
        listContents(list, extras, depth, prefix, listPrefix(number, scopes, extraScopes), touchable);
        // What a list shows, it shows within its frame: a header pinned to
        // its top, or a row cut off there, reads at the list's top edge; a
        // row half under a bar over the list (a bar of tabs) reads where it
        // comes out from under it, after the bar. A view the list shows
        // behind its rows (a cover under a floating search button) keeps
        // its own top.
        if (!frame) return;
        const CGFloat clearTop = std::max(frame->minY(), clearParts[list.get()].top);
        for (std::size_t i = first; i < places.size(); ++i) {
            const bool cell = result->nodes[i].kind == "row" || result->nodes[i].kind == "item";
            const CGFloat top = cell ? clearTop : frame->minY();
            if (places[i] && places[i]->origin.y < top) {
                places[i]->size.height = std::max<CGFloat>(0, places[i]->maxY() - top);
                places[i]->origin.y = top;
            }
        }
    }

    // The part of each list outside rows that shows clear of the bars over
    // it, while the list is laid out.
    std::map<const UIScrollView*, ClearPart> clearParts{};

    // False for a row or item of a list outside rows that lies under its bars.
    bool showsClear(const UIScrollView& list, const UIView& cell) const {
        const auto clear = clearParts.find(&list);
        return clear == clearParts.end() || !screen_order::placeOnScreen(cell) || !liesUnderBars(clear->second, cell);
    }

    bool isTwin(const std::string& name) const { return std::ranges::find(twins, ScreenPrinter::oneLine(name)) != twins.end(); }

    // Where each node's view stands on the screen (its frame in the
    // window), aligned with the result's nodes; none for a
    // node no view of its own draws (a section's title, a strip's note).
    std::vector<std::optional<CGRect>> places{};

    ScreenNode& node(int depth, std::string kind, const UIView* from = nullptr) {
        auto& added = result->nodes.emplace_back();
        added.kind = std::move(kind);
        added.depth = depth;
        places.push_back(from ? screen_order::placeOnScreen(*from) : std::nullopt);
        return added;
    }
    void pushNode(ScreenNode added) {
        result->nodes.push_back(std::move(added));
        places.emplace_back();
    }

    void tappable(Tappable tap) { result->taps.push_back(std::move(tap)); }

    static void controlStates(ScreenNode& node, const UIControl& control) {
        node.controlSelected = control.isSelected();
        // A chip or tab that tells its choice by its title's colour or its
        // background says so; a picture that changes names itself.
        if (auto* button = dynamic_cast<const UIButton*>(&control); button && drawsChosen(*button))
            node.states.push_back("selected");
        if (!control.isEnabled()) node.states.push_back("disabled");
    }

    // `touchable` is false inside a view that takes no touches, whose
    // controls no finger reaches.
    void view(const std::shared_ptr<UIView>& view, int depth, bool touchable = true) {
        if (!view || !isShown(*view) || !isOnScreen(*view)) return;
        // A header riding on a scroll view's content comes before the content.
        const auto header = parallaxHeaderView(view);
        if (header) this->view(header, depth);
        const bool inside = touchable && view->isUserInteractionEnabled();
        if (auto table = std::dynamic_pointer_cast<UITableView>(view)) return outsideList(table, rowIndexes, depth, inside);
        if (auto collection = std::dynamic_pointer_cast<UICollectionView>(view))
            return outsideList(collection, itemIndexes, depth, inside);
        const std::string& id = view->accessibilityIdentifier();
        if (auto label = std::dynamic_pointer_cast<UILabel>(view)) {
            // A text of no size, or wholly under a bar, is not what a person sees.
            if (!label->text() || label->text()->empty() || !textShows(*label)) return;
            if (touchable && tapRecognizer(*label)) {
                tapView(label, label->text(), false, *label->text(), ":" + std::to_string(++unnamedButtons), depth);
            } else {
                auto& line = node(depth, "label", label.get());
                line.text = label->text();
                line.identifier = id;
                // A word printed over a control names what a finger on it presses.
                if (pressThrough(*label)) tappable(screen_touches::textOver(*label->text(), label));
            }
            return;
        }
        if (auto button = std::dynamic_pointer_cast<UIButton>(view)) {
            const std::string title = button->currentTitle().value_or("");
            // One that nothing names is still there for a finger, by its place
            // among such buttons of the screen (":2").
            if (title.empty() && id.empty() && (!touchable || !takesTouches(*button))) return;
            std::string index;
            if (id.empty() ? title.empty() || isTwin(title) : isTwin(id)) index = ":" + std::to_string(++unnamedButtons);
            auto& line = node(depth, "button", button.get());
            line.picture = buttonPicture(*button);
            if (line.picture.empty()) line.text = title;
            line.identifier = id;
            line.index = index;
            controlStates(line, *button);
            tappable(screen_touches::button(title.empty() ? id : title, index, button));
            return;
        }
        if (auto bar = std::dynamic_pointer_cast<UINavigationBar>(view)) {
            if (auto item = bar->topItem()) barButtons(*item, depth);
            return;
        }
        if (auto bar = std::dynamic_pointer_cast<LintraButtonBar>(view)) return pagerTabs(*bar, depth);
        if (auto web = std::dynamic_pointer_cast<WKWebView>(view)) {
            // The address may carry the client token: shown as the log shows links.
            auto& line = node(depth, "web", web.get());
            line.text = web->url() ? koz_log::redactedLink(web->url()->absoluteString()) : std::string();
            if (web->isLoading()) line.states.push_back("loading");
            return;
        }
        if (auto bar = std::dynamic_pointer_cast<UIProgressView>(view)) {
            node(depth, "progress", bar.get()).value = std::to_string(static_cast<int>(bar->progress() * 100 + 0.5f)) + "%";
            return;
        }
        if (auto stars = std::dynamic_pointer_cast<StarRatingView>(view)) {
            // A rating only shown (a score beside its number) reads nothing of its own.
            const bool usable = touchable && takesTouches(*stars);
            if (usable || !id.empty())
                starRating(stars, id.empty() ? ":" + std::to_string(++unnamedButtons) : "", depth, usable);
            return;
        }
        if (auto field = std::dynamic_pointer_cast<UITextField>(view)) return textField(field, "", depth, true);
        if (auto textView = std::dynamic_pointer_cast<UITextView>(view)) return textArea(textView, "", depth);
        if (auto toggle = std::dynamic_pointer_cast<UISwitch>(view); toggle && touchable && takesTouches(*toggle)) {
            auto& line = node(depth, "switch", toggle.get());
            line.identifier = id;
            if (id.empty()) line.index = ":" + std::to_string(++unnamedButtons);
            line.value = toggle->isOn() ? "on" : "off";
            return tappable(screen_touches::switchToggle(line.index, toggle));
        }
        // Any other control a finger uses that draws itself, holding no
        // views a finger lands on instead: by its identifier, else its place.
        if (auto control = std::dynamic_pointer_cast<UIControl>(view);
            control && view->subviews().empty() && touchable && takesTouches(*control) &&
            !std::dynamic_pointer_cast<UIRefreshControl>(view)) {
            auto& line = node(depth, "control", control.get());
            line.identifier = id;
            if (id.empty()) line.index = ":" + std::to_string(++unnamedButtons);
            controlStates(line, *control);
            Tappable tap{"control", id, id, line.index, screen_touches::fingerTap(control), nullptr};
            tap.view = control;
            tap.byFinger = true;
            return tappable(std::move(tap));
        }
        // A view that takes taps outside rows (a sheet's dimmed backdrop, a
        // picture that opens) reads what it holds on its own line, so its
        // labels print there only. One that holds lists or controls (a form
        // that closes the keyboard when its background is touched) is no
        // control itself: a finger lands on what it holds, walked as ever.
        if (touchable && tapRecognizer(*view)) {
            CellContent content;
            content.image = std::dynamic_pointer_cast<UIImageView>(view) != nullptr;
            for (const auto& child : view->subviews()) content.collect(child);
            if (!content.holdsControls())
                return tapView(view, content.text(), content.image, content.joined(),
                               ":" + std::to_string(++unnamedButtons), depth);
        }
        const std::size_t first = result->nodes.size();
        std::vector<std::pair<std::size_t, std::optional<CGRect>>> runStarts;
        // The area holding the header's view is read through the header.
        const auto scroll = std::dynamic_pointer_cast<UIScrollView>(view);
        const auto attached = scroll ? scroll->attachedParallaxHeader() : nullptr;
        const auto headerArea = attached ? attached->contentView() : nullptr;
        for (const auto& child : view->subviews()) {
            if (child == header || child == headerArea || !child) continue;
            runStarts.emplace_back(result->nodes.size(), screen_order::placeOnScreen(*child));
            this->view(child, depth, inside);
        }
        // In the order a reader meets them, each child's nodes a run.
        screen_order::readingOrder(result->nodes, places, first, runStarts, depth);
    }

    // The view of the parallax header attached to a scroll view, while any
    // of it shows.
    static std::shared_ptr<UIView> parallaxHeaderView(const std::shared_ptr<UIView>& view) {
        auto scroll = std::dynamic_pointer_cast<UIScrollView>(view);
        const auto header = scroll ? scroll->attachedParallaxHeader() : nullptr;
        return header && header->visibleHeight() > 0 ? header->view() : nullptr;
    }

    // The controls inside a row or item, beneath it: named buttons by their
    // identifier, titled ones by their title (the row reads it already),
    // switches, fields and text views. One that neither a title nor an
    // identifier names is indexed by the row's index and its place beneath
    // it ("0.0:2").
    void cellControls(const CellContent& content, const std::string& cellIndex, int depth) {
        int place = 0;
        // The index a control without a name takes; one that reads as
        // another does takes its index too.
        auto indexFor = [&](const std::string& id, const std::string& text = "") {
            return (id.empty() ? text.empty() || isTwin(text) : isTwin(id)) ? cellIndex + ":" + std::to_string(place) : "";
        };
        for (const auto& button : content.buttons) {
            ++place;
            const std::string& id = button->accessibilityIdentifier();
            const std::string title = button->currentTitle().value_or("");
            const std::string index = indexFor(id, title);
            auto& line = node(depth, "button");
            // A named one says nothing of its title, which the row reads
            // already; one without a name is known by its title.
            line.picture = buttonPicture(*button);
            if (line.picture.empty() && id.empty()) line.text = title;
            line.identifier = id;
            line.index = index;
            controlStates(line, *button);
            tappable(screen_touches::button(title.empty() ? id : title, index, button));
        }
        for (const auto& toggle : content.switches) {
            ++place;
            const std::string index = indexFor(toggle->accessibilityIdentifier());
            auto& line = node(depth, "switch");
            line.identifier = toggle->accessibilityIdentifier();
            line.index = index;
            line.value = toggle->isOn() ? "on" : "off";
            if (!toggle->isEnabled()) line.states.push_back("disabled");
            tappable(screen_touches::switchToggle(index, toggle));
        }
        for (const auto& stars : content.stars) {
            ++place;
            starRating(stars, indexFor(stars->accessibilityIdentifier()), depth, takesTouches(*stars));
        }
        for (const auto& field : content.fields) {
            ++place;
            const std::string shown = field->text().empty() ? field->placeholder().value_or("") : fieldText(*field);
            textField(field, indexFor(field->accessibilityIdentifier(), shown), depth, field->isEnabled());
        }
        for (const auto& textView : content.textViews) {
            ++place;
            textArea(textView, indexFor(textView->accessibilityIdentifier(), textView->text()), depth);
        }
        // A view that takes taps is one entry of a list inside the card, or
        // a link in its text: each is told apart by its own index.
        for (const auto& entry : content.tapViews) {
            ++place;
            const std::optional<std::string> text =
                entry.texts.empty() ? std::nullopt : std::optional<std::string>(entry.joined());
            tapView(entry.view, text, entry.image, entry.joined(), cellIndex + ":" + std::to_string(place), depth);
            result->taps.back().parts = entry.texts;
        }
    }

    // A view that takes taps through its recogniser: a label, or a view,
    // with what it shows and its index; tapped by either.
    void tapView(const std::shared_ptr<UIView>& view, const std::optional<std::string>& text, bool image,
                 const std::string& label, const std::string& index, int depth) {
        const std::string kind = std::dynamic_pointer_cast<UILabel>(view) ? "label" : "view";
        auto& line = node(depth, kind, view.get());
        line.text = text;
        line.image = !text && image;
        line.identifier = view->accessibilityIdentifier();
        line.index = index;
        tappable(screen_touches::tapView(kind, label.empty() ? line.identifier : label, index, view));
    }

    // A star rating: the stars it fills of all it draws ("3 of 5", a part
    // of one as a decimal), tapped on the star a finger chooses.
    void starRating(const std::shared_ptr<StarRatingView>& stars, const std::string& index, int depth, bool usable) {
        auto& line = node(depth, "stars", stars.get());
        line.identifier = stars->accessibilityIdentifier();
        line.index = index;
        line.value = ScreenPrinter::number(stars->value()) + " of " + ScreenPrinter::number(std::floor(stars->maximumValue()));
        if (!stars->isEnabled()) line.states.push_back("disabled");
        if (usable) tappable(screen_touches::starRating(index, stars));
    }

    // A field: its text, else its placeholder; typed into when editable.
    void textField(const std::shared_ptr<UITextField>& field, const std::string& index, int depth, bool editable) {
        auto& line = node(depth, "field", field.get());
        if (field->text().empty() && field->placeholder() && !field->placeholder()->empty())
            line.placeholder = field->placeholder();
        else
            line.text = fieldText(*field);
        line.identifier = field->accessibilityIdentifier();
        line.index = index;
        if (field->isEditing()) line.states.push_back("editing");
        const std::string shown = line.placeholder.value_or(line.text.value_or(""));
        if (editable)
            tappable(screen_touches::textInput("field", shown.empty() ? line.identifier : shown, index, field));
    }

    // A text view: its text, or the placeholder it shows in a faint grey in
    // place of one; typed into when editable.
    void textArea(const std::shared_ptr<UITextView>& textView, const std::string& index, int depth) {
        auto& line = node(depth, "text view", textView.get());
        const std::string text(textView->text());
        if (!text.empty() && textView->textColor && isFaint(*textView->textColor))
            line.placeholder = text;
        else if (auto hint = labelPlaceholder(*textView))
            line.placeholder = hint;
        else
            line.text = text;
        line.identifier = textView->accessibilityIdentifier();
        line.index = index;
        if (textView->isEditing()) line.states.push_back("editing");
        if (textView->isEditable)
            tappable(screen_touches::textInput("text view", text.empty() ? line.identifier : text, index, textView));
    }

    // A list as it shows: what `extras` holds before its sections, each
    // section's header, rows or items and footer, what it holds after
    // them. `extraPrefix` starts the indexes of the controls in its other
    // views, as `prefix` starts its rows' or items'.
    template <class List>
    void listContents(const std::shared_ptr<List>& list, const std::vector<ListExtra>& extras, int depth,
                      const std::string& prefix, const std::string& extraPrefix, bool touchable) {
        std::set<int> sections;
        for (const auto& cell : list->visibleCells())
            if (auto path = list->indexPath(*cell)) sections.insert(path->section);
        for (const auto& extra : extras)
            if (extra.section) sections.insert(*extra.section);
        const auto walkExtras = [&](std::optional<int> section, bool head) {
            for (const auto& extra : extras)
                if (extra.section == section && (extra.kind != "footer") == head)
                    listExtra(extra, extraPrefix, depth, touchable);
        };
        walkExtras(std::nullopt, true);
        for (const int section : sections) {
            walkExtras(section, true);
            if constexpr (std::is_same_v<List, UITableView>) tableRows(list, depth, prefix, section);
            else collectionItems(list, depth, prefix, section);
            walkExtras(section, false);
        }
        walkExtras(std::nullopt, false);
        if constexpr (std::is_same_v<List, UICollectionView>) stripNote(*list, depth, prefix);
    }

    // A view a list shows beside its rows, read as a row is: its texts and
    // picture on one line, the controls and lists inside it beneath, an
    // unnamed control by the view's scope and its place ("h0:1"). A "view"
    // the list holds of its own is walked as any view; one that shows
    // nothing prints nothing.
    void listExtra(const ListExtra& extra, const std::string& prefix, int depth, bool touchable) {
        if (!extra.view) {
            node(depth, extra.kind).text = extra.title;
            return;
        }
        if (extra.kind == "view") return view(extra.view, depth, touchable);
        CellContent content;
        content.collect(extra.view, touchable);
        const std::size_t at = result->nodes.size();
        auto& line = node(depth, extra.kind, extra.view.get());
        line.text = content.text();
        line.picture = content.picture;
        line.image = !line.text && line.picture.empty() && content.image;
        const bool shows = line.text || !line.picture.empty() || line.image;
        const std::string scope = prefix + extra.scope;
        cellControls(content, scope, depth + 1);
        for (const auto& collection : content.collections) innerList(collection, depth + 1, scope + "/");
        for (const auto& inner : content.tables) innerList(inner, depth + 1, scope + "/");
        if (!shows && result->nodes.size() == at + 1) {
            result->nodes.pop_back();
            places.pop_back();
        }
    }

    // A list inside a row or another list's view, indexed beneath it.
    template <class List>
    void innerList(const std::shared_ptr<List>& list, int depth, const std::string& prefix) {
        listContents(list, listExtras(*list), depth, prefix, prefix, true);
    }

    // The cells of rows or items, in their order, as views.
    template <class Cell>
    static std::vector<const UIView*> cellViews(const std::vector<std::pair<IndexPath, std::shared_ptr<Cell>>>& cells) {
        std::vector<const UIView*> views;
        for (const auto& entry : cells) views.push_back(entry.second.get());
        return views;
    }

    // Whether a finger chooses among a table's rows: it and every table
    // holding it allow a choice.
    static bool choosesRows(const UITableView& table) {
        if (!table.allowsSelection) return false;
        for (auto holder = table.superview(); holder; holder = holder->superview())
            if (auto outer = std::dynamic_pointer_cast<UITableView>(holder); outer && !outer->allowsSelection) return false;
        return true;
    }

    // The rows of one section of a table.
    void tableRows(const std::shared_ptr<UITableView>& table, int depth, const std::string& prefix, int section) {
        std::vector<std::pair<IndexPath, std::shared_ptr<UITableViewCell>>> rows;
        for (const auto& cell : table->visibleCells()) {
            if (auto path = table->indexPath(*cell); path && path->section == section) rows.emplace_back(*path, cell);
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::erase_if(rows, [&](const auto& row) { return !isShown(*row.second) || !showsClear(*table, *row.second); });
        // Rows no finger chooses among (a receipt's lines, in a list that
        // allows no choice) hold no chosen row, however one is drawn: a
        // total in bold red is emphasis.
        const auto chosen = choosesRows(*table) ? drawnChosen(cellViews(rows), 2) : std::nullopt;
        for (std::size_t at = 0; at < rows.size(); ++at) {
            const auto& [path, cell] = rows[at];
            CellContent content;
            for (const auto& child : cell->subviews()) content.collect(child);
            if (content.isEmpty()) continue;
            const std::string index = prefix + pathText(path);
            auto& line = node(depth, "row", cell.get());
            line.index = index;
            line.picture = rowPicture(*cell);
            line.text = content.text();
            line.image = !line.text && content.image;
            if (cell->accessoryType == UITableViewCellAccessoryType::checkmark) line.states.push_back("checked");
            // The list's selection counts where no look tells the rows apart:
            // the platform then draws the chosen row its own way.
            if (chosen ? *chosen == at
                       : cell->isSelected() && cell->selectionStyle != UITableViewCellSelectionStyle::none)
                line.states.push_back("selected");
            if (isTinted(*cell, *table)) line.states.push_back("tinted");
            if (content.showsDot()) line.states.push_back("dot");
            tappable(screen_touches::tableRow(content.joined(), index, table, cell, path));
            result->taps.back().parts = content.texts;
            cellControls(content, index, depth + 1);
            for (const auto& collection : content.collections) innerList(collection, depth + 1, index + "/");
            for (const auto& inner : content.tables) innerList(inner, depth + 1, index + "/");
        }
    }

    // The items of a collection that it shows, of one section or all.
    static std::vector<std::pair<IndexPath, std::shared_ptr<UICollectionViewCell>>> shownItems(
        UICollectionView& collection, std::optional<int> section = std::nullopt) {
        std::vector<std::pair<IndexPath, std::shared_ptr<UICollectionViewCell>>> items;
        for (const auto& cell : collection.visibleCells()) {
            if (!isShown(*cell) || !showsAnything(*cell)) continue;
            if (auto path = collection.indexPath(*cell); path && (!section || path->section == *section))
                items.emplace_back(*path, cell);
        }
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return items;
    }

    // The items of one section of a collection.
    void collectionItems(const std::shared_ptr<UICollectionView>& collection, int depth, const std::string& prefix,
                         int section) {
        auto items = shownItems(*collection, section);
        std::erase_if(items, [&](const auto& item) { return !showsClear(*collection, *item.second); });
        // A date picker titles each month it shows.
        const auto calendar = std::dynamic_pointer_cast<MonthCalendarView>(collection);
        std::optional<int> titledSection;
        const auto chosen = calendar ? std::nullopt : drawnChosen(cellViews(items));
        for (std::size_t at = 0; at < items.size(); ++at) {
            const auto& [path, cell] = items[at];
            if (calendar && titledSection != path.section) {
                titledSection = path.section;
                if (auto title = monthTitle(*calendar, path.section)) node(depth, "month").text = title;
            }
            CellContent content;
            for (const auto& child : cell->subviews()) content.collect(child);
            const std::string index = prefix + std::to_string(path.section) + "." + std::to_string(path.item());
            auto& line = node(depth, "item", cell.get());
            line.index = index;
            line.text = content.text();
            line.image = !line.text && content.image;
            if (calendar)
                line.states = dayStates(*calendar, path, *cell);
            // The list's selection counts where no look tells the items
            // apart: the platform draws it behind a selected background,
            // and a cell of texts in its chosen look. A photo or a banner
            // left selected (the offer's photo a tap opened the gallery
            // from) draws nothing chosen.
            else if (chosen ? *chosen == at
                            : cell->isSelected() && (cell->selectedBackgroundView || line.text))
                line.states.push_back("selected");
            if (content.showsDot()) line.states.push_back("dot");
            tappable(screen_touches::collectionItem(content.joined(), index, cell));
            result->taps.back().parts = content.texts;
            cellControls(content, index, depth + 1);
            for (const auto& inner : content.collections) innerList(inner, depth + 1, index + "/");
        }
    }

    // Beneath the last card of a strip that holds more than it shows: how
    // many it shows, each direction in which a swipe shows a card not yet
    // shown (one cut off at the edge is shown all the same), and how often
    // a pager that turns by itself turns: what it shows is then the clock's.
    void stripNote(UICollectionView& collection, int depth, const std::string& prefix) {
        // A pager outside rows (a gallery's photos) turns by `scroll left|right`
        // and counts its own pages. A row's index holds a dot; a list's number ("2/") none.
        const bool inRow = prefix.find('.') != std::string::npos;
        if (!ScreenWalk::isStrip(collection) || (!inRow && collection.isPagingEnabled)) return;
        const int cards = ownCards(collection);
        std::vector<IndexPath> shown;
        for (const auto& item : shownItems(collection)) shown.push_back(item.first);
        const int shownCards = ownCards(collection, shown);
        if (cards <= shownCards) return;
        const auto range = ScreenWalk::sidewaysRange(collection);
        const CGFloat at = collection.contentOffset().x;
        // The cards before the first shown and after the last shown.
        int before = 0, after = 0;
        if (!shown.empty()) {
            for (int section = 0; section < collection.numberOfSections(); ++section)
                for (int item = 0; item < collection.numberOfItems(section); ++item) {
                    const auto path = IndexPath::forItem(item, section);
                    if (path < shown.front()) ++before;
                    if (shown.back() < path) ++after;
                }
        }
        const bool left = range.canMove(at, false) && (shown.empty() || before > 0);
        const bool right = range.canMove(at, true) && (shown.empty() || after > 0);
        if (!left && !right) return;
        auto& line = node(depth, "strip");
        line.index = inRow ? prefix.substr(0, prefix.size() - 1) : "";
        line.shownCards = shownCards;
        line.cards = cards;
        line.moreLeft = left;
        line.moreRight = right;
        line.turnsEvery = turnsEvery(collection);
    }

    void barItems(const std::shared_ptr<UIViewController>& screen, int depth) {
        // A stack that hides its bar hides the buttons riding in it.
        if (auto stack = screen->navigationController();
            stack && (stack->isNavigationBarHidden() || !isShown(*stack->navigationBar())))
            return;
        if (auto item = screen->navigationItem()) barButtons(*item, depth);
    }

    // The buttons of a navigation item: the navigation controller's top
    // item, or the top item of a bar the screen carries in its own view.
    void barButtons(const UINavigationItem& item, int depth) {
        auto one = [&](const std::shared_ptr<UIBarButtonItem>& bar, const char* side) {
            if (!bar) return;
            // A text button the screen made itself rides in the item as its view.
            if (auto button = std::dynamic_pointer_cast<UIButton>(bar->customView); button && !bar->title) {
                if (!isShown(*button)) return;
                const std::string title = button->currentTitle().value_or("");
                const std::string& id = button->accessibilityIdentifier();
                if (title.empty() && id.empty()) return;
                auto& line = node(depth, "bar button");
                line.picture = buttonPicture(*button);
                if (line.picture.empty()) line.text = title;
                line.identifier = id;
                line.states.push_back(side);
                tappable(screen_touches::barCustomButton(title.empty() ? id : title, button));
                return;
            }
            if (!bar->title || bar->title->empty()) return;
            auto& line = node(depth, "bar button");
            line.text = bar->title;
            line.states.push_back(side);
            tappable(screen_touches::barButton(bar));
        };
        for (const auto& bar : item.leftBarButtonItems()) one(bar, "left");
        for (const auto& bar : item.rightBarButtonItems()) one(bar, "right");
    }

    // The buttons of a tab pager's bar, as one line of tabs, the focussed
    // page's marked; tapped by their titles.
    void pagerTabs(const LintraButtonBar& bar, int depth) {
        ScreenNode line;
        line.kind = "tabs";
        line.depth = depth;
        for (std::size_t i = 0; i < bar.buttons.size(); ++i) {
            const auto& button = bar.buttons[i];
            if (!button || !isShown(*button)) continue;
            const std::string title = button->currentTitle().value_or("tab " + std::to_string(i));
            if (button == bar.focussedButton()) line.focusedTab = static_cast<int>(line.tabs.size());
            line.tabs.push_back(title);
            Tappable tap{"tab", title, button->accessibilityIdentifier(), "", screen_touches::fingerTap(button), nullptr};
            tap.view = button;
            tap.byFinger = true;
            tappable(std::move(tap));
        }
        if (!line.tabs.empty()) {
            pushNode(std::move(line));
            places.back() = screen_order::placeOnScreen(bar);
        }
    }

    // A search bar riding in the navigation bar: its field and cancel button.
    void titleSearchBar(const std::shared_ptr<UIViewController>& screen, int depth) {
        if (auto bar = std::dynamic_pointer_cast<UISearchBar>(screen->navigationItem()->titleView())) view(bar, depth);
    }

    void tabs(const std::shared_ptr<UIViewController>& screen, int depth) {
        auto tabBar = screen->tabBarController();
        if (!tabBar && screen->navigationController()) tabBar = screen->navigationController()->tabBarController();
        if (!tabBar || tabBar->presentedViewController() || !isShown(*tabBar->tabBar())) return;
        auto& line = node(depth, "tabs");
        const auto controllers = tabBar->viewControllers();
        for (std::size_t i = 0; i < controllers.size(); ++i) {
            auto item = controllers[i]->tabBarItem();
            const std::string title = item && item->title ? *item->title : "tab " + std::to_string(i);
            if (static_cast<int>(i) == tabBar->selectedIndex()) line.focusedTab = static_cast<int>(i);
            line.tabs.push_back(title);
            tappable(screen_touches::tabBarTab(title, tabBar, static_cast<int>(i)));
        }
    }

    void screen(const std::shared_ptr<UIViewController>& screen) {
        auto& top = node(0, "screen");
        top.value = ext::runtimeClassName(*screen);
        if (const std::string title = screenTitle(*screen); !title.empty()) top.text = title;
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(screen)) {
            if (alert->message()) node(1, "message").text = alert->message();
            // Its fields stand between the message and the buttons, as on the phone.
            for (const auto& field : alert->textFields()) view(field, 1);
            for (const auto& action : alert->actions()) {
                const std::string title = action->title().value_or("");
                node(1, "button").text = title;
                tappable(screen_touches::alertButton(title, alert));
            }
            return;
        }
        barItems(screen, 1);
        titleSearchBar(screen, 1);
        tabs(screen, 1);
        if (auto results = shownSearchResults(screen)) return view(results, 1);
        if (!screen->isViewLoaded()) return;
        // A gallery's photo lies under its decorations: it comes first.
        if (auto photo = ScreenWalk::photoNode(screen); photo && isShown(*screen->view())) {
            photo->depth = 1;
            pushNode(std::move(*photo));
        }
        view(screen->view(), 1);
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
};

// The texts (in their printed form, as `tap` reads them) and identifiers that more than one
// control answers to (rows and items aside, which always carry their index): each control that
// such a name is the only name of (its identifier, else its text) carries its index, which
// reaches it alone, also the one `tap` would not choose by that name. A bar button does not
// count: the control inside the screen named for its title does what it does, and `tap` takes that.
std::vector<std::string> twinTexts(const std::shared_ptr<UIViewController>& screen) {
    ScreenWalkResult first;
    Walker{&first}.screen(screen);
    auto& taps = first.taps;
    std::erase_if(taps, [](const Tappable& t) {
        return t.kind == "row" || t.kind == "item" || t.kind == "bar button" || t.throughText; });
    for (auto& tap : taps) tap.label = ScreenPrinter::oneLine(tap.label);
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

ScreenWalkResult ScreenWalk::walk(const std::shared_ptr<UIViewController>& screen) {
    ScreenWalkResult result;
    if (screen) Walker{&result, 0, twinTexts(screen)}.screen(screen);
    screen_order::keepUniqueWords(result.taps);
    screen_order::numberAsPrinted(result);
    return result;
}

std::vector<Tappable> ScreenWalk::tappables(const std::shared_ptr<UIViewController>& screen) {
    return walk(screen).taps;
}

std::vector<ScreenNode> ScreenWalk::cards(const std::shared_ptr<UIViewController>& screen,
                                          const std::shared_ptr<UICollectionView>& strip, const std::string& prefix) {
    ScreenWalkResult result;
    if (strip) Walker{&result, 0, screen ? twinTexts(screen) : std::vector<std::string>{}}.innerList(strip, 1, prefix);
    return result.nodes;
}

std::shared_ptr<UIView> ScreenWalk::shownView(const std::shared_ptr<UIViewController>& screen) {
    if (!screen || !screen->isViewLoaded()) return nullptr;
    if (auto results = Walker::shownSearchResults(screen)) return results;
    return screen->view();
}

std::shared_ptr<UIViewController> ScreenWalk::topScreen() { return UIApplication::topMostViewController(); }
