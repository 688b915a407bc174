#pragma once

#include "platform/foundation/values/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UICollectionView;
class UIScrollView;
class UIView;
class UIViewController;
enum class UITableViewCellEditingStyle;

// Something on screen a user can tap or type into: its kind and text for
// messages, the index it is printed with, and what tapping or typing does.
struct Tappable {
    std::string kind;   // "button", "row", "item", "tab", "bar button", "alert button", "field", "text view",
                        // "switch", "label" or "view" (taking taps), "push banner"
    std::string label;  // the visible text, else the accessibility identifier
    std::string identifier;
    // A row's or item's printed index ("2.0"; an item inside a row
    // "4.0/0.1"); a control beneath a row that neither a title nor an
    // identifier names, the row's index and its place beneath it ("0.0:2"),
    // and such a button outside rows its place among them (":1"); empty
    // otherwise.
    std::string index;
    std::function<bool()> tap;
    // Text inputs only: types one character as the keyboard would.
    std::function<bool(std::string_view)> typeCharacter;
    // Table rows only: the titles of the buttons a swipe reveals, pressing
    // one of them by its place, and the row's editing control confirmed
    // with a style.
    std::function<std::vector<std::string>()> swipeButtons{};
    std::function<bool(std::size_t)> pressSwipeButton{};
    std::function<bool(UITableViewCellEditingStyle)> commitEditing{};
    // Text inputs only: the delete key, pressed once; false when nothing
    // was deleted (an empty text, or the delegate refused).
    std::function<bool()> deleteCharacter{};
    // Text inputs only: what the input holds, in characters (counted), in
    // UTF-16 units (as the input keeps it, without counting), and as text.
    std::function<std::size_t()> characterCount{};
    std::function<std::int64_t()> textLength{};
    std::function<std::string()> text{};
    // The view a finger lands on: the control, the row's or item's cell.
    std::weak_ptr<UIView> view{};
};

// Prints a screen as an indented tree and lists what on it can be tapped.
// Generic over the platform's views: any controller prints as its class and
// title (its own, else its navigation item's, else its tab's), then the
// navigation bar's buttons, the tabs of the tab bar holding it, an alert's
// message and buttons, and the visible labels, buttons, text fields and text
// views and the rows and items of visible tables and collections in view
// order (a navigation bar a screen carries in its own view prints its top
// item's buttons there). Whatever is hidden or fully transparent, and
// everything inside it, is neither printed nor tapped: views, rows, items
// (also one whose content view is hidden), month titles, bar buttons, the
// tabs of a hidden tab bar and the buttons of a hidden navigation bar.
//
// A row prints the texts it shows (labels and button titles, joined by
// " · "), "(image)" when it shows only pictures, and is left out when it
// shows nothing (a separator); beneath it come the controls inside it that
// a finger can use (enabled, taking touches) or that carry an accessibility
// identifier: a named button as "button #offerDetail.location", tapped by
// that identifier, a titled one as "button \"숙소\"", tapped by its title,
// and one that neither names by the row's index and its place beneath the
// row ("button [img: ic_close] 0.0:2"); then the items of a collection
// inside it, each indexed by the row's index and its own ("item 4.0/0.1").
// Items list their controls the same way. The parallax header a scroll view carries is
// printed, as any view, before the scroll view's rows, while any of it shows.
//
// A view that is no control but takes taps through an enabled tap
// recogniser (a label holding a link, an entry of a card's list) prints
// beneath its row as "label \"…\" 1.5:1" or "view \"…\" 1.6/1.0:2", always
// with that index; outside rows with its place among the unnamed buttons
// (":3"), unless it holds controls or lists of its own (a form's background).
// Nothing inside a view that takes no touches is a control. A control whose
// only name (its identifier, else its text) another control answers to as
// well (two "오사카 | " buttons, two rows' #finishedTrip.writeReview) is
// printed with its index too, which reaches it alone. A later list outside
// rows whose rows or items would print an index an earlier one printed
// prints them after its number ("row 2/0.1"). Beneath the last card of a
// strip of cards that holds more than it shows: "strip: 3 of 7 cards shown;
// scroll right 1.0 for the rest". A row shows the named picture its style puts before its
// text ("row 0.0 [img: ic_radio_selected] …"), "(checked)" for a check mark
// and "(selected)" while selected where its style shows it; a selected item
// shows "(selected)".
// Main thread.
class ScreenPrinter {
public:
    // The screen on top of the key window: what is presented last, else the
    // visible screen of the selected tab or navigation stack. Null without
    // a key window.
    static std::shared_ptr<UIViewController> topScreen();
    // What a person sees of a screen: the results of its active search,
    // which cover it, else its own view (null before the view loads).
    static std::shared_ptr<UIView> shownView(const std::shared_ptr<UIViewController>& screen);

    static std::string print(const std::shared_ptr<UIViewController>& screen);
    static std::vector<Tappable> tappables(const std::shared_ptr<UIViewController>& screen);

    // Whether a collection is a strip of cards, laid out sideways (a date
    // picker's months are a pager, no strip).
    static bool isStrip(const UICollectionView& collection);
    // The first strip of cards inside a row's or item's cell, if any.
    static std::shared_ptr<UICollectionView> stripIn(const std::shared_ptr<UIView>& cell);
    // The first strip of cards on screen outside every list's rows.
    static std::shared_ptr<UICollectionView> stripOutsideRows(const std::shared_ptr<UIView>& view);
    // The cards a strip shows, as the screen prints them beneath the row
    // whose index and "/" is `prefix`, and the note on what it holds beyond.
    static std::string printCards(const std::shared_ptr<UIViewController>& screen,
                                  const std::shared_ptr<UICollectionView>& strip, const std::string& prefix);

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

    // The page a pager stands at, as one line: a date picker's month title
    // as the screen prints it ("month \"2027년 1월\""), else "page N of M".
    static std::string pageLine(UIScrollView& pager);

    // The text a printed line quotes: in double quotes, line breaks as spaces.
    static std::string quoted(const std::string& text);
};
