#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/drawing/UIColor.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class UIButton;

// How the pager behaves at the ends: `standard` has no page before the first
// photo and none after the last; `carousel` wraps around.
enum class GalleryPagingMode { standard, carousel };

// Where the close button sits: its top margin and its distance to the left
// (pinLeft) or right (pinRight) edge, in points.
struct CloseButtonLayout {
    enum class Kind { pinLeft, pinRight };
    Kind kind = Kind::pinLeft;
    CGFloat top = 0;
    CGFloat side = 0;

    static constexpr CloseButtonLayout pinLeft(CGFloat top, CGFloat left) { return {Kind::pinLeft, top, left}; }
    static constexpr CloseButtonLayout pinRight(CGFloat top, CGFloat right) { return {Kind::pinRight, top, right}; }
    friend constexpr bool operator==(const CloseButtonLayout&, const CloseButtonLayout&) = default;
};

// Where a header or footer decoration sits. `edge` is the top margin of a
// header and the bottom margin of a footer; `left` and `right` are read only
// by the kinds that name them (pinLeft: left; pinRight: right; pinBoth:
// both; center: neither).
template <class Tag>
struct DecorationLayout {
    enum class Kind { pinLeft, pinRight, pinBoth, center };
    Kind kind = Kind::center;
    CGFloat edge = 0;
    CGFloat left = 0;
    CGFloat right = 0;

    static constexpr DecorationLayout pinLeft(CGFloat edge, CGFloat left) { return {Kind::pinLeft, edge, left, 0}; }
    static constexpr DecorationLayout pinRight(CGFloat edge, CGFloat right) { return {Kind::pinRight, edge, 0, right}; }
    static constexpr DecorationLayout pinBoth(CGFloat edge, CGFloat left, CGFloat right) {
        return {Kind::pinBoth, edge, left, right};
    }
    static constexpr DecorationLayout center(CGFloat edge) { return {Kind::center, edge, 0, 0}; }
    friend constexpr bool operator==(const DecorationLayout&, const DecorationLayout&) = default;
};
using HeaderLayout = DecorationLayout<struct HeaderLayoutTag>;
using FooterLayout = DecorationLayout<struct FooterLayoutTag>;

// One option of a gallery with its value. Make one with the factory named
// after its case: GalleryConfigurationItem::pagingMode(GalleryPagingMode::carousel).
class GalleryConfigurationItem {
public:
    enum class Kind {
        imageDividerWidth, spinnerStyle, spinnerColor, closeButton, pagingMode, closeLayout, headerViewLayout,
        footerViewLayout, statusBarHidden, hideDecorationViewsOnLaunch,
    };

    static GalleryConfigurationItem imageDividerWidth(CGFloat width) { return {Kind::imageDividerWidth, width}; }
    static GalleryConfigurationItem spinnerStyle(UIActivityIndicatorView::Style style) { return {Kind::spinnerStyle, style}; }
    static GalleryConfigurationItem spinnerColor(UIColor color) { return {Kind::spinnerColor, color}; }
    static GalleryConfigurationItem closeButton(std::shared_ptr<UIButton> button) {
        return {Kind::closeButton, std::move(button)};
    }
    static GalleryConfigurationItem pagingMode(GalleryPagingMode mode) { return {Kind::pagingMode, mode}; }
    static GalleryConfigurationItem closeLayout(CloseButtonLayout layout) { return {Kind::closeLayout, layout}; }
    static GalleryConfigurationItem headerViewLayout(HeaderLayout layout) { return {Kind::headerViewLayout, layout}; }
    static GalleryConfigurationItem footerViewLayout(FooterLayout layout) { return {Kind::footerViewLayout, layout}; }
    static GalleryConfigurationItem statusBarHidden(bool hidden) { return {Kind::statusBarHidden, hidden}; }
    static GalleryConfigurationItem hideDecorationViewsOnLaunch(bool hidden) {
        return {Kind::hideDecorationViewsOnLaunch, hidden};
    }

    Kind kind() const { return kind_; }
    // The value the item carries, of the type its kind names; null when
    // asked for another type.
    template <class T>
    const T* value() const { return std::get_if<T>(&value_); }

private:
    using Value = std::variant<CGFloat, UIActivityIndicatorView::Style, UIColor, std::shared_ptr<UIButton>,
                               GalleryPagingMode, CloseButtonLayout, HeaderLayout, FooterLayout, bool>;
    GalleryConfigurationItem(Kind kind, Value value) : kind_(kind), value_(std::move(value)) {}

    Kind kind_;
    Value value_;
};

// The options of one gallery, in order. Each component walks the whole list
// and applies the kinds it honours; a later item of a kind wins over an
// earlier one. The gallery hands the list unchanged to every page.
using GalleryConfiguration = std::vector<GalleryConfigurationItem>;

// What a configuration list says once walked from first to last, with the
// value each kind has when the list lacks it. Components read the fields of
// the kinds they honour.
struct GalleryOptions {
    CGFloat imageDividerWidth = 10;
    // Absent: the page keeps its spinner's own style and colour.
    std::optional<UIActivityIndicatorView::Style> spinnerStyle;
    std::optional<UIColor> spinnerColor;
    // Absent: the gallery shows no close button, whatever closeLayout says.
    std::shared_ptr<UIButton> closeButton;
    GalleryPagingMode pagingMode = GalleryPagingMode::standard;
    CloseButtonLayout closeLayout = CloseButtonLayout::pinLeft(25, 16);
    HeaderLayout headerViewLayout = HeaderLayout::center(25);
    FooterLayout footerViewLayout = FooterLayout::center(25);
    bool statusBarHidden = false;
    bool hideDecorationViewsOnLaunch = false;
};
GalleryOptions galleryOptions(const GalleryConfiguration& configuration);

// The list every gallery of the application opens with: divider 10, white
// spinner in the white style, a new 44 × 44 close button with the
// "btn_reviewevent_close" image, standard paging, the header centred 20 from
// the top, the footer on the bottom edge, the close button 8 from the left at
// the status bar's height, status bar and decorations shown. Each call makes
// a new close button, so two galleries never share one.
GalleryConfiguration defaultGalleryConfiguration();
