#pragma once

#include "platform/foundation/values/Object.h"

#include <memory>

// The responder chain and the first responder. There is one first responder
// for the process (the key window's), tracked here; a view need not be in a
// window to become it, so screens can be tested without one. Main thread only.
class UIResponder : public Object {
public:
    // The next responder up the chain: a view's view controller when it is
    // one's root view, else its superview; a controller's parent or its view's superview.
    virtual std::shared_ptr<UIResponder> next() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // Asks the current first responder to resign first; false when it
    // refuses or this responder cannot become first responder.
    virtual bool becomeFirstResponder();
    // Always true when this is not the first responder.
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;

    static std::shared_ptr<UIResponder> currentFirstResponder();

protected:
    UIResponder() = default;
    // For overrides of becomeFirstResponder/resignFirstResponder that do
    // their own asking first.
    bool takeFirstResponder();
    void giveUpFirstResponder();
};
