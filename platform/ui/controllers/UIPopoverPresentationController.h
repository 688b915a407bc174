#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/UIColor.h"

#include <cstdint>
#include <memory>
#include <optional>

class UIView;
class UIViewController;
enum class UIModalPresentationStyle;

// The arrow sides a popover may point from; a bit set.
enum class UIPopoverArrowDirection : std::uint8_t { up = 1, down = 2, left = 4, right = 8, any = 15 };

class UIPresentationController;

// Asked how a presentation adapts to a compact (phone) width. Held weakly.
class UIAdaptivePresentationControllerDelegate {
public:
    virtual ~UIAdaptivePresentationControllerDelegate() = default;
    // The style the presentation takes at a compact width; `none` keeps it
    // as asked. The phone's own default turns a popover into a full-screen
    // sheet.
    virtual UIModalPresentationStyle adaptivePresentationStyle(UIPresentationController& controller);
};

using UIPopoverPresentationControllerDelegate = UIAdaptivePresentationControllerDelegate;

// What a presentation was set up with, kept for the presenter to read.
class UIPresentationController {
public:
    virtual ~UIPresentationController() = default;
    explicit UIPresentationController(std::weak_ptr<UIViewController> presented)
        : presentedViewController_(std::move(presented)) {}

    std::shared_ptr<UIViewController> presentedViewController() const { return presentedViewController_.lock(); }

private:
    std::weak_ptr<UIViewController> presentedViewController_;
};

// The popover set-up of a screen presented in the popover style: its
// background, the arrows it may use, the view and rectangle it points at,
// and the delegate asked how it adapts on a phone. Nothing is drawn: the
// values are recorded for the presenter and for tests, and
// `adaptedPresentationStyle()` says what the phone would show. A screen
// makes its one popover controller on first request (see
// UIViewController::popoverPresentationController). Main thread only.
class UIPopoverPresentationController : public UIPresentationController {
public:
    using UIPresentationController::UIPresentationController;

    std::optional<UIColor> backgroundColor;
    std::uint8_t permittedArrowDirections = static_cast<std::uint8_t>(UIPopoverArrowDirection::any);
    std::weak_ptr<UIView> sourceView;
    CGRect sourceRect;
    std::weak_ptr<UIPopoverPresentationControllerDelegate> delegate;

    // The style a phone shows: the delegate's answer, else full screen;
    // `none` from the delegate keeps the popover.
    UIModalPresentationStyle adaptedPresentationStyle();
};
