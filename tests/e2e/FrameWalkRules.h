#pragma once
// The frame walk's rules of where views stand (tests/e2e/TextFitWalkTests.cpp),
// each a function of the views shown under a root, so a test can ask it of
// a small tree: a text or control past the screen's side, a view outside a
// holder that neither clips nor scrolls it, a control no finger reaches, a
// layout its constraints leave open, a text or picture of no size, a text
// or control under a bar no scroll carries it clear of, a control that
// shows nothing, an empty list's sentence or picture at no size or under
// its bars, failure words no user sees, a text input in focus or a form's
// own button behind the keyboard. Each adds one line per fault to
// `lines`, headed by `screen`; the numbers of a line follow " at (".
// Header only: each program is one source.
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/layout/LayoutAmbiguity.h"
#include "platform/ui/views/UIResponder.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/maps/MKMapView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/web/WKWebView.h"
#include "tests/e2e/ConsoleReach.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace frame_walk {

// Where a view stands: its class, and the row or item holding it.
inline std::string placeOf(const UIView& view) {
    std::string where = ext::runtimeClassName(view);
    if (!view.accessibilityIdentifier().empty()) where += " #" + view.accessibilityIdentifier();
    for (auto parent = view.superview(); parent; parent = parent->superview())
        if (std::dynamic_pointer_cast<UITableViewCell>(parent) || std::dynamic_pointer_cast<UICollectionViewCell>(parent)) {
            where += " in " + ext::runtimeClassName(*parent);
            break;
        }
    return where;
}

inline std::string frameText(const CGRect& frame) {
    std::ostringstream text;
    text << "(" << frame.origin.x << ", " << frame.origin.y << ", " << frame.size.width << "x" << frame.size.height
         << ")";
    return text.str();
}

inline CGRect onScreen(const UIView& view) { return view.convert(view.bounds(), static_cast<const UIView*>(nullptr)); }

inline bool holds(const UIView& outer, const UIView& inner) {
    for (auto parent = inner.superview(); parent; parent = parent->superview())
        if (parent.get() == &outer) return true;
    return false;
}

inline bool isControl(const UIView& view) {
    return screen_reading::takesTouches(view) || screen_reading::tapRecognizer(view) != nullptr;
}

// A text of a label or button and where it stands, else the view described.
inline std::string named(const UIView& view) {
    if (const auto text = console_reach::labelOrTitle(view)) return ScreenPrinter::quoted(*text) + " (" + placeOf(view) + ")";
    return console_reach::describe(view);
}

// Whether a holder that clips hides what it holds past its sides: any but
// a list or scroll view, and one whose content runs wider than it or that
// pages (a strip of cards, a pager: what it holds past its sides is
// scrolled there). A list that scrolls only up and down hides a text run
// past its side as the screen's side would: a user sees it cut.
inline bool hidesAcross(const UIView& holder) {
    auto* scroll = dynamic_cast<const UIScrollView*>(&holder);
    if (!scroll || dynamic_cast<const UITextView*>(&holder)) return true;
    return scroll->isPagingEnabled || scroll->contentSize().width > scroll->bounds().size.width + 0.5;
}

// What of a view shows on the screen: its frame cut by every view above it
// that clips what it holds, up and down; across, by those that hide what
// they hold past their sides (hidesAcross).
inline CGRect shownPart(const UIView& view) {
    CGRect part = onScreen(view);
    for (auto parent = view.superview(); parent; parent = parent->superview()) {
        if (!parent->clipsToBounds()) continue;
        const CGRect room = onScreen(*parent);
        const bool across = hidesAcross(*parent);
        const CGFloat x = across ? std::max(part.minX(), room.minX()) : part.minX();
        const CGFloat right = across ? std::min(part.maxX(), room.maxX()) : part.maxX();
        const CGFloat y = std::max(part.minY(), room.minY());
        part = {x, y, std::max<CGFloat>(0, right - x), std::max<CGFloat>(0, std::min(part.maxY(), room.maxY()) - y)};
    }
    return part;
}

// The texts and the controls a finger can use that stand past the screen's
// left or right edge, as much of them as shows (shownPart): a list that
// scrolls only up and down does not save a text run past the screen's side.
inline void pastTheEdge(const std::shared_ptr<UIView>& root, const std::string& screen, std::vector<std::string>& lines) {
    const CGRect bounds = UIWindow::screenBounds();
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& shown) {
        const auto text = console_reach::labelOrTitle(*shown);
        const bool leaf = std::dynamic_pointer_cast<UILabel>(shown) || std::dynamic_pointer_cast<UIButton>(shown);
        if (!text && !isControl(*shown)) return !leaf;
        const CGRect frame = shownPart(*shown);
        if (frame.size.width <= 0 || frame.size.height <= 0 ||
            (frame.minX() >= bounds.minX() - 0.5 && frame.maxX() <= bounds.maxX() + 0.5))
            return !leaf;
        lines.push_back(screen + ": " + named(*shown) + " at " + frameText(frame) + " stands past the screen's edge");
        return false;
    });
}

// The views shown that stand outside their holder's bounds, wholly or in
// part, where the holder neither clips nor scrolls what it holds: a user
// sees them spill over it, and a finger on the part outside reaches
// neither (the hit test looks inside a view only within its bounds). A
// view without a size draws nothing there.
// The root itself is asked of every view holding it up to its window: a
// screen's view, or the search results shown over it, sized for the whole
// screen under a bar that took its top.
inline void outsideTheirHolders(const std::shared_ptr<UIView>& root, const std::string& screen,
                                std::vector<std::string>& lines) {
    const auto spills = [&](const UIView& holder, const UIView& sub) {
        if (holder.clipsToBounds() || dynamic_cast<const UIScrollView*>(&holder)) return;
        const CGRect room = holder.bounds();
        const CGRect f = sub.frame();
        if (f.size.width <= 0 || f.size.height <= 0) return;
        if (f.minX() >= room.minX() - 0.5 && f.maxX() <= room.maxX() + 0.5 && f.minY() >= room.minY() - 0.5 &&
            f.maxY() <= room.maxY() + 0.5)
            return;
        lines.push_back(screen + ": " + named(sub) + " at " + frameText(onScreen(sub)) + " stands outside its holder " +
                        console_reach::describe(holder) + " at " + frameText(onScreen(holder)));
    };
    if (root && screen_reading::isShown(*root))
        for (auto view = root; view->superview(); view = view->superview()) spills(*view->superview(), *view);
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& holder) {
        for (const auto& sub : holder->subviews())
            if (sub && screen_reading::isShown(*sub)) spills(*holder, *sub);
        return true;
    });
}

// The list outside rows that holds a view, if any, else the nearest other
// scroll view holding it: what scrolls under its bars (a form's content
// under a translucent bar).
inline std::shared_ptr<UIScrollView> listHolding(const UIView& view) {
    std::shared_ptr<UIScrollView> list;
    std::shared_ptr<UIScrollView> scroll;
    for (auto parent = view.superview(); parent; parent = parent->superview()) {
        if (std::dynamic_pointer_cast<UITableView>(parent) || std::dynamic_pointer_cast<UICollectionView>(parent))
            list = std::static_pointer_cast<UIScrollView>(parent);
        else if (auto other = std::dynamic_pointer_cast<UIScrollView>(parent);
                 other && !scroll && !std::dynamic_pointer_cast<UITextView>(parent))
            scroll = other;
    }
    return list ? list : scroll;
}

// Whether a finger reaches a control through a control it holds: the
// segments of a segmented control, each a button, take every touch on it;
// a button laid over a picture that takes taps takes them for it. A touch
// on what a view holds is a touch on the view, as the centre's rule below
// reads it; the control held is asked for itself.
inline bool reachedThroughItsOwn(const UIView& control) {
    bool reached = false;
    for (const auto& sub : control.subviews())
        console_reach::visitShown(sub, [&](const std::shared_ptr<UIView>& held) {
            if (reached) return false;
            if (!isControl(*held)) return true;
            reached = screen_reading::fingerPoint(*held) || reachedThroughItsOwn(*held);
            return false;
        });
    return reached;
}

// The controls no finger reaches. A control printed at rest with a part on
// the screen clear of the bars over its list that the window's hit test
// reaches at no point (screen_reading::fingerPoint: its middle, then a
// grid across what shows of it), nor through a control it holds
// (reachedThroughItsOwn), cannot be used at all: "is reached by a finger at
// no point". One reached somewhere whose centre shows clear of
// the bars but gives another view there (one in front of it, or none) is
// told so. `atRest` false: a list stands where a drag left it, and only
// the centre is asked.
inline void unreachedControls(const std::shared_ptr<UIView>& root, const std::string& screen,
                              std::vector<std::string>& lines, bool atRest = true) {
    const CGRect bounds = UIWindow::screenBounds();
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& shown) {
        if (std::dynamic_pointer_cast<UIScrollView>(shown) || std::dynamic_pointer_cast<UITableViewCell>(shown) ||
            std::dynamic_pointer_cast<UICollectionViewCell>(shown) || !isControl(*shown))
            return true;
        const CGRect frame = onScreen(*shown);
        if (frame.size.width <= 0 || frame.size.height <= 0) return true;
        CGFloat top = bounds.minY(), bottom = bounds.maxY();
        if (const auto list = listHolding(*shown)) {
            const auto clear = screen_reading::clearPart(*list);
            top = std::max(top, clear.top);
            bottom = std::min(bottom, clear.bottom);
        }
        // Clear of the bars where a point a finger is tried at (its middle,
        // a grid of 5 by 5 across what shows: fingerPoint's) lies between
        // them: a sliver under a bar's edge is not.
        const CGRect part = shownPart(*shown);
        const CGFloat left = std::max(part.minX(), bounds.minX()), right = std::min(part.maxX(), bounds.maxX());
        const CGFloat high = std::max(part.minY(), bounds.minY()), low = std::min(part.maxY(), bounds.maxY());
        bool clearPart = false;
        constexpr int kAcross = 5;
        for (int row = -1; row < kAcross && right > left && low > high && !clearPart; ++row) {
            const CGFloat y = row < 0 ? (high + low) / 2 : high + (low - high) * (row + 0.5) / kAcross;
            clearPart = y > top && y < bottom;
        }
        if (atRest && clearPart && !screen_reading::fingerPoint(*shown) && !reachedThroughItsOwn(*shown)) {
            lines.push_back(screen + ": " + console_reach::describe(*shown) + " at " + frameText(frame) +
                            " is reached by a finger at no point");
            return true;
        }
        const CGPoint centre{frame.midX(), frame.midY()};
        if (!bounds.contains(centre) || centre.y < top || centre.y > bottom) return true;
        std::shared_ptr<UIView> base = shown;
        while (base->superview()) base = base->superview();
        const auto hit = base->hitTest(centre);
        if (hit && (hit == shown || holds(*shown, *hit))) return true;
        lines.push_back(screen + ": " + console_reach::describe(*shown) + " at " + frameText(frame) +
                        " is not reached by a finger on its centre, which reaches " +
                        (hit ? console_reach::describe(*hit) : std::string("nothing")));
        return true;
    });
}

// The views shown whose constraints leave a part of their frame open
// (LayoutAmbiguity.h): the solution keeps that part where the frame held
// it or a tie-break put it, so it stands where an earlier layout, the
// code's first frame or the order of its constraints left it, not where
// the screen's size puts it.
inline void openLayouts(const std::shared_ptr<UIView>& root, const std::string& screen, std::vector<std::string>& lines) {
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& holder) {
        if (holder->subviews().empty()) return true;
        for (const auto& open : ambiguousSubviewLayouts(*holder)) {
            const auto view = open.view.lock();
            if (!view || !screen_reading::isShown(*view) || !screen_reading::isOnScreen(*view)) continue;
            // A view described names its holder already, a text its row.
            const std::string what = named(*view) +
                                     (console_reach::labelOrTitle(*view) ? " in " + ext::runtimeClassName(*holder) : "");
            lines.push_back(screen + ": " + what + " at " + frameText(onScreen(*view)) + " has its " + open.parts() +
                            " left open by its constraints");
        }
        return true;
    });
}

// The texts and pictures shown that hold what they show at no size, 0
// points wide or high, where they and every view holding them otherwise
// show: a label with a text, a button with a title, an image view with a
// picture. It draws nothing, so a user never sees what it holds, while
// the views around it stand as if it did.
inline void contentOfNoSize(const std::shared_ptr<UIView>& root, const std::string& screen,
                            std::vector<std::string>& lines) {
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& shown) {
        const bool leaf = std::dynamic_pointer_cast<UILabel>(shown) || std::dynamic_pointer_cast<UIButton>(shown);
        const auto picture = std::dynamic_pointer_cast<UIImageView>(shown);
        const bool text = console_reach::labelOrTitle(*shown).has_value();
        if (!text && !(picture && picture->image())) return !leaf;
        const CGSize size = shown->bounds().size;
        if (size.width > 0 && size.height > 0) return !leaf;
        lines.push_back(screen + ": " + named(*shown) + " at " + frameText(onScreen(*shown)) +
                        (text ? " has no size" : " holds a picture at no size"));
        return false;
    });
}

// Whether a view holds a text or a control shown.
inline bool holdsTextsOrControls(const UIView& view) {
    bool found = false;
    for (const auto& sub : view.subviews())
        console_reach::visitShown(sub, [&](const std::shared_ptr<UIView>& held) {
            found = found || console_reach::labelOrTitle(*held) || isControl(*held);
            return !found;
        });
    return found;
}

// How far the scroll views holding a view that a drag moves up and down
// can still carry it: down, until their content's top rests below every
// inset, and up, until its end does; what their insets allow.
struct ScrollRoom {
    CGFloat down = 0;
    CGFloat up = 0;
};

inline ScrollRoom scrollRoom(const UIView& view) {
    ScrollRoom room;
    for (auto parent = view.superview(); parent; parent = parent->superview()) {
        auto scroll = std::dynamic_pointer_cast<UIScrollView>(parent);
        if (!scroll || std::dynamic_pointer_cast<UITextView>(parent) || !scroll->isScrollEnabled) continue;
        const UIEdgeInsets insets = scroll->adjustedContentInset();
        const CGFloat at = scroll->contentOffset().y;
        const CGFloat top = -insets.top;
        const CGFloat end = std::max(top, scroll->contentSize().height + insets.bottom - scroll->bounds().size.height);
        room.down += std::max<CGFloat>(0, at - top);
        room.up += std::max<CGFloat>(0, end - at);
    }
    return room;
}

// The texts and the controls a finger can use that stand under a bar in
// front of them (the status bar, a navigation bar, the bar of tabs: a user
// sees what lies there through the bar's colour at most, and a finger
// there lands on the bar), as much of them as shows (shownPart), unless a
// list or scroll view holding them can still carry them clear of it: at
// rest at a list's top, what lies under the top bar stays there, and at its
// end, what lies under the bar of tabs. A list whose insets let it scroll
// its first rows below the bar, or its last above the tabs, saves them.
inline void underTheBars(const std::shared_ptr<UIView>& root, const std::string& screen,
                         std::vector<std::string>& lines) {
    const CGRect bounds = UIWindow::screenBounds();
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& shown) {
        const bool leaf = std::dynamic_pointer_cast<UILabel>(shown) || std::dynamic_pointer_cast<UIButton>(shown);
        if (std::dynamic_pointer_cast<UITableViewCell>(shown) || std::dynamic_pointer_cast<UICollectionViewCell>(shown) ||
            (std::dynamic_pointer_cast<UIScrollView>(shown) && !std::dynamic_pointer_cast<UITextView>(shown)))
            return true;
        if (!console_reach::labelOrTitle(*shown) && !isControl(*shown)) return !leaf;
        // A view taking taps that holds texts or controls (a form closing
        // the keyboard where its background is touched) is judged by them.
        if (!leaf && holdsTextsOrControls(*shown)) return true;
        const CGRect seen = shownPart(*shown);
        const CGFloat x = std::max(seen.minX(), bounds.minX()), y = std::max(seen.minY(), bounds.minY());
        const CGRect part{x, y, std::min(seen.maxX(), bounds.maxX()) - x, std::min(seen.maxY(), bounds.maxY()) - y};
        if (part.size.width <= 0.5 || part.size.height <= 0.5) return !leaf;
        const ScrollRoom room = scrollRoom(*shown);
        for (const auto& bar : screen_reading::barsInFront(*shown)) {
            const CGFloat wide = std::min(part.maxX(), bar.frame.maxX()) - std::max(part.minX(), bar.frame.minX());
            const CGFloat high = std::min(part.maxY(), bar.frame.maxY()) - std::max(part.minY(), bar.frame.minY());
            if (wide <= 0.5 || high <= 0.5) continue;
            // The way a drag carries it clear: down from a bar along the
            // screen's top, up from one along its bottom.
            const bool above = bar.frame.midY() < bounds.midY();
            const CGFloat needed = above ? bar.frame.maxY() - part.minY() : part.maxY() - bar.frame.minY();
            if ((above ? room.down : room.up) >= needed - 0.5) continue;
            lines.push_back(screen + ": " + named(*shown) + " at " + frameText(part) + " stands under " +
                            (bar.view ? console_reach::describe(*bar.view) : std::string("the status bar")) + " at " +
                            frameText(bar.frame));
            return false;
        }
        return !leaf;
    });
}

// Whether a view and every view holding it up to `top` are neither hidden
// nor faded out.
inline bool showsUpTo(const UIView& view, const UIView& top) {
    for (const UIView* at = &view; at; at = at->superview().get()) {
        if (at->isHidden() || at->alpha() < UIView::kLeastTouchableAlpha) return false;
        if (at == &top) return true;
    }
    return false;
}

// What an empty list shows in place of its rows, its background (the
// sentence and picture saying why it holds none): each text and picture of
// it that shows is at a size that shows it and within the part of the list
// clear of the bars over it, or a user sees a blank list.
inline void emptyListsSayNothing(const std::shared_ptr<UIView>& root, const std::string& screen,
                                 std::vector<std::string>& lines) {
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& shown) {
        std::shared_ptr<UIView> background;
        bool empty = true;
        if (const auto table = std::dynamic_pointer_cast<UITableView>(shown)) {
            background = table->backgroundView();
            for (int section = 0; section < table->numberOfSections(); ++section)
                empty = empty && table->numberOfRows(section) == 0;
        } else if (const auto collection = std::dynamic_pointer_cast<UICollectionView>(shown)) {
            background = collection->backgroundView();
            for (int section = 0; section < collection->numberOfSections(); ++section)
                empty = empty && collection->numberOfItems(section) == 0;
        } else {
            return true;
        }
        if (!empty || !background || !showsUpTo(*background, *shown)) return true;
        const auto& list = static_cast<const UIScrollView&>(*shown);
        const auto clear = screen_reading::clearPart(list);
        const CGRect room = onScreen(*shown);
        std::vector<std::shared_ptr<UIView>> held{background};
        while (!held.empty()) {
            const auto view = held.back();
            held.pop_back();
            if (!showsUpTo(*view, *background)) continue;
            for (const auto& sub : view->subviews())
                if (sub) held.push_back(sub);
            const auto picture = std::dynamic_pointer_cast<UIImageView>(view);
            const bool text = console_reach::labelOrTitle(*view).has_value();
            if (!text && !(picture && picture->image())) continue;
            const CGRect at = onScreen(*view);
            const std::string what = text ? named(*view) : console_reach::describe(*view);
            if (at.size.width <= 0.5 || at.size.height <= 0.5) {
                lines.push_back(screen + ": " + what + " at " + frameText(at) + " of an empty list shows at no size");
                continue;
            }
            const CGFloat top = std::max(room.minY(), clear.top), bottom = std::min(room.maxY(), clear.bottom);
            if (at.minY() < top - 0.5 || at.maxY() > bottom + 0.5 || at.minX() < room.minX() - 0.5 ||
                at.maxX() > room.maxX() + 0.5)
                lines.push_back(screen + ": " + what + " at " + frameText(at) +
                                " of an empty list stands outside the part of it clear of its bars");
        }
        return true;
    });
}

// Whether a layer draws anything of its own: a colour, a border, a shadow,
// contents, or a layer of its own beneath it that is no view's (a gradient,
// a shape).
inline bool layerDraws(const CALayer& layer) {
    const auto seen = [](const std::optional<UIColor>& colour) {
        const auto rgba = colour ? colour->rgba() : std::nullopt;
        return rgba && rgba->alpha > 0;
    };
    if (layer.isHidden() || layer.opacity() <= 0) return false;
    if (seen(layer.backgroundColor()) || (layer.borderWidth > 0 && seen(layer.borderColor)) ||
        (layer.shadowOpacity > 0 && seen(layer.shadowColor)) || layer.contents != nullptr)
        return true;
    return std::ranges::any_of(layer.sublayers(), [&](const auto& sub) { return sub && !sub->delegate() && layerDraws(*sub); });
}

// Whether a view draws itself, as a kind: a control other than a button
// (a switch, a field, a page control's dots, a rating's stars), a map, a
// web page.
inline bool drawsItself(const UIView& view) {
    if (dynamic_cast<const MKMapView*>(&view) || dynamic_cast<const WKWebView*>(&view)) return true;
    return !dynamic_cast<const UIButton*>(&view) && dynamic_cast<const UIControl*>(&view) &&
           typeid(view) != typeid(UIControl);
}

// Whether a view draws a text or a picture (a button's or its background
// picture among them), or draws itself.
inline bool drawsContent(const UIView& view) {
    const auto* button = dynamic_cast<const UIButton*>(&view);
    const auto* picture = dynamic_cast<const UIImageView*>(&view);
    return console_reach::labelOrTitle(view) || (picture && picture->image()) ||
           (button && (button->currentImage() || button->currentBackgroundImage())) || drawsItself(view);
}

// Whether a view shown, or one it holds, draws something: content, or its
// layer's own drawing (a colour, a border). What it holds past the
// screen's edge counts, as a card's texts below it do.
inline bool drawsSomething(const std::shared_ptr<UIView>& view) {
    bool found = false;
    console_reach::visitShown(
        view,
        [&](const std::shared_ptr<UIView>& shown) {
            const CGSize size = shown->bounds().size;
            if (!found && size.width > 0 && size.height > 0)
                found = drawsContent(*shown) || layerDraws(shown->layer());
            return !found;
        },
        true, true);
    return found;
}

// The controls a finger can tap that show nothing: no title, no picture,
// nothing drawn by them or by what they hold (no colour, border or
// background picture), and nothing of another view shown where they stand:
// a text, a picture, a view that draws itself, or a colour no more than
// twice their size each way (a clear button laid over its text, its
// picture or its dot shows that; a card's or a screen's background does
// not). A user sees no control there to tap.
inline void controlsShowingNothing(const std::shared_ptr<UIView>& root, const std::string& screen,
                                   std::vector<std::string>& lines) {
    std::vector<std::pair<std::shared_ptr<UIView>, CGRect>> drawn;
    std::vector<std::shared_ptr<UIView>> controls;
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& shown) {
        if (drawsContent(*shown) || layerDraws(shown->layer())) drawn.emplace_back(shown, shownPart(*shown));
        if (!std::dynamic_pointer_cast<UITableViewCell>(shown) && !std::dynamic_pointer_cast<UICollectionViewCell>(shown) &&
            !std::dynamic_pointer_cast<UIScrollView>(shown) && isControl(*shown))
            controls.push_back(shown);
        return true;
    });
    for (const auto& control : controls) {
        const CGRect part = shownPart(*control);
        if (part.size.width <= 0 || part.size.height <= 0 || drawsSomething(control)) continue;
        const bool overOther = std::ranges::any_of(drawn, [&](const auto& other) {
            const CGRect& at = other.second;
            const CGFloat wide = std::min(part.maxX(), at.maxX()) - std::max(part.minX(), at.minX());
            const CGFloat high = std::min(part.maxY(), at.maxY()) - std::max(part.minY(), at.minY());
            const CGSize own = onScreen(*control).size;
            const bool small = at.size.width <= own.width * 2 + 0.5 && at.size.height <= own.height * 2 + 0.5;
            return wide > 0.5 && high > 0.5 && !holds(*other.first, *control) &&
                   (drawsContent(*other.first) || small);
        });
        if (overOther) continue;
        lines.push_back(screen + ": " + console_reach::describe(*control) + " at " + frameText(onScreen(*control)) +
                        " shows nothing");
    }
}

// Where a view stands on the screen while every list holding it rests at
// its top (its offset its top inset's): where a user first meets it.
inline CGRect restingOnScreen(const UIView& view) {
    CGRect frame = onScreen(view);
    for (auto parent = view.superview(); parent; parent = parent->superview())
        if (auto* list = dynamic_cast<const UIScrollView*>(parent.get()))
            frame.origin.y += list->contentOffset().y + list->adjustedContentInset().top;
    return frame;
}

// The failure words a screen says (KOZLoadFailureView, shown) that no user
// sees: inside a view that is hidden or faded out, or, where every list
// holding them rests at its top, not wholly within what shows of the
// screen: cut by a view holding them that clips, past the screen's side or
// bottom, under a bar in front of them (the status bar, a navigation bar,
// the bar of tabs) or under the keyboard (`keyboard` points high, 0 when
// none is up). Failure views on a page beside the one a pager shows are
// the next swipe's, and are not asked.
inline void failureWordsUnseen(const std::shared_ptr<UIView>& root, const std::string& screen,
                               std::vector<std::string>& lines, CGFloat keyboard = 0) {
    const CGRect bounds = UIWindow::screenBounds();
    const auto judge = [&](const KOZLoadFailureView& failure) {
        const auto label = failure.messageLabel.lock();
        const auto text = label ? label->text() : std::nullopt;
        if (!text || text->empty()) return;
        const std::string words = "the failure words " + ScreenPrinter::quoted(*text);
        for (const UIView* at = label.get(); at; at = at->superview().get())
            if (at->isHidden() || at->alpha() < UIView::kLeastTouchableAlpha) {
                lines.push_back(screen + ": " + words + " stand inside " + console_reach::describe(*at) +
                                ", which is hidden");
                return;
            }
        const CGRect page = restingOnScreen(failure);
        if (!label->window() || page.maxX() <= bounds.minX() + 0.5 || page.minX() >= bounds.maxX() - 0.5) return;
        const CGRect whole = restingOnScreen(*label);
        CGRect part = whole;
        for (auto parent = label->superview(); parent; parent = parent->superview()) {
            if (!parent->clipsToBounds()) continue;
            const CGRect room = restingOnScreen(*parent);
            const CGFloat x = std::max(part.minX(), room.minX()), y = std::max(part.minY(), room.minY());
            part = {x, y, std::max<CGFloat>(0, std::min(part.maxX(), room.maxX()) - x),
                    std::max<CGFloat>(0, std::min(part.maxY(), room.maxY()) - y)};
        }
        CGFloat top = bounds.minY(), bottom = bounds.maxY() - keyboard;
        for (const auto& bar : screen_reading::barsInFront(*label)) {
            if (bar.frame.midY() < bounds.midY()) top = std::max(top, bar.frame.maxY());
            else bottom = std::min(bottom, bar.frame.minY());
        }
        const CGRect seen{bounds.minX(), top, bounds.size.width, std::max<CGFloat>(0, bottom - top)};
        const bool cut = part.size.width < whole.size.width - 0.5 || part.size.height < whole.size.height - 0.5;
        if (!cut && whole.minX() >= seen.minX() - 0.5 && whole.maxX() <= seen.maxX() + 0.5 &&
            whole.minY() >= seen.minY() - 0.5 && whole.maxY() <= seen.maxY() + 0.5)
            return;
        lines.push_back(screen + ": " + words + " at " + frameText(whole) +
                        " stand outside what a user sees of the screen at " + frameText(seen));
    };
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (!view) return;
        if (const auto failure = std::dynamic_pointer_cast<KOZLoadFailureView>(view)) {
            if (failure->isShowing()) judge(*failure);
            return;
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    walk(root);
}

// Whether the keyboard's return key does what a form's own button does, as
// far as the field says: a keyboard with a return key named for an end
// (go, send, join, search, done: the form's delegate sends it, or puts the
// keyboard away from over the button). "next" only moves to the next
// field, a key left "return" names nothing the form does, a text view's
// return key types a line break, and a pad of digits has none.
inline bool returnKeyActs(const UIView& input) {
    const auto* field = dynamic_cast<const UITextField*>(&input);
    return field && Keyboard::hasReturnKey(field->keyboardType) && field->returnKeyType != UIReturnKeyType::defaultType &&
           field->returnKeyType != UIReturnKeyType::next;
}

// With a keyboard up at `keyboard` (the screen's points), what it hides:
// the text field or text view in focus (under `root`, or in the bar over
// it: a search field), which the phone
// scrolls into sight, must show above it clear of the bars in front of it
// (as much of it as that room holds: a text view taller than the room shows
// that much), else "lies behind the keyboard"; and, unless the keyboard's
// return key acts (returnKeyActs), each button shown with a title on a
// colour or a picture of its own, the form's own (confirm, next, send, log
// in), must ride above it or lie in a
// list or scroll view that can still carry it above it (a list that ends
// at the keyboard's top, or is inset for it), else "lies behind the
// keyboard, which has no return key that reaches it". A user typing there
// sees neither what the keys type nor the button that sends it.
inline void behindTheKeyboard(const std::shared_ptr<UIView>& root, const std::string& screen, const CGRect& keyboard,
                              std::vector<std::string>& lines) {
    const auto input = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
    if (!root || !input || !input->window() || !screen_reading::isShown(*input)) return;
    const CGRect bounds = UIWindow::screenBounds();
    const CGFloat bottom = std::min(bounds.maxY(), keyboard.minY());
    const auto hidden = [&](const CGFloat points, const CGFloat of) {
        std::ostringstream text;
        text << " lies behind the keyboard at " << frameText(keyboard) << ", " << points << " of its " << of
             << " points";
        return text.str();
    };
    {
        CGFloat top = bounds.minY();
        for (const auto& bar : screen_reading::barsInFront(*input))
            if (bar.frame.midY() < bounds.midY()) top = std::max(top, bar.frame.maxY());
        const CGRect whole = onScreen(*input);
        const CGRect seen = shownPart(*input);
        const CGFloat shows = std::max<CGFloat>(0, std::min(seen.maxY(), bottom) - std::max(seen.minY(), top));
        const CGFloat needed = std::min(whole.size.height, std::max<CGFloat>(0, bottom - top));
        if (shows < needed - 0.5)
            lines.push_back(screen + ": " + console_reach::describe(*input) + " in focus at " + frameText(whole) +
                            hidden(whole.size.height - shows, whole.size.height));
    }
    if (returnKeyActs(*input)) return;
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& shown) {
        const auto button = std::dynamic_pointer_cast<UIButton>(shown);
        if (!button) return true;
        // A form's own button is drawn as one, a title on a colour or a
        // picture of its own; a plain title (a link to the password search)
        // is no form's button.
        const auto title = console_reach::labelOrTitle(*button);
        if (!title || title->empty() || !(layerDraws(button->layer()) || button->currentBackgroundImage())) return false;
        const CGRect part = shownPart(*button);
        if (part.size.width <= 0.5 || part.size.height <= 0.5 || part.maxY() <= bottom + 0.5 ||
            part.minY() >= bounds.maxY())
            return false;
        // How far it reaches behind the keyboard, and whether a drag can
        // still bring that much up.
        const CGFloat needed = std::min(part.maxY(), bounds.maxY()) - bottom;
        if (scrollRoom(*button).up >= needed - 0.5) return false;
        lines.push_back(screen + ": " + named(*button) + " at " + frameText(part) +
                        hidden(std::min(needed, part.size.height), part.size.height) +
                        ", which has no return key that reaches it");
        return false;
    });
}

}  // namespace frame_walk
