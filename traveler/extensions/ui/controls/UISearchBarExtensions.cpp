#include "traveler/extensions/ui/controls/UISearchBarExtensions.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIAppearance.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

namespace ext {

void styleSearchField(UITextField& field, const UIColor& background, CGFloat fontSize, const CGRect& iconFrame,
                      std::optional<double> kern) {
    field.setBackgroundColor(background);
    field.borderStyle = UITextBorderStyle::none;
    field.textColor = ColorName::gray800.color();
    field.layer().cornerRadius = 4;
    field.setClipsToBounds(true);
    field.font = font::regular(fontSize);
    if (kern) {
        auto attributes = field.defaultTextAttributes();
        attributes.insert_or_assign(std::string(NSAttributedStringKey::kern), NSAttributeValue(*kern));
        field.setDefaultTextAttributes(attributes);
    }
    (void)field.becomeFirstResponder();
    auto icon = std::make_shared<UIImageView>(UIImage::named("ic_search_grey"));
    icon->setFrame(iconFrame);
    icon->setContentMode(UIViewContentMode::left);
    field.setLeftView(icon);
}

void setUpSearchBar(UISearchBar& bar, const std::string& placeholder) {
    bar.sizeToFit();
    bar.setPlaceholder(placeholder);
    bar.setBackgroundColor(ColorName::clear.color());
    bar.setTintColor(ColorName::blue500.color());
    CGRect frame = bar.frame();
    frame.size.width = SCREEN_WIDTH();
    bar.setFrame(frame);
    bar.setAutocorrectionType(UITextAutocorrectionType::no);
    bar.setAutocapitalizationType(UITextAutocapitalizationType::none);
    bar.spellCheckingType = UITextSpellCheckingType::no;
}

std::shared_ptr<UISearchController> makeTitleSearchController(const std::shared_ptr<UIViewController>& results,
                                                              std::weak_ptr<UISearchResultsUpdating> updater,
                                                              std::weak_ptr<UISearchControllerDelegate> delegate) {
    results->automaticallyAdjustsScrollViewInsets = true;
    auto controller = std::make_shared<UISearchController>(results);
    controller->searchResultsUpdater = std::move(updater);
    controller->delegate = std::move(delegate);
    controller->hidesNavigationBarDuringPresentation = false;
    controller->dimsBackgroundDuringPresentation = false;
    controller->obscuresBackgroundDuringPresentation = false;
    controller->automaticallyAdjustsScrollViewInsets = false;
    controller->definesPresentationContext = true;
    return controller;
}

void showSearchBarAsTitle(UIViewController& screen, const UISearchController& controller,
                          const TitleSearchBarLook& look, std::weak_ptr<UISearchBarDelegate> barDelegate) {
    const auto& bar = controller.searchBar();
    const auto& field = bar->searchField();
    if (look.fieldIdentifier) field->setAccessibilityIdentifier(*look.fieldIdentifier);
    styleSearchField(*field, look.fieldBackground, look.fontSize, look.iconFrame, look.kern);
    setUpSearchBar(*bar, look.placeholder);
    screen.navigationItem()->setTitleView(bar);
    bar->setBackgroundColor(look.barBackground);
    bar->setDelegate(std::move(barDelegate));
}

void setSearchBarButtonAppearance() {
    NSAttributes attributes{{std::string(NSAttributedStringKey::foregroundColor), NSAttributeValue(ColorName::gray800.color())}};
    UIAppearance<UIBarButtonItem>::whenContainedInInstancesOf<UISearchBar>().set(
        "titleTextAttributes", attributes,
        std::function<void(UIBarButtonItem&, const NSAttributes&)>(
            [](UIBarButtonItem& item, const NSAttributes& value) { item.setTitleTextAttributes(value); }));
}

}  // namespace ext
