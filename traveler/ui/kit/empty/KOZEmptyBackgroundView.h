#pragma once

#include "platform/ui/UIView.h"

#include <memory>
#include <string>

class UIImage;
class UIImageView;
class UILabel;

extern const std::string kKOZEmptyBackgroundView;

// The picture-and-sentence background a list shows behind its empty table,
// chosen by the kind of list. No button, no handler. The list screen makes
// it with make() (zero frame), installs it as its table's background view,
// sets `type` (once or at each refresh) and alone decides visibility.
//
// Content comes from the nib kKOZEmptyBackgroundView, whose label carries a
// sample sentence with the designed look; every sentence set later takes over
// the look of its first character. Until `type` is first assigned the view
// shows the nib's own sample text and icon. Main thread only.
class KOZEmptyBackgroundView : public UIView {
public:
    enum class ListType { reservationPastTrip, reservationCancelTrip, wishList, message, notification };
    struct EmptyData {
        std::string text;
        std::shared_ptr<UIImage> image;
    };
    static EmptyData emptyData(ListType type);

    static std::shared_ptr<KOZEmptyBackgroundView> make(const CGRect& frame = {});
    using UIView::UIView;

    ListType type() const { return type_; }
    // Every assignment, also of the value it holds, rewrites label and icon.
    void setType(ListType type);

    std::weak_ptr<UILabel> emptyLabel;
    std::weak_ptr<UIImageView> iconImageView;

    virtual std::shared_ptr<UIView> loadViewFromNib();

private:
    ListType type_ = ListType::reservationPastTrip;
};
