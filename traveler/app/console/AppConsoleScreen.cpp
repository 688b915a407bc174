#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/location/CLLocationManager.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/controllers/UIPageViewController.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UICollectionViewLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/console/AppConsoleInput.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/app/routes/KOZNavigator.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/request/core/KOZNetManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>

using namespace console_input;

namespace {

// What is on screen, to tell whether a command changed it: the root and
// the top screen by identity (closing one of two alerts that read alike
// uncovers the other, which walks the same) and the nodes the walk finds,
// each state apart, so a change of print form changes no verdict.
struct Snapshot {
    const void* root = nullptr;
    const void* top = nullptr;
    std::vector<ScreenNode> nodes;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
    auto window = UIApplication::shared().keyWindow();
    const auto top = ScreenWalk::topScreen();
    return {window ? window->rootViewController().get() : nullptr, top.get(), ScreenWalk::walk(top).nodes};
}

// What is on screen and how much went outside, to tell whether a link opened anything.
struct OpenedState {
    Snapshot screen = snapshot();
    std::size_t outside = UIApplication::shared().openedURLs().size();
    bool locationPrompt = CLLocationDevice::isPromptShowing();
    bool operator==(const OpenedState&) const = default;
};

// A link as a person types it, Korean words and all: every byte outside
// printable ASCII is percent-encoded (as a browser's address bar does), the
// rest stays as typed.
std::optional<URL> typedLink(const std::string& text) {
    if (text.empty()) return std::nullopt;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (byte > 0x20 && byte < 0x7F) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return URL::fromString(encoded);
}

// The list a person would drag on the screen: its first table on screen
// (a pager's pages beside the one shown are not), else its first scroll
// view taller inside than out; never a text view, nor a collection that does
// not lay its items out downwards (strips of cards scroll sideways).
std::shared_ptr<UIScrollView> mainScrollView(const std::shared_ptr<UIView>& view) {
    if (!view || view->isHidden() || view->alpha() <= 0 || !screen_reading::isOnScreen(*view)) return nullptr;
    if (auto table = std::dynamic_pointer_cast<UITableView>(view)) return table;
    auto scroll = std::dynamic_pointer_cast<UIScrollView>(view);
    auto collection = std::dynamic_pointer_cast<UICollectionView>(view);
    auto flow = collection ? std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collection->collectionViewLayout())
                           : nullptr;
    const bool listDownwards = !collection || (flow && flow->scrollDirection == UICollectionViewScrollDirection::vertical);
    if (scroll && !std::dynamic_pointer_cast<UITextView>(view) && listDownwards && scroll->isScrollEnabled &&
        scroll->contentSize().height > scroll->bounds().size.height)
        return scroll;
    for (const auto& child : view->subviews()) {
        if (auto found = mainScrollView(child)) return found;
    }
    return nullptr;
}

// How many rows or items a list holds.
int rowCount(UIScrollView& list) {
    int count = 0;
    if (auto* table = dynamic_cast<UITableView*>(&list))
        for (int section = 0; section < table->numberOfSections(); ++section) count += table->numberOfRows(section);
    if (auto* collection = dynamic_cast<UICollectionView*>(&list))
        for (int section = 0; section < collection->numberOfSections(); ++section)
            count += collection->numberOfItems(section);
    return count;
}

// How near an end a drag comes to rest at it.
constexpr CGFloat kNearEnd = 2;

// The offset at which a list shows the end of its content.
CGFloat listEnd(const UIScrollView& list) {
    const auto inset = list.adjustedContentInset();
    return std::max(-inset.top, list.contentSize().height + inset.bottom - list.bounds().size.height);
}

// Where the top of a list's bounds stands on the screen.
CGFloat onScreenTop(const UIView& list) { return list.convert(list.bounds(), static_cast<const UIView*>(nullptr)).minY(); }

// A point of a list's content held by the row or item it lies in and how
// far into it, so it is found again once the rows around it measured
// themselves; a point between rows is held by its place in the content.
struct ListAnchor {
    std::optional<IndexPath> path;
    CGFloat into = 0;
    CGFloat y = 0;
};

std::optional<CGRect> cellRect(UIScrollView& list, const IndexPath& path) {
    if (auto* table = dynamic_cast<UITableView*>(&list)) {
        const CGRect rect = table->rectForRow(path);
        return rect.size.height > 0 ? std::optional<CGRect>(rect) : std::nullopt;
    }
    if (auto* collection = dynamic_cast<UICollectionView*>(&list))
        if (auto attributes = collection->layoutAttributesForItem(path)) return attributes->frame;
    return std::nullopt;
}

ListAnchor anchorAt(UIScrollView& list, CGFloat y) {
    ListAnchor anchor{std::nullopt, 0, y};
    const CGFloat width = list.bounds().size.width;
    if (auto* table = dynamic_cast<UITableView*>(&list)) anchor.path = table->indexPathForRow({width / 2, y});
    if (auto* collection = dynamic_cast<UICollectionView*>(&list))
        // A grid may leave a column empty at that height: the first column that holds an item.
        for (const CGFloat x : {width / 4, width / 2, width * 3 / 4})
            if ((anchor.path = collection->indexPathForItem({list.contentOffset().x + x, y}))) break;
    if (anchor.path) {
        if (const auto rect = cellRect(list, *anchor.path)) anchor.into = y - rect->minY();
        else anchor.path.reset();
    }
    return anchor;
}

CGFloat anchorY(UIScrollView& list, const ListAnchor& anchor) {
    if (anchor.path)
        if (const auto rect = cellRect(list, *anchor.path)) return rect->minY() + std::min(anchor.into, rect->size.height);
    return anchor.y;
}

// The pager a person would flick on the screen: its first scroll view that
// turns whole pages sideways (a date picker's months, a gallery's photos).
std::shared_ptr<UIScrollView> pagerScrollView(const std::shared_ptr<UIView>& view) {
    if (!view || view->isHidden() || view->alpha() <= 0) return nullptr;
    auto scroll = std::dynamic_pointer_cast<UIScrollView>(view);
    if (scroll && !std::dynamic_pointer_cast<UITextView>(view) && scroll->isPagingEnabled && scroll->isScrollEnabled &&
        scroll->contentSize().width > scroll->bounds().size.width)
        return scroll;
    for (const auto& child : view->subviews()) {
        if (auto found = pagerScrollView(child)) return found;
    }
    return nullptr;
}

// What a person calls a view that lies over a control, or keeps a finger
// from it: a bar by its kind, a button by its title, identifier or
// picture, a row by its texts, another view by its identifier, what it
// shows (not a view holding the control, which shows the control too),
// else its class.
std::string whatItIs(const UIView& view, bool byWhatItShows = true) {
    for (auto at = const_cast<UIView&>(view).sharedView(); at; at = at->superview()) {
        if (std::dynamic_pointer_cast<UITabBar>(at)) return "the tab bar";
        if (std::dynamic_pointer_cast<UINavigationBar>(at)) return "the navigation bar";
    }
    const std::string& id = view.accessibilityIdentifier();
    if (auto* button = dynamic_cast<const UIButton*>(&view)) {
        if (auto title = button->currentTitle(); title && !title->empty())
            return "the button " + ScreenPrinter::quoted(echoed(*title));
        if (!id.empty()) return "the button #" + id;
        if (auto image = button->currentImage()) return "the button [img: " + image->name() + "]";
        return "a button";
    }
    if (dynamic_cast<const UIControl*>(&view)) return id.empty() ? "a control (" + ext::runtimeClassName(view) + ")" : "the control #" + id;
    screen_reading::CellContent content;
    for (const auto& child : view.subviews()) content.collect(child);
    const auto text = content.text();
    if (dynamic_cast<const UITableViewCell*>(&view) || dynamic_cast<const UICollectionViewCell*>(&view)) {
        const char* kind = dynamic_cast<const UITableViewCell*>(&view) ? "the row" : "the item";
        return text ? std::string(kind) + " " + ScreenPrinter::quoted(echoed(*text)) : std::string(kind) + " (image)";
    }
    if (!id.empty()) return "the view #" + id;
    if (view.isWindow()) return "a window in front of it";
    if (text && byWhatItShows) return "a view showing " + ScreenPrinter::quoted(echoed(*text));
    return "a view (" + ext::runtimeClassName(view) + ")";
}

}  // namespace

bool AppConsole::outOfReach(const Tappable& target, const std::string& command, const std::string& name) {
    const auto view = target.view.lock();
    if (!target.byFinger || !view) return false;
    const auto reach = screen_reading::fingerReach(*view);
    if (reach.point) return false;
    using Miss = screen_reading::FingerReach::Miss;
    out_ << command << ": " << echoed(name);
    const std::string by = reach.by ? whatItIs(*reach.by, reach.miss == Miss::covered) : "";
    switch (reach.miss) {
    case Miss::takesNoTouches:
        if (reach.by == view) out_ << " takes no touches";
        else out_ << " lies in " << by << ", which takes no touches";
        break;
    case Miss::outsideHolder:
        out_ << " lies outside " << by << " holding it, where no finger reaches it";
        break;
    case Miss::covered:
        out_ << " lies under " << (reach.by ? by : "nothing a finger reaches");
        if (reach.scrollsClear) out_ << "; scroll to bring it clear";
        break;
    default:
        out_ << " lies off the screen";
        if (reach.scrollsClear) out_ << "; scroll to bring it clear";
        break;
    }
    out_ << "\n";
    return true;
}

void AppConsole::screen() {
    settle();
    out_ << ScreenPrinter::print(ScreenWalk::topScreen()) << feedback_.overlays();
}

void AppConsole::open(const std::string& typed) {
    const std::string argument = unquoted(typed).first;
    // Typed as a person writes it: letters outside ASCII are encoded, as a
    // link handed over by the system would be.
    auto url = typedLink(argument);
    auto delegate = AppDelegate::shared();
    if (!url || !delegate) {
        out_ << "open: \"" << echoed(argument) << "\" is not a link\n";
        return;
    }
    const OpenedState before;
    delegate->openURL(*url);
    settle();
    if (delegate->deferredDeeplinkURL && delegate->deferredDeeplinkURL->absoluteString() == url->absoluteString()) {
        out_ << "open: " << echoed(argument) << " waits until the device is registered\n";
    } else if (OpenedState() == before) {
        out_ << "open: " << echoed(argument) << " opened nothing\n";
    }
}

void AppConsole::dispatch(const std::string& typed) {
    const std::string argument = unquoted(typed).first;
    auto url = typedLink(argument);
    if (!url) {
        out_ << "dispatch: \"" << echoed(argument) << "\" is not a link\n";
        return;
    }
    const OpenedState before;
    KOZNavigator::navigate(*url);
    settle();
    if (OpenedState() == before) {
        out_ << "dispatch: " << echoed(argument) << " opened nothing\n";
    }
}

void AppConsole::tap(const std::string& typed) {
    // A quoted argument is a text to find, never an index.
    const auto [argument, quoted] = unquoted(typed);
    if (argument.empty()) {
        out_ << "tap: name a label, accessibility identifier or printed index\n";
        return;
    }
    // The phone's own prompt covers the screen: only its buttons take a finger.
    auto candidates = CLLocationDevice::isPromptShowing() ? std::vector<Tappable>()
                                                          : ScreenWalk::tappables(ScreenWalk::topScreen());
    for (auto& overlay : feedback_.tappables()) candidates.push_back(std::move(overlay));

    // What a name reaches: its index as printed, else its text or identifier.
    const auto reached = [&](const std::string& name, bool asText) {
        std::vector<const Tappable*> found;
        std::string kind;
        std::string index = name;
        for (const char* prefix : {"row ", "item "}) {
            if (!asText && name.starts_with(prefix)) {
                kind = trimmed(std::string(prefix));
                index = trimmed(name.substr(kind.size()));
            }
        }
        if (asText || !isPrintedIndex(index)) return matching(candidates, name);
        for (const auto& candidate : candidates)
            if (candidate.index == index && (kind.empty() || candidate.kind == kind)) found.push_back(&candidate);
        return found;
    };
    std::vector<const Tappable*> matches = reached(argument, quoted);
    // A control a finger chooses a place on takes the place after its name
    // (`tap scorePopup.stars 4`), when nothing is named so whole.
    std::optional<int> place;
    if (const auto blank = argument.find_last_of(' '); matches.empty() && blank != std::string::npos) {
        const std::string number = argument.substr(blank + 1);
        const auto [name, nameQuoted] = unquoted(trimmed(argument.substr(0, blank)));
        const bool digits = number.size() <= 3 && std::all_of(number.begin(), number.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        auto placed = digits ? reached(name, nameQuoted) : std::vector<const Tappable*>();
        std::erase_if(placed, [](const Tappable* t) { return t->places == 0; });
        if (!placed.empty()) {
            matches = std::move(placed);
            place = std::stoi(number);
        }
    }
    if (matches.empty()) {
        out_ << "tap: nothing on screen matches \"" << echoed(argument) << "\"\n";
        return;
    }
    if (matches.size() > 1) {
        out_ << "tap: \"" << echoed(argument) << "\" matches " << matches.size() << ":";
        for (const auto* match : matches) {
            // What reaches that one alone: its index, else its identifier.
            const std::string reach = !match->index.empty()        ? " " + match->index
                                      : !match->identifier.empty() ? " #" + match->identifier
                                                                   : "";
            out_ << " " << match->kind << reach << " " << ScreenPrinter::quoted(echoed(match->label)) << ";";
        }
        const auto indexed = [](const Tappable* m) { return !m->index.empty(); };
        const auto told = [&](const Tappable* m) {
            return indexed(m) || (!m->identifier.empty() && m->identifier != argument);
        };
        if (std::all_of(matches.begin(), matches.end(), indexed)) {
            out_ << " tap one by its index\n";
        } else {
            out_ << (std::all_of(matches.begin(), matches.end(), told) ? " tap one by its index or identifier\n"
                                                                       : " be more precise\n");
        }
        return;
    }
    const Tappable& target = *matches.front();
    if (target.places > 0 && (!place || *place < 1 || *place > target.places)) {
        const std::string name = place ? argument.substr(0, argument.find_last_of(' ')) : argument;
        out_ << "tap: " << target.kind << " \"" << echoed(name) << "\" "
             << (place ? "has no place " + std::to_string(*place) : std::string("takes the place a finger chooses"))
             << ": tap " << echoed(name) << " 1 to " << target.places << "\n";
        return;
    }
    if (outOfReach(target, "tap", argument)) return;
    const OpenedState before;
    const std::size_t reported = feedback_.reportedCount();
    const std::size_t posted = ScreenFeedback::eventsPosted();
    const auto queued = ScreenFeedback::queuedToasts();
    const bool requestsRested = !apiRequestsUnderWay();
    if (!(place ? target.tapPlace(*place) : target.tap())) {
        out_ << "tap: " << target.kind << " \"" << echoed(argument) << "\" did not react\n";
        settle();
        return;
    }
    settle();
    // A finger that lands where nothing listens changes nothing: no screen,
    // no toast or alert (none waiting its turn either), nothing opened
    // outside or shared, no event posted.
    // The verdict comes once the application is at rest, so a screen that
    // answers a moment later (a list that closes itself half a second after
    // the choice) has answered.
    const auto waiting = ScreenFeedback::queuedToasts();
    const bool toasted = std::any_of(waiting.begin(), waiting.end(), [&](const auto& toast) {
        return std::find(queued.begin(), queued.end(), toast) == queued.end();
    });
    if (OpenedState() != before || feedback_.reportedCount() != reported || ScreenFeedback::eventsPosted() != posted ||
        toasted)
        return;
    // A request the tap sent, still unanswered, is its reaction to come.
    if (apiRequestsUnderWay()) {
        out_ << "tap: " << target.kind << " \"" << echoed(argument) << "\" "
             << (requestsRested ? "sent a request, still under way" : "changed nothing yet; requests are under way")
             << "\n";
        return;
    }
    out_ << "tap: " << target.kind << " \"" << echoed(argument) << "\" did not react\n";
}

void AppConsole::scroll(const std::string& argument) {
    const auto [direction, row] = splitName(argument);
    if (direction == "left" || direction == "right") {
        if (!row.empty()) return swipeStrip(direction == "right", trimmed(row));
        return page(direction == "right");
    }
    if (!argument.empty() && argument != "down" && argument != "up") {
        out_ << "scroll: down, up, left or right\n";
        return;
    }
    auto top = ScreenWalk::topScreen();
    auto list = mainScrollView(ScreenWalk::shownView(top));
    if (!list) {
        out_ << "scroll: nothing on screen scrolls\n";
        return;
    }
    const bool up = argument == "up";
    // What shows is measured as the phone shows it: laid out.
    const auto window = UIApplication::shared().keyWindow();
    if (window) window->layoutIfNeeded();
    const CGFloat lowest = -list->adjustedContentInset().top;
    const CGFloat from = list->contentOffset().y;
    auto& trail = scrollTrail_;
    if (trail.list.lock() != list || std::abs(from - trail.endedAt) > 0.5 || from <= lowest + 0.5)
        trail = {list, 0, from};
    if (up ? from <= lowest + 0.5 : from >= listEnd(*list) - 0.5) {
        out_ << "scroll: already at the " << (up ? "top" : "bottom") << "\n";
        return;
    }
    // A finger drags the list by one screen, what shows of it clear of the
    // bars over it (those it is inset for, a bar of tabs over its top, a
    // main button floating over its bottom; a header it carries scrolls
    // away with it): what stood at the clear part's bottom edge comes to
    // its top edge (up, the other way round), so nothing a person saw is
    // skipped and nothing shows twice but that edge. The point carried is
    // held by the row it lies in, so rows that measure themselves as they
    // come in, or a next page that loads as the end shows, make room for
    // the rest of the drag. The scroll up that answers the first scroll
    // down from the top goes back to the top, however the rows above
    // measured since, so as many scrolls take a list down as up. A drag
    // that passes an end is carried back to it as the list springs back.
    auto clear = screen_reading::clearPart(*list);
    const CGFloat listTop = onScreenTop(*list);
    const ListAnchor anchor = anchorAt(*list, from + ((up ? clear.top : clear.bottom) - listTop));
    const auto shown = ScreenWalk::walk(top).nodes;
    const int held = rowCount(*list);
    const bool backToTop = up && trail.downs == 1;
    for (int drag = 0; drag < 8; ++drag) {
        const CGFloat at = list->contentOffset().y;
        const CGFloat wanted =
            backToTop ? lowest : anchorY(*list, anchor) - ((up ? clear.bottom : clear.top) - onScreenTop(*list));
        CGFloat to = up ? std::max(lowest, wanted) : std::min(wanted, listEnd(*list));
        // A point or two short of an end (rows' heights rounded as they
        // measured) is the end: no finger stops there.
        if (const CGFloat end = up ? lowest : listEnd(*list); std::abs(to - end) < kNearEnd) to = end;
        if (std::abs(to - at) < 0.5) break;
        list->simulateBeginDragging();
        list->simulateDragging(CGPoint{list->contentOffset().x, to});
        list->simulateEndDragging();
        settle();
        if (window) window->layoutIfNeeded();
        clear = screen_reading::clearPart(*list);
        if (ScreenWalk::topScreen() != top) break;
    }
    // A scroll that moved nothing and brought no rows (a next page) says so;
    // one that moved says nothing, whatever it brought into view.
    const CGFloat now = list->contentOffset().y;
    const bool moved = std::abs(now - from) >= 0.5;
    if (!moved && rowCount(*list) == held && ScreenWalk::topScreen() == top && ScreenWalk::walk(top).nodes == shown)
        out_ << "scroll: already at the " << (up ? "top" : "bottom") << "\n";
    if (moved) trail.downs = now <= lowest + 0.5 ? 0 : std::max(0, trail.downs + (up ? -1 : 1));
    trail.endedAt = now;
}

namespace {

// A finger moving a list sideways by about its width: a pager is flicked,
// carried a third of the way and let go still moving, so it comes to rest
// on the neighbouring page; a strip of cards is dragged most of the way and
// let go still moving, so it decelerates the rest and says where it came to
// rest, as a swipe does. False when it stands at that end already.
bool swipeSideways(UIScrollView& list, bool forward) {
    const auto range = ScreenWalk::sidewaysRange(list);
    const CGFloat width = list.bounds().size.width;
    const CGFloat from = list.contentOffset().x;
    if (!range.canMove(from, forward)) return false;
    const CGFloat direction = forward ? 1 : -1;
    list.simulateBeginDragging();
    if (list.isPagingEnabled) {
        list.simulateDragging(CGPoint{from + direction * width / 3, list.contentOffset().y});
        list.simulateEndDragging(CGPoint{direction, 0});
    } else {
        const CGFloat to = std::clamp(from + direction * std::max<CGFloat>(1, width * 0.8), range.lowest, range.highest);
        // The speed at the lift that its deceleration carries to `to`
        // (v·r/(1−r) points, v in points per millisecond); a strip that
        // does not decelerate is dragged all the way.
        const CGFloat rate = list.decelerationRate;
        const bool glides = rate > 0 && rate < 1;
        const CGFloat lift = glides ? from + (to - from) * 0.75 : to;
        list.simulateDragging(CGPoint{lift, list.contentOffset().y});
        list.simulateEndDragging(CGPoint{glides ? (to - lift) * (1 - rate) / rate : 0, 0});
    }
    return true;
}

}  // namespace

void AppConsole::page(bool forward) {
    auto top = ScreenWalk::topScreen();
    // A gallery turns its photos itself: the finger swipes its page, and the
    // gallery's pages say whether there is one beside it.
    if (auto gallery = std::dynamic_pointer_cast<UIPageViewController>(top); gallery && ScreenWalk::photoNode(top))
        return turnPhoto(*gallery, forward);
    const auto shown = ScreenWalk::shownView(top);
    auto pager = pagerScrollView(shown);
    // Without a pager, the one strip of cards that stands in no row.
    if (!pager) {
        if (auto strip = ScreenWalk::stripOutsideRows(shown)) {
            if (!swipeSideways(*strip, forward)) {
                out_ << "scroll: the strip is already at its " << (forward ? "last" : "first") << " card\n";
                return;
            }
            settle();
            out_ << ScreenPrinter::printCards(ScreenWalk::topScreen(), strip, "");
            return;
        }
        out_ << "scroll: nothing on screen pages sideways";
        std::vector<std::string> rows;
        for (const auto& tap : ScreenWalk::tappables(top))
            if ((tap.kind == "row" || tap.kind == "item") && ScreenWalk::stripIn(tap.view.lock())) rows.push_back(tap.index);
        // A strip of cards inside a row moves by the row.
        if (!rows.empty()) out_ << "; a strip of cards swipes by its row, e.g. scroll " << (forward ? "right " : "left ") << rows.front();
        out_ << "\n";
        return;
    }
    if (!swipeSideways(*pager, forward)) {
        out_ << "scroll: already at the " << (forward ? "last" : "first") << " page\n";
        return;
    }
    settle();
    out_ << ScreenPrinter::pageLine(*pager) << "\n";
}

void AppConsole::turnPhoto(UIPageViewController& gallery, bool forward) {
    if (!gallery.simulateSwipe(forward ? UIPageViewControllerNavigationDirection::forward
                                       : UIPageViewControllerNavigationDirection::reverse)) {
        settle();
        out_ << "scroll: already at the " << (forward ? "last" : "first") << " photo\n";
        return;
    }
    settle();
    if (auto photo = ScreenWalk::photoNode(ScreenWalk::topScreen())) out_ << ScreenPrinter::line(*photo) << "\n";
}

void AppConsole::swipeStrip(bool forward, const std::string& row) {
    const auto top = ScreenWalk::topScreen();
    // A row and an item may print one index (a table's row beside a pager's
    // photo): the one that holds a strip is meant.
    const Tappable* found = nullptr;
    std::shared_ptr<UICollectionView> strip;
    const auto taps = ScreenWalk::tappables(top);
    for (const auto& tap : taps) {
        if ((tap.kind != "row" && tap.kind != "item") || tap.index != row) continue;
        if (!found) found = &tap;
        if ((strip = ScreenWalk::stripIn(tap.view.lock()))) {
            found = &tap;
            break;
        }
    }
    if (!found) {
        out_ << "scroll: no row or item on screen is " << echoed(row) << "\n";
        return;
    }
    if (!strip) {
        out_ << "scroll: " << found->kind << " " << row << " holds no strip of cards\n";
        return;
    }
    if (!swipeSideways(*strip, forward)) {
        out_ << "scroll: the strip in " << found->kind << " " << row << " is already at its "
             << (forward ? "last" : "first") << " card\n";
        return;
    }
    const std::string kind = found->kind;
    settle();
    // The row may have been laid out anew meanwhile (a strip that loaded its
    // next cards): its strip is read again.
    const auto now = ScreenWalk::topScreen();
    for (const auto& again : ScreenWalk::tappables(now)) {
        if (again.kind != kind || again.index != row) continue;
        if (auto shown = ScreenWalk::stripIn(again.view.lock())) {
            out_ << ScreenPrinter::printCards(now, shown, row + "/");
            return;
        }
    }
}

const Tappable* AppConsole::tableRow(const std::vector<Tappable>& candidates, const std::string& command,
                                     const std::string& name) {
    std::vector<const Tappable*> rows;
    if (isPrintedIndex(name)) {
        for (const auto& candidate : candidates)
            if (candidate.commitEditing && candidate.index == name) rows.push_back(&candidate);
    } else {
        for (const auto* match : matching(candidates, name))
            if (match->commitEditing) rows.push_back(match);
    }
    if (rows.size() != 1) {
        out_ << command << ": " << (rows.empty() ? "no table row on screen is" : "several table rows are") << " \""
             << echoed(name) << "\"\n";
        return nullptr;
    }
    return rows.front();
}

void AppConsole::swipe(const std::string& argument) {
    const auto [name, button] = splitName(argument);
    if (name.empty()) {
        out_ << "swipe: name the row, e.g. swipe 0.0 or swipe 0.0 삭제\n";
        return;
    }
    const auto candidates = ScreenWalk::tappables(ScreenWalk::topScreen());
    const Tappable* row = tableRow(candidates, "swipe", name);
    if (!row || outOfReach(*row, "swipe", name)) return;
    const auto titles = row->swipeButtons();
    if (button.empty()) {
        out_ << "swipe " << row->index << ":";
        if (titles.empty()) out_ << " nothing";
        for (const auto& title : titles) out_ << " " << ScreenPrinter::quoted(title);
        out_ << "\n";
        return;
    }
    // Titles are matched as a person reads them, without their padding.
    const auto at = std::find_if(titles.begin(), titles.end(),
                                 [&](const std::string& title) { return trimmed(title) == trimmed(button); });
    if (at == titles.end() || !row->pressSwipeButton(static_cast<std::size_t>(at - titles.begin()))) {
        out_ << "swipe: row " << row->index << " reveals no \"" << echoed(button) << "\"\n";
        return;
    }
    settle();
}

void AppConsole::edit(const std::string& argument) {
    const auto [name, style] = splitName(argument);
    if (name.empty() || (style != "delete" && style != "insert")) {
        out_ << "edit: name the row and delete or insert, e.g. edit 0.0 delete\n";
        return;
    }
    const auto candidates = ScreenWalk::tappables(ScreenWalk::topScreen());
    const Tappable* row = tableRow(candidates, "edit", name);
    if (!row || outOfReach(*row, "edit", name)) return;
    if (!row->commitEditing(style == "delete" ? UITableViewCellEditingStyle::delete_
                                              : UITableViewCellEditingStyle::insert)) {
        out_ << "edit: row " << row->index << " cannot be edited\n";
        return;
    }
    settle();
}

