#pragma once

#include "platform/foundation/values/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MonthCalendarView;
class StarRatingView;
class UIButton;
class UICollectionView;
class UICollectionViewCell;
struct IndexPath;
class UIScrollView;
class UIColor;
class UIGestureRecognizer;
class UILabel;
class UISwitch;
class UITableView;
class UITableViewCell;
class UITextField;
class UITextView;
class UIView;
class UIViewController;

// What views show, as the walk of a screen reads them: visibility, whether
// a finger reaches them, the texts, pictures and colours of a row or item.
// Nothing here walks a whole screen, prints or touches. Main thread.
namespace screen_reading {

// Shown, as a person sees it and by the rule the hit test reads: it and
// every view holding it up to its window not hidden and of the least alpha
// the hit test takes a finger at or more (UIView::kLeastTouchableAlpha),
// not wholly clipped away by a holder that clips to its bounds (an area
// collapsed to no height shows nothing), and not wholly covered
// (coveredWhole): what a person sees of a screen, and all a finger can
// reach on it by name or index.
bool isShown(const UIView& view);
// Whether a holder that clips to its bounds leaves nothing of the view to
// see: an area collapsed to no height (or no width), a list among them (a
// menu of tabs folded away), or one the view lies wholly outside. What a
// list scrolls out of sight its own rules read. A view of no size at all
// says nothing about where it is, as a holder of none says nothing of what
// it holds.
bool clippedAway(const UIView& view);
// Whether what shows of a view on the screen (its frame cut by the screen
// and the holders that clip) lies wholly behind an opaque view drawn in
// front of it: a view after it or after a view holding it, or one such
// holds, or a window in front of its window, drawn at full strength in an
// opaque colour over all of it, read by its shape as its transforms turn
// it (a square turned on its corner covers less than its box) and cut by
// what clips it, whether or not it takes touches (an empty or error view
// over a list, a sheet over its screen, an opaque label; a translucent bar
// shows what lies under it through its colour). One partly covered shows.
bool coveredWhole(const UIView& view);
// The bars drawn in front of a view, each where it stands on the view's
// window: every navigation bar and bar of tabs shown in front of it (after
// it or a view holding it, in its window or a window in front), translucent
// or not, and the status bar while it shows. A person sees what lies under
// one through its colour at most, and a finger there lands on the bar.
struct BarInFront {
    CGRect frame;
    // None for the status bar.
    std::shared_ptr<UIView> view;
};
std::vector<BarInFront> barsInFront(const UIView& view);
// Whether a part of a window lies wholly under those bars, where they meet
// (the status bar above a navigation bar) taken as one.
bool underBars(const CGRect& part, const std::vector<BarInFront>& bars);
// Whether a view has a size: one of none draws nothing, so a text of none
// shows nothing, in a row or out of one.
bool hasSize(const UIView& view);
// Whether a text outside a list's rows shows to a person: it has a size
// and what shows of it does not lie wholly under the bars in front of it.
// A row's texts print with the row while any of it shows clear of the
// bars (liesUnderBars). What holds it is the caller's to have read as shown.
bool textShows(const UIView& text);
// The view a finger at a point of the screen lands on, as
// UIWindow::hitTestScreen finds it, but that a view in a window's own
// subviews whose screen says it is up (on screen or presented) while the
// window's chain of presented screens holds it not (a screen's view left
// behind when what presented it went) takes no touch: no view that is not
// shown covers anything.
std::shared_ptr<UIView> hitAt(CGPoint onScreen, bool layOut = true);
// Whether `view`, one of `window`'s own subviews, is such a view left behind.
bool leftBehind(const UIView& view, const UIView& window);
// What takes a touch the hit test gives to `hit`: the nearest of it and
// the views holding it that answers a finger (a control, enabled or not, a
// list's row or item, a view with an enabled tap recogniser, a text view
// that can be edited); none where nothing does.
std::shared_ptr<UIView> touchTaker(const std::shared_ptr<UIView>& hit);
// Whether a finger reaches a view, and where: a point of what shows of it
// where the front-most window's hit test (UIWindow::hitTestScreen) gives a
// touch the view takes itself (touchTaker), its middle where it can, else
// the nearest such point to it. Else what keeps a finger at its middle
// from it: the view among it and its holders that takes no touches or
// whose bounds the point lies outside (a holder of no height), as the hit
// test never goes into either, else what a finger there lands on over it
// (a bar, a button, a window in front); or nothing of it on the screen.
struct FingerReach {
    // In the view's own coordinates.
    std::optional<CGPoint> point;
    enum class Miss { none, offScreen, covered, takesNoTouches, outsideHolder };
    Miss miss = Miss::none;
    // What lies over it (what a finger there presses, else the view it
    // lands on), or the view that takes no touches or whose bounds it
    // lies outside.
    std::shared_ptr<UIView> by;
    // Covered or off the screen, inside a list a drag moves (and what
    // covers it is not in it): a scroll may bring it where a finger is.
    bool scrollsClear = false;
};
FingerReach fingerReach(const UIView& view);
// The point of fingerReach: none when no finger reaches the view.
std::optional<CGPoint> fingerPoint(const UIView& view);
// A text that takes no touches over or under a control (a segment's title
// under its clear button): the control a finger on its middle presses, as
// the hit test finds it with the screen as it stands, and that point (in
// the text's coordinates). None when a finger there presses no control.
struct TextPress {
    CGPoint point;
    std::shared_ptr<UIView> control;
};
std::optional<TextPress> pressThrough(const UIView& text);
// False for a view laid out wholly off the screen (the pages of a pager
// that are scrolled away). A view without a size says nothing about where
// it is: it counts as on screen.
bool isOnScreen(const UIView& view);
// Whether a finger can use the view: an enabled control that takes touches,
// or a text view that can be edited.
bool takesTouches(const UIView& view);
// The tap recogniser through which a view that is no control takes a
// finger (a label holding a link, an offer's tile in a card), if it has an
// enabled one and takes touches.
std::shared_ptr<UIGestureRecognizer> tapRecognizer(const UIView& view);
// Whether a list shows a view it holds beside its cells (its header, a
// section's footer, its background): shown, on the screen, and meeting the
// part of the content the list shows (its bounds, the screen's size while
// it has none), as a list clips what it holds. A view without a size counts
// where its origin lies.
bool showsInList(const UIScrollView& list, const UIView& view);
// The same for a place in the list's content (a section's title).
bool showsInList(const UIScrollView& list, const CGRect& frame);
// The part of a list a person sees clear of the bars over it, top and
// bottom on the screen: below the bars it is inset for and what lies over
// its top edge in front of it (a top bar drawn over a cover, a bar of
// tabs), above what lies over its bottom edge (a floating main button).
// What covers it is what draws (a colour, a text, a picture) in front of
// it and outside it, less than half its height tall and at least half its
// width wide (a bar, not a button beside others).
struct ClearPart {
    CGFloat top = 0;
    CGFloat bottom = 0;
    // Where the list's content starts while it rests at its top, below
    // every inset, whatever lies over it there.
    CGFloat restingTop = 0;
};
ClearPart clearPart(const UIScrollView& list);
// Whether a row or item of a list outside rows lies wholly under the bars
// over the list's top, where a drag carried it (`clear` is the list's): a
// person sees none of it, and a finger there lands on the bar. A bar the
// list rests under (its screen laid the list out under it) hides only what
// lies above the list's resting top, so nothing hides at rest.
bool liesUnderBars(const ClearPart& clear, const UIView& cell);
// False for a cell whose every view is hidden or transparent (its content
// view hidden): it shows nothing. A cell with no views at all still counts.
bool showsAnything(const UIView& cell);

// What a row or item shows: the texts of its labels and button titles in
// view order, whether it shows pictures, the small dots it shows, and the
// collections and controls inside it, which are walked on their own beneath
// it.
struct CellContent {
    std::vector<std::string> texts;
    bool image = false;
    // The catalogue name of the first picture from the catalogue it shows.
    std::string picture;
    // The small coloured spots and tiny pictures it shows: one alone is a
    // mark (a new-message mark); several are a page or step indicator.
    int dots = 0;
    bool showsDot() const { return dots == 1; }
    std::vector<std::shared_ptr<UICollectionView>> collections;
    std::vector<std::shared_ptr<UIButton>> buttons;
    std::vector<std::shared_ptr<UITableView>> tables;
    // Named fields inside a row (form rows), walked and typed into beneath it.
    std::vector<std::shared_ptr<UITextField>> fields;
    // Named switches inside a row (settings rows), walked with their state
    // beneath it and toggled by name.
    std::vector<std::shared_ptr<UISwitch>> switches;
    // Star ratings a finger sets, or named, inside a row: walked with the
    // stars they fill beneath it and tapped on a star.
    std::vector<std::shared_ptr<StarRatingView>> stars;
    // Named text views inside a row (the review form's texts), walked and
    // typed into beneath it.
    std::vector<std::shared_ptr<UITextView>> textViews;
    // Views inside it that take taps through a recogniser (a label holding a
    // link, the offer rows of a card), each with its texts and pictures.
    struct TapView {
        std::shared_ptr<UIView> view;
        std::vector<std::string> texts;
        bool image = false;
        std::string joined() const;
    };
    std::vector<TapView> tapViews;

    // `touchable` is false inside a view that takes no touches: nothing in
    // it reaches a finger. A text drawn twice at one place (a chosen chip's
    // highlight label under its button's same title) reads once.
    void collect(const std::shared_ptr<UIView>& view, bool touchable = true);
    // The texts joined by " · ".
    std::string joined() const;
    std::optional<std::string> text() const;
    bool isEmpty() const;
    bool holdsControls() const;

private:
    bool drawnOver(const UIButton& button, const std::string& title) const;
    // The label that gave the last text, while it is the last.
    const UIView* lastLabel_ = nullptr;
};

// Which of the cells of one list, in their order, is drawn as the chosen
// one, read from how each draws its texts (colour, weight, the background
// under them), never from the list's selection: the one cell drawn in a
// look of its own, every text of it unlike its counterpart in the others
// (which share one look), and the stronger of the two looks: an accent
// colour where the others show greys, else a heavier font, else more
// contrast with what lies under the text. None when no look sets a cell
// apart (a cell alone, cells alike, cells of different make). `alike` is
// how many others must share the plain look: a table's heading drawn above
// its one row looks just like a chosen row beside an unchosen one, so the
// rows of a table ask for two, while a menu of two tabs is a choice.
std::optional<std::size_t> drawnChosen(const std::vector<const UIView*>& cells, std::size_t alike = 1);

// A view or title a list shows beside its rows or items, where it shows it.
struct ListExtra {
    // "background", "header", "footer", or "view" for a view the list holds
    // of its own (a cover over it), which is walked as any view.
    std::string kind;
    // What the indexes of the controls inside it start with: "b" the
    // background, "h" and "f" the list's header and footer, "h0" and "f0"
    // a section's; empty for a "view".
    std::string scope;
    // The section it heads or ends; none for one of the whole list, which
    // comes before every section (its footer after them).
    std::optional<int> section;
    // Null for a section's title, which the table draws itself.
    std::shared_ptr<UIView> view;
    std::optional<std::string> title;
};
// What a list shows beside its rows or items, each found shown, in the
// order a person reads it: its background, the views it holds of its own,
// its header, each section's header and footer, its footer. A plain
// table's section header and footer show while any of their section does
// (the phone pins them to the table's edges); a grouped table's where they
// stand. A calendar's month headers are its month titles, none of these. A
// table is asked for a section's title only once it has loaded.
std::vector<ListExtra> listExtras(UITableView& table);
std::vector<ListExtra> listExtras(UICollectionView& collection);

// An endless pager's own page in view and how many pages it has, as its
// counter reads them (the copies it lays beside its pages aside); none for
// any other list.
std::optional<std::pair<int, int>> endlessPage(UIScrollView& pager);
// The cards a strip holds of its own: an endless pager lays copies of its
// first and last cards beside them, which are none of its own. Of `items`,
// how many cards of its own they show (a copy shows the card it copies).
int ownCards(UICollectionView& strip);
int ownCards(UICollectionView& strip, const std::vector<IndexPath>& items);
// How often a pager turns to its next page by itself, on a timer, in
// seconds; 0 for one that stays where a finger left it.
double turnsEvery(const UICollectionView& strip);

// The title of a screen: its own, its navigation item's, a title it drew in
// the bar, its tab's.
std::string screenTitle(const UIViewController& screen);
// The title line of a date picker's month ("2026년 12월"), while its header
// shows one.
std::optional<std::string> monthTitle(MonthCalendarView& calendar, int section);

// What a calendar's day cell draws of its day: its place in the chosen
// days, a bold number for today, a faint one for a day that cannot be chosen.
std::vector<std::string> dayStates(MonthCalendarView& calendar, const IndexPath& path, UICollectionViewCell& cell);

// The sentence a text view without text shows over its text area in a
// label of its own (a form's hint), if any.
std::optional<std::string> labelPlaceholder(const UITextView& textView);
// What a field shows of its text: the text, a secure one as dots.
std::string fieldText(const UITextField& field);
// A colour of text a person reads as faint: a light, nearly neutral grey
// (a placeholder, a day that cannot be chosen).
bool isFaint(const UIColor& color);
// A row's background set apart from its list's (white where the list sets none).
bool isTinted(const UITableViewCell& cell, const UITableView& table);
// Whether a button with a title is selected and draws that apart from its
// normal look: another title colour or background picture (a chosen chip
// or tab), or, in a strip of titled buttons side by side, the one title
// drawn apart from the others (as drawnChosen reads cells) or the one a
// thin bar of colour underlines (a tab's indicator). A button whose picture
// alone changes (a heart) names it already.
bool drawsChosen(const UIButton& button);
// The picture a row of the platform's style shows before its text (a radio
// button that marks the chosen reason), by its catalogue name.
std::string rowPicture(const UITableViewCell& cell);

}  // namespace screen_reading
