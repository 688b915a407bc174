#pragma once
// The frame walk's keyboard (tests/e2e/TextFitWalkTests.cpp): on every
// screen a case brings to rest with text inputs shown, each text field and
// text view, the first time it shows at rest, is focused as a tap does,
// the keyboard raised at each height a phone shows it at for the screen's
// width and the input's keyboard (Keyboard::heights: with and without its
// bar of suggestions; a pad of digits at its one height), and
// frame_walk::behindTheKeyboard asked at each; then the input is left, the
// keyboard put away, the lists put back where they rested and the input the
// case had in focus given it again, so the case goes on as it was.
// Header only: the walk is one program.
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/views/UIResponder.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/e2e/FrameWalkRules.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace keyboard_walk {

// The text fields and the text views a user edits that `root` shows with a
// size, in the order the console reads them.
inline std::vector<std::shared_ptr<UIView>> inputsShown(const std::shared_ptr<UIView>& root) {
    std::vector<std::shared_ptr<UIView>> inputs;
    console_reach::visitShown(root, [&](const std::shared_ptr<UIView>& shown) {
        const auto textView = std::dynamic_pointer_cast<UITextView>(shown);
        const bool input = std::dynamic_pointer_cast<UITextField>(shown) || (textView && textView->isEditable);
        const CGSize size = shown->bounds().size;
        if (input && size.width > 0 && size.height > 0 && shown->isUserInteractionEnabled()) inputs.push_back(shown);
        return !input;
    });
    return inputs;
}

inline UIKeyboardType keyboardOf(const UIView& input) {
    const auto* field = dynamic_cast<const UITextField*>(&input);
    return field ? field->keyboardType : UIKeyboardType::defaultType;
}

// Every scroll view under `view`, shown or not, with its offset.
inline void offsetsUnder(const std::shared_ptr<UIView>& view,
                         std::vector<std::pair<std::weak_ptr<UIScrollView>, CGPoint>>& found) {
    if (!view) return;
    if (const auto scroll = std::dynamic_pointer_cast<UIScrollView>(view)) found.emplace_back(scroll, scroll->contentOffset());
    for (const auto& child : view->subviews()) offsetsUnder(child, found);
}

// The screens a case walked with the keyboard up, and those it saw showing
// text inputs: "form NAME" and "typed NAME" lines, read by the walk's
// coverage.
class FormsWalked {
public:
    // The screen on top, at rest: each input it shows walked with the
    // keyboard up the first time it shows; each fault's line is handed to
    // `tell`.
    template <class Tell>
    void judge(const std::string& after, const Tell& tell) {
        const auto top = ScreenWalk::topScreen();
        const auto root = top ? ScreenWalk::shownView(top) : nullptr;
        const auto window = UIApplication::shared().keyWindow();
        if (!root || !window) return;
        auto inputs = inputsShown(root);
        // A search field in the screen's own navigation bar is its too.
        if (const auto navigation = top->navigationController();
            navigation && navigation->topViewController() == top && !navigation->isNavigationBarHidden())
            for (const auto& input : inputsShown(navigation->navigationBar())) inputs.push_back(input);
        if (inputs.empty()) return;
        const std::string screen = ext::runtimeClassName(*top);
        forms_.insert(screen);
        // Each input once, the first time it shows at rest: a form's
        // further fields come when a case scrolls to them or a choice
        // brings them in.
        std::erase_if(inputs, [&](const std::shared_ptr<UIView>& input) {
            const auto* field = dynamic_cast<const UITextField*>(input.get());
            const std::string key = screen + ": " + console_reach::describe(*input) + " " +
                                    (field ? field->placeholder().value_or("") : std::string());
            return !judged_.insert(key).second;
        });
        if (inputs.empty()) return;
        const std::weak_ptr<UIResponder> before = UIResponder::currentFirstResponder();
        std::vector<std::pair<std::weak_ptr<UIScrollView>, CGPoint>> offsets;
        offsetsUnder(window, offsets);
        const CGFloat width = UIWindow::screenBounds().size.width;
        bool up = false;
        for (const auto& input : inputs) {
            // A field that refuses focus (one that opens a chooser instead)
            // takes no keys: there is nothing to raise the keyboard for.
            if (!input->becomeFirstResponder()) continue;
            RunLoop::main().drain();
            if (const auto now = ScreenWalk::topScreen(); now != top) {
                tell(screen + ": " + console_reach::describe(*input) + " focused leaves the screen for " +
                     (now ? ext::runtimeClassName(*now) : std::string("none")) + ", after " + after);
                break;
            }
            for (const CGFloat height : Keyboard::heights(width, keyboardOf(*input))) {
                const CGRect keyboard = Keyboard::frameOfHeight(height);
                if (up) UIApplication::shared().simulateKeyboardFrameChange(keyboard, 0);
                else UIApplication::shared().simulateKeyboardShow(keyboard, 0);
                up = true;
                RunLoop::main().drain();
                window->layoutIfNeeded();
                std::vector<std::string> lines;
                frame_walk::behindTheKeyboard(root, screen, keyboard, lines);
                for (const auto& line : lines) tell(line + ", after " + after);
            }
        }
        if (up) typed_.insert(screen);
        // Left, as a tap outside the field leaves it, and put back.
        if (const auto focused = UIResponder::currentFirstResponder()) (void)focused->resignFirstResponder();
        if (up) UIApplication::shared().simulateKeyboardHide(0);
        RunLoop::main().drain();
        for (const auto& [scroll, offset] : offsets)
            if (const auto kept = scroll.lock(); kept && kept->contentOffset() != offset) kept->setContentOffset(offset);
        if (const auto focused = before.lock()) (void)focused->becomeFirstResponder();
        window->layoutIfNeeded();
    }

    void print() const {
        for (const auto& name : forms_) std::cout << "form " << name << "\n";
        for (const auto& name : typed_) std::cout << "typed " << name << "\n";
    }

private:
    std::set<std::string> forms_;
    std::set<std::string> judged_;
    std::set<std::string> typed_;
};

}  // namespace keyboard_walk
