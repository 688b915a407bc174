/*
 * Draws the review invitation as a table row and passes taps on its close button to the row's
 * owner. The model dequeues a cell and hands itself to it; the cell keeps that model and reads the
 * handler from it only when a tap comes, so a reused cell acts for the row it was last configured
 * with. The text is fixed, so configuring swaps the model and touches no view.
 */
#include "traveler/features/trips/rows/KOZHomeInduceEpilogueTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

const std::string kKOZHomeInduceEpilogueTableViewCell = "KOZHomeInduceEpilogueTableViewCell";

KOZHomeInduceEpilogueModel::KOZHomeInduceEpilogueModel(std::function<void()> closeHandler)
    : TableViewCellModel(kKOZHomeInduceEpilogueTableViewCell), closeHandler(std::move(closeHandler)) {}

std::shared_ptr<UITableViewCell> KOZHomeInduceEpilogueModel::cellForTableView(UITableView& tableView,
                                                                               const IndexPath& indexPath) {
    auto cell = dequeue<KOZHomeInduceEpilogueTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZHomeInduceEpilogueModel>());
    return cell;
}

KOZHomeInduceEpilogueTableViewCell::KOZHomeInduceEpilogueTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 96}) {}

void KOZHomeInduceEpilogueTableViewCell::buildInterface() {
    // On a 375 point wide row the card is 343 wide, with 16 points free on each side; its 10 point
    // top and 76 height leave 10 below in the 96 point row.
    const CGFloat width = bounds().size.width - 32;
    auto card = std::make_shared<UIView>(CGRect{16, 10, width, 76});
    card->setBackgroundColor(ColorName::white.color());
    contentView()->addSubview(card);
    bottomView = card;
    bgViewHeightConstraint = sizeConstraint(card, NSLayoutAttribute::height, 76);

    // With a 343 point card the label spans 16 to 295 and the close button starts at 303, so the
    // text never runs under it.
    auto comment = std::make_shared<UILabel>(CGRect{16, 16, width - 64, 44});
    comment->setNumberOfLines(2);
    comment->setFont(ext::font::medium(14));
    comment->setTextColor(ColorName::gray800.color());
    comment->setText(std::string("다녀온 여행은 어떠셨나요?\n후기를 남겨 다른 여행자에게 알려주세요."));
    card->addSubview(comment);
    commentLabel = comment;

    auto close = std::make_shared<UIButton>(CGRect{width - 40, 8, 32, 32});
    close->setImage(UIImage::named("ic_close"), UIControlState::normal);
    close->setAccessibilityIdentifier("reviewBanner.close");
    card->addSubview(close);
    connectAction(*this, *close, &KOZHomeInduceEpilogueTableViewCell::closeButtonAction);
}

void KOZHomeInduceEpilogueTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    setIsShowBottomLine(false);
    // The card is held weakly, so buildInterface must have run before this for the shadow to
    // appear.
    if (auto card = bottomView.lock()) ext::dropShadow(*card, ext::RGBA(220, 220, 220, 0.5), 1, 1, {0, 2});
}

void KOZHomeInduceEpilogueTableViewCell::configureWithModel(
    const std::shared_ptr<KOZHomeInduceEpilogueModel>& newModel) {
    model = newModel;
}

void KOZHomeInduceEpilogueTableViewCell::closeButtonAction(UIControl&) {
    // The model is null until the first configuration, and calling an empty std::function would
    // throw, so both are tested.
    if (model && model->closeHandler) model->closeHandler();
}
