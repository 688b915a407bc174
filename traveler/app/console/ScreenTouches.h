#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UIAlertController;
class UIBarButtonItem;
class UIButton;
class UICollectionView;
class UIControl;
class UISwitch;
class UITabBarController;
class UITableView;
class UITableViewCell;
class UITextField;
class UITextView;
class StarRatingView;
class UIView;
struct IndexPath;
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
    // Text inputs only: the keyboard's return key, by the name the input
    // gives it ("search", "next", "go", "done", "send", "join", "route",
    // "continue", or "return"), and pressed once: a field asks its delegate
    // whether to return (the form's next field, its search, its login); a
    // text view takes it as a line break, typed. False when refused.
    std::function<std::string()> returnKey{};
    std::function<bool()> pressReturn{};
    // A control a finger chooses a place on (a star rating's stars): how
    // many places it draws, and a finger on the middle of the nth (from 1).
    int places = 0;
    std::function<bool(int)> tapPlace{};
    // The view a finger lands on: the control, the row's or item's cell.
    std::weak_ptr<UIView> view{};
    // Its tap is a finger's on `view`, delivered through the hit test: a
    // command refuses it where no finger reaches the view. The tabs of a
    // tab bar, an alert's buttons and a bar's are the bar's to press.
    bool byFinger = false;
    // A text that takes no touches, naming the control a finger on it
    // presses; never a reason to number the controls.
    bool throughText = false;
    // A row's, item's or tapped view's texts one by one, which `label`
    // joins: `tap` takes one of them, whole, for the row when no text or
    // identifier on screen is the name whole.
    std::vector<std::string> parts{};
};

// The touches a finger makes on what the walk of a screen finds: each
// makes the Tappable the commands act on, a finger's tap (and for inputs
// the keyboard's keys, for table rows the swipe and the editing control)
// as the phone delivers them. Nothing here reads what a screen shows or
// prints it. Every closure holds its view weakly: a tap on a view that is
// gone does nothing. Main thread.
namespace screen_touches {

// A finger down and up at a point of the screen, as the phone's touch
// arrives: the front-most window's hit test finds the view there, and the
// nearest of it and its holders that takes a finger (touchTaker) takes the
// touch: a control tracks it (a switch toggles, a field takes focus), a
// view with a tap recogniser hears it there, a row or item is chosen by
// its list (a row that hears taps itself hears it), a text view takes
// focus. False where nothing takes it, or the control does not (disabled).
bool touchAt(CGPoint onScreen);
// A finger on the view where it reaches it (screen_reading::fingerPoint),
// through the hit test; false where no finger reaches it.
bool touchView(const UIView& view);
// A finger on a control, or on a view that takes taps through its
// recogniser, where it reaches it.
std::function<bool()> fingerTap(const std::shared_ptr<UIControl>& control);
std::function<bool()> recognizerTap(const std::shared_ptr<UIView>& view);

Tappable button(const std::string& label, const std::string& index, const std::shared_ptr<UIButton>& button);
// A button riding in a bar as its custom view: pressed even where the
// bar's own frame hides it from a finger's hit test.
Tappable barCustomButton(const std::string& label, const std::shared_ptr<UIButton>& button);
Tappable barButton(const std::shared_ptr<UIBarButtonItem>& item);
Tappable tabBarTab(const std::string& title, const std::shared_ptr<UITabBarController>& tabs, int index);
Tappable alertButton(const std::string& title, const std::shared_ptr<UIAlertController>& alert);
Tappable tapView(const std::string& kind, const std::string& label, const std::string& index,
                 const std::shared_ptr<UIView>& view);
// A text that takes no touches over a control: a finger on its middle
// presses what the hit test finds there.
Tappable textOver(const std::string& text, const std::shared_ptr<UIView>& label);
Tappable switchToggle(const std::string& index, const std::shared_ptr<UISwitch>& toggle);
// A star rating a finger sets: tapped on the star it chooses.
Tappable starRating(const std::string& index, const std::shared_ptr<StarRatingView>& stars);
// A field or text view: focused by a tap, typed into and deleted from as
// the keyboard does.
Tappable textInput(const std::string& kind, const std::string& label, const std::string& index,
                   const std::shared_ptr<UITextField>& field);
Tappable textInput(const std::string& kind, const std::string& label, const std::string& index,
                   const std::shared_ptr<UITextView>& textView);
// A table's row: tapped (by its own recogniser when it has one, as on the
// phone), swiped and edited.
Tappable tableRow(const std::string& label, const std::string& index, const std::shared_ptr<UITableView>& table,
                  const std::shared_ptr<UITableViewCell>& cell, const IndexPath& path);
Tappable collectionItem(const std::string& label, const std::string& index, const std::shared_ptr<UIView>& cell);

// How a finger fills a star rating's nth star (from 1) whole, in the
// rating's coordinates: down on the star's middle, and where the rating
// reads whole stars only, up there too; one that reads halves lifts where it
// reads the star full (its last quarter), one that reads any fraction at
// the star's right end (the last star's past its edge, as a finger slides).
std::vector<CGPoint> starPath(const StarRatingView& stars, int star);

// The delete key pressed once in a field, as the keyboard presses it.
bool pressDelete(UITextField& field);
bool pressDelete(UITextView& view);

}  // namespace screen_touches
