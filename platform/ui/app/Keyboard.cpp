#include "platform/ui/app/Keyboard.h"

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/views/UIResponder.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"

#include <memory>

namespace {

std::optional<CGRect>& shownFrame() {
    static std::optional<CGRect> frame;
    return frame;
}

bool isDigitPad(UIKeyboardType type) {
    return type == UIKeyboardType::numberPad || type == UIKeyboardType::phonePad ||
           type == UIKeyboardType::decimalPad || type == UIKeyboardType::asciiCapableNumberPad;
}

// How far below the keyboard's top a view's frame on the screen reaches.
CGFloat hiddenBelow(const UIView& view, CGFloat keyboardTop) {
    const CGRect onScreen = view.convert(view.bounds(), static_cast<const UIView*>(nullptr));
    return onScreen.maxY() - keyboardTop;
}

}  // namespace

std::optional<CGRect> Keyboard::frame() { return shownFrame(); }

void Keyboard::setFrame(std::optional<CGRect> frame) { shownFrame() = frame; }

std::vector<CGFloat> Keyboard::heights(CGFloat screenWidth, UIKeyboardType type) {
    // The phone's own keyboards, upright: 216 points of keys on the phones
    // of 320 and 375 points, 226 on those of 414, and a bar of suggestions
    // of 44 (45) above the letters.
    const bool plus = screenWidth >= 414;
    const CGFloat keys = plus ? 226 : 216;
    if (isDigitPad(type)) return {keys};
    return {keys, keys + (plus ? 45 : 44)};
}

CGRect Keyboard::frameOfHeight(CGFloat height) {
    const CGRect screen = UIWindow::screenBounds();
    return {0, screen.size.height - height, screen.size.width, height};
}

bool Keyboard::hasReturnKey(UIKeyboardType type) { return !isDigitPad(type); }

void Keyboard::scrollFirstResponderIntoSight() {
    const auto frame = shownFrame();
    if (!frame) return;
    const auto input = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
    if (!input) return;
    const auto* textView = dynamic_cast<const UITextView*>(input.get());
    if (!dynamic_cast<const UITextField*>(input.get()) && !(textView && textView->isEditable)) return;
    const auto window = input->window();
    if (!window) return;
    // What the keyboard's notices changed (a list's frame or insets) is
    // laid out before the input is measured against it.
    window->layoutIfNeeded();
    const CGFloat keyboardTop = frame->minY();
    bool nearest = true;
    for (auto parent = input->superview(); parent; parent = parent->superview()) {
        const auto scroll = std::dynamic_pointer_cast<UIScrollView>(parent);
        if (!scroll || std::dynamic_pointer_cast<UITextView>(parent) || !scroll->isScrollEnabled) continue;
        // The nearest shows it either way (it may lie above its top
        // inset); an outer one only what lies behind the keyboard still.
        if (!nearest && hiddenBelow(*input, keyboardTop) <= 0.5) break;
        nearest = false;
        if (scroll->scrollIntoSight(input->convert(input->bounds(), scroll.get()), keyboardTop))
            window->layoutIfNeeded();
    }
}
