#pragma once

#include "platform/ui/controls/UIControl.h"

#include <optional>

// An on/off switch, 51 × 31 points. Setting it in code sends nothing; the
// harness's simulateToggle() flips it as a finger would and sends
// valueChanged. A disabled switch does not toggle. Main thread only.
class UISwitch : public UIControl {
public:
    UISwitch() : UIControl(CGRect{0, 0, 51, 31}) {}
    explicit UISwitch(const CGRect& frame) : UIControl(CGRect{frame.origin, {51, 31}}) {}

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    std::optional<UIColor> onTintColor;
    std::optional<UIColor> thumbTintColor;

    bool simulateToggle();

    CGSize intrinsicContentSize() const override { return {51, 31}; }
    CGSize sizeThatFits(CGSize) const override { return {51, 31}; }

private:
    bool on_ = false;
};
