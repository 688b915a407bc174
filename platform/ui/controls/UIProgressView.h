#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/UIView.h"

#include <optional>

// A bar showing how far a task has come. Progress is kept within 0...1:
// values outside are clamped and NaN counts as 0. Headless, the animated
// flag is recorded (lastSetAnimated) but the value lands at once. Main
// thread only.
class UIProgressView : public UIView {
public:
    enum class Style { default_, bar };

    explicit UIProgressView(Style style = Style::default_) : style_(style) {}

    Style progressViewStyle() const { return style_; }
    float progress() const { return progress_; }
    void setProgress(float progress, bool animated = false);
    bool lastSetAnimated() const { return lastAnimated_; }

    std::optional<UIColor> progressTintColor;
    std::optional<UIColor> trackTintColor;

private:
    Style style_;
    float progress_ = 0;
    bool lastAnimated_ = false;
};
