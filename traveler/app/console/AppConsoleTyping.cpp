#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/views/UIView.h"
#include "traveler/app/console/AppConsoleInput.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"

#include <algorithm>
#include <ostream>

using namespace console_input;

namespace {

// A key a keyboard types as a line break.
bool isLineBreak(std::string_view character) { return character == "\n" || character == "\r" || character == "\r\n"; }

}  // namespace

std::optional<Tappable> AppConsole::focusedInput() {
    for (auto& candidate : ScreenWalk::tappables(ScreenWalk::topScreen())) {
        const auto view = candidate.view.lock();
        if (candidate.typeCharacter && view && view->isFirstResponder()) return std::move(candidate);
    }
    return std::nullopt;
}

std::optional<Tappable> AppConsole::focusInput(const std::string& command, const std::string& name) {
    auto candidates = ScreenWalk::tappables(ScreenWalk::topScreen());
    std::erase_if(candidates, [](const Tappable& candidate) { return !candidate.typeCharacter; });
    const auto matches = matching(candidates, name);
    if (matches.size() != 1) {
        out_ << command << ": " << (matches.empty() ? "no field or text view on screen is" : "several fields are")
             << " \"" << echoed(name) << "\"\n";
        return std::nullopt;
    }
    std::optional<Tappable> target(*matches.front());
    if (outOfReach(*target, command, name)) return std::nullopt;
    if (!target->tap()) {
        out_ << command << ": " << target->kind << " \"" << echoed(name) << "\" does not take focus\n";
        return std::nullopt;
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
    const auto input = focusInput("type", name);
    if (!input) return;
    // The input each key goes to: the named one, then whichever a return key
    // leaves in focus.
    auto target = input;
    const auto characters = text::graphemes(typed);
    std::size_t taken = 0;
    bool focusLost = false;
    for (const auto character : characters) {
        // A one-line field's keyboard has no line break: its return key
        // stands there (the form's next field, its search, its login), and
        // what follows goes to the input the key leaves in focus.
        if (target->kind == "field" && isLineBreak(character)) {
            // Pressed, whatever the delegate answers (a form that moves on
            // by itself answers no).
            (void)target->pressReturn();
            ++taken;
            RunLoop::main().drain();
            report();
            if (!(target = focusedInput())) {
                focusLost = true;
                break;
            }
            continue;
        }
        if (target->typeCharacter(character)) ++taken;
        // Each key lets the screen react before the next, as a person types.
        RunLoop::main().drain();
        report();
    }
    if (taken < characters.size()) {
        out_ << "type: " << input->kind << " \"" << echoed(name) << "\" took " << taken << " of " << characters.size()
             << " characters" << (focusLost ? "; the return key left no field or text view in focus" : "") << "\n";
    }
    settle();
}

void AppConsole::clear(const std::string& argument) {
    const std::string name = splitName(argument).first;
    if (name.empty()) {
        out_ << "clear: name the field or text view, e.g. clear code.field\n";
        return;
    }
    const auto input = focusInput("clear", name);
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


void AppConsole::press(const std::string& argument) {
    const std::string key = trimmed(argument);
    if (key.empty()) {
        out_ << "press: name the key, e.g. press search (the return key as the keyboard names it, or press return)\n";
        return;
    }
    const auto input = focusedInput();
    if (!input) {
        out_ << "press: no field or text view has focus; tap or type into one first\n";
        return;
    }
    const std::string shown = input->returnKey();
    if (key != "return" && key != shown) {
        out_ << "press: the keyboard of " << input->kind << " "
             << ScreenPrinter::quoted(echoed(input->identifier.empty() ? input->label : input->identifier))
             << " names its return key \"" << shown << "\", not \"" << echoed(key) << "\"\n";
        return;
    }
    // Refused or not, the delegate has heard it: a form that moves on by
    // itself answers no.
    (void)input->pressReturn();
    RunLoop::main().drain();
    report();
    settle();
}
