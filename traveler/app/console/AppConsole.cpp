#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/url/URL.h"
#include "platform/json/JSON.h"
#include "platform/net/HTTPSession.h"
#include "platform/sdk/PusherClient.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/console/AppConsoleInput.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/config/settings/KOZGlobals.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ostream>

using namespace console_input;


std::span<const ConsoleCommand> AppConsole::commands() {
    static constexpr ConsoleCommand kCommands[] = {
        {"open", "<link>", "open a link as another application would, e.g. open koz://offers/101",
         [](AppConsole& c, const std::string& a) { c.open(a); }},
        {"dispatch", "<link>", "open a link through the older dispatcher, e.g. dispatch koz://search?q=오사카",
         [](AppConsole& c, const std::string& a) { c.dispatch(a); }},
        {"tap", "<text, id or index>",
         "tap a button, row, item, tab, bar button, switch, a label or view that takes taps, alert button "
         "(the location prompt's too) or the push banner by its whole text or identifier, else a row by one of its "
         "texts whole, where a finger reaches it (else it says what lies over it), e.g. tap 위시리스트, tap 2.0, "
         "tap item 0.3, tap \"쿠폰 등록하기\"",
         [](AppConsole& c, const std::string& a) { c.tap(a); }},
        {"tap", "<name> <n>", "tap the nth place of a control a finger sets where it lands, e.g. tap scorePopup.stars 4",
         [](AppConsole& c, const std::string& a) { c.tap(a); }},
        {"type", "<name> <text>",
         "type into a field or text view, one character at a time; a line break in a one-line field is its return key",
         [](AppConsole& c, const std::string& a) { c.type(a); }},
        {"press", "<key>",
         "press the return key of the field in focus by the name its keyboard gives it, e.g. press search, press next "
         "(press return whatever its name)",
         [](AppConsole& c, const std::string& a) { c.press(a); }},
        {"clear", "<name>", "hold the delete key in a field or text view until its text is gone",
         [](AppConsole& c, const std::string& a) { c.clear(a); }},
        {"scroll", "[down|up]", "drag the list on screen by about a screen",
         [](AppConsole& c, const std::string& a) { c.scroll(a); }},
        {"scroll", "left|right",
         "flick the pager on screen to the page before or after, e.g. a calendar's month, a gallery's photo",
         [](AppConsole& c, const std::string& a) { c.scroll(a); }},
        {"scroll", "left|right <row>",
         "swipe the strip of cards in that row by about its width and print the cards it shows, e.g. scroll right 1.0",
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
         "e.g. realtime message {\"content\":\"네\",\"content_type\":\"talk\",\"created_at\":1797483001,\"member_id\":\"7\"}",
         [](AppConsole& c, const std::string& a) { c.realtime(a); }},
        {"pick", "<file>", "answer the open image picker with that PNG or JPEG file, e.g. pick photo.png",
         [](AppConsole& c, const std::string& a) { c.pick(a); }},
        {"pick", "--cancel", "cancel the open image picker", [](AppConsole& c, const std::string& a) { c.pick(a); }},
        {"back", "",
         "close the presented screen (a sheet through its cancel button; an alert only by a tap), else go back one "
         "screen",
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
        out_ << "unknown command \"" << echoed(command) << "\" (help lists the commands)\n";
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
    report(true);
    return true;
}

namespace {

// What the printout's marks mean, after the commands.
constexpr const char* kPrintoutNotes[] = {
    "row 1.6 / item 1.6/1.0   a row, an item of a list inside a row; tap either by its index",
    "label \"…\" 1.5:1         a label or view that takes taps (a link, an entry of a card's list), by its index",
    "button \"x\" 3.0:2         a control that reads as another, or names nothing, by its row's index and place",
    "button #a.b 3.0:2        one of several controls a text or identifier names: by its index; tap a.b lists them",
    "strip: 3 of 7 cards …    a strip of cards holds more than it shows: the scroll that reaches the rest",
    "stars #a.b 3 of 5        a star rating: the stars it fills; tap a.b 4 sets four",
    "(checked) (selected)     a row's check mark, a chosen row or item; [img: ic_radio_selected] its picture",
    "(tinted) (dot)           a row's background set apart (unread), a small mark beside its text (new)",
    "(placeholder \"…\")       an empty field's or text view's placeholder; type and clear name it by it",
    "(range start) (today)    a calendar's day: (chosen) (in range) (range end), (greyed) past or occupied",
    "presented KOZ… \"…\" […]   a screen the command presented: its title, its texts outside lists, its buttons",
    "opened outside: tel://…  the tap handed the address to the phone (a call, a mail, a page, another app)",
    "shared to kakao: \"…\" …   what went to KakaoTalk (its title and link) or to Facebook (its hashtag and link)",
    "did not react            nothing changed on screen or appeared over it, nothing went out, no event was posted",
    "sent a request, still …  the tap's request is not answered yet: what it does shows once it is",
};

}  // namespace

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
    out_ << "printed:\n";
    for (const auto* note : kPrintoutNotes) out_ << "    " << note << "\n";
}

void AppConsole::wait(const std::string& argument) {
    double seconds = -1;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), seconds);
    // Asked as "within", so a "nan", which no comparison holds, is refused too.
    if (error != std::errc() || end != argument.data() + argument.size() || !(seconds >= 0 && seconds <= 600)) {
        out_ << "wait: give a number of seconds from 0 to 600, e.g. wait 1.5\n";
    } else {
        runFor(seconds);
    }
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
    // An alert closes only by one of its buttons; a sheet also closes by a
    // tap outside it, which the phone answers as its cancel button.
    if (const auto alert = ScreenFeedback::shownAlert()) {
        if (alert->controller && alert->kind == "sheet") {
            const auto& actions = alert->controller->actions();
            const auto cancel = std::find_if(actions.begin(), actions.end(), [](const auto& action) {
                return action->style() == UIAlertActionStyle::cancel && action->isEnabled;
            });
            if (cancel != actions.end() &&
                alert->controller->tapAction(static_cast<std::size_t>(cancel - actions.begin()))) {
                settle();
                return;
            }
        }
        out_ << "back: the " << alert->kind << " closes only by one of its buttons " << alert->buttons << "\n";
        return;
    }
    auto top = ScreenWalk::topScreen();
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

void AppConsole::pick(const std::string& typed) {
    const std::string argument = unquoted(typed).first;
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(ScreenWalk::topScreen());
    if (!picker) {
        out_ << "pick: no image picker is open\n";
        return;
    }
    if (argument.empty()) {
        out_ << "pick: give a PNG or JPEG file, e.g. pick photo.png, or pick --cancel\n";
        return;
    }
    if (argument == "--cancel") {
        picker->simulateCancel();
        settle();
        return;
    }
    // The user's own path, read by the one rule for a path a user names: a
    // link named is followed, what is no file (a folder, a device, a pipe)
    // and a file past the size cap are refused at once, unread.
    std::string text, why;
    if (DataDirectory::readNamedFile(argument, text, why) != DataDirectory::Open::file) {
        out_ << "pick: cannot read " << echoed(argument) << " (" << why << ")\n";
        return;
    }
    const Data bytes(text.begin(), text.end());
    // As on the phone, the picker hands what it could read; a file that is not
    // a PNG or JPEG within the size cap reaches the application as no image.
    auto image = UIImage::decodeBitmap(bytes);
    if (!image) out_ << "pick: " << echoed(argument) << " is not a PNG or JPEG image within the size cap; the picker hands no image\n";
    picker->simulateFinishPicking(image);
    settle();
}

void AppConsole::realtime(const std::string& argument) {
    const auto space = argument.find(' ');
    const std::string event = argument.substr(0, space);
    const std::string data = space == std::string::npos ? "" : trimmed(argument.substr(space + 1));
    if (event.empty() || data.empty() || !JSON::parse(data)) {
        out_ << "realtime: give an event name and its JSON, e.g. realtime check {\"checked_at\":1797483001,\"member_id\":\"7\"}\n";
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
    std::string reason;
    const auto received = PusherClient::channelEventsReceived();
    session->request(std::move(request))->validateStatus().responseJSON([&answer, &reason](const DataResponse& response) {
        answer = response.result;
        // A refusal says why in its one line, {"error": "…"}; of another
        // server's text only the first line is shown.
        if (!response.result)
            if (auto refusal = JSON::parse(std::string(response.data.begin(), response.data.end())))
                reason = (*refusal)["error"].stringValue().substr(0, (*refusal)["error"].stringValue().find('\n'));
    });
    RunLoop::main().runUntil([&] { return answer.has_value(); }, settleLimitSeconds);
    if (!answer || !*answer) {
        out_ << "realtime: the fixture server did not take the event" << (reason.empty() ? "" : ": " + reason) << "\n";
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

