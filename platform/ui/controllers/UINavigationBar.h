#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <vector>

class NSLayoutConstraint;
class UIImage;
class UINavigationItem;

enum class UIBarStyle { default_, black };
enum class UIBarMetrics { default_, compact };

// The bar a navigation controller shows above its top screen. It keeps what
// the application sets (translucency, colours, images, title attributes) and
// the items of the controller's stack, the top one last. Tint is the view's
// inherited tint. Views added to the bar stay there (the application hangs
// a bottom line on it).
//
// The bar hosts its top item's views as its subviews and places them by
// the phone's rules at its width (`layoutSubviews`): the left items from the
// leading margin, past the back button when it shows, the right items from
// the trailing margin, 8 points between items; the title view centred in
// the bar when it fits between them, else moved into the room between them,
// else cut to that room (a search bar spans the room); every view centred
// in the bar's height, a title view no taller than the bar. Items without a
// view (a title, an image, the back button) keep their room though nothing
// of theirs is in the tree. An item's size: a view its code places by frame
// (translating its mask) at the frame's size its code gave it (a title the
// bar cut is shown whole again once the room lets it), else its fitting
// size, and takes its frame; a view placed by constraints at what its own constraints
// and content give it, the bar holding its place by constraints of its own
// (its edge or centre to the bar's, its centre to the bar's centre in the
// height; a title view's room as constraints just below required, which its
// own required ones outweigh), so the solution leaves nothing of it open.
// Those constraints leave with the view. A new top item, title view or item
// list hosts the new views, the previous ones leaving the bar, and lays the
// bar out again. Main thread only.
class UINavigationBar : public UIView {
public:
    static constexpr CGFloat defaultHeight = 44;
    // The room at either end, the phone's layout margins: 16 points, 20 on
    // a bar 414 points wide or wider (the widest phones); and between items.
    static CGFloat margin(CGFloat barWidth) { return barWidth >= 414 ? 20 : 16; }
    static constexpr CGFloat itemSpacing = 8;

    UINavigationBar() : UIView(CGRect{0, 20, 375, defaultHeight}) {}
    explicit UINavigationBar(const CGRect& frame) : UIView(frame) {}

    bool isTranslucent = true;
    UIBarStyle barStyle = UIBarStyle::default_;
    std::optional<UIColor> barTintColor;
    std::optional<NSAttributes> titleTextAttributes;
    std::shared_ptr<UIImage> shadowImage;
    std::shared_ptr<UIImage> backIndicatorImage;

    std::shared_ptr<UIImage> backgroundImage(UIBarMetrics metrics = UIBarMetrics::default_) const {
        return metrics == UIBarMetrics::default_ ? background_ : compactBackground_;
    }
    void setBackgroundImage(std::shared_ptr<UIImage> image, UIBarMetrics metrics = UIBarMetrics::default_) {
        (metrics == UIBarMetrics::default_ ? background_ : compactBackground_) = std::move(image);
    }

    const std::vector<std::shared_ptr<UINavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UINavigationItem>> items);
    std::shared_ptr<UINavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
    std::shared_ptr<UINavigationItem> backItem() const {
        return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
    }

    void layoutSubviews() override;

private:
    // Where a hosted view placed by constraints stands: its leading edge
    // `offset` past the bar's, its trailing edge `offset` short of the
    // bar's, its centre `offset` past the bar's centre within the room from
    // `roomStart` to `roomEnd` (a title view), or across that room.
    struct Place {
        enum class Kind { leading, trailing, centred, across } kind = Kind::leading;
        CGFloat offset = 0, roomStart = 0, roomEnd = 0;
    };
    // A hosted view; one placed by frame keeps the size its code gave it
    // (none: it fits itself) apart from the frame the bar gave it since.
    struct Hosted {
        std::weak_ptr<UIView> view;
        std::optional<CGSize> own;
        std::optional<CGRect> given;
    };
    struct Pin {
        std::weak_ptr<UIView> view;
        Place::Kind kind;
        std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    };

    // Puts the top item's views in the bar and takes out those it no longer shows.
    void hostTopItemViews();
    // The size `view` takes in the bar, with `room` to fit in.
    CGSize sizeOf(const std::shared_ptr<UIView>& view, CGSize room);
    // Gives `view` its place: its frame, or the constraints holding it there
    // (true when they changed).
    bool place(const std::shared_ptr<UIView>& view, const CGRect& frame, const Place& place);
    // Takes out the constraints of the views no longer in the bar or placed by their frames.
    void releasePins();

    std::shared_ptr<UIImage> background_;
    std::shared_ptr<UIImage> compactBackground_;
    std::vector<std::shared_ptr<UINavigationItem>> items_;
    std::vector<Hosted> hosted_;
    std::vector<Pin> pins_;
};
