/*
 * Builds a cover header with a picture, a top bar with two buttons and a search button, and
 * forwards taps to handlers its user sets. make() creates the view, loads its content and then
 * gives it a first picture state. Loading runs buildCoverContent() with the header as owner, which
 * fills the header's outlets; the other methods reach the subviews through these. So the content
 * has to be loaded before the picture or the search text is updated.
 */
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

// One name serves for registering the nib, loading it and looking up its outlets.
constexpr std::string_view kCoverNibName = "KOZLongBottomSearchHeaderView";

using Cover = KOZLongBottomSearchHeaderView;

// `cover` must not be null, since the action is connected on it. The parent keeps the button
// alive; the cover's own outlet is only a weak reference.
std::shared_ptr<UIButton> coverButton(UIView& parent, const CGRect& frame, std::string identifier,
                                      const std::shared_ptr<Cover>& cover, void (Cover::*action)(UIControl&)) {
    auto button = std::make_shared<UIButton>(frame);
    button->setAccessibilityIdentifier(std::move(identifier));
    parent.addSubview(button);
    connectAction(*cover, *button, action);
    return button;
}

// What the interface file holds: the cover image filling the header, the
// top bar with its two buttons at its bottom, the search button at the
// bottom, each pinned to its holder, so they follow whatever size the
// header's user gives it; the file's root view grows with what holds it.
std::shared_ptr<UIView> buildCoverContent(const AnyObject& owner) {
    using A = NSLayoutAttribute;
    auto cover = std::dynamic_pointer_cast<Cover>(owner);
    const CGFloat width = 375;
    auto content = std::make_shared<UIView>(CGRect{0, 0, width, 274});
    content->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    // Any other owner gets the bare 375 by 274 view, with no subviews and no outlets connected.
    if (!cover) return content;
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, width, 274});
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    addFilling(content, image);
    cover->coverImageView = image;
    auto bar = std::make_shared<UIView>(CGRect{0, 0, width, 44});
    content->addSubview(bar);
    pinConstraint(bar, A::top, content, A::top);
    pinConstraint(bar, A::left, content, A::left);
    pinConstraint(content, A::right, bar, A::right);
    // Kept as an outlet because xibSetup() raises it by the status bar's height.
    cover->navgationViewHeightConstraint = sizeConstraint(bar, A::height, 44);
    const auto barButton = [&](const CGRect& frame, std::string identifier, void (Cover::*action)(UIControl&),
                               A side) {
        auto button = coverButton(*bar, frame, std::move(identifier), cover, action);
        if (side == A::left) pinConstraint(button, A::left, bar, A::left);
        else pinConstraint(bar, A::right, button, A::right);
        // Tied to the bar's bottom, not its top: when the bar grows for the status bar, the
        // buttons move down and stay clear of it.
        pinConstraint(bar, A::bottom, button, A::bottom);
        sizeConstraint(button, A::width, 44);
        sizeConstraint(button, A::height, 44);
        return button;
    };
    auto left = barButton(CGRect{0, 0, 44, 44}, "tourTicket.cover.left", &Cover::leftButtonAction, A::left);
    auto right =
        barButton(CGRect{width - 44, 0, 44, 44}, "tourTicket.cover.right", &Cover::rightButtonAction, A::right);
    // The bar stands over the cover picture: white back and search
    // pictures, shown whether or not the cover loads.
    left->setImage(UIImage::named("ic_navbar_back_white"), UIControlState::normal);
    right->setImage(UIImage::named("ic_search_white"), UIControlState::normal);
    cover->leftButton = left;
    cover->rightButton = right;
    // The frame already agrees with the constraints below: at 375 by 274 the button spans 16 to
    // 359 across and 206 to 258 down, which leaves 16 points at the sides and the bottom.
    auto search = coverButton(*content, CGRect{16, 274 - 68, width - 32, 52}, "tourTicket.cover.search", cover,
                              &Cover::searchButtonAction);
    pinConstraint(search, A::left, content, A::left, 16);
    // The content comes first here and at the bottom, so that a positive 16 is an inset: the
    // content's right edge lies 16 points beyond the button's.
    pinConstraint(content, A::right, search, A::right, 16);
    pinConstraint(content, A::bottom, search, A::bottom, 16);
    sizeConstraint(search, A::height, 52);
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

// Loading is kept out of the constructor because it calls shared_from_this(), which needs a
// shared_ptr to own the view already. updateImage() follows xibSetup() since it uses the outlets
// that step connects.
std::shared_ptr<KOZLongBottomSearchHeaderView> KOZLongBottomSearchHeaderView::make(const CGRect& frame) {
    auto cover = std::make_shared<KOZLongBottomSearchHeaderView>(frame);
    cover->xibSetup();
    cover->updateImage(std::nullopt);
    return cover;
}

std::shared_ptr<UIView> KOZLongBottomSearchHeaderView::loadViewFromNib() {
    const std::string name(kCoverNibName);
    // Registers the builder on first use only; later headers load from the same registration.
    if (!UINib::isRegistered(name)) UINib::registerNib(name, buildCoverContent);
    return UINib::loadNibNamed(name, shared_from_this());
}

void KOZLongBottomSearchHeaderView::xibSetup() {
    contentView = loadViewFromNib();
    if (contentView) {
        // Starts at the header's current size; the content's flexible width and height let it
        // follow later changes.
        contentView->setFrame(bounds());
        addSubview(contentView);
    }
    auto height = coverOutlet(navgationViewHeightConstraint, "navgationViewHeightConstraint");
    // The bar starts at 44 points, so a status bar of 20 makes it 64 and leaves the lower 44 for
    // the buttons.
    height->setConstant(height->constant() + statusBarHeight());
}

void KOZLongBottomSearchHeaderView::updateImage(const std::optional<std::string>& urlString) {
    ext::load(*coverOutlet(coverImageView, "coverImageView"), urlString);
    // The search icon is set again with each picture, at half opacity; if the image is not found,
    // the button's icon is taken away.
    const auto icon = UIImage::named("ic_search_black");
    coverOutlet(searchButton, "searchButton")->setImage(icon ? ext::alpha(*icon, 0.5) : nullptr, UIControlState::normal);
}

// Replaces the title set at build time, giving the normal, highlighted and selected states the
// same text so that it does not change under a touch.
void KOZLongBottomSearchHeaderView::updateSearchHolder(const std::optional<std::string>& placeholder) {
    auto button = coverOutlet(searchButton, "searchButton");
    for (auto state : {UIControlState::normal, UIControlState::highlighted, UIControlState::selected})
        button->setTitle(placeholder, state);
}

// Like the two actions below, a tap without a handler set does nothing.
void KOZLongBottomSearchHeaderView::leftButtonAction(UIControl&) {
    if (leftButtonActionHandler) leftButtonActionHandler();
}

void KOZLongBottomSearchHeaderView::rightButtonAction(UIControl&) {
    if (rightButtonActionHandler) rightButtonActionHandler();
}

void KOZLongBottomSearchHeaderView::searchButtonAction(UIControl&) {
    if (searchButtonActionHandler) searchButtonActionHandler();
}
