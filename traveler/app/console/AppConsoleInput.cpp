#include "traveler/app/console/AppConsoleInput.h"

#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenTouches.h"

#include <algorithm>

namespace console_input {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string echoed(std::string_view argument) {
    constexpr std::size_t kLongest = 80;
    if (argument.size() <= kLongest) return ScreenPrinter::oneLine(std::string(argument));
    // Cut where a character ends, so no half of a letter is printed.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) --cut;
    return ScreenPrinter::oneLine(std::string(argument.substr(0, cut))) + "… (" + std::to_string(argument.size()) +
           " bytes)";
}

std::pair<std::string, bool> unquoted(const std::string& argument) {
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"' &&
        argument.find('"', 1) == argument.size() - 1)
        return {argument.substr(1, argument.size() - 2), true};
    return {argument, false};
}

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

// "2.0", "4.0/0.1": the index a row or item is printed with, "2/0.0" one
// of a later list outside rows; "0.0:2" a control beneath a row that
// nothing else names, ":2" such a button outside rows; "h0:1", "f0:1",
// "h:1", "f:1", "b:1" one inside a section's header or footer, the list's
// header or footer, its background, and "b/0.0" an item of a list inside
// such a view.
bool isPrintedIndex(std::string_view text) {
    const auto isNumber = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (text.empty()) return false;
    if (text.front() == ':') return isNumber(text.substr(1));
    std::size_t at = 0;
    // A list's number before its row's or item's index.
    if (const auto list = text.find_first_not_of("0123456789"); list != 0 && list != std::string_view::npos &&
                                                                 text[list] == '/')
        at = list + 1;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > start;
    };
    for (;;) {
        // A path names a row or item alone; a list's other view only with a
        // control's place or a list beneath it.
        bool path = false;
        if (at < text.size() && (text[at] == 'h' || text[at] == 'f' || text[at] == 'b')) {
            if (text[at++] != 'b') digits();
        } else {
            if (!digits() || at >= text.size() || text[at] != '.') return false;
            ++at;
            if (!digits()) return false;
            path = true;
        }
        if (at == text.size()) return path;
        if (text[at] == ':') return isNumber(text.substr(at + 1));
        if (text[at] != '/') return false;
        ++at;
    }
}

std::vector<const Tappable*> matching(const std::vector<Tappable>& candidates, const std::string& typed) {
    // A text is named by its printed form, its line breaks read as blanks,
    // whether it is given so or with the line breaks themselves.
    const std::string argument = ScreenPrinter::oneLine(typed);
    const auto names = [&](const std::string& text) { return ScreenPrinter::oneLine(text) == argument; };
    std::vector<const Tappable*> exact;
    std::vector<const Tappable*> partial;
    for (const auto& candidate : candidates) {
        if (names(candidate.label) || (!candidate.identifier.empty() && candidate.identifier == argument)) {
            exact.push_back(&candidate);
        } else if (std::any_of(candidate.parts.begin(), candidate.parts.end(), names)) {
            // One of a row's texts, whole: never a piece of a text, which
            // would take a sentence holding "확인" for an alert's button.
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

}  // namespace console_input
