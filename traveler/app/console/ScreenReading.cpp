#include "traveler/app/console/ScreenReading.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/ImageCache.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/InfiniteCollectionView.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/maps/MKMapView.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/kit/rating/StarRatingView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace screen_reading {

bool takesTouches(const UIView& view) {
    if (!view.isUserInteractionEnabled()) return false;
    if (auto* control = dynamic_cast<const UIControl*>(&view)) return control->isEnabled();
    if (auto* textView = dynamic_cast<const UITextView*>(&view)) return textView->isEditable;
    return false;
}

std::shared_ptr<UIGestureRecognizer> tapRecognizer(const UIView& view) {
    if (!view.isUserInteractionEnabled() || dynamic_cast<const UIControl*>(&view) ||
        dynamic_cast<const UIScrollView*>(&view))
        return nullptr;
    for (const auto& recognizer : view.gestureRecognizers()) {
        if (std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer) && recognizer->isEnabled()) return recognizer;
    }
    return nullptr;
}

bool showsInList(const UIScrollView& list, const CGRect& frame) {
    const CGSize screen = UIWindow::screenBounds().size;
    const CGSize size = list.bounds().size;
    const CGRect shown{list.contentOffset(),
                       {size.width > 0 ? size.width : screen.width, size.height > 0 ? size.height : screen.height}};
    if (frame.size.width <= 0 || frame.size.height <= 0) {
        const CGPoint at = frame.origin;
        return at.x >= shown.minX() && at.x <= shown.maxX() && at.y >= shown.minY() && at.y < shown.maxY();
    }
    const CGRect onWindow = list.convert(frame, static_cast<const UIView*>(nullptr));
    return frame.intersects(shown) && onWindow.intersects(UIWindow::screenBounds());
}

bool showsInList(const UIScrollView& list, const UIView& view) {
    return isShown(view) && isOnScreen(view) && showsInList(list, view.frame());
}

bool showsAnything(const UIView& cell) {
    const auto& children = cell.subviews();
    return children.empty() ||
           std::any_of(children.begin(), children.end(), [](const auto& child) { return child && isShown(*child); });
}

namespace {

// A mark no bigger than this on either side is a dot, not a picture.
constexpr CGFloat kDotSide = 12;

// A small spot a row shows beside its text: a tiny picture, or a round view
// of a colour with nothing inside (an unread mark).
bool isDot(const UIView& view) {
    const CGSize size = view.bounds().size;
    if (size.width <= 0 || size.height <= 0 || size.width > kDotSide || size.height > kDotSide) return false;
    if (auto* picture = dynamic_cast<const UIImageView*>(&view)) return picture->image() != nullptr;
    if (typeid(view) != typeid(UIView) || !view.subviews().empty()) return false;
    const auto& colour = view.backgroundColor();
    return colour && colour->alpha() > 0 && view.layer().cornerRadius >= std::min(size.width, size.height) / 2 - 0.5;
}

// A picture, or a map, which a person sees as one: a row holding only a
// map shows something a finger can tap.
bool showsPicture(const UIView& view) {
    return dynamic_cast<const UIImageView*>(&view) || dynamic_cast<const MKMapView*>(&view);
}

}  // namespace

std::string CellContent::TapView::joined() const {
    std::string line;
    for (const auto& text : texts) line += (line.empty() ? "" : " · ") + text;
    return line;
}

void CellContent::collect(const std::shared_ptr<UIView>& view, bool touchable) {
    if (!view || !isShown(*view)) return;
    // Every control a finger can use is listed beneath the row, and so is
    // one that carries a name; an idle one without a name is only text.
    const bool listed = !view->accessibilityIdentifier().empty() || (touchable && takesTouches(*view));
    if (touchable && tapRecognizer(*view)) {
        CellContent inner;
        inner.image = showsPicture(*view);
        for (const auto& child : view->subviews()) inner.collect(child);
        if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text() && hasSize(*label))
            inner.texts.push_back(*label->text());
        // An empty slot of a card's list shows nothing to tap.
        if (!inner.texts.empty() || inner.image) tapViews.push_back({view, inner.texts, inner.image});
    }
    if (auto textView = std::dynamic_pointer_cast<UITextView>(view)) {
        // One a finger types into, or that carries a name, is listed
        // beneath the row; a text that only reads (a review) is the row's.
        if (listed) textViews.push_back(textView);
        else if (const std::string text(textView->text()); !text.empty()) texts.push_back(text);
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
    if (auto rating = std::dynamic_pointer_cast<StarRatingView>(view); rating && listed) {
        stars.push_back(rating);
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
        if (label->text() && !label->text()->empty() && hasSize(*label)) {
            texts.push_back(*label->text());
            lastLabel_ = label.get();
        }
        return;
    }
    if (auto button = std::dynamic_pointer_cast<UIButton>(view)) {
        if (auto title = button->currentTitle(); title && !title->empty() && !drawnOver(*button, *title))
            texts.push_back(*title);
        lastLabel_ = nullptr;
        if (listed) buttons.push_back(button);
        return;
    }
    if (isDot(*view)) {
        ++dots;
    } else if (auto picture = std::dynamic_pointer_cast<UIImageView>(view);
               picture && picture->image() && this->picture.empty() &&
               !std::dynamic_pointer_cast<WebImage>(picture->image())) {
        // Only a bundled picture has a name worth printing; a photo from
        // the network is named by its address, which changes run by run.
        this->picture = picture->image()->name();
    }
    if (showsPicture(*view)) image = true;
    const bool inside = touchable && view->isUserInteractionEnabled();
    for (const auto& child : view->subviews()) collect(child, inside);
}

bool CellContent::drawnOver(const UIButton& button, const std::string& title) const {
    if (!lastLabel_ || texts.empty() || texts.back() != title || lastLabel_->superview() != button.superview()) return false;
    const CGRect label = lastLabel_->frame();
    const CGRect own = button.frame();
    const auto sized = [](const CGRect& frame) { return frame.size.width > 0 && frame.size.height > 0; };
    return !sized(label) || !sized(own) || label.intersects(own);
}

std::string CellContent::joined() const {
    std::string line;
    for (const auto& text : texts) line += (line.empty() ? "" : " · ") + text;
    return line;
}

std::optional<std::string> CellContent::text() const {
    if (texts.empty()) return std::nullopt;
    return joined();
}

bool CellContent::holdsControls() const {
    return !collections.empty() || !tables.empty() || !buttons.empty() || !fields.empty() || !textViews.empty() ||
           !switches.empty() || !stars.empty() || !tapViews.empty();
}

bool CellContent::isEmpty() const { return texts.empty() && !image && !holdsControls(); }

namespace {

// The views a list places itself (its background, header, footer and
// sections' views, a header riding on it), which are no views of its own.
struct ListPlacedViews {
    std::vector<const UIView*> views;
    void add(const std::shared_ptr<UIView>& view) {
        if (view) views.push_back(view.get());
    }
    bool holds(const UIView& view) const { return std::find(views.begin(), views.end(), &view) != views.end(); }
};

// The list's background first, then the views it holds of its own that it
// shows (neither cells nor placed by it).
template <class Cell>
void listOwnViews(UIScrollView& list, const std::shared_ptr<UIView>& background, ListPlacedViews& placed,
              std::vector<ListExtra>& extras) {
    if (background && showsInList(list, *background)) extras.push_back({"background", "b", std::nullopt, background, {}});
    placed.add(background);
    if (const auto& header = list.attachedParallaxHeader()) placed.add(header->contentView());
    for (const auto& child : list.subviews())
        if (child && !std::dynamic_pointer_cast<Cell>(child) && !placed.holds(*child) && showsInList(list, *child))
            extras.push_back({"view", "", std::nullopt, child, {}});
}

}  // namespace

std::vector<ListExtra> listExtras(UITableView& table) {
    ListPlacedViews placed;
    const int sections = table.loadedNumberOfSections();
    for (int section = 0; section < sections; ++section) {
        placed.add(table.headerView(section));
        placed.add(table.footerView(section));
    }
    placed.add(table.tableHeaderView());
    placed.add(table.tableFooterView());
    std::vector<ListExtra> extras;
    listOwnViews<UITableViewCell>(table, table.backgroundView(), placed, extras);
    if (auto header = table.tableHeaderView(); header && showsInList(table, *header))
        extras.push_back({"header", "h", std::nullopt, header, {}});
    const auto source = table.dataSource();
    // A plain table pins a section's header to its top and its footer to
    // its bottom while any of the section shows, as the phone floats them.
    const bool pinned = table.style() == UITableViewStyle::plain;
    for (int section = 0; section < sections; ++section) {
        const CGRect head = table.rectForHeader(section), foot = table.rectForFooter(section);
        const CGRect span{head.origin, {head.size.width, foot.maxY() - head.minY()}};
        for (const bool header : {true, false}) {
            const std::string kind = header ? "header" : "footer";
            const std::string scope = (header ? "h" : "f") + std::to_string(section);
            const CGRect place = header ? head : foot;
            if (auto view = header ? table.headerView(section) : table.footerView(section)) {
                if (pinned ? isShown(*view) && showsInList(table, span) : showsInList(table, *view))
                    extras.push_back({kind, scope, section, view, {}});
                continue;
            }
            // A title stands where the table gives it room.
            const auto title = !source ? std::nullopt
                               : header ? source->titleForHeaderInSection(table, section)
                                        : source->titleForFooterInSection(table, section);
            if (title && !title->empty() && place.size.height > 0 && showsInList(table, pinned ? span : place))
                extras.push_back({kind, scope, section, nullptr, title});
        }
    }
    if (auto footer = table.tableFooterView(); footer && showsInList(table, *footer))
        extras.push_back({"footer", "f", std::nullopt, footer, {}});
    return extras;
}

std::vector<ListExtra> listExtras(UICollectionView& collection) {
    const bool calendar = dynamic_cast<MonthCalendarView*>(&collection) != nullptr;
    ListPlacedViews placed;
    std::vector<ListExtra> sectionViews;
    for (const auto kind : {UICollectionElementKindSectionHeader, UICollectionElementKindSectionFooter}) {
        const bool head = kind == UICollectionElementKindSectionHeader;
        for (const auto& path : collection.indexPathsForVisibleSupplementaryElements(kind)) {
            auto view = collection.supplementaryView(kind, path);
            placed.add(view);
            if (view && !calendar && showsInList(collection, *view))
                sectionViews.push_back({head ? "header" : "footer", (head ? "h" : "f") + std::to_string(path.section),
                                        path.section, view, {}});
        }
    }
    std::vector<ListExtra> extras;
    listOwnViews<UICollectionViewCell>(collection, collection.backgroundView(), placed, extras);
    extras.insert(extras.end(), sectionViews.begin(), sectionViews.end());
    return extras;
}

std::string screenTitle(const UIViewController& screen) {
    if (auto title = screen.title(); title && !title->empty()) return *title;
    auto& mutableScreen = const_cast<UIViewController&>(screen);
    if (auto item = mutableScreen.navigationItem(); item && item->title && !item->title->empty()) return *item->title;
    // A title the screen drew itself rides in the bar as a label, alone or
    // inside the bar's own title view; a search bar there is no title.
    // It names the screen, covered or not (a screen presented over it).
    if (auto item = mutableScreen.navigationItem();
        item && item->titleView() && !std::dynamic_pointer_cast<UISearchBar>(item->titleView())) {
        std::string text;
        std::function<void(const UIView&)> read = [&](const UIView& view) {
            if (view.isHidden() || view.alpha() < UIView::kLeastTouchableAlpha || clippedAway(view)) return;
            std::optional<std::string> own;
            if (auto* label = dynamic_cast<const UILabel*>(&view)) own = label->text();
            if (auto* button = dynamic_cast<const UIButton*>(&view)) own = button->currentTitle();
            if (own && !own->empty()) text += (text.empty() ? "" : " · ") + *own;
            if (dynamic_cast<const UIButton*>(&view)) return;
            for (const auto& child : view.subviews())
                if (child) read(*child);
        };
        read(*item->titleView());
        if (!text.empty()) return text;
    }
    if (auto tab = mutableScreen.tabBarItem(); tab && tab->title && !tab->title->empty()) return *tab->title;
    // The tab names the screen its stack starts with, not those pushed on it.
    if (auto stack = screen.navigationController(); stack && !stack->viewControllers().empty() &&
                                                   stack->viewControllers().front().get() == &screen) {
        if (auto tab = stack->tabBarItem(); tab && tab->title && !tab->title->empty()) return *tab->title;
    }
    return "";
}

// What a calendar's day cell draws of its day: its place in the chosen
// days, a bold number for today, a faint one for a day that cannot be chosen.
std::vector<std::string> dayStates(MonthCalendarView& calendar, const IndexPath& path, UICollectionViewCell& cell) {
    std::vector<std::string> states;
    const auto state = calendar.cellStatus(path);
    if (state && state->isSelected) {
        switch (state->selectedPosition) {
        case SelectionRangePosition::left: states.push_back("range start"); break;
        case SelectionRangePosition::middle: states.push_back("in range"); break;
        case SelectionRangePosition::right: states.push_back("range end"); break;
        default: states.push_back("chosen"); break;
        }
    }
    CellContent day;
    std::shared_ptr<UILabel> number;
    std::function<void(const std::shared_ptr<UIView>&)> find = [&](const std::shared_ptr<UIView>& view) {
        if (number || !view || !isShown(*view)) return;
        if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text() && !label->text()->empty())
            number = label;
        for (const auto& child : view->subviews()) find(child);
    };
    for (const auto& child : cell.subviews()) find(child);
    if (!number) return states;
    if (number->font().weight() == UIFont::Weight::bold) states.push_back("today");
    if (!(state && state->isSelected) && isFaint(number->textColor())) states.push_back("greyed");
    return states;
}

std::optional<std::string> monthTitle(MonthCalendarView& calendar, int section) {
    auto header = calendar.supplementaryView(UICollectionElementKindSectionHeader, IndexPath::forItem(0, section));
    if (!header || !isShown(*header)) return std::nullopt;
    CellContent title;
    for (const auto& child : header->subviews()) title.collect(child);
    return title.text();
}

std::optional<std::string> labelPlaceholder(const UITextView& textView) {
    if (!textView.text().empty()) return std::nullopt;
    CellContent shown;
    for (const auto& child : textView.subviews()) shown.collect(child, false);
    return shown.text();
}

std::string fieldText(const UITextField& field) {
    if (!field.isSecureTextEntry) return field.text();
    std::string dots;
    for (std::size_t count = text::graphemeCount(field.text()); count > 0; --count) dots += "•";
    return dots;
}

std::optional<std::pair<int, int>> endlessPage(UIScrollView& pager) {
    auto* endless = dynamic_cast<InfiniteCollectionView*>(&pager);
    if (!endless) return std::nullopt;
    int rows = 0;
    for (int item = 0; item < endless->numberOfItems(0); ++item) rows = std::max(rows, endless->usableItem(item) + 1);
    if (rows == 0) return std::nullopt;
    return std::pair{endless->currentIndex() + 1, rows};
}

int ownCards(UICollectionView& strip) {
    if (const auto endless = endlessPage(strip)) return endless->second;
    int count = 0;
    for (int section = 0; section < strip.numberOfSections(); ++section) count += strip.numberOfItems(section);
    return count;
}

int ownCards(UICollectionView& strip, const std::vector<IndexPath>& items) {
    auto* endless = dynamic_cast<InfiniteCollectionView*>(&strip);
    if (!endless) return static_cast<int>(items.size());
    std::set<int> own;
    for (const auto& item : items) own.insert(endless->usableItem(item.item()));
    return static_cast<int>(own.size());
}

double turnsEvery(const UICollectionView& strip) {
    const auto* endless = dynamic_cast<const InfiniteCollectionView*>(&strip);
    return endless ? endless->automaticSlidingInterval() : 0;
}

bool isFaint(const UIColor& color) {
    const auto rgba = color.rgba();
    if (!rgba || rgba->alpha <= 0) return false;
    const CGFloat high = std::max({rgba->red, rgba->green, rgba->blue});
    const CGFloat low = std::min({rgba->red, rgba->green, rgba->blue});
    const CGFloat mean = (rgba->red + rgba->green + rgba->blue) / 3;
    return high - low < 0.1 && mean >= 0.5 && mean < 0.95;
}

bool isTinted(const UITableViewCell& cell, const UITableView& table) {
    const auto& colour = cell.backgroundColor();
    if (!colour || colour->alpha() <= 0) return false;
    const UIColor list = table.backgroundColor().value_or(UIColor::white());
    return colour->rgba() != list.rgba();
}

namespace {

// How one text of a cell is drawn.
struct TextLook {
    UIColor::RGBA colour;
    UIFont::Weight weight = UIFont::Weight::regular;
    CGFloat size = 0;
    // What lies under it: its own background, else the nearest opaque one
    // of the views it sits in within the cell, else white.
    UIColor::RGBA under;
    friend bool operator==(const TextLook&, const TextLook&) = default;
};
using CellLook = std::vector<TextLook>;

std::optional<UIColor::RGBA> opaque(const std::optional<UIColor>& colour) {
    if (!colour) return std::nullopt;
    const auto rgba = colour->rgba();
    if (!rgba || rgba->alpha <= 0) return std::nullopt;
    return rgba;
}

UIColor::RGBA colourParts(const UIColor& colour) { return colour.rgba().value_or(UIColor::RGBA{0, 0, 0, 1}); }

void collectLook(const UIView& view, UIColor::RGBA under, CellLook& look) {
    if (!isShown(view) || dynamic_cast<const UIScrollView*>(&view)) return;
    if (auto own = opaque(view.backgroundColor())) under = *own;
    if (auto* label = dynamic_cast<const UILabel*>(&view)) {
        if (label->text() && !label->text()->empty())
            look.push_back({colourParts(label->textColor()), label->font().weight(), label->font().pointSize(), under});
        return;
    }
    if (auto* button = dynamic_cast<const UIButton*>(&view)) {
        auto& mutableButton = const_cast<UIButton&>(*button);
        if (auto title = button->currentTitle(); title && !title->empty()) {
            const auto label = mutableButton.titleLabel();
            const UIFont font = label ? label->font() : UIFont::systemFont(0);
            look.push_back({colourParts(button->currentTitleColor()), font.weight(), font.pointSize(), under});
        }
        return;
    }
    for (const auto& child : view.subviews())
        if (child) collectLook(*child, under, look);
}

CellLook cellLook(const UIView& cell) {
    CellLook look;
    collectLook(cell, {1, 1, 1, 1}, look);
    return look;
}

CGFloat chroma(const UIColor::RGBA& c) {
    return std::max({c.red, c.green, c.blue}) - std::min({c.red, c.green, c.blue});
}
CGFloat luminance(const UIColor::RGBA& c) { return 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue; }
bool isAccent(const UIColor::RGBA& c) { return c.alpha > 0 && chroma(c) >= 0.1; }

// Cells of one make: as many texts, each of the same size.
bool comparable(const CellLook& a, const CellLook& b) {
    if (a.empty() || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].size != b[i].size) return false;
    return true;
}

// Every text drawn in another colour or weight: a cell set apart as a
// whole, not one that colours one of its texts (a status, a price), nor a
// row tinted behind the same texts (an unread one, which prints as such).
bool apartInEveryText(const CellLook& a, const CellLook& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].colour == b[i].colour && a[i].weight == b[i].weight) return false;
    return true;
}

// Above zero when `a` is the stronger look, below when `b` is.
int strength(const CellLook& a, const CellLook& b) {
    const auto accents = [](const CellLook& look) {
        int count = 0;
        for (const auto& text : look) count += isAccent(text.colour) + isAccent(text.under);
        return count;
    };
    if (int d = accents(a) - accents(b)) return d;
    int weights = 0;
    CGFloat contrast = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        weights += static_cast<int>(a[i].weight) - static_cast<int>(b[i].weight);
        contrast += std::abs(luminance(a[i].colour) - luminance(a[i].under)) -
                    std::abs(luminance(b[i].colour) - luminance(b[i].under));
    }
    if (weights) return weights;
    if (std::abs(contrast) > 0.05) return contrast > 0 ? 1 : -1;
    return 0;
}

}  // namespace

std::optional<std::size_t> drawnChosen(const std::vector<const UIView*>& cells, std::size_t alike) {
    // Cells that draw no text (a separator, a photo) take no part.
    std::vector<std::pair<std::size_t, CellLook>> looks;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (auto look = cellLook(*cells[i]); !look.empty()) looks.emplace_back(i, std::move(look));
    if (looks.size() < alike + 1) return std::nullopt;
    // The cell whose look no other shares, the others sharing one.
    for (std::size_t lone = 0; lone < looks.size(); ++lone) {
        const CellLook& mine = looks[lone].second;
        const CellLook& theirs = looks[lone == 0 ? 1 : 0].second;
        const bool othersAlike = std::all_of(looks.begin(), looks.end(), [&](const auto& entry) {
            return &entry.second == &mine || entry.second == theirs;
        });
        if (othersAlike && comparable(mine, theirs) && apartInEveryText(mine, theirs) && strength(mine, theirs) > 0)
            return looks[lone].first;
    }
    return std::nullopt;
}

namespace {

bool titledButton(const UIButton& button) {
    const auto title = button.currentTitle();
    return title && !title->empty();
}

// A thin bar of colour under one button of a strip (a tab's underline):
// a plain view beside it, about as wide as the button at most and centred
// within its width, at or just below its bottom edge.
bool underlinesTab(const UIView& bar, const UIButton& button) {
    if (!isShown(bar) || !bar.subviews().empty() || dynamic_cast<const UIControl*>(&bar) ||
        dynamic_cast<const UILabel*>(&bar) || dynamic_cast<const UIImageView*>(&bar) || !opaque(bar.backgroundColor()))
        return false;
    const CGRect line = bar.frame();
    const CGRect under = button.frame();
    return line.size.height > 0 && line.size.height <= 4 && line.size.width >= 8 &&
           line.size.width <= under.size.width + 2 && line.midX() > under.minX() && line.midX() < under.maxX() &&
           line.minY() >= under.maxY() - line.size.height - 0.5 && line.minY() <= under.maxY() + 4;
}

}  // namespace

bool drawsChosen(const UIButton& button) {
    if (!button.isSelected() || !titledButton(button)) return false;
    const auto colour = [&](UIControlState state) {
        const auto set = button.titleColor(state);
        return set ? set->rgba() : std::nullopt;
    };
    if (colour(UIControlState::selected) != colour(UIControlState::normal) ||
        button.backgroundImage(UIControlState::selected) != button.backgroundImage(UIControlState::normal))
        return true;
    // A strip of tabs shows its choice among the buttons beside one
    // another: the one title drawn apart from the others, or the one
    // underlined by a bar beneath it.
    const auto strip = button.superview();
    if (!strip) return false;
    std::vector<const UIView*> tabs;
    std::vector<const UIView*> bars;
    for (const auto& child : strip->subviews()) {
        if (!child || !isShown(*child)) continue;
        if (auto* tab = dynamic_cast<const UIButton*>(child.get()); tab && titledButton(*tab)) tabs.push_back(tab);
        else bars.push_back(child.get());
    }
    if (tabs.size() < 2) return false;
    const auto mine = std::find(tabs.begin(), tabs.end(), &button);
    if (const auto chosen = drawnChosen(tabs); chosen && tabs.begin() + static_cast<std::ptrdiff_t>(*chosen) == mine)
        return true;
    const auto underlined = [&](const UIView* tab) {
        return std::any_of(bars.begin(), bars.end(), [&](const UIView* bar) {
            return underlinesTab(*bar, static_cast<const UIButton&>(*tab));
        });
    };
    return underlined(&button) && std::count_if(tabs.begin(), tabs.end(), underlined) == 1;
}

std::string rowPicture(const UITableViewCell& cell) {
    const auto& view = cell.imageViewIfLoaded();
    const auto image = view && isShown(*view) ? view->image() : nullptr;
    return image ? image->name() : "";
}

}  // namespace screen_reading
