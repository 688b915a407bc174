#pragma once
// What the in-process end-to-end programs that check the console against
// the screens share: the launch of one case against the fixture API, and
// the texts a screen shows read from its views on their own terms, not the
// printer's. Header only: each program is one source.
#include "benchmarks/FixtureServer.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/app/console/ApplicationMain.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace console_reach {

// Launches the application against `server` as the phone of the
// walkthrough (Korean, Seoul), signed in as the world's traveller or not;
// false, with a line on standard output, when it could not.
inline bool launchAgainst(const koz_bench::FixtureServer& server, bool signedIn) {
    if (server.host().empty()) {
        std::cout << "the fixture API did not start\n";
        return false;
    }
    setKOZLogSink([](const std::string&) {});
    Locale::setCurrent(Locale("ko_KR"));
    TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    std::string error;
    if (signedIn && !storeSession(server.sessionFile(), error)) {
        std::cout << error << "\n";
        return false;
    }
    ApplicationOptions options;
    options.apiHost = server.host();
    options.skipTutorial = true;
    if (!launchApplication(options, 15.0)) {
        std::cout << "the launch did not settle\n";
        return false;
    }
    return true;
}

// The case of `cases` named `name`, or none.
template <class Case>
const Case* caseNamed(const std::vector<Case>& cases, const std::string& name) {
    const auto found = std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.name == name; });
    return found == cases.end() ? nullptr : &*found;
}

inline std::string describe(const UIView& view) {
    std::string text = ext::runtimeClassName(view);
    if (!view.accessibilityIdentifier().empty()) text += " #" + view.accessibilityIdentifier();
    if (auto* button = dynamic_cast<const UIButton*>(&view)) {
        text += " " + ScreenPrinter::quoted(button->currentTitle().value_or(""));
        if (auto image = button->currentImage()) text += " [img: " + image->name() + "]";
    }
    if (auto parent = view.superview()) text += " in " + ext::runtimeClassName(*parent);
    return text;
}

// Visits each view shown inside `view` (itself first), by the console's own
// rule of what shows (screen_reading): a view shown and on the screen; of a
// list's cells the visible ones, of its other views those it shows; of a
// header riding on a scroll view, one that is not scrolled away. `visit`
// answers whether to look inside the view it is given. With `wholeCells`,
// a visible cell shows all it holds, as a row prints every text it holds,
// cut off at the screen's edge or not.
template <class Visit>
void visitShown(const std::shared_ptr<UIView>& view, const Visit& visit, bool wholeCells = false, bool inCell = false) {
    if (!view || !screen_reading::isShown(*view) || (!(wholeCells && inCell) && !screen_reading::isOnScreen(*view)))
        return;
    if (!visit(view)) return;
    std::vector<std::shared_ptr<UIView>> children = view->subviews();
    auto scroll = std::dynamic_pointer_cast<UIScrollView>(view);
    if (auto header = scroll ? scroll->attachedParallaxHeader() : nullptr; header && header->visibleHeight() <= 0)
        std::erase(children, header->view());
    const auto table = std::dynamic_pointer_cast<UITableView>(view);
    const auto collection = std::dynamic_pointer_cast<UICollectionView>(view);
    if ((table || collection) && !std::dynamic_pointer_cast<UITextView>(view)) {
        const auto tableCells = table ? table->visibleCells() : std::vector<std::shared_ptr<UITableViewCell>>{};
        const auto items = collection ? collection->visibleCells() : std::vector<std::shared_ptr<UICollectionViewCell>>{};
        std::erase_if(children, [&](const auto& child) {
            if (std::dynamic_pointer_cast<UITableViewCell>(child))
                return std::find(tableCells.begin(), tableCells.end(), child) == tableCells.end();
            if (std::dynamic_pointer_cast<UICollectionViewCell>(child))
                return std::find(items.begin(), items.end(), child) == items.end();
            const bool header = scroll->attachedParallaxHeader() && child == scroll->attachedParallaxHeader()->view();
            return !header && !screen_reading::showsInList(*scroll, *child);
        });
    }
    for (const auto& child : children)
        visitShown(child, visit, wholeCells,
                   inCell || std::dynamic_pointer_cast<UITableViewCell>(child) ||
                       std::dynamic_pointer_cast<UICollectionViewCell>(child));
}

// The text of a label or the title of a button; none for another view or
// an empty text.
inline std::optional<std::string> labelOrTitle(const UIView& view) {
    std::optional<std::string> text;
    if (auto* label = dynamic_cast<const UILabel*>(&view)) text = label->text();
    else if (auto* button = dynamic_cast<const UIButton*>(&view)) text = button->currentTitle();
    if (text && text->empty()) text.reset();
    return text;
}

// The texts shown inside `view` (visitShown), each with the view that
// shows it: of labels, button titles, fields (their text, a secure one as
// dots, else their placeholder) and text views (their text, else what they
// show over it).
inline void collectTexts(const std::shared_ptr<UIView>& view,
                         std::vector<std::pair<std::string, std::shared_ptr<UIView>>>& found, bool wholeCells = false) {
    visitShown(
        view,
        [&](const std::shared_ptr<UIView>& shown) {
            if (dynamic_cast<const UILabel*>(shown.get()) || dynamic_cast<const UIButton*>(shown.get())) {
                if (auto text = labelOrTitle(*shown)) found.emplace_back(*text, shown);
                return false;
            }
            if (auto field = std::dynamic_pointer_cast<UITextField>(shown)) {
                const std::string text = field->text().empty() ? field->placeholder().value_or("")
                                                               : screen_reading::fieldText(*field);
                if (!text.empty()) found.emplace_back(text, shown);
                return false;
            }
            if (auto textView = std::dynamic_pointer_cast<UITextView>(shown); textView && !textView->text().empty()) {
                found.emplace_back(std::string(textView->text()), shown);
                return false;
            }
            return true;
        },
        wholeCells);
}

}  // namespace console_reach
