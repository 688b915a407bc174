#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/json/JSON.h"
#include "platform/net/HTTPSession.h"
#include "platform/sdk/PusherClient.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/animation/CADisplayLink.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/routes/KOZNavigator.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/request/core/KOZNetManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Which of the things a finger can use on the screen are selected (a chip,
// a segment, a chosen row), which the printout does not say.
std::string selections(const std::shared_ptr<UIViewController>& screen) {
    std::string marks;
    for (const auto& tap : ScreenPrinter::tappables(screen)) {
        const auto view = tap.view.lock();
        bool selected = false;
        if (auto control = std::dynamic_pointer_cast<UIControl>(view)) selected = control->isSelected();
        // A row that shows no selection (its style none) looks the same selected.
        if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(view))
            selected = cell->isSelected() && cell->selectionStyle != UITableViewCellSelectionStyle::none;
        if (auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(view)) selected = cell->isSelected();
        marks += selected ? '1' : '0';
    }
    return marks;
}

// A picture of what is on screen, to tell whether a command changed it.
std::string snapshot() {
    auto window = UIApplication::shared().keyWindow();
    const void* root = window ? window->rootViewController().get() : nullptr;
    const auto top = ScreenPrinter::topScreen();
    // The top screen by identity too: closing one of two alerts that read
    // alike uncovers the other, which prints the same.
    return std::to_string(reinterpret_cast<std::uintptr_t>(root)) + " " +
           std::to_string(reinterpret_cast<std::uintptr_t>(top.get())) + "\n" + ScreenPrinter::print(top) +
           selections(top);
}

// What is on screen and how much went outside, to tell whether a link opened anything.
struct OpenedState {
    std::string screen = snapshot();
    std::size_t outside = UIApplication::shared().openedURLs().size();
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

// "2.0", "4.0/0.1": the index a row or item is printed with; "0.0:2" a
// control beneath a row that nothing else names, ":2" such a button outside
// rows.
bool isPrintedIndex(std::string_view text) {
    if (text.empty()) return false;
    if (text.front() == ':')
        return text.size() > 1 && text.find_first_not_of("0123456789", 1) == std::string_view::npos;
    std::size_t at = 0;
    for (;;) {
        for (int part = 0; part < 2; ++part) {
            const std::size_t start = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            if (at == start) return false;
            if (part == 0) {
                if (at >= text.size() || text[at] != '.') return false;
                ++at;
            }
        }
        if (at == text.size()) return true;
        if (text[at] == ':') {
            const auto place = text.substr(at + 1);
            return !place.empty() && place.find_first_not_of("0123456789") == std::string_view::npos;
        }
        if (text[at] != '/') return false;
        ++at;
    }
}

// The name of `type` (one word, or several in double quotes) and the rest.
std::pair<std::string, std::string> splitName(const std::string& argument) {
    std::size_t end;
    std::string name;
    if (!argument.empty() && argument.front() == '"') {
        end = argument.find('"', 1);
        if (end == std::string::npos) return {"", ""};
        name = argument.substr(1, end - 1);
        ++end;
    } else {
        end = argument.find(' ');
        name = argument.substr(0, end);
    }
    std::string rest = end == std::string::npos || end >= argument.size() ? "" : argument.substr(end + 1);
    // Quotes keep spaces at either end of the text.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return {name, rest};
}

// Exact text or identifier first, else the one whose text contains it.
std::vector<const Tappable*> matching(const std::vector<Tappable>& candidates, const std::string& argument) {
    std::vector<const Tappable*> exact;
    std::vector<const Tappable*> partial;
    for (const auto& candidate : candidates) {
        if (candidate.label == argument || (!candidate.identifier.empty() && candidate.identifier == argument)) {
            exact.push_back(&candidate);
        } else if (candidate.label.find(argument) != std::string::npos) {
            partial.push_back(&candidate);
        }
    }
    // A row's text holds the titles of the controls inside it: a text that
    // names both a row (or item) and a control means the control, which is
    // what a finger on that text presses.
    const auto preferControls = [](std::vector<const Tappable*>& found) {
        const auto isCell = [](const Tappable* t) { return t->kind == "row" || t->kind == "item"; };
        if (std::any_of(found.begin(), found.end(), isCell) && !std::all_of(found.begin(), found.end(), isCell))
            std::erase_if(found, isCell);
    };
    preferControls(exact);
    preferControls(partial);
    // A pager's tab and a row may share a title: the title names the tab.
    if (exact.size() > 1 && std::any_of(exact.begin(), exact.end(), [](const Tappable* t) { return t->kind == "tab"; }))
        std::erase_if(exact, [](const Tappable* t) { return t->kind != "tab"; });
    // A form may end with buttons titled as its bar's: the title names the
    // one button inside the form, which is what a person sees beside the text.
    if (exact.size() > 1 &&
        std::all_of(exact.begin(), exact.end(),
                    [](const Tappable* t) { return t->kind == "bar button" || t->kind == "button"; }) &&
        std::count_if(exact.begin(), exact.end(), [](const Tappable* t) { return t->kind == "button"; }) == 1)
        std::erase_if(exact, [](const Tappable* t) { return t->kind != "button"; });
    // A bar button and a control named for its title may share the title (a
    // form's bar and its bottom buttons): the one named so is meant.
    if (exact.size() > 1) {
        std::vector<const Tappable*> named;
        for (const auto* candidate : exact)
            if (candidate->identifier == argument) named.push_back(candidate);
        if (named.size() == 1) return named;
    }
    return exact.empty() ? partial : exact;
}

// The list a person would drag on the screen: its first table, else its
// first scroll view taller inside than out; never a text view, nor a
// collection that does not lay its items out downwards (strips of cards
// scroll sideways).
std::shared_ptr<UIScrollView> mainScrollView(const std::shared_ptr<UIView>& view) {
    if (!view || view->isHidden() || view->alpha() <= 0) return nullptr;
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

// Whether a list on screen is still moving (a pager turning to the page a
// tap chose): what it will show is not there yet.
bool isScrollAnimating(const std::shared_ptr<UIView>& view) {
    if (!view || view->isHidden()) return false;
    if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(view); scroll && scroll->isScrollAnimating()) return true;
    for (const auto& child : view->subviews()) {
        if (isScrollAnimating(child)) return true;
    }
    return false;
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

}  // namespace

std::span<const ConsoleCommand> AppConsole::commands() {
    static constexpr ConsoleCommand kCommands[] = {
        {"open", "<link>", "open a link as another application would, e.g. open koz://offers/101",
         [](AppConsole& c, const std::string& a) { c.open(a); }},
        {"dispatch", "<link>", "open a link through the older dispatcher, e.g. dispatch koz://search?q=오사카",
         [](AppConsole& c, const std::string& a) { c.dispatch(a); }},
        {"tap", "<text, id or index>",
         "tap a button, row, item, tab, bar button, switch, alert button or the push banner, "
         "e.g. tap 위시리스트, tap 2.0, tap item 0.3",
         [](AppConsole& c, const std::string& a) { c.tap(a); }},
        {"type", "<name> <text>", "type into a field or text view, one character at a time",
         [](AppConsole& c, const std::string& a) { c.type(a); }},
        {"clear", "<name>", "hold the delete key in a field or text view until its text is gone",
         [](AppConsole& c, const std::string& a) { c.clear(a); }},
        {"scroll", "[down|up]", "drag the list on screen by about a screen",
         [](AppConsole& c, const std::string& a) { c.scroll(a); }},
        {"scroll", "left|right", "flick the pager on screen to the page before or after, e.g. a calendar's month",
         [](AppConsole& c, const std::string& a) { c.scroll(a); }},
        {"swipe", "<row> [<button>]", "swipe a row: list the buttons it reveals, or press one, e.g. swipe 0.0 삭제",
         [](AppConsole& c, const std::string& a) { c.swipe(a); }},
        {"edit", "<row> delete|insert", "confirm the row's editing control with that style",
         [](AppConsole& c, const std::string& a) { c.edit(a); }},
        {"background", "", "send the application to the background",
         [](AppConsole& c, const std::string&) { c.background(); }},
        {"foreground", "", "bring it back to the front", [](AppConsole& c, const std::string&) { c.foreground(); }},
        {"push", "<json>",
         "a push received in front, e.g. push {\"aps\":{\"alert\":\"hi\",\"path\":\"koz://offers/101\"}}",
         [](AppConsole& c, const std::string& a) { c.push(a); }},
        {"push", "--tapped <json>", "a push the user opened from the background",
         [](AppConsole& c, const std::string& a) { c.push(a); }},
        {"realtime", "<event> <json>",
         "the fixture server sends that event on the open chat's channel, "
         "e.g. realtime message {\"content\":\"네\",\"content_type\":\"talk\",\"member_id\":\"2\"}",
         [](AppConsole& c, const std::string& a) { c.realtime(a); }},
        {"pick", "<file>", "answer the open image picker with that PNG or JPEG file, e.g. pick photo.png",
         [](AppConsole& c, const std::string& a) { c.pick(a); }},
        {"pick", "--cancel", "cancel the open image picker", [](AppConsole& c, const std::string& a) { c.pick(a); }},
        {"back", "", "close the presented screen, else go back one screen",
         [](AppConsole& c, const std::string&) { c.back(); }},
        {"screen", "", "print the screen on top", [](AppConsole& c, const std::string&) { c.screen(); }},
        {"wait", "<seconds>", "let the application work for a while",
         [](AppConsole& c, const std::string& a) { c.wait(a); }},
        {"help", "", "this list", [](AppConsole& c, const std::string&) { c.help(); }},
        {"quit", "", "end the application", nullptr},
    };
    return kCommands;
}

bool AppConsole::execute(const std::string& rawLine) {
    const std::string line = trimmed(rawLine);
    if (line.empty() || line.front() == '#') return true;
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : trimmed(line.substr(space + 1));

    const auto all = commands();
    const auto known = std::find_if(all.begin(), all.end(), [&](const ConsoleCommand& c) { return c.name == command; });
    if (known == all.end()) {
        out_ << "unknown command \"" << command << "\" (help lists the commands)\n";
    } else if (!known->run) {
        return false;
    } else {
        gaveUpSettling_ = false;
        known->run(*this, argument);
        // What the command set going (a request, a transition, a deferred
        // step) lands before the next command reads the screen; once the
        // command's own wait has given up, it is not waited for again.
        if (!gaveUpSettling_) settle();
    }
    report();
    return true;
}

void AppConsole::help() {
    auto form = [](const ConsoleCommand& c) {
        return std::string(c.name) + (c.arguments.empty() ? "" : " " + std::string(c.arguments));
    };
    std::size_t width = 0;
    for (const auto& c : commands()) width = std::max(width, text::graphemeCount(form(c)));
    out_ << "commands:\n";
    for (const auto& c : commands()) {
        const std::string shown = form(c);
        out_ << "  " << shown << std::string(width + 2 - text::graphemeCount(shown), ' ') << c.help << "\n";
    }
}

void AppConsole::wait(const std::string& argument) {
    double seconds = -1;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), seconds);
    if (error != std::errc() || end != argument.data() + argument.size() || seconds < 0 || seconds > 600) {
        out_ << "wait: give a number of seconds from 0 to 600, e.g. wait 1.5\n";
    } else {
        runFor(seconds);
    }
}

std::function<bool()> AppConsole::reportingCondition() {
    return [this] {
        report();
        return false;
    };
}

void AppConsole::runFor(double seconds) {
    RunLoop::main().runUntil(reportingCondition(), seconds);
    report();
}

std::vector<std::string> AppConsole::underWay() const {
    std::vector<std::string> busy;
    if (!networkHasSettled()) busy.emplace_back("requests to the API");
    // The photos the API's own host serves: a thumbnail a tap opens in the
    // gallery is needed before the tap. Images of outside hosts change
    // nothing printed, and a host that never answers must not hold a run.
    if (const auto api = URL::fromString(API_DOMAIN_PURE_STRING());
        api && api->host() && ImageLoader::shared().loadsUnderWay(*api->host()) > 0)
        busy.emplace_back("images from the API's host");
    if (PusherClient::handshakesUnderWay() > 0) busy.emplace_back("real-time channel handshakes");
    // A view animation ends by a timer of its delay and duration: a sheet
    // sliding in (which takes no tap until it stands) or a screen closing
    // itself (a gallery flying its photo back) is awaited there, with every
    // other step deferred as briefly; a toast's two-second hold is not.
    if (RunLoop::main().hasWorkWithin(shortDelaySeconds)) busy.emplace_back("animations and deferred steps");
    // Pages still sliding frame by frame under a tab bar, and a pager
    // turning to the page a tap chose.
    if (CADisplayLink::runningCount() > 0) busy.emplace_back("frame-by-frame slides");
    if (isScrollAnimating(UIApplication::shared().keyWindow())) busy.emplace_back("scrolling");
    return busy;
}

void AppConsole::settle() {
    RunLoop::main().drain();
    report();
    const bool rested = RunLoop::main().runUntil(
        [this] {
            report();
            return underWay().empty();
        },
        settleLimitSeconds);
    report();
    if (rested) return;
    gaveUpSettling_ = true;
    out_ << "settle: still under way after " << settleLimitSeconds << " s:";
    const auto busy = underWay();
    for (std::size_t i = 0; i < busy.size(); ++i) out_ << (i == 0 ? " " : ", ") << busy[i];
    out_ << "\n";
}

void AppConsole::screen() {
    settle();
    out_ << ScreenPrinter::print(ScreenPrinter::topScreen()) << feedback_.overlays();
}

void AppConsole::open(const std::string& argument) {
    // Typed as a person writes it: letters outside ASCII are encoded, as a
    // link handed over by the system would be.
    auto url = typedLink(argument);
    auto delegate = AppDelegate::shared();
    if (!url || !delegate) {
        out_ << "open: \"" << argument << "\" is not a link\n";
        return;
    }
    const OpenedState before;
    delegate->openURL(*url);
    settle();
    if (delegate->deferredDeeplinkURL && delegate->deferredDeeplinkURL->absoluteString() == url->absoluteString()) {
        out_ << "open: " << argument << " waits until the device is registered\n";
    } else if (OpenedState() == before) {
        out_ << "open: " << argument << " opened nothing\n";
    }
}

void AppConsole::dispatch(const std::string& argument) {
    auto url = typedLink(argument);
    if (!url) {
        out_ << "dispatch: \"" << argument << "\" is not a link\n";
        return;
    }
    const OpenedState before;
    KOZNavigator::navigate(*url);
    settle();
    if (OpenedState() == before) {
        out_ << "dispatch: " << argument << " opened nothing\n";
    }
}

void AppConsole::tap(const std::string& argument) {
    if (argument.empty()) {
        out_ << "tap: name a label, accessibility identifier or printed index\n";
        return;
    }
    auto candidates = ScreenPrinter::tappables(ScreenPrinter::topScreen());
    for (auto& banner : feedback_.tappables()) candidates.push_back(std::move(banner));

    std::vector<const Tappable*> matches;
    std::string kind;
    std::string index = argument;
    for (const char* prefix : {"row ", "item "}) {
        if (argument.starts_with(prefix)) {
            kind = trimmed(std::string(prefix));
            index = trimmed(argument.substr(kind.size()));
        }
    }
    if (isPrintedIndex(index)) {
        for (const auto& candidate : candidates) {
            if (candidate.index == index && (kind.empty() || candidate.kind == kind)) matches.push_back(&candidate);
        }
    } else {
        matches = matching(candidates, argument);
    }
    if (matches.empty()) {
        out_ << "tap: nothing on screen matches \"" << argument << "\"\n";
        return;
    }
    if (matches.size() > 1) {
        out_ << "tap: \"" << argument << "\" matches " << matches.size() << ":";
        for (const auto* match : matches) {
            out_ << " " << match->kind << (match->index.empty() ? "" : " " + match->index) << " \"" << match->label
                 << "\";";
        }
        out_ << " be more precise\n";
        return;
    }
    const Tappable& target = *matches.front();
    const OpenedState before;
    const std::size_t reported = feedback_.reportedCount();
    if (!target.tap()) {
        out_ << "tap: " << target.kind << " \"" << argument << "\" did not react\n";
        settle();
        return;
    }
    settle();
    // A finger that lands where nothing listens changes nothing: no screen,
    // no toast or alert, nothing opened outside. The verdict comes once the
    // application is at rest, so a screen that answers a moment later (a
    // list that closes itself half a second after the choice) has answered.
    if (OpenedState() == before && feedback_.reportedCount() == reported)
        out_ << "tap: " << target.kind << " \"" << argument << "\" did not react\n";
}

const Tappable* AppConsole::focusInput(std::vector<Tappable>& candidates, const std::string& command,
                                      const std::string& name) {
    candidates = ScreenPrinter::tappables(ScreenPrinter::topScreen());
    std::erase_if(candidates, [](const Tappable& candidate) { return !candidate.typeCharacter; });
    const auto matches = matching(candidates, name);
    if (matches.size() != 1) {
        out_ << command << ": " << (matches.empty() ? "no field or text view on screen is" : "several fields are")
             << " \"" << name << "\"\n";
        return nullptr;
    }
    const Tappable* target = matches.front();
    if (!target->tap()) {
        out_ << command << ": " << target->kind << " \"" << name << "\" does not take focus\n";
        return nullptr;
    }
    RunLoop::main().drain();
    report();
    return target;
}

void AppConsole::type(const std::string& argument) {
    const auto [name, typed] = splitName(argument);
    if (name.empty() || typed.empty()) {
        out_ << "type: name the field and the text, e.g. type search 오사카 (a name with spaces in \"quotes\")\n";
        return;
    }
    std::vector<Tappable> candidates;
    const Tappable* input = focusInput(candidates, "type", name);
    if (!input) return;
    const Tappable& target = *input;
    const auto characters = text::graphemes(typed);
    std::size_t taken = 0;
    for (const auto character : characters) {
        if (target.typeCharacter(character)) ++taken;
        // Each key lets the screen react before the next, as a person types.
        RunLoop::main().drain();
        report();
    }
    if (taken < characters.size()) {
        out_ << "type: " << target.kind << " \"" << name << "\" took " << taken << " of " << characters.size()
             << " characters\n";
    }
    settle();
}

void AppConsole::clear(const std::string& argument) {
    const std::string name = splitName(argument).first;
    if (name.empty()) {
        out_ << "clear: name the field or text view, e.g. clear code.field\n";
        return;
    }
    std::vector<Tappable> candidates;
    const Tappable* input = focusInput(candidates, "clear", name);
    if (!input) return;
    const Tappable& target = *input;
    const std::size_t before = target.characterCount();
    // Held down, the key deletes one character at a time, each through the
    // delegate as a typed delete, until nothing is left, the input refuses
    // one, or a delete takes nothing away (a delegate that puts text back).
    std::size_t left = before;
    while (left > 0 && target.deleteCharacter()) {
        RunLoop::main().drain();
        report();
        const std::size_t now = target.characterCount();
        if (now >= left) break;
        left = now;
    }
    left = target.characterCount();
    const std::size_t removed = before > left ? before - left : 0;
    out_ << "clear: removed " << removed;
    if (left > 0) out_ << " of " << before;
    out_ << (before == 1 ? " character" : " characters") << " from " << target.kind << " \"" << name << "\"";
    if (left > 0) out_ << "; " << left << " left";
    out_ << "\n";
    settle();
}

void AppConsole::scroll(const std::string& argument) {
    if (argument == "left" || argument == "right") return page(argument == "right");
    if (!argument.empty() && argument != "down" && argument != "up") {
        out_ << "scroll: down, up, left or right\n";
        return;
    }
    auto top = ScreenPrinter::topScreen();
    auto list = mainScrollView(ScreenPrinter::shownView(top));
    if (!list) {
        out_ << "scroll: nothing on screen scrolls\n";
        return;
    }
    const bool up = argument == "up";
    const auto inset = list->adjustedContentInset();
    const CGFloat height = list->bounds().size.height;
    const CGFloat lowest = -inset.top;
    const CGFloat highest = std::max(lowest, list->contentSize().height + inset.bottom - height);
    const CGFloat from = list->contentOffset().y;
    const CGFloat step = std::max<CGFloat>(1, height * 0.8);
    const CGFloat to = std::clamp(up ? from - step : from + step, lowest, highest);
    if (to == from) {
        out_ << "scroll: already at the " << (up ? "top" : "bottom") << "\n";
        return;
    }
    list->simulateBeginDragging();
    list->simulateDragging(CGPoint{list->contentOffset().x, to});
    list->simulateEndDragging();
    settle();
}

void AppConsole::page(bool forward) {
    auto pager = pagerScrollView(ScreenPrinter::shownView(ScreenPrinter::topScreen()));
    if (!pager) {
        out_ << "scroll: nothing on screen pages sideways\n";
        return;
    }
    const auto inset = pager->adjustedContentInset();
    const CGFloat width = pager->bounds().size.width;
    const CGFloat lowest = -inset.left;
    const CGFloat highest = std::max(lowest, pager->contentSize().width + inset.right - width);
    const CGFloat from = pager->contentOffset().x;
    if (forward ? from >= highest : from <= lowest) {
        out_ << "scroll: already at the " << (forward ? "last" : "first") << " page\n";
        return;
    }
    // A flick: the finger carries the page a third of the way and lifts
    // still moving, so the pager comes to rest on the neighbouring page.
    const CGFloat direction = forward ? 1 : -1;
    pager->simulateBeginDragging();
    pager->simulateDragging(CGPoint{from + direction * width / 3, pager->contentOffset().y});
    pager->simulateEndDragging(CGPoint{direction, 0});
    settle();
    out_ << ScreenPrinter::pageLine(*pager) << "\n";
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
             << name << "\"\n";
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
    const auto candidates = ScreenPrinter::tappables(ScreenPrinter::topScreen());
    const Tappable* row = tableRow(candidates, "swipe", name);
    if (!row) return;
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
        out_ << "swipe: row " << row->index << " reveals no \"" << button << "\"\n";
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
    const auto candidates = ScreenPrinter::tappables(ScreenPrinter::topScreen());
    const Tappable* row = tableRow(candidates, "edit", name);
    if (!row) return;
    if (!row->commitEditing(style == "delete" ? UITableViewCellEditingStyle::delete_
                                              : UITableViewCellEditingStyle::insert)) {
        out_ << "edit: row " << row->index << " cannot be edited\n";
        return;
    }
    settle();
}

void AppConsole::background() {
    auto delegate = AppDelegate::shared();
    auto& application = UIApplication::shared();
    if (!delegate) {
        out_ << "background: no application\n";
        return;
    }
    if (application.applicationState() == UIApplicationState::background) {
        out_ << "background: the application is already in the background\n";
        return;
    }
    // The phone tells the delegate first, then posts the notification.
    if (application.applicationState() == UIApplicationState::active) {
        delegate->applicationWillResignActive();
        application.simulateState(UIApplicationState::inactive);
    }
    delegate->applicationDidEnterBackground();
    application.simulateState(UIApplicationState::background);
    settle();
}

void AppConsole::foreground() {
    if (!AppDelegate::shared()) {
        out_ << "foreground: no application\n";
        return;
    }
    if (UIApplication::shared().applicationState() == UIApplicationState::active) {
        out_ << "foreground: the application is already in front\n";
        return;
    }
    comeToFront(nullptr);
}

void AppConsole::comeToFront(const std::function<void()>& whileInactive) {
    auto delegate = AppDelegate::shared();
    auto& application = UIApplication::shared();
    if (application.applicationState() == UIApplicationState::background) {
        delegate->applicationWillEnterForeground();
        application.simulateState(UIApplicationState::inactive);
    }
    if (whileInactive) whileInactive();
    delegate->applicationDidBecomeActive();
    application.simulateState(UIApplicationState::active);
    settle();
}

void AppConsole::push(const std::string& argument) {
    const bool tapped = argument.starts_with("--tapped");
    const std::string payload = tapped ? trimmed(argument.substr(8)) : argument;
    const auto json = JSON::parse(payload);
    const auto value = json ? json->toVariant() : Variant();
    const Variant::Map* userInfo = value.map();
    auto delegate = AppDelegate::shared();
    if (!userInfo) {
        out_ << "push: give the notification as a JSON object, e.g. push {\"aps\":{\"alert\":\"새 메시지\",\"path\":"
                "\"koz://offers/101\"}}\n";
        return;
    }
    if (!delegate) {
        out_ << "push: no application\n";
        return;
    }
    auto& application = UIApplication::shared();
    if (!tapped) {
        if (application.applicationState() != UIApplicationState::active) {
            out_ << "push: the application is in the background (foreground first, or push --tapped)\n";
            return;
        }
        delegate->didReceiveRemoteNotification(*userInfo, nullptr);
        settle();
        return;
    }
    // Opening a notification brings the application from the background:
    // it hears of the notification while still inactive, then becomes active.
    if (application.applicationState() != UIApplicationState::background) background();
    comeToFront([&] { delegate->didReceiveRemoteNotification(*userInfo, nullptr); });
}

void AppConsole::back() {
    auto top = ScreenPrinter::topScreen();
    if (!top) {
        out_ << "back: no screen\n";
        return;
    }
    if (auto stack = top->navigationController(); stack && stack->viewControllers().size() > 1) {
        stack->popViewController(true);
    } else if (top->presentingViewController()) {
        top->dismiss(true);
    } else {
        out_ << "back: already at the first screen\n";
        return;
    }
    settle();
}

void AppConsole::pick(const std::string& argument) {
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(ScreenPrinter::topScreen());
    if (!picker) {
        out_ << "pick: no image picker is open\n";
        return;
    }
    if (argument.empty()) {
        out_ << "pick: give a PNG or JPEG file, e.g. pick photo.png, or pick --cancel\n";
        return;
    }
    if (argument == "--cancel") {
        picker->cancelForTesting();
        settle();
        return;
    }
    std::ifstream in(argument, std::ios::binary);
    if (!in) {
        out_ << "pick: cannot read " << argument << "\n";
        return;
    }
    const Data bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // As on the phone, the picker hands what it could read; a file that is not
    // a PNG or JPEG within the size cap reaches the application as no image.
    auto image = UIImage::decodeBitmap(bytes);
    if (!image) out_ << "pick: " << argument << " is not a PNG or JPEG image within the size cap; the picker hands no image\n";
    picker->finishPickingForTesting(image);
    settle();
}

void AppConsole::realtime(const std::string& argument) {
    const auto space = argument.find(' ');
    const std::string event = argument.substr(0, space);
    const std::string data = space == std::string::npos ? "" : trimmed(argument.substr(space + 1));
    if (event.empty() || data.empty() || !JSON::parse(data)) {
        out_ << "realtime: give an event name and its JSON, e.g. realtime check {\"checked_at\":1700000000,\"member_id\":\"2\"}\n";
        return;
    }
    const auto room = currentShowingRoomID();
    if (!room) {
        out_ << "realtime: no chat is open\n";
        return;
    }
    auto url = URL::fromString(API_DOMAIN_PURE_STRING() + "/__fixture/realtime");
    if (!url) {
        out_ << "realtime: the API host is no address\n";
        return;
    }
    const std::string body =
        JSON::object({{"room", JSON(*room)}, {"event", JSON(event)}, {"data", JSON(data)}}).rawString();
    HTTPRequest request{*url, HTTPMethod::POST, {{"Content-Type", "application/json"}}, Data(body.begin(), body.end())};
    auto session = HTTPSession::make();
    std::optional<std::expected<JSON, HTTPError>> answer;
    const auto received = PusherClient::channelEventsReceived();
    session->request(std::move(request))->validateStatus().responseJSON([&answer](const DataResponse& response) {
        answer = response.result;
    });
    RunLoop::main().runUntil([&] { return answer.has_value(); }, settleLimitSeconds);
    if (!answer || !*answer) {
        out_ << "realtime: the fixture server did not take the event\n";
        return;
    }
    const auto sent = (**answer)["sent"].intValue();
    if (sent <= 0) {
        out_ << "realtime: no client listens on room " << *room << "'s channel\n";
        return;
    }
    // The event comes back over each of our connections that listens on the
    // room: it has landed once they have received that many more.
    const auto listening = std::min<std::int64_t>(sent, PusherClient::subscriptionCount("private-" + *room));
    const auto expected = received + static_cast<std::uint64_t>(std::max<std::int64_t>(listening, 0));
    if (!RunLoop::main().runUntil(
            [&] {
                report();
                return PusherClient::channelEventsReceived() >= expected;
            },
            settleLimitSeconds)) {
        out_ << "realtime: the event did not come back on the channel within " << settleLimitSeconds << " s\n";
    }
}
