// End to end, in process: every control a finger can use on the screens the
// walkthrough opens is printed by the console and among what `tap` and
// `type` reach. Each case is a run of the walkthrough: the application
// launches against the fixture API (a process of its own), signed in or
// not, and runs the case's commands; after the launch and after every
// command the screen on top is walked view by view, on its own terms (not
// the printer's), and each enabled control found on screen must be one of
// the console's tappables and named on its printout.
//
// Each view that takes taps through a recogniser (a label holding a link,
// an entry of a card's list) is a control too, and is tapped once: a tap
// that changes nothing on screen must say where it went ("opened outside:")
// or it is reported.
//
// Over the same runs and the screens the world's crawl starts from, no two
// controls are reached by one `tap` argument: each is reached alone by its
// index if it prints one, else by its identifier or text. And every strip
// of cards that holds more than it shows is swiped by its row to its last
// card and back, and each of its cards is printed on the way.
//
// And every label, button, field and text view with a text that the
// console's own rule of what shows counts as shown, wherever it sits (in a
// list's background, a header or a footer too), is printed: its text stands
// in the printout.
// Every label with a text in a row lies within the row's bounds (a label
// placed by no layout, itself or a view holding it without a size, is
// skipped); no table or collection that does not scroll holds a row or an
// item beyond its frame; and the list `scroll`
// moves, once a screen, is scrolled from its top to its bottom: every row
// shows on the way, printed and unclipped, so none is reached only by its
// index.
//
// A command of a case that does not do what it says (a tap, type or open
// that finds nothing, is refused or opens nothing) fails the case, unless
// the case expects it: the checks after it would look at another screen.
//
// One launch per process: a case runs in a child of this program
// (`--case NAME`), which prints one line per control it could not reach
// and ends with "done".
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/InfiniteCollectionView.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/e2e/ConsoleReach.h"
#include "tests/support/CaseTable.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/AppConsoleInput.h"
#include "traveler/app/console/ApplicationMain.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/request/core/KOZNetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using console_reach::ReachCase;

// The walkthrough's runs, and the runs of controls no title names: the
// reviewer's score sheet, its stars set and saved into the review form.
const std::vector<ReachCase>& reachCases() {
    static const std::vector<ReachCase> cases = [] {
        auto all = console_reach::reachCases();
        all.push_back({"ReviewerScore", false,
                       {"open koz://signin", "tap login.email", "type loginEmail.email reviewer@example.com",
                        "type loginEmail.password review22", "tap loginEmail.login", "tap scorePopup.stars 4",
                        "tap scorePopup.save"}});
        return all;
    }();
    return cases;
}

// Shown as the console reads it: neither hidden nor faded below the hit
// test's alpha, nor clipped away by an ancestor that clips, nor wholly
// behind an opaque view in front of it.
using screen_reading::isShown;

// On screen as a person sees it: a laid-out frame that meets the screen; a
// view without a size counts, as constraints are recorded, not solved.
bool isOnScreen(const UIView& view) {
    const CGRect onWindow = view.convert(view.bounds(), static_cast<const UIView*>(nullptr));
    if (onWindow.size.width <= 0 || onWindow.size.height <= 0) return true;
    return onWindow.intersects(UIWindow::screenBounds());
}

// A control a finger can use: enabled and taking touches, or a text view
// that can be edited. A pull-to-refresh control is pulled, not tapped.
bool isUsableControl(const UIView& view) {
    if (!view.isUserInteractionEnabled() || dynamic_cast<const UIRefreshControl*>(&view)) return false;
    if (auto* control = dynamic_cast<const UIControl*>(&view)) return control->isEnabled();
    if (auto* text = dynamic_cast<const UITextView*>(&view)) return text->isEditable;
    return false;
}

// Whether the view shows anything: a text or a picture in it.
bool showsSomething(const UIView& view) {
    if (auto* label = dynamic_cast<const UILabel*>(&view); label && label->text() && !label->text()->empty()) return true;
    if (dynamic_cast<const UIImageView*>(&view)) return true;
    const auto children = view.subviews();
    return std::any_of(children.begin(), children.end(),
                       [](const auto& child) { return child && isShown(*child) && showsSomething(*child); });
}

// A view that is no control but takes a finger through a tap recogniser (a
// label holding a link, an entry of a card's list) and shows something to
// tap; rows and lists answer taps of their own.
bool takesTaps(const UIView& view) {
    if (!view.isUserInteractionEnabled() || dynamic_cast<const UIControl*>(&view) ||
        dynamic_cast<const UIScrollView*>(&view) || dynamic_cast<const UITableViewCell*>(&view) ||
        dynamic_cast<const UICollectionViewCell*>(&view))
        return false;
    const auto recognizers = view.gestureRecognizers();
    return std::any_of(recognizers.begin(), recognizers.end(),
                       [](const auto& r) { return std::dynamic_pointer_cast<UITapGestureRecognizer>(r) && r->isEnabled(); }) &&
           showsSomething(view);
}

bool insideCell(const UIView& view) {
    for (auto parent = view.superview(); parent; parent = parent->superview())
        if (std::dynamic_pointer_cast<UITableViewCell>(parent) || std::dynamic_pointer_cast<UICollectionViewCell>(parent))
            return true;
    return false;
}

// Every usable control shown inside `view`: of lists only their visible
// cells, as reused cells waiting in a queue show nothing. Nothing inside a
// view that takes no touches reaches a finger. A view that takes taps counts
// as a control; outside rows only when it holds no controls of its own (a
// form's background that closes the keyboard is touched through them).
void collectControls(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIView>>& found) {
    if (!view || !isShown(*view) || !isOnScreen(*view) || !view->isUserInteractionEnabled()) return;
    // A text view is a scroll view of its text, not of further controls.
    if (std::dynamic_pointer_cast<UITextView>(view) && isUsableControl(*view)) {
        found.push_back(view);
        return;
    }
    std::vector<std::shared_ptr<UIView>> children = view->subviews();
    // A header scrolled away shows nothing, though its views keep their frames.
    if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(view)) {
        if (auto header = scroll->attachedParallaxHeader(); header && header->visibleHeight() <= 0)
            std::erase(children, header->contentView());
    }
    // A list outside rows hides the rows a drag carried under its bars: a
    // finger there lands on the bar.
    const auto underBars = [&](const UIScrollView& list, const UIView& cell) {
        return !insideCell(list) && screen_reading::liesUnderBars(screen_reading::clearPart(list), cell);
    };
    if (auto table = std::dynamic_pointer_cast<UITableView>(view)) {
        const auto cells = table->visibleCells();
        std::erase_if(children, [&](const auto& child) {
            return std::dynamic_pointer_cast<UITableViewCell>(child) &&
                   (std::find(cells.begin(), cells.end(), child) == cells.end() || underBars(*table, *child));
        });
    }
    if (auto collection = std::dynamic_pointer_cast<UICollectionView>(view)) {
        const auto cells = collection->visibleCells();
        std::erase_if(children, [&](const auto& child) {
            return std::dynamic_pointer_cast<UICollectionViewCell>(child) &&
                   (std::find(cells.begin(), cells.end(), child) == cells.end() || underBars(*collection, *child));
        });
    }
    const std::size_t before = found.size();
    for (const auto& child : children) collectControls(child, found);
    // A control made of controls (a segmented control's segment buttons) is
    // used through them; one without any, itself.
    if (found.size() == before && isUsableControl(*view)) found.push_back(view);
    const bool holdsControls = std::any_of(found.begin() + static_cast<std::ptrdiff_t>(before), found.end(),
                                           [](const auto& control) { return !takesTaps(*control); });
    if (takesTaps(*view) && (insideCell(*view) || !holdsControls)) found.push_back(view);
}

// What a printed line names a tappable by: its identifier, else its index,
// else its text.
std::string printedName(const Tappable& tap) {
    if (!tap.identifier.empty()) return "#" + tap.identifier;
    // A tab stands in its bar's line, "tabs: [전체] | 여행 상품".
    if (tap.kind == "tab") return tap.label;
    if (!tap.index.empty()) return tap.index;
    return ScreenPrinter::quoted(tap.label);
}

using console_reach::collectTexts;
using console_reach::describe;

// Each text shown on the screen on top that its printout leaves out.
std::vector<std::pair<std::string, std::string>> unprinted(const std::string& after) {
    std::vector<std::pair<std::string, std::string>> lines;
    auto top = ScreenWalk::topScreen();
    if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return lines;
    std::vector<std::pair<std::string, std::shared_ptr<UIView>>> texts;
    collectTexts(ScreenWalk::shownView(top), texts);
    const std::string printed = ScreenPrinter::print(top);
    for (const auto& [text, view] : texts) {
        std::string shown = text;
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        if (printed.find(shown) != std::string::npos) continue;
        const std::string what = ext::runtimeClassName(*top) + ": " + ScreenPrinter::quoted(text) + " " + describe(*view);
        lines.emplace_back(what, "after \"" + after + "\" on " + what + " is shown but not printed");
    }
    return lines;
}

// The states a row, item or field holds as the views show them, read here
// from the views themselves: a row's tint apart from its list's, its check
// mark and shown selection, a calendar day's place in the chosen days, an
// empty field's placeholder. Each must stand on the line that prints it.
std::vector<std::string> heldStates(const Tappable& tap) {
    std::vector<std::string> states;
    const auto view = tap.view.lock();
    if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(view)) {
        auto parent = cell->superview();
        while (parent && !std::dynamic_pointer_cast<UITableView>(parent)) parent = parent->superview();
        const auto& colour = cell->backgroundColor();
        const UIColor list = parent && parent->backgroundColor() ? *parent->backgroundColor() : UIColor::white();
        if (colour && colour->alpha() > 0 && colour->rgba() != list.rgba()) states.emplace_back("(tinted)");
        if (cell->accessoryType == UITableViewCellAccessoryType::checkmark) states.emplace_back("(checked)");
        if (cell->isSelected() && cell->selectionStyle != UITableViewCellSelectionStyle::none)
            states.emplace_back("(selected)");
    }
    if (auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(view)) {
        auto parent = cell->superview();
        while (parent && !std::dynamic_pointer_cast<UICollectionView>(parent)) parent = parent->superview();
        if (auto calendar = std::dynamic_pointer_cast<MonthCalendarView>(parent)) {
            const auto path = calendar->indexPath(*cell);
            const auto state = path ? calendar->cellStatus(*path) : std::nullopt;
            if (state && state->isSelected) states.emplace_back(state->selectedPosition == SelectionRangePosition::middle
                                                                    ? "(in range)"
                                                                : state->selectedPosition == SelectionRangePosition::left
                                                                    ? "(range start)"
                                                                : state->selectedPosition == SelectionRangePosition::right
                                                                    ? "(range end)"
                                                                    : "(chosen)");
        } else if (cell->isSelected()) {
            // The platform shows an item's selection behind its selected
            // background; a cell of texts draws its own. A cell of pictures
            // only (a photo, a banner) shows nothing of it otherwise.
            std::vector<std::pair<std::string, std::shared_ptr<UIView>>> texts;
            collectTexts(cell, texts);
            if (cell->selectedBackgroundView || !texts.empty()) states.emplace_back("(selected)");
        }
    }
    if (auto field = std::dynamic_pointer_cast<UITextField>(view);
        field && field->text().empty() && field->placeholder() && !field->placeholder()->empty())
        states.push_back("(placeholder " + ScreenPrinter::quoted(*field->placeholder()) + ")");
    return states;
}

// The printed line of a tappable: a row's or item's by its kind and index,
// another's by the name it prints with; empty when none.
std::string printedLine(const std::string& printed, const Tappable& tap) {
    std::istringstream lines(printed);
    const bool cell = tap.kind == "row" || tap.kind == "item";
    const std::string name = printedName(tap);
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        const std::string text = line.substr(start);
        if (cell ? (text == tap.kind + " " + tap.index || text.starts_with(tap.kind + " " + tap.index + " "))
                 : text.starts_with(tap.kind) && text.find(name) != std::string::npos)
            return text;
    }
    return "";
}

// Each usable control of the screen on top that the console does not
// reach or does not print: the screen and the control, and what is wrong.
std::vector<std::pair<std::string, std::string>> unreached(const std::string& after) {
    std::vector<std::pair<std::string, std::string>> lines;
    auto top = ScreenWalk::topScreen();
    if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return lines;
    std::vector<std::shared_ptr<UIView>> controls;
    collectControls(ScreenWalk::shownView(top), controls);
    const auto taps = ScreenWalk::tappables(top);
    const std::string printed = ScreenPrinter::print(top);
    for (const auto& control : controls) {
        const auto tap = std::find_if(taps.begin(), taps.end(), [&](const Tappable& t) { return t.view.lock() == control; });
        const std::string what = ext::runtimeClassName(*top) + ": " + describe(*control);
        const std::string where = "after \"" + after + "\" on " + what;
        if (tap == taps.end()) {
            lines.emplace_back(what, where + " is not tappable");
        } else if (printed.find(printedName(*tap)) == std::string::npos) {
            lines.emplace_back(what, where + " is not printed as " + printedName(*tap));
        }
    }
    for (const auto& tap : taps)
        for (const auto& state : heldStates(tap))
            if (printedLine(printed, tap).find(state) == std::string::npos)
                lines.emplace_back(ext::runtimeClassName(*top) + ": " + tap.kind + " " + printedName(tap) + " " + state,
                                   "after \"" + after + "\" on " + ext::runtimeClassName(*top) + ": " + tap.kind + " " +
                                       printedName(tap) + " does not print " + state + " the screen shows");
    return lines;
}

// The `tap` argument that names a tappable: its index ("row 1.0" for a row,
// as an item may print the same), else its identifier, else its text.
std::string tapArgument(const Tappable& tap) {
    if (!tap.index.empty()) return (tap.kind == "row" || tap.kind == "item" ? tap.kind + " " : "") + tap.index;
    return tap.identifier.empty() ? tap.label : tap.identifier;
}

// The tappables `tap <argument>` chooses among, as the console matches; a
// field or text view is reached as `type` and `clear` reach it, among the
// inputs.
std::vector<const Tappable*> reachedBy(const std::vector<Tappable>& taps, const Tappable& tap) {
    if (tap.index.empty() && tap.typeCharacter) {
        std::vector<Tappable> inputs;
        for (const auto& other : taps)
            if (other.typeCharacter) inputs.push_back(other);
        std::vector<const Tappable*> found;
        for (const auto* input : console_input::matching(inputs, tapArgument(tap)))
            for (const auto& other : taps)
                if (other.typeCharacter && other.view.lock() == input->view.lock()) found.push_back(&other);
        return found;
    }
    if (tap.index.empty()) return console_input::matching(taps, tapArgument(tap));
    std::vector<const Tappable*> found;
    const bool cell = tap.kind == "row" || tap.kind == "item";
    for (const auto& other : taps)
        if (other.index == tap.index && (!cell || other.kind == tap.kind)) found.push_back(&other);
    return found;
}

// Each `tap` argument of the screen on top that reaches more than the one
// control it names, or another: the screen, the argument and what it reaches.
std::vector<std::pair<std::string, std::string>> twins(const std::string& after) {
    std::vector<std::pair<std::string, std::string>> lines;
    auto top = ScreenWalk::topScreen();
    if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return lines;
    const auto taps = ScreenWalk::tappables(top);
    for (const auto& tap : taps) {
        const auto reached = reachedBy(taps, tap);
        if (reached.size() == 1 && reached.front() == &tap) continue;
        // A bar button gives way to the control named for its title, which
        // does what it does (a form's bottom "다음" and its bar's).
        if (tap.kind == "bar button" && reached.size() == 1) continue;
        const std::string what = ext::runtimeClassName(*top) + ": tap " + tapArgument(tap);
        std::string names;
        for (const auto* other : reached) names += " " + other->kind + " " + printedName(*other) + ";";
        lines.emplace_back(what, "after \"" + after + "\" on " + what + " reaches" + (names.empty() ? " nothing" : names) +
                                     " not only " + tap.kind + " " + printedName(tap));
    }
    return lines;
}

// The labels with a text shown inside `view`, not those of a list inside
// it, whose rows are rows of their own. A view without a size was placed by
// no layout (its constraints are recorded, not solved), and so was all it
// holds: a label in it says nothing of where it lies, and is left out.
void collectRowLabels(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UILabel>>& found) {
    if (!view || !screen_reading::isShown(*view) || std::dynamic_pointer_cast<UIScrollView>(view)) return;
    const CGSize size = view->bounds().size;
    if (size.width <= 0 || size.height <= 0) return;
    if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text() && !label->text()->empty())
        found.push_back(label);
    for (const auto& child : view->subviews()) collectRowLabels(child, found);
}

void collectTables(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UITableView>>& found) {
    if (!view || !screen_reading::isShown(*view) || !screen_reading::isOnScreen(*view)) return;
    if (auto table = std::dynamic_pointer_cast<UITableView>(view)) found.push_back(table);
    for (const auto& child : view->subviews()) collectTables(child, found);
}

// Each label with a text in a shown row of a table on the screen on top
// that reaches outside its row's bounds: the row clips it. A label placed
// by no layout is skipped (collectRowLabels).
std::vector<std::pair<std::string, std::string>> clippedByRows(const std::string& after) {
    std::vector<std::pair<std::string, std::string>> lines;
    auto top = ScreenWalk::topScreen();
    if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return lines;
    std::vector<std::shared_ptr<UITableView>> tables;
    collectTables(ScreenWalk::shownView(top), tables);
    for (const auto& table : tables) {
        for (const auto& cell : table->visibleCells()) {
            const auto path = table->indexPath(*cell);
            if (!path || !screen_reading::isShown(*cell)) continue;
            std::vector<std::shared_ptr<UILabel>> labels;
            for (const auto& child : cell->subviews()) collectRowLabels(child, labels);
            const CGRect row = cell->bounds();
            for (const auto& label : labels) {
                const CGRect frame = label->convert(label->bounds(), cell.get());
                constexpr CGFloat kSlack = 0.5;
                if (frame.minX() >= row.minX() - kSlack && frame.minY() >= row.minY() - kSlack &&
                    frame.maxX() <= row.maxX() + kSlack && frame.maxY() <= row.maxY() + kSlack)
                    continue;
                std::ostringstream where;
                where << " at (" << frame.minX() << ", " << frame.minY() << ", " << frame.size.width << " x "
                      << frame.size.height << ") in a row of " << row.size.width << " x " << row.size.height;
                const std::string what = ext::runtimeClassName(*top) + ": row " + std::to_string(path->section) + "." +
                                         std::to_string(path->row) + " label " + ScreenPrinter::quoted(*label->text());
                lines.emplace_back(what, "after \"" + after + "\" on " + what + where.str() + " is clipped by its row");
            }
        }
    }
    return lines;
}

// The lists shown inside `view`, nested ones in rows and cards included.
void collectLists(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIScrollView>>& found) {
    if (!view || !screen_reading::isShown(*view) || !screen_reading::isOnScreen(*view)) return;
    if (std::dynamic_pointer_cast<UITableView>(view) || std::dynamic_pointer_cast<UICollectionView>(view))
        found.push_back(std::static_pointer_cast<UIScrollView>(view));
    for (const auto& child : view->subviews()) collectLists(child, found);
}

// Each table or collection on the screen on top that does not scroll and
// holds a row or item beyond its frame: nothing on the phone would show it.
std::vector<std::pair<std::string, std::string>> hiddenByFrames(const std::string& after) {
    std::vector<std::pair<std::string, std::string>> lines;
    auto top = ScreenWalk::topScreen();
    if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return lines;
    std::vector<std::shared_ptr<UIScrollView>> lists;
    collectLists(ScreenWalk::shownView(top), lists);
    constexpr CGFloat kSlack = 0.5;
    for (const auto& list : lists) {
        if (list->isScrollEnabled) continue;
        const CGSize size = list->bounds().size;
        std::string beyond;
        if (auto table = std::dynamic_pointer_cast<UITableView>(list)) {
            for (int section = 0; section < table->loadedNumberOfSections() && beyond.empty(); ++section)
                for (int row = 0; row < table->numberOfRows(section); ++row) {
                    const CGRect rect = table->rectForRow(IndexPath(row, section));
                    if (rect.size.height > 0 && rect.maxY() > size.height + kSlack) {
                        beyond = "row " + std::to_string(section) + "." + std::to_string(row);
                        break;
                    }
                }
        } else if (auto collection = std::dynamic_pointer_cast<UICollectionView>(list)) {
            bool any = false;
            for (int section = 0; section < collection->numberOfSections() && !any; ++section)
                any = collection->numberOfItems(section) > 0;
            const CGSize content = collection->contentSize();
            if (any && (content.width > size.width + kSlack || content.height > size.height + kSlack))
                beyond = "items of " + std::to_string(content.width) + " x " + std::to_string(content.height);
        }
        if (beyond.empty()) continue;
        std::ostringstream where;
        where << " of " << size.width << " x " << size.height;
        const std::string what = ext::runtimeClassName(*top) + ": " + describe(*list) + " " + beyond;
        lines.emplace_back(what, "after \"" + after + "\" on " + what + " lies beyond the frame" + where.str() +
                                     " of a list that does not scroll");
    }
    return lines;
}

// The card indexes a printout names ("item 1.0/0.3"), beneath `prefix`.
void cardsPrinted(const std::string& printed, const std::string& prefix, std::set<std::string>& cards) {
    static const std::regex item(R"(^ *item (\S+))");
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        if (std::regex_search(line, found, item) && found[1].str().starts_with(prefix) &&
            found[1].str().find('/', prefix.size()) == std::string::npos)
            cards.insert(found[1].str());
    }
}

// The child's part: one launch, the case's commands, a check after each.
int runCase(const std::string& name) {
    const auto* found = console_reach::caseNamed(reachCases(), name);
    if (!found) return 2;
    koz_bench::FixtureServer server(KOZ_FIXTURE_API, "koz-reach-" + name);
    if (!console_reach::launchAgainst(server, found->signedIn)) return 1;
    std::ostringstream out;
    AppConsole console(out);
    // Each fault once, where it was first found: the lines of those not
    // told yet.
    const auto tellNew = [](std::vector<std::string>& told, const std::vector<std::pair<std::string, std::string>>& found) {
        for (const auto& [what, line] : found) {
            if (std::find(told.begin(), told.end(), what) != told.end()) continue;
            told.push_back(what);
            std::cout << line << "\n";
        }
    };
    std::vector<std::string> told;
    const auto check = [&](const std::string& after) { tellNew(told, unreached(after)); };
    // Each view that takes taps, tapped once where it was first found: the
    // tap must change the screen or say where it went (a link handed to the
    // phone prints "opened outside:"); a screen it opened is left again.
    std::vector<std::string> tried;
    const auto tapEach = [&](const std::string& after) {
        auto top = ScreenWalk::topScreen();
        if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return;
        std::vector<std::shared_ptr<UIView>> controls;
        collectControls(ScreenWalk::shownView(top), controls);
        for (const auto& control : controls) {
            if (!takesTaps(*control)) continue;
            const std::string what = ext::runtimeClassName(*top) + ": " + describe(*control);
            if (std::find(tried.begin(), tried.end(), what) != tried.end()) continue;
            tried.push_back(what);
            const auto taps = ScreenWalk::tappables(top);
            const auto tap = std::find_if(taps.begin(), taps.end(), [&](const Tappable& t) { return t.view.lock() == control; });
            if (tap == taps.end() || tap->index.empty()) continue;  // told by check() already
            out.str("");
            console.execute("tap " + tap->index);
            console.settle();
            const std::string said = out.str();
            if (said.find("did not react") != std::string::npos)
                std::cout << "after \"" << after << "\" on " << what << ": its tap did not react\n";
            // Back where it was, for the case's next command. An alert the
            // tap brought closes only by a button, whose handler acts: the
            // check, which only looks, takes it away unanswered.
            if (auto alert = std::dynamic_pointer_cast<UIAlertController>(ScreenWalk::topScreen())) {
                alert->dismiss(false);
                console.settle();
            } else if (ScreenWalk::topScreen() != top) {
                console.execute("back");
                console.settle();
            }
            if (ScreenWalk::topScreen() != top) return;
        }
    };
    // Each strip of cards, once where it was first found: swiped by its row
    // to its last card, every card printed on the way, and back to its first.
    std::vector<std::string> swiped;
    const auto swipeEach = [&](const std::string& after) {
        auto top = ScreenWalk::topScreen();
        if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return;
        for (const auto& tap : ScreenWalk::tappables(top)) {
            if (tap.kind != "row" && tap.kind != "item") continue;
            auto strip = ScreenWalk::stripIn(tap.view.lock());
            if (!strip || strip->contentSize().width <= strip->bounds().size.width + 0.5) continue;
            const std::string what = ext::runtimeClassName(*top) + ": the strip in " + tap.kind + " " + tap.index;
            if (std::find(swiped.begin(), swiped.end(), what) != swiped.end()) continue;
            swiped.push_back(what);
            const std::string prefix = tap.index + "/";
            std::set<std::string> cards;
            cardsPrinted(ScreenPrinter::print(top), prefix, cards);
            // The cards it holds that no printout has named yet; of a pager
            // that loops, whose first and last pages are copies of its last
            // and first, the banners none of the pages printed showed.
            const auto missing = [&] {
                std::string names;
                auto now = ScreenWalk::stripIn(tap.view.lock());
                if (auto loop = std::dynamic_pointer_cast<InfiniteCollectionView>(now)) {
                    std::set<int> shown;
                    for (const auto& card : cards)
                        if (const auto dot = card.rfind('.'); dot != std::string::npos)
                            shown.insert(loop->usableItem(std::stoi(card.substr(dot + 1))));
                    for (int item = 0; item < loop->numberOfItems(0); ++item)
                        if (!shown.contains(loop->usableItem(item)))
                            names += " " + prefix + "0." + std::to_string(item);
                    return names;
                }
                for (int section = 0; now && section < now->numberOfSections(); ++section)
                    for (int card = 0; card < now->numberOfItems(section); ++card)
                        if (!cards.contains(prefix + std::to_string(section) + "." + std::to_string(card)))
                            names += " " + prefix + std::to_string(section) + "." + std::to_string(card);
                return names;
            };
            // Swiped until its end, or, a strip that starts again after its
            // last card, until every card was printed; back as many times.
            constexpr int kMostSwipes = 30;
            int swipes = 0;
            std::string said;
            for (; swipes < kMostSwipes && !missing().empty(); ++swipes) {
                out.str("");
                console.execute("scroll right " + tap.index);
                said = out.str();
                if (said.starts_with("scroll:")) break;
                if (said.find("item " + prefix) == std::string::npos)
                    std::cout << "after \"" << after << "\" on " << what << ": a swipe showed no card\n";
                cardsPrinted(said, prefix, cards);
            }
            if (const auto left = missing(); !left.empty())
                std::cout << "after \"" << after << "\" on " << what << ": " << swipes << " swipes printed no" << left
                          << (said.starts_with("scroll:") ? " (" + said.substr(0, said.size() - 1) + ")" : "") << "\n";
            // Back where it was, for the case's next command.
            for (int back = 0; back < swipes; ++back) {
                out.str("");
                console.execute("scroll left " + tap.index);
                if (out.str().starts_with("scroll:")) break;
            }
        }
    };
    std::vector<std::string> toldClips;
    std::vector<std::string> toldTexts;
    std::vector<std::string> toldHidden;
    const auto checkRows = [&](const std::string& after) {
        tellNew(toldTexts, unprinted(after));
        tellNew(toldClips, clippedByRows(after));
        tellNew(toldHidden, hiddenByFrames(after));
    };
    // The list `scroll` moves (the screen's first table), once a screen,
    // scrolled from its top to its bottom: every row shows on the way, with
    // its texts printed and inside it, so none is reached only by its index.
    // Back at the top afterwards, for the case's next command.
    std::vector<std::string> scrolledThrough;
    const auto scrollThrough = [&](const std::string& after) {
        auto top = ScreenWalk::topScreen();
        if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return;
        std::vector<std::shared_ptr<UITableView>> tables;
        collectTables(ScreenWalk::shownView(top), tables);
        if (tables.empty()) return;
        const auto table = tables.front();
        const std::string what = ext::runtimeClassName(*top) + " \"" + screen_reading::screenTitle(*top) + "\"";
        if (std::find(scrolledThrough.begin(), scrolledThrough.end(), what) != scrolledThrough.end()) return;
        scrolledThrough.push_back(what);
        std::set<IndexPath> seen;
        const auto look = [&] {
            for (const auto& path : table->indexPathsForVisibleRows()) seen.insert(path);
            checkRows(after + "\" and scroll \"");
        };
        constexpr int kMostScrolls = 40;
        // From the list's top, wherever the screen opened it (a list that
        // opens on its chosen row, further down).
        for (int up = 0; up < kMostScrolls && ScreenWalk::topScreen() == top; ++up) {
            out.str("");
            console.execute("scroll up");
            console.settle();
            if (out.str().starts_with("scroll:")) break;
        }
        int scrolls = 0;
        for (look(); scrolls < kMostScrolls && ScreenWalk::topScreen() == top; ++scrolls) {
            out.str("");
            console.execute("scroll");
            console.settle();
            if (out.str().starts_with("scroll:")) break;
            look();
        }
        if (ScreenWalk::topScreen() != top) return;
        std::string never;
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRows(section); ++row)
                if (!seen.contains(IndexPath(row, section)))
                    never += " " + std::to_string(section) + "." + std::to_string(row);
        if (!never.empty() && scrolls < kMostScrolls)
            std::cout << "after \"" << after << "\" on " << what << ": scrolling from top to bottom never shows row"
                      << never << "\n";
        for (int back = 0; back < scrolls; ++back) {
            out.str("");
            console.execute("scroll up");
            console.settle();
            if (out.str().starts_with("scroll:")) break;
        }
    };
    std::vector<std::string> toldTwins;
    const auto checkTwins = [&](const std::string& after) { tellNew(toldTwins, twins(after)); };
    const auto checkAll = [&](const std::string& after) {
        check(after);
        checkRows(after);
        checkTwins(after);
        swipeEach(after);
        tapEach(after);
        scrollThrough(after);
    };
    console.settle();
    checkAll("the launch");
    for (const auto& command : found->commands) {
        // A command that did not do what it says leaves the case on another
        // screen than the one it goes on to check.
        if (const auto refused = console_reach::refusal(command, console_reach::perform(console, out, command));
            refused && !found->refuses(command))
            std::cout << "`" << command << "` did not do what it says: " << *refused << "\n";
        checkAll(command);
    }
    std::cout << "done\n";
    return 0;
}

std::string self;

class ConsoleReachTest : public CaseTest<ReachCase> {};

CASE_TEST(ConsoleReachTest, EveryUsableControlOnEachScreenIsPrintedTappableAloneAndSwipedTo) {
    const std::string output = koz_bench::outputOf(self.c_str(), std::string("--case ") + GetParam().name);
    EXPECT_EQ(output, "done\n");
}

INSTANTIATE_CASES(Walkthrough, ConsoleReachTest, reachCases(),
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--case") return runCase(argv[2]);
    console_reach::pinPhoneClock();
    self = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    case_table::registerTables();
    return RUN_ALL_TESTS();
}
