// What shows of a view and what a finger reaches of it, by one rule: a view
// shows while it and every view holding it show (not hidden, of the hit
// test's least alpha or more, not clipped away) and something of it is not
// covered by an opaque view drawn in front of it; a finger reaches what the
// front-most window's hit test gives. The part of a list clear of its bars.
#include "traveler/app/console/ScreenReading.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace screen_reading {

bool clippedAway(const UIView& view) {
    const auto sized = [](const CGRect& rect) { return rect.size.width > 0 && rect.size.height > 0; };
    const CGRect own = view.bounds();
    for (auto holder = view.superview(); holder; holder = holder->superview()) {
        if (!holder->clipsToBounds()) continue;
        const CGRect room = holder->bounds();
        if (!sized(room)) {
            if (room.size.width > 0 || room.size.height > 0) return true;
            continue;
        }
        if (dynamic_cast<const UIScrollView*>(holder.get())) continue;
        if (sized(own) && !view.convert(own, holder.get()).intersects(room)) return true;
    }
    return false;
}

namespace {

CGRect overlap(const CGRect& a, const CGRect& b) {
    const CGFloat x = std::max(a.minX(), b.minX()), y = std::max(a.minY(), b.minY());
    return {x, y, std::max<CGFloat>(0, std::min(a.maxX(), b.maxX()) - x),
            std::max<CGFloat>(0, std::min(a.maxY(), b.maxY()) - y)};
}

bool sizedRect(const CGRect& rect) { return rect.size.width > 0 && rect.size.height > 0; }

CGRect onWindow(const UIView& view) { return view.convert(view.bounds(), static_cast<const UIView*>(nullptr)); }

// What a view shows of itself on the screen: its frame on the window, cut
// by the screen and by every holder that clips to a size of its own.
CGRect visiblePart(const UIView& view) {
    CGRect part = overlap(onWindow(view), UIWindow::screenBounds());
    for (auto holder = view.superview(); holder && sizedRect(part); holder = holder->superview())
        if (holder->clipsToBounds() && sizedRect(holder->bounds())) part = overlap(part, onWindow(*holder));
    return part;
}

// A point of the view's window on the screen the windows share.
CGPoint toScreen(const UIView& view, CGPoint onItsWindow) {
    const auto window = view.window();
    return window ? window->convertToScreen(onItsWindow) : onItsWindow;
}

// A colour nothing shows through.
bool opaqueColour(const std::optional<UIColor>& colour) {
    const auto rgba = colour ? colour->rgba() : std::nullopt;
    return rgba && rgba->alpha >= 0.99;
}

// The cells a list shows, when `holder` is a list: a cell waiting in its
// queue for reuse stays among its views, where it was, and draws nothing.
std::optional<std::vector<const UIView*>> shownCells(const UIView& holder) {
    std::vector<const UIView*> cells;
    if (auto* table = dynamic_cast<const UITableView*>(&holder)) {
        for (const auto& cell : table->visibleCells()) cells.push_back(cell.get());
        return cells;
    }
    if (auto* collection = dynamic_cast<const UICollectionView*>(&holder)) {
        for (const auto& cell : collection->visibleCells()) cells.push_back(cell.get());
        return cells;
    }
    return std::nullopt;
}

bool waitsForReuse(const std::optional<std::vector<const UIView*>>& shown, const UIView& child) {
    if (!shown || (!dynamic_cast<const UITableViewCell*>(&child) && !dynamic_cast<const UICollectionViewCell*>(&child)))
        return false;
    return std::find(shown->begin(), shown->end(), &child) == shown->end();
}

// Whether `visit` answers true for a view drawn in front of `view`: at each
// view holding it up to its window, the views after the one on the way (a
// list's cells waiting for reuse left out), nearest first; with `windows`,
// then the visible windows in front of its window.
template <class Visit>
bool anyInFront(const UIView& view, bool windows, const Visit& visit) {
    const UIView* inFront = &view;
    for (auto holder = view.superview(); holder; inFront = holder.get(), holder = holder->superview()) {
        const auto& siblings = holder->subviews();
        auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& v) { return v.get() == inFront; });
        if (at == siblings.end()) continue;
        const auto shown = shownCells(*holder);
        for (++at; at != siblings.end(); ++at)
            if (*at && !waitsForReuse(shown, **at) && visit(**at)) return true;
    }
    if (!windows) return false;
    const auto own = view.window();
    if (!own) return false;
    for (const auto& window : UIWindow::windowsFrontToBack()) {
        if (window == own) return false;
        if (visit(*window)) return true;
    }
    return false;
}

// The corners of a part of the screen.
using Corners = std::array<CGPoint, 4>;

Corners corners(const UIView& of, const CGRect& onItsWindow) {
    const CGRect& r = onItsWindow;
    return {toScreen(of, {r.minX(), r.minY()}), toScreen(of, {r.maxX(), r.minY()}), toScreen(of, {r.minX(), r.maxY()}),
            toScreen(of, {r.maxX(), r.maxY()})};
}

// Whether the view's own shape, turned and moved as its transforms and
// those of its holders put it on the screen, holds the whole area: a
// rectangle holds another where it holds its four corners.
bool holdsShape(const UIView& view, const Corners& area) {
    constexpr CGFloat slack = 0.5;
    const CGRect room = view.bounds();
    return std::all_of(area.begin(), area.end(), [&](CGPoint corner) {
        const CGPoint at = view.convertFromScreen(corner);
        return at.x >= room.minX() - slack && at.y >= room.minY() - slack && at.x <= room.maxX() + slack &&
               at.y <= room.maxY() + slack;
    });
}

// Whether `view`, or a view it holds, draws an opaque colour over the whole
// of `area`: itself drawn at full strength, its colour opaque, its shape
// holding the area. A view of a size whose shape does not hold the area is
// not looked into, nor is one drawn faded (what lies behind shows through
// it), nor one that shows nothing.
bool paintsOver(const UIView& view, const Corners& area) {
    if (view.isHidden() || view.alpha() < 0.99) return false;
    // A translucent bar shows what scrolls under it through its colour.
    if (auto* bar = dynamic_cast<const UINavigationBar*>(&view); bar && bar->isTranslucent) return false;
    if (auto* bar = dynamic_cast<const UITabBar*>(&view); bar && bar->isTranslucent) return false;
    if (sizedRect(view.bounds())) {
        if (!holdsShape(view, area)) return false;
        if (opaqueColour(view.backgroundColor()) && !clippedAway(view)) return true;
    }
    const auto& children = view.subviews();
    const auto shown = shownCells(view);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (*child && !waitsForReuse(shown, **child) && paintsOver(**child, area)) return true;
    return false;
}

// Whether it and every view holding it up to its window show: not hidden,
// not faded below the hit test's least alpha.
bool showsWithHolders(const UIView& view) {
    if (view.isHidden() || view.alpha() < UIView::kLeastTouchableAlpha) return false;
    for (auto holder = view.superview(); holder; holder = holder->superview())
        if (holder->isHidden() || holder->alpha() < UIView::kLeastTouchableAlpha) return false;
    return true;
}

bool holds(const UIView& holder, const UIView* view) {
    return view && (view == &holder || view->isDescendant(holder));
}

// Whether a list a drag moves holds the view, and not `over`: a drag
// carries the view away from what covers it.
bool scrollsClearOf(const UIView& view, const UIView* over) {
    for (auto holder = view.superview(); holder; holder = holder->superview()) {
        auto* list = dynamic_cast<const UIScrollView*>(holder.get());
        if (!list || dynamic_cast<const UITextView*>(list) || !list->isScrollEnabled) continue;
        const bool moves = list->contentSize().height > list->bounds().size.height + 0.5;
        if (moves && !holds(*list, over)) return true;
    }
    return false;
}

}  // namespace

bool coveredWhole(const UIView& view) {
    const CGRect area = visiblePart(view);
    if (!sizedRect(area)) return false;
    const Corners shown = corners(view, area);
    return anyInFront(view, true, [&](const UIView& front) { return paintsOver(front, shown); });
}

bool isShown(const UIView& view) { return showsWithHolders(view) && !clippedAway(view) && !coveredWhole(view); }

std::vector<BarInFront> barsInFront(const UIView& view) {
    std::vector<BarInFront> bars;
    const auto window = view.window();
    if (!window) return bars;
    // A bar's frame on the view's window, through the screen the windows share.
    const auto place = [&](const UIView& bar) {
        const CGRect own = onWindow(bar);
        const CGPoint from = window->convertFromScreen(toScreen(bar, own.origin));
        const CGPoint to = window->convertFromScreen(toScreen(bar, {own.maxX(), own.maxY()}));
        return CGRect{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    std::function<void(const UIView&)> find = [&](const UIView& front) {
        if (!showsWithHolders(front)) return;
        if (dynamic_cast<const UINavigationBar*>(&front) || dynamic_cast<const UITabBar*>(&front)) {
            if (sizedRect(front.bounds()) && !clippedAway(front))
                bars.push_back({place(front), const_cast<UIView&>(front).sharedView()});
            return;
        }
        for (const auto& child : front.subviews())
            if (child) find(*child);
    };
    anyInFront(view, true, [&](const UIView& front) {
        find(front);
        return false;
    });
    if (const CGRect status = UIApplication::shared().statusBarFrame(); sizedRect(status)) {
        const CGPoint from = window->convertFromScreen(status.origin);
        bars.push_back({{from.x, from.y, status.size.width, status.size.height}, nullptr});
    }
    return bars;
}

bool underBars(const CGRect& part, const std::vector<BarInFront>& bars) {
    if (!sizedRect(part)) return false;
    // The stretches down the screen that bars spanning the part's width
    // cover, joined where they meet (the status bar over a navigation bar).
    std::vector<std::pair<CGFloat, CGFloat>> spans;
    for (const auto& [bar, view] : bars)
        if (bar.minX() <= part.minX() + 0.5 && bar.maxX() >= part.maxX() - 0.5) spans.emplace_back(bar.minY(), bar.maxY());
    std::sort(spans.begin(), spans.end());
    CGFloat reached = part.minY();
    for (const auto& [top, bottom] : spans)
        if (top <= reached + 0.5) reached = std::max(reached, bottom);
    return reached >= part.maxY() - 0.5;
}

bool hasSize(const UIView& view) { return sizedRect(view.bounds()); }

bool textShows(const UIView& text) {
    if (!sizedRect(text.bounds())) return false;
    const CGRect part = visiblePart(text);
    return !underBars(part, barsInFront(text));
}

std::shared_ptr<UIView> touchTaker(const std::shared_ptr<UIView>& hit) {
    for (auto at = hit; at; at = at->superview()) {
        if (dynamic_cast<const UIControl*>(at.get()) || dynamic_cast<const UITableViewCell*>(at.get()) ||
            dynamic_cast<const UICollectionViewCell*>(at.get()) || tapRecognizer(*at))
            return at;
        if (auto* text = dynamic_cast<const UITextView*>(at.get()); text && text->isEditable) return at;
    }
    return nullptr;
}

namespace {

// The points of a part of the screen a finger tries: its middle, then
// across it, the nearest to the middle first.
std::vector<CGPoint> fingerPoints(const CGRect& area) {
    constexpr int kAcross = 7;
    std::vector<CGPoint> points{{area.midX(), area.midY()}};
    for (int row = 0; row < kAcross; ++row)
        for (int column = 0; column < kAcross; ++column)
            points.push_back({area.minX() + area.size.width * (column + 0.5) / kAcross,
                              area.minY() + area.size.height * (row + 0.5) / kAcross});
    const CGPoint middle = points.front();
    std::stable_sort(points.begin() + 1, points.end(), [&](CGPoint a, CGPoint b) {
        return std::hypot(a.x - middle.x, a.y - middle.y) < std::hypot(b.x - middle.x, b.y - middle.y);
    });
    return points;
}

}  // namespace

bool leftBehind(const UIView& view, const UIView& window) {
    auto controller = std::dynamic_pointer_cast<UIViewController>(view.viewControllerResponder());
    if (!controller || controller->viewIfLoaded().get() != &view) return false;
    // A screen that places its view in the window itself (a banner) says
    // it is neither up nor presented.
    if (!controller->isOnScreen() && !controller->presentingViewController()) return false;
    const auto* holder = dynamic_cast<const UIWindow*>(&window);
    if (!holder) return false;
    for (auto shown = holder->rootViewController(); shown; shown = shown->presentedViewController())
        if (shown == controller) return false;
    return true;
}

std::shared_ptr<UIView> hitAt(CGPoint onScreen, bool layOut) {
    for (const auto& window : UIWindow::windowsFrontToBack()) {
        const CGPoint point = window->convertFromScreen(onScreen);
        if (layOut) window->layoutIfNeeded();
        if (!window->isHitTestable() || !window->pointInside(point)) continue;
        std::shared_ptr<UIView> hit;
        const auto& subviews = window->subviews();
        for (auto it = subviews.rbegin(); it != subviews.rend() && !hit; ++it)
            if (!leftBehind(**it, *window)) hit = (*it)->hitTest((*it)->convertFrom(point, window.get()));
        return hit ? hit : window;
    }
    return nullptr;
}

FingerReach fingerReach(const UIView& view) {
    FingerReach reach;
    const auto window = view.window();
    const CGRect area = visiblePart(view);
    if (!window || !sizedRect(area)) {
        reach.miss = FingerReach::Miss::offScreen;
        reach.scrollsClear = window && scrollsClearOf(view, nullptr);
        return reach;
    }
    for (const CGPoint point : fingerPoints(area)) {
        const CGPoint onScreen = window->convertToScreen(point);
        if (touchTaker(hitAt(onScreen)).get() == &view) {
            reach.point = view.convertFromScreen(onScreen);
            return reach;
        }
    }
    // What keeps a finger at its middle from it: the hit test never goes
    // into a view that takes no touches, nor where the point lies outside
    // a view on the way down (a holder of no height); else what it lands
    // on in front of it.
    const CGPoint middle = window->convertToScreen({area.midX(), area.midY()});
    const auto self = const_cast<UIView&>(view).sharedView();
    for (auto at = self; at; at = at->superview()) {
        if (!at->isUserInteractionEnabled()) {
            reach.miss = FingerReach::Miss::takesNoTouches;
            reach.by = at;
            return reach;
        }
    }
    for (auto at = self; at; at = at->superview()) {
        if (!at->pointInside(at->convertFromScreen(middle))) {
            reach.miss = FingerReach::Miss::outsideHolder;
            reach.by = at;
            return reach;
        }
    }
    const auto hit = hitAt(middle);
    reach.miss = FingerReach::Miss::covered;
    const auto taker = touchTaker(hit);
    reach.by = taker ? taker : hit;
    reach.scrollsClear = scrollsClearOf(view, reach.by.get());
    return reach;
}

std::optional<CGPoint> fingerPoint(const UIView& view) { return fingerReach(view).point; }

std::optional<TextPress> pressThrough(const UIView& text) {
    const auto window = text.window();
    const CGRect area = visiblePart(text);
    if (!window || !sizedRect(area)) return std::nullopt;
    const CGPoint middle = window->convertToScreen({area.midX(), area.midY()});
    auto taker = touchTaker(hitAt(middle, false));
    if (!taker || !dynamic_cast<const UIControl*>(taker.get())) return std::nullopt;
    return TextPress{text.convertFromScreen(middle), std::move(taker)};
}

bool isOnScreen(const UIView& view) {
    const CGRect onWindow = view.convert(view.bounds(), static_cast<const UIView*>(nullptr));
    if (onWindow.size.width <= 0 || onWindow.size.height <= 0) return true;
    return onWindow.intersects(UIWindow::screenBounds());
}

namespace {

bool draws(const UIView& view) {
    if (view.backgroundColor() && view.backgroundColor()->rgba()->alpha > 0) return true;
    if (auto* label = dynamic_cast<const UILabel*>(&view)) return label->text() && !label->text()->empty();
    if (auto* image = dynamic_cast<const UIImageView*>(&view)) return image->image() != nullptr;
    return dynamic_cast<const UIControl*>(&view) || dynamic_cast<const UINavigationBar*>(&view) ||
           dynamic_cast<const LintraBar*>(&view);
}

// The frames on the screen of what `view` draws over `area`: itself when it
// draws and is a bar's size (less than half as tall as the list, at least
// half as wide), else what it holds.
void coverings(const UIView& view, const CGRect& area, std::vector<CGRect>& found) {
    if (!isShown(view)) return;
    const CGRect frame = onWindow(view);
    const bool sized = sizedRect(frame);
    if (sized && !frame.intersects(area) && view.clipsToBounds()) return;
    const bool barSized = frame.size.height < area.size.height / 2 && frame.size.width >= area.size.width / 2;
    if (sized && frame.intersects(area) && barSized && draws(view)) {
        found.push_back(frame);
        return;
    }
    for (const auto& child : view.subviews())
        if (child) coverings(*child, area, found);
}

}  // namespace

ClearPart clearPart(const UIScrollView& list) {
    const CGRect area = overlap(onWindow(list), UIWindow::screenBounds());
    const UIEdgeInsets adjusted = list.adjustedContentInset();
    const UIEdgeInsets own = list.contentInset();
    ClearPart clear{area.minY() + adjusted.top - own.top, area.maxY() - (adjusted.bottom - own.bottom),
                    area.minY() + adjusted.top};
    if (area.size.height <= 0) return clear;
    // What is drawn after the list, over it: the views in front of it and
    // of each view holding it.
    std::vector<CGRect> over;
    anyInFront(list, false, [&](const UIView& front) {
        coverings(front, area, over);
        return false;
    });
    const CGFloat middle = area.midY();
    ClearPart covered = clear;
    for (const auto& rect : over) {
        if (rect.midY() < middle) covered.top = std::max(covered.top, rect.maxY());
        else covered.bottom = std::min(covered.bottom, rect.minY());
    }
    return covered.bottom > covered.top ? covered : clear;
}

bool liesUnderBars(const ClearPart& clear, const UIView& cell) {
    const CGRect place = onWindow(cell);
    if (place.size.width <= 0 || place.size.height <= 0) return false;
    return place.maxY() <= std::min(clear.top, clear.restingTop) + 0.5;
}

}  // namespace screen_reading
