#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/console/ScreenPrinter.h"

#include <charconv>
#include <ostream>

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A picture of what is on screen, to tell whether a command changed it.
std::string snapshot() {
    auto window = UIApplication::shared().keyWindow();
    const void* root = window ? window->rootViewController().get() : nullptr;
    return std::to_string(reinterpret_cast<std::uintptr_t>(root)) + "\n" +
           ScreenPrinter::print(ScreenPrinter::topScreen());
}

constexpr const char* kHelp =
    "commands:\n"
    "  open <deep link>     open a link, e.g. open koz://offers/101\n"
    "  tap <text or id>     tap a button, row, item, tab or alert button\n"
    "  back                 close the presented screen, else go back one screen\n"
    "  screen               print the screen on top\n"
    "  wait <seconds>       let the application work for a while\n"
    "  help                 this list\n"
    "  quit                 end the application\n";

}  // namespace

bool AppConsole::execute(const std::string& rawLine) {
    const std::string line = trimmed(rawLine);
    if (line.empty() || line.front() == '#') return true;
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : trimmed(line.substr(space + 1));

    if (command == "quit" || command == "exit") return false;
    if (command == "help") {
        out_ << kHelp;
    } else if (command == "screen") {
        settle();
        out_ << ScreenPrinter::print(ScreenPrinter::topScreen());
    } else if (command == "open") {
        open(argument);
    } else if (command == "tap") {
        tap(argument);
    } else if (command == "back") {
        back();
    } else if (command == "wait") {
        double seconds = -1;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), seconds);
        if (error != std::errc() || end != argument.data() + argument.size() || seconds < 0 || seconds > 600) {
            out_ << "wait: give a number of seconds from 0 to 600, e.g. wait 1.5\n";
        } else {
            RunLoop::main().runUntil([] { return false; }, seconds);
        }
    } else {
        out_ << "unknown command \"" << command << "\" (help lists the commands)\n";
    }
    out_.flush();
    return true;
}

void AppConsole::settle() {
    RunLoop::main().drain();
    if (settleSeconds > 0) RunLoop::main().runUntil([] { return false; }, settleSeconds);
}

void AppConsole::open(const std::string& argument) {
    auto url = argument.empty() ? std::nullopt : URL::fromString(argument);
    auto delegate = AppDelegate::shared();
    if (!url || !delegate) {
        out_ << "open: \"" << argument << "\" is not a link\n";
        return;
    }
    const std::string before = snapshot();
    const auto openedBefore = UIApplication::shared().openedURLs().size();
    delegate->openURL(*url);
    settle();
    if (delegate->deferredDeeplinkURL && delegate->deferredDeeplinkURL->absoluteString() == url->absoluteString()) {
        out_ << "open: " << argument << " waits until the device is registered\n";
    } else if (snapshot() == before && UIApplication::shared().openedURLs().size() == openedBefore) {
        out_ << "open: " << argument << " opened nothing\n";
    }
}

void AppConsole::tap(const std::string& argument) {
    if (argument.empty()) {
        out_ << "tap: name a label or accessibility identifier\n";
        return;
    }
    const auto candidates = ScreenPrinter::tappables(ScreenPrinter::topScreen());
    std::vector<const Tappable*> exact;
    std::vector<const Tappable*> partial;
    for (const auto& candidate : candidates) {
        if (candidate.label == argument || (!candidate.identifier.empty() && candidate.identifier == argument)) {
            exact.push_back(&candidate);
        } else if (candidate.label.find(argument) != std::string::npos) {
            partial.push_back(&candidate);
        }
    }
    const auto& matches = exact.empty() ? partial : exact;
    if (matches.empty()) {
        out_ << "tap: nothing on screen matches \"" << argument << "\"\n";
        return;
    }
    if (matches.size() > 1) {
        out_ << "tap: \"" << argument << "\" matches " << matches.size() << ":";
        for (const auto* match : matches) out_ << " " << match->kind << " \"" << match->label << "\";";
        out_ << " be more precise\n";
        return;
    }
    if (!matches.front()->tap()) out_ << "tap: " << matches.front()->kind << " \"" << argument << "\" did not react\n";
    settle();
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
