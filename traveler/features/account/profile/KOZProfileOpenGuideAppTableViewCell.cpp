/*
 * Shows a question and a button whose tap runs the handler stored in the row's model. The model
 * takes a cell from the table and hands itself over; the cell then shares ownership of it, so the
 * handler stays alive as long as the cell keeps that model. The button is wired once, in
 * buildInterface, and looks the model up at each tap, so a reused cell runs its current model's
 * handler.
 */
#include "traveler/features/account/profile/KOZProfileOpenGuideAppTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellActions.h"

#include <utility>

KOZProfileOpenGuideAppModel::KOZProfileOpenGuideAppModel(std::function<void()> openActionHandler)
    : TableViewCellModel(std::string(kKOZProfileOpenGuideAppTableViewCell)),
      openActionHandler(std::move(openActionHandler)) {}

std::shared_ptr<UITableViewCell> KOZProfileOpenGuideAppModel::cellForTableView(UITableView& tableView,
                                                                               const IndexPath& indexPath) {
    auto cell = dequeue<KOZProfileOpenGuideAppTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZProfileOpenGuideAppModel>());
    return cell;
}

void KOZProfileOpenGuideAppTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    // The title ends at 38, the button runs from 44 to 84, and 12 points stay free below it.
    setFrame(CGRect{0, 0, width, 96});
    auto content = contentView();
    content->setFrame(bounds());
    auto title = std::make_shared<UILabel>(CGRect{20, 18, width - 40, 20});
    title->setFont(ext::font::semiBold(15));
    title->setTextColor(ColorName::gray800.color());
    title->setText(std::string("가이드로 활동 중이신가요?"));
    auto button = std::make_shared<UIButton>(CGRect{20, 44, width - 40, 40});
    button->setTitle(std::string("가이드 앱 열기"), UIControlState::normal);
    button->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    button->setAccessibilityIdentifier("profile.guideApp");
    content->addSubview(title);
    content->addSubview(button);
    openButton = button;
    connectAction(*this, *button, &KOZProfileOpenGuideAppTableViewCell::settingAction);
}

void KOZProfileOpenGuideAppTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    // The outlet is weak and empty until buildInterface has run, in which case the icon and insets
    // are skipped.
    if (auto button = openButton.lock()) {
        button->setImage(UIImage::named("ic_open_in"), UIControlState::normal);
        // On a 375-point screen the button is 335 by 40, so these insets leave the icon an area of
        // 171 by 28 towards the right; the title's right inset of 34 shifts the text away from it.
        button->setImageEdgeInsets(UIEdgeInsets{6, 150, 6, 14});
        button->setTitleEdgeInsets(UIEdgeInsets{0, 0, 0, 34});
    }
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZProfileOpenGuideAppTableViewCell::settingAction(UIControl&) {
    // Both tests are needed: the cell may not be configured yet, and the handler defaults to null.
    // Calling an empty std::function would throw.
    if (model && model->openActionHandler) model->openActionHandler();
}
