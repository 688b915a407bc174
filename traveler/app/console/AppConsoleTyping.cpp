#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/text/UnicodeText.h"
#include "traveler/app/console/AppConsoleInput.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"

#include <algorithm>
#include <ostream>

using namespace console_input;


const Tappable* AppConsole::focusInput(std::vector<Tappable>& candidates, const std::string& command,
                                      const std::string& name) {
    candidates = ScreenWalk::tappables(ScreenWalk::topScreen());
    std::erase_if(candidates, [](const Tappable& candidate) { return !candidate.typeCharacter; });
    const auto matches = matching(candidates, name);
    if (matches.size() != 1) {
        out_ << command << ": " << (matches.empty() ? "no field or text view on screen is" : "several fields are")
             << " \"" << echoed(name) << "\"\n";
        return nullptr;
    }
    const Tappable* target = matches.front();
    if (outOfReach(*target, command, name)) return nullptr;
    if (!target->tap()) {
        out_ << command << ": " << target->kind << " \"" << echoed(name) << "\" does not take focus\n";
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
    // A phone's keyboard types whole characters only: bytes that are no
    // UTF-8 never reach a field, so nothing is sent that no phone could.
    if (!text::isWellFormedUTF8(typed)) {
        out_ << "type: the text is not UTF-8; a keyboard types whole characters only\n";
        return;
    }
    if (typed.find('\0') != std::string::npos) {
        out_ << "type: the text holds a NUL byte, which no keyboard types\n";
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
        out_ << "type: " << target.kind << " \"" << echoed(name) << "\" took " << taken << " of " << characters.size()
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
    // Each delete is judged by the text's length, which the input keeps,
    // so a long text costs no more per key than a short one.
    std::size_t deletes = 0;
    bool replaced = false;
    for (auto length = target.textLength(); length > 0;) {
        const bool deleted = target.deleteCharacter();
        RunLoop::main().drain();
        report();
        const auto now = target.textLength();
        // A delete that leaves more than it found, taken or refused: the
        // application put its own text (a placeholder) in place of what was
        // typed.
        replaced = now > length;
        if (!deleted || now >= length) break;
        ++deletes;
        length = now;
    }
    const std::size_t left = target.characterCount();
    out_ << "clear: removed ";
    if (replaced) {
        // The deletes until then, and the one the application answered so.
        const std::size_t removed = deletes + 1;
        out_ << removed << (removed == 1 ? " character" : " characters") << " from " << target.kind << " \""
             << echoed(name) << "\"; it now shows " << ScreenPrinter::quoted(echoed(target.text())) << " in their place\n";
    } else {
        const std::size_t removed = before > left ? before - left : 0;
        out_ << removed;
        if (left > 0) out_ << " of " << before;
        out_ << (before == 1 ? " character" : " characters") << " from " << target.kind << " \"" << echoed(name) << "\"";
        if (left > 0) out_ << "; " << left << " left";
        out_ << "\n";
    }
    settle();
}

