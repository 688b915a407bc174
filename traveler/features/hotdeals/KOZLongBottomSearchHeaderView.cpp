#include "traveler/features/hotdeals/KOZLongBottomSearchHeaderView.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {

constexpr std::string_view kCoverNibName = "KOZLongBottomSearchHeaderView";

using Cover = KOZLongBottomSearchHeaderView;

std::shared_ptr<UIButton> coverButton(UIView& parent, const CGRect& frame, std::string identifier,
                                      const std::shared_ptr<Cover>& cover, void (Cover::*action)(UIControl&)) {
    auto button = std::make_shared<UIButton>(frame);
    button->setAccessibilityIdentifier(std::move(identifier));
    parent.addSubview(button);
    connectAction(*cover, *button, action);
    return button;
}

// What the interface file holds: the cover image filling the header, the
// top bar with its two buttons, the search button at the bottom.
std::shared_ptr<UIView> buildCoverContent(const AnyObject& owner) {
    auto cover = std::dynamic_pointer_cast<Cover>(owner);
    const CGFloat width = 375;
    auto content = std::make_shared<UIView>(CGRect{0, 0, width, 274});
    if (!cover) return content;
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, width, 274});
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    content->addSubview(image);
    cover->coverImageView = image;
    auto bar = std::make_shared<UIView>(CGRect{0, 0, width, 44});
    content->addSubview(bar);
    cover->navgationViewHeightConstraint = sizeConstraint(bar, NSLayoutAttribute::height, 44);
    cover->leftButton = coverButton(*bar, CGRect{0, 0, 44, 44}, "tourTicket.cover.left", cover, &Cover::leftButtonAction);
    cover->rightButton =
        coverButton(*bar, CGRect{width - 44, 0, 44, 44}, "tourTicket.cover.right", cover, &Cover::rightButtonAction);
    auto search = coverButton(*content, CGRect{16, 274 - 68, width - 32, 52}, "tourTicket.cover.search", cover,
                              &Cover::searchButtonAction);
    search->setTitle(std::string("어디로 떠나세요?"), UIControlState::normal);
    cover->searchButton = search;
    return content;
}

template <class View>
std::shared_ptr<View> coverOutlet(const std::weak_ptr<View>& connection, std::string_view name) {
    return koz_cells::outlet(connection, kCoverNibName, name);
}

}  // namespace

KOZLongBottomSearchHeaderView::KOZLongBottomSearchHeaderView(const CGRect& frame) : UIView(frame) {}

std::shared_ptr<KOZLongBottomSearchHeaderView> KOZLongBottomSearchHeaderView::make(const CGRect& frame) {
    auto cover = std::make_shared<KOZLongBottomSearchHeaderView>(frame);
    cover->xibSetup();
    cover->updateImage(std::nullopt);
    return cover;
}

std::shared_ptr<UIView> KOZLongBottomSearchHeaderView::loadViewFromNib() {
    const std::string name(kCoverNibName);
    if (!UINib::isRegistered(name)) UINib::registerNib(name, buildCoverContent);
    return UINib::loadNibNamed(name, shared_from_this());
}

void KOZLongBottomSearchHeaderView::xibSetup() {
    contentView = loadViewFromNib();
    if (contentView) {
        contentView->setFrame(bounds());
        addSubview(contentView);
    }
    auto height = coverOutlet(navgationViewHeightConstraint, "navgationViewHeightConstraint");
    height->setConstant(height->constant() + statusBarHeight());
}

void KOZLongBottomSearchHeaderView::updateImage(const std::optional<std::string>& urlString) {
    ext::load(*coverOutlet(coverImageView, "coverImageView"), urlString);
    const auto icon = UIImage::named("ic_search_black");
    coverOutlet(searchButton, "searchButton")->setImage(icon ? ext::alpha(*icon, 0.5) : nullptr, UIControlState::normal);
}

void KOZLongBottomSearchHeaderView::updateSearchHolder(const std::optional<std::string>& placeholder) {
    auto button = coverOutlet(searchButton, "searchButton");
    for (auto state : {UIControlState::normal, UIControlState::highlighted, UIControlState::selected})
        button->setTitle(placeholder, state);
}

void KOZLongBottomSearchHeaderView::leftButtonAction(UIControl&) {
    if (leftButtonActionHandler) leftButtonActionHandler();
}

void KOZLongBottomSearchHeaderView::rightButtonAction(UIControl&) {
    if (rightButtonActionHandler) rightButtonActionHandler();
}

void KOZLongBottomSearchHeaderView::searchButtonAction(UIControl&) {
    if (searchButtonActionHandler) searchButtonActionHandler();
}
