#pragma once

#include "platform/ui/views/UIView.h"

#include <optional>

// A blur as the phone names it; nothing is blurred here, the effect is
// only recorded for whoever reads it back.
class UIBlurEffect {
public:
    enum class Style { extraLight = 0, light = 1, dark = 2 };

    explicit UIBlurEffect(Style style) : style_(style) {}
    Style style() const { return style_; }
    friend bool operator==(const UIBlurEffect&, const UIBlurEffect&) = default;

private:
    Style style_;
};

// A view showing a visual effect over what lies behind it; here it keeps
// the effect it was made with. Made with std::make_shared like any view.
class UIVisualEffectView : public UIView {
public:
    explicit UIVisualEffectView(std::optional<UIBlurEffect> effect, const CGRect& frame = {})
        : UIView(frame), effect_(effect) {}

    const std::optional<UIBlurEffect>& effect() const { return effect_; }
    void setEffect(std::optional<UIBlurEffect> effect) { effect_ = effect; }

private:
    std::optional<UIBlurEffect> effect_;
};
