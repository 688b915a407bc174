#include "traveler/features/hotdeals/KOZHotdealCategoryView.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellOutlets.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

constexpr std::string_view kAreaBarNibName = "KOZHotdealCategoryView";
constexpr std::string_view kAllAreas = "전체 지역";

using AreaBar = KOZHotdealCategoryView;

// What the interface file holds: the parent part with its icon, label and
// tap control, then the child part with its label and tap control.
std::shared_ptr<UIView> buildAreaBarContent(const AnyObject& owner) {
    auto bar = std::dynamic_pointer_cast<AreaBar>(owner);
    // White, so the rows the bar stands over while pinned do not show
    // through it; the two parts share its width half and half.
    // The parts follow the bar's height, the icon centred in it.
    auto content = std::make_shared<UIView>(CGRect{0, 0, 375, 48});
    content->setBackgroundColor(ColorName::white.color());
    if (!bar) return content;
    using namespace UIViewAutoresizingMask;
    auto parent = std::make_shared<UIView>(CGRect{0, 0, 187, 48});
    parent->setAutoresizingMask(flexibleWidth | flexibleRightMargin | flexibleHeight);
    auto icon = std::make_shared<UIImageView>(CGRect{16, 14, 20, 20});
    icon->setAutoresizingMask(flexibleTopMargin | flexibleBottomMargin);
    auto parentText = std::make_shared<UILabel>(CGRect{40, 0, 130, 48});
    parentText->setFont(ext::font::medium(15));
    parentText->setAutoresizingMask(flexibleWidth | flexibleHeight);
    auto parentTap = std::make_shared<UIButton>(CGRect{0, 0, 187, 48});
    parentTap->setAutoresizingMask(flexibleWidth | flexibleHeight);
    parentTap->setAccessibilityIdentifier("hotdeal.area.parent");
    parent->addSubview(icon);
    parent->addSubview(parentText);
    parent->addSubview(parentTap);
    auto child = std::make_shared<UIView>(CGRect{187, 0, 188, 48});
    child->setAutoresizingMask(flexibleLeftMargin | flexibleWidth | flexibleHeight);
    auto childText = std::make_shared<UILabel>(CGRect{12, 0, 160, 48});
    childText->setAutoresizingMask(flexibleWidth | flexibleHeight);
    childText->setFont(ext::font::medium(15));
    auto childTap = std::make_shared<UIButton>(CGRect{0, 0, 188, 48});
    childTap->setAutoresizingMask(flexibleWidth | flexibleHeight);
    childTap->setAccessibilityIdentifier("hotdeal.area.child");
    child->addSubview(childText);
    child->addSubview(childTap);
    content->addSubview(parent);
    content->addSubview(child);
    connectAction(*bar, *parentTap, &AreaBar::parentButtonAction);
    connectAction(*bar, *childTap, &AreaBar::childButtonAction);
    bar->parentView = parent;
    bar->parentIcon = icon;
    bar->parentLabel = parentText;
    bar->childView = child;
    bar->childLabel = childText;
    return content;
}

template <class View>
std::shared_ptr<View> areaOutlet(const std::weak_ptr<View>& connection, std::string_view name) {
    return koz_cells::outlet(connection, kAreaBarNibName, name);
}

}  // namespace

KOZHotdealCategoryView::KOZHotdealCategoryView(const CGRect& frame) : UIView(frame) {}

std::shared_ptr<KOZHotdealCategoryView> KOZHotdealCategoryView::make(const CGRect& frame) {
    auto bar = std::make_shared<KOZHotdealCategoryView>(frame);
    bar->xibSetup();
    bar->updateView();
    return bar;
}

std::shared_ptr<UIView> KOZHotdealCategoryView::loadViewFromNib() {
    const std::string name(kAreaBarNibName);
    if (!UINib::isRegistered(name)) UINib::registerNib(name, buildAreaBarContent);
    return UINib::loadNibNamed(name, shared_from_this());
}

void KOZHotdealCategoryView::xibSetup() {
    contentView = loadViewFromNib();
    if (!contentView) return;
    contentView->setFrame(bounds());
    // Follows the bar's width and height.
    contentView->setAutoresizingMask(kit::kFlexibleSize);
    addSubview(contentView);
}

void KOZHotdealCategoryView::updateView(const std::string& rootText, const std::string& childText) {
    auto parent = areaOutlet(parentLabel, "parentLabel");
    parent->setText(rootText);
    areaOutlet(childLabel, "childLabel")->setText(childText);
    if (parent->text().value_or("").empty()) parent->setText(std::string(kAllAreas));
    const bool noChild = childText.empty();
    areaOutlet(childView, "childView")->setHidden(noChild);
    areaOutlet(parentIcon, "parentIcon")->setImage(UIImage::named(noChild ? "ic_country_option" : "ic_country-city"));
}

void KOZHotdealCategoryView::parentButtonAction(UIControl&) {
    if (parentButtonHandler) parentButtonHandler();
}

void KOZHotdealCategoryView::childButtonAction(UIControl&) {
    if (childButtonHandler) childButtonHandler();
}
