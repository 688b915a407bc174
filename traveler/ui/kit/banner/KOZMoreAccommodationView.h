#pragma once

#include "platform/foundation/Object.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <memory>
#include <string>

class UIButton;

// One button that leads to more lodgings: a place or group name followed by
// " 숙소 더보기". The more-lodgings cell configures it through
// updateView(title, handler), which always starts from the plain name, so
// the suffix appears once however often the cell is configured. Content
// from the nib "KOZMoreAccommodationView". Main thread only.
class KOZMoreAccommodationView : public UIView {
public:
    static std::shared_ptr<KOZMoreAccommodationView> make(const CGRect& frame = {});
    using UIView::UIView;

    std::shared_ptr<UIView> contentView;
    std::weak_ptr<UIButton> moreButton;
    std::function<void()> moreButtonHandler;
    // The name in front of the suffix; after updateView() the whole text.
    std::string title;

    virtual void xibSetup();
    virtual std::shared_ptr<UIView> loadViewFromNib();
    virtual void moreButtonAction(const AnyObject& sender = nullptr);
    // Appends the suffix to `title` and shows it.
    virtual void updateView();
    virtual void updateView(const std::string& title, std::function<void()> moreButtonHandler);
};
