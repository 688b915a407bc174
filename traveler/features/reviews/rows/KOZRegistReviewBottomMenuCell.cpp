#include "traveler/features/reviews/rows/KOZRegistReviewBottomMenuCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZRegistReviewBottomMenuModel::KOZRegistReviewBottomMenuModel(std::string cancelString, std::string confirmString,
                                                               std::function<void(bool)> buttonActionHandler)
    : TableViewCellModel(std::string(kKOZRegistReviewBottomMenuCell)),
      buttonActionHandler(std::move(buttonActionHandler)), cancelString(std::move(cancelString)),
      confirmString(std::move(confirmString)) {}

std::shared_ptr<UITableViewCell> KOZRegistReviewBottomMenuModel::cellForTableView(UITableView& tableView,
                                                                                  const IndexPath& indexPath) {
    auto cell = dequeue<KOZRegistReviewBottomMenuCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZRegistReviewBottomMenuModel>());
    return cell;
}

KOZRegistReviewBottomMenuCell::KOZRegistReviewBottomMenuCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 100}) {}

void KOZRegistReviewBottomMenuCell::buildInterface() {
    const CGFloat gap = 8;
    const CGFloat width = (bounds().size.width - 40 - gap) / 2;
    std::weak_ptr<KOZRegistReviewBottomMenuCell> weak =
        std::static_pointer_cast<KOZRegistReviewBottomMenuCell>(sharedView());
    auto make = [&](CGFloat x, const ColorName& background, const ColorName& titleColor, bool confirm) {
        auto button = std::make_shared<UIButton>(CGRect{x, 24, width, 52});
        button->setBackgroundColor(background.color());
        button->setTitleColor(titleColor.color(), UIControlState::normal);
        button->titleLabel()->setFont(ext::font::semiBold(16));
        button->layer().cornerRadius = 4;
        button->layer().borderColor = ColorName::gray300.color();
        button->layer().borderWidth = confirm ? 0 : 1;
        button->addTarget(
            [weak, confirm](UIControl& sender) {
                auto row = weak.lock();
                if (!row) return;
                if (confirm) {
                    row->confirmAction(sender);
                } else {
                    row->cancelAction(sender);
                }
            },
            UIControlEvents::touchUpInside);
        contentView()->addSubview(button);
        return button;
    };
    cancelButton = make(20, ColorName::white, ColorName::gray800, false);
    confirmButton = make(20 + width + gap, ColorName::blue400, ColorName::white, true);
}

void KOZRegistReviewBottomMenuCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZRegistReviewBottomMenuCell::configureWithModel(const std::shared_ptr<KOZRegistReviewBottomMenuModel>& value) {
    model = value;
    if (!value) return;
    // Each button is named by its title, so the console taps it by title.
    if (auto button = cancelButton.lock()) {
        button->setTitle(value->cancelString, UIControlState::normal);
        button->setAccessibilityIdentifier(value->cancelString);
    }
    if (auto button = confirmButton.lock()) {
        button->setTitle(value->confirmString, UIControlState::normal);
        button->setAccessibilityIdentifier(value->confirmString);
    }
}

// The model is held for the call: a handler that rebuilds the form may
// configure this row with another model meanwhile.
void KOZRegistReviewBottomMenuCell::cancelAction(UIControl&) {
    if (auto current = model; current && current->buttonActionHandler) current->buttonActionHandler(false);
}

void KOZRegistReviewBottomMenuCell::confirmAction(UIControl&) {
    if (auto current = model; current && current->buttonActionHandler) current->buttonActionHandler(true);
}
