#include "traveler/ui/kit/banner/KOZMoreAccommodationView.h"

#include "platform/ui/controls/UIButton.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

std::shared_ptr<UIView> buildMoreAccommodationContent(const AnyObject& owner) {
    auto container = std::make_shared<UIView>();
    auto button = std::make_shared<UIButton>();
    button->setAutoresizingMask(kit::kFlexibleSize);
    container->addSubview(button);
    if (auto view = std::dynamic_pointer_cast<KOZMoreAccommodationView>(owner)) {
        view->moreButton = button;
        kit::connectAction(*button, view, &KOZMoreAccommodationView::moreButtonAction);
    }
    return container;
}

}  // namespace

std::shared_ptr<KOZMoreAccommodationView> KOZMoreAccommodationView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZMoreAccommodationView>(frame);
    view->xibSetup();
    view->updateView();
    return view;
}

std::shared_ptr<UIView> KOZMoreAccommodationView::loadViewFromNib() {
    return kit::loadNib(*this, "KOZMoreAccommodationView", buildMoreAccommodationContent);
}

void KOZMoreAccommodationView::xibSetup() {
    contentView = loadViewFromNib();
    kit::installContent(*this, contentView);
}

void KOZMoreAccommodationView::moreButtonAction(const AnyObject& sender) {
    (void)sender;
    if (moreButtonHandler) moreButtonHandler();
}

void KOZMoreAccommodationView::updateView() {
    title += " 숙소 더보기";
    if (auto button = moreButton.lock()) button->setTitle(title, UIControlState::normal);
}

void KOZMoreAccommodationView::updateView(const std::string& name, std::function<void()> handler) {
    title = name;
    moreButtonHandler = std::move(handler);
    updateView();
}
