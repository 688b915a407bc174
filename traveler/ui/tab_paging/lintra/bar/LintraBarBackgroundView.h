#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIVisualEffectView.h"

#include <memory>
#include <string>

// How a bar's background is painted: a blur, a solid colour, or nothing.
// Two styles are equal when their descriptions are ("blur0", "color<hash>",
// "none"), so solid styles compare by their colours' hash values.
// `LintraBar::BackgroundView::Style`.
class LintraBarBackgroundStyle {
public:
    enum class Kind { blur, solid, clear };

    static LintraBarBackgroundStyle blur(UIBlurEffect::Style style) {
        return LintraBarBackgroundStyle(Kind::blur, style, {});
    }
    static LintraBarBackgroundStyle solid(UIColor color) {
        return LintraBarBackgroundStyle(Kind::solid, UIBlurEffect::Style::extraLight, color);
    }
    static LintraBarBackgroundStyle clear() {
        return LintraBarBackgroundStyle(Kind::clear, UIBlurEffect::Style::extraLight, {});
    }

    Kind kind() const { return kind_; }
    UIBlurEffect::Style blurStyle() const { return blurStyle_; }
    const UIColor& color() const { return color_; }
    std::string description() const;

    friend bool operator==(const LintraBarBackgroundStyle& a, const LintraBarBackgroundStyle& b) {
        return a.description() == b.description();
    }

private:
    LintraBarBackgroundStyle(Kind kind, UIBlurEffect::Style blur, UIColor color)
        : kind_(kind), blurStyle_(blur), color_(color) {}
    Kind kind_;
    UIBlurEffect::Style blurStyle_;
    UIColor color_;
};

// The lowest layer of a bar: a container pinned to all four edges that
// holds the one view of the current style. The bar stretches it under the
// status bar or into the bottom safe area through the edge constraints it
// holds, always four, in the order top, leading, bottom, trailing.
// `LintraBar::BackgroundView`. Made with `make()`, which builds the
// container as the phone's initialisers do. Main thread only.
class LintraBarBackgroundView : public UIView {
public:
    using Style = LintraBarBackgroundStyle;

    static std::shared_ptr<LintraBarBackgroundView> make(const CGRect& frame = {});
    using UIView::UIView;

    const Style& style() const { return style_; }
    // Rebuilds the background on every write, an equal style included.
    void setStyle(const Style& style);
    void updateBackground(const Style& style);

private:
    void configure();

    Style style_ = Style::clear();
    std::shared_ptr<UIView> backgroundContainer_;
};
