#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/app/console/ScreenTouches.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UICollectionView;
class UIScrollView;
class UIView;
class UIViewController;

// One thing the walk of a screen found, as it stands: its kind, its depth
// in the printed tree and what it shows, each state in a field of its own.
// Nodes compare whole: two walks of one screen that find equal nodes saw
// the same screen.
struct ScreenNode {
    // "screen", "message", "button", "bar button", "tabs", "label", "view",
    // "field", "text view", "switch", "row", "item", "month", "web",
    // "progress", "strip", "photo" (a gallery's, its place in `value`),
    // "stars" (a star rating, the stars it fills in `value`), "control" (any
    // other control that draws itself);
    // "background", "header", "footer" for what a list shows beside its rows.
    std::string kind;
    int depth = 0;
    // The text it reads (an empty one is still a text); none where it reads
    // nothing of its own (a named button beneath a row, whose line reads its
    // title already).
    std::optional<std::string> text;
    // An empty field's or text view's placeholder, shown where text would be.
    std::optional<std::string> placeholder;
    // The catalogue name of the picture it shows in place of text (a
    // button's image), or before it (a row's picture, an empty state's).
    std::string picture;
    // It shows unnamed pictures and no text.
    bool image = false;
    std::string identifier;
    // The printed index that reaches it alone, if any.
    std::string index;
    // A screen's class, a switch's "on" or "off", a progress bar's percent,
    // a gallery photo's place ("2 of 3"), a star rating's stars ("4 of 5").
    std::string value;
    // What the screen shows of it by mark, colour or picture, in printed
    // order: "checked", "selected", "tinted", "dot", "disabled", "editing",
    // "loading", a bar button's side; a calendar's day "chosen", "range
    // start", "in range", "range end", "today", "greyed".
    std::vector<std::string> states;
    // A button's own selection, compared; printed as "selected" only where
    // the button draws it by its title's colour or background (a chip), as
    // a picture that changes (a filled heart) says it already.
    bool controlSelected = false;
    // "tabs": the titles, the focussed one's place.
    std::vector<std::string> tabs;
    int focusedTab = -1;
    // "strip": the cards it shows and holds, and the directions in which a
    // swipe shows a card not yet shown (`index` names its row); a pager
    // that turns to its next page by itself on a timer, every so many
    // seconds (0: it stays).
    int shownCards = 0;
    int cards = 0;
    bool moreLeft = false;
    bool moreRight = false;
    double turnsEvery = 0;

    bool operator==(const ScreenNode&) const = default;
};

// What a walk found: the nodes in view order, and what a finger can use.
struct ScreenWalkResult {
    std::vector<ScreenNode> nodes;
    std::vector<Tappable> taps;
};

// Walks a screen into typed nodes with their indexes, and the Tappables a
// command acts on. Generic over the platform's views: any controller walks
// as its class and title (its own, else its navigation item's, else its
// tab's), then the navigation bar's buttons, the tabs of the tab bar holding
// it, an alert's message and buttons, a gallery's photo (under its
// decorations), and the visible labels, buttons, text fields and text views
// and the rows and items of visible tables and collections in the order a
// reader meets them: top to bottom, then left to right, by their frames on
// the screen, a view whose frame is not laid out where the view tree has it
// (a navigation bar a screen carries in its own view gives its top item's
// buttons where it stands). Of a row or item only what lies on the screen
// is read. Beside its rows or items a
// list shows what ScreenReading's listExtras finds, each where it stands:
// its background, the views it holds of its own, its header, each
// section's header before its rows and footer after them, its footer.
// Whatever does not show by ScreenReading's isShown (it or a view holding it
// hidden or faded below the hit test's alpha, clipped away, wholly behind an
// opaque view in front of it) or, held by a list, lies outside the part it shows, and everything
// inside it, is neither walked nor tapped:
// views, rows, items (also one whose content view is hidden), month titles,
// bar buttons, the tabs of a hidden tab bar and the buttons of a hidden
// navigation bar.
//
// A row reads the texts it shows (labels and button titles, joined by
// " · "), pictures only, or nothing (a separator, left out); beneath it come
// the controls inside it that a finger can use (enabled, taking touches) or
// that carry an accessibility identifier, named by their identifier, else
// their title, else by the row's index and their place beneath it
// ("0.0:2"); then the items of a collection inside it, each indexed by the
// row's index and its own ("4.0/0.1"). Items hold their controls the same
// way. A view that is no control but takes taps through an enabled tap
// recogniser is a "label" or "view" with an index. A label that takes no
// touches over a control (a segment's title under its clear button) names
// that control for `tap` (Tappable::throughText), where nothing else on
// screen answers to its text. A control whose only name
// another control answers to as well carries its index too. A later list
// outside rows whose rows or items would take an index an earlier one took
// takes them after its number ("2/0.1").
//
// A list's background, header or footer and a section's header or footer
// read as a row does, on a line of their own without an index: texts
// joined, the first picture it shows, a section's title as its text. The
// controls inside come beneath it as beneath a row, one without a name by
// the view's scope and its place: "b:1" in the background, "h:1" and "f:1"
// in the list's header and footer, "h0:1" and "f0:1" in section 0's; the
// items of a list inside it by the scope and their own index ("b/0.0"). A
// later list whose views would take those scopes again takes its number
// before them ("2/h0:1"). One that shows nothing prints nothing.
//
// States come from what the screen holds: a row's check mark, its
// selection where its style shows one, its background tinted apart from
// its list's, a small dot it shows (a coloured spot or a tiny picture); an
// item's selection where it shows (behind a selected background, or on a
// cell of texts, not a photo's alone); a disabled control (a selected one
// is kept, unprinted); an input's placeholder (a field's own, a text view's
// text in a faint grey or, while it holds none, a hint label it shows
// inside); a calendar's day as its cell draws it (its place in the chosen
// range, a bold number for today, a faint one for a day that cannot be
// chosen). Main thread.
class ScreenWalk {
public:
    static ScreenWalkResult walk(const std::shared_ptr<UIViewController>& screen);
    static std::vector<Tappable> tappables(const std::shared_ptr<UIViewController>& screen);
    // The cards a strip shows, walked as beneath the row whose index and "/"
    // is `prefix`, and its note on what it holds beyond.
    static std::vector<ScreenNode> cards(const std::shared_ptr<UIViewController>& screen,
                                         const std::shared_ptr<UICollectionView>& strip, const std::string& prefix);

    // The screen on top of the key window: what is presented last, else the
    // visible screen of the selected tab or navigation stack. Null without
    // a key window.
    static std::shared_ptr<UIViewController> topScreen();
    // What a person sees of a screen: the results of its active search,
    // which cover it, else its own view (null before the view loads).
    static std::shared_ptr<UIView> shownView(const std::shared_ptr<UIViewController>& screen);

    // Whether a collection is a strip of cards, laid out sideways (a date
    // picker's months are a pager, no strip).
    static bool isStrip(const UICollectionView& collection);
    // The first strip of cards inside a row's or item's cell, if any.
    static std::shared_ptr<UICollectionView> stripIn(const std::shared_ptr<UIView>& cell);
    // The first strip of cards on screen outside every list's rows.
    static std::shared_ptr<UICollectionView> stripOutsideRows(const std::shared_ptr<UIView>& view);

    // How far a list moving sideways can go: its lowest and highest offset,
    // from its own inset (a phone held upright has no safe area at its
    // sides; one reckoned from a superview that constraints have not sized
    // would hide a strip's last cards behind its own width).
    struct SidewaysRange {
        CGFloat lowest = 0;
        CGFloat highest = 0;
        // Half a point either way is rounding, not a card.
        bool canMove(CGFloat from, bool forward) const {
            return forward ? from < highest - 0.5 : from > lowest + 0.5;
        }
    };
    static SidewaysRange sidewaysRange(const UIScrollView& list);

    // The title of the month a pager stands at when it is a date picker
    // ("2027년 1월"), else its page and pages.
    struct Page {
        std::optional<std::string> month;
        int page = 1;
        int pages = 1;
    };
    static Page page(UIScrollView& pager);

    // The photo a gallery shows, as its line ("photo 2 of 3": its place
    // among the gallery's photos); none for any other screen.
    static std::optional<ScreenNode> photoNode(const std::shared_ptr<UIViewController>& screen);
};
