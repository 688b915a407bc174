#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/text/UIFont.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarBackgroundView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarKinds.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"

#include <functional>
#include <memory>
#include <optional>

// The one value that styles a tab bar: six groups of settings, every one
// optional, an unset one meaning "use the default". A bar resolves each
// setting as the appearance's value if set, else that of
// `defaultAppearance()`. `LintraBar::Appearance`.
//
// A reference type (shared): a bar, a bar configuration or a caller holds
// it. Changing a field of an appearance a bar already holds has no effect
// until the bar is given it again or rebuilds. Main thread only.
class LintraBarAppearance {
public:
    struct Indicator {
        std::optional<LintraIndicatorStyle> preferredStyle;
        std::optional<UIColor> color;
        std::optional<LintraIndicatorLineWeight> lineWeight;
        std::optional<bool> isProgressive;
        std::optional<bool> bounces;
        std::optional<bool> compresses;
        std::optional<bool> useRoundedCorners;
    };
    struct State {
        std::optional<UIColor> selectedColor;
        std::optional<UIColor> color;
        std::optional<bool> shouldHideWhenSingleItem;
    };
    struct Text {
        std::optional<UIFont> font;
    };
    struct Layout {
        enum class ItemDistribution { leftAligned, centered };
        std::optional<CGFloat> interItemSpacing;
        std::optional<CGFloat> edgeInset;
        std::optional<LintraBarHeight> height;
        std::optional<CGFloat> itemVerticalPadding;
        std::optional<ItemDistribution> itemDistribution;
        std::optional<CGFloat> minimumItemWidth;
        std::optional<bool> extendBackgroundEdgeInsets;
    };
    struct Style {
        std::optional<LintraBarBackgroundStyle> background;
        std::optional<bool> showEdgeFade;
        std::optional<UIColor> bottomSeparatorColor;
        std::optional<UIImage::RenderingMode> imageRenderingMode;
        std::optional<bool> bottomSeparatorShadow;
    };
    struct Interaction {
        std::optional<bool> isScrollEnabled;
    };

    // Every setting at its default, then `configure` (when given), whose
    // writes win; a field it resets to none goes back to "use the default".
    explicit LintraBarAppearance(const std::function<void(LintraBarAppearance&)>& configure = nullptr);

    // A new, complete appearance on every call: changing one never changes
    // another. `indicator.preferredStyle` and `style.showEdgeFade` stay unset.
    static std::shared_ptr<LintraBarAppearance> defaultAppearance();

    Indicator indicator;
    State state;
    Text text;
    Layout layout;
    Style style;
    Interaction interaction;

private:
    void setDefaultValues();
};
