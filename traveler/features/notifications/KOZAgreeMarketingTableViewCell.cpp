/*
 * Shows the marketing consent prompt as a table row and forwards its two taps. The model dequeues
 * a cell and gives itself to it; the cell shares ownership of the model, and a tap runs from the
 * button through the cell's action to the model's handler, with the cell as argument. The button
 * targets are wired once in `buildInterface` and look up the current model at each tap, so reuse
 * needs no rewiring.
 */
#include "traveler/features/notifications/KOZAgreeMarketingTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <utility>

// Both handlers have the same type, so swapped arguments would compile: close comes first, accept
// second. Inside the initialisers the moved names are the parameters, which hide the members of
// the same name.
KOZAgreeMarketingModel::KOZAgreeMarketingModel(Handler agreeMarketingCloseActionHandler,
                                               Handler agreeMarketingAcceptActionHandler)
    : TableViewCellModel(std::string(kKOZAgreeMarketingTableViewCell)),
      agreeMarketingCloseActionHandler(std::move(agreeMarketingCloseActionHandler)),
      agreeMarketingAcceptActionHandler(std::move(agreeMarketingAcceptActionHandler)) {}

// `sharedSelf` hands the cell a shared pointer to this model, so the model itself has to be owned
// by one.
std::shared_ptr<UITableViewCell> KOZAgreeMarketingModel::cellForTableView(UITableView& tableView,
                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZAgreeMarketingTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZAgreeMarketingModel>());
    return cell;
}

// Placed by frames computed from the screen width at build time, not by constraints. At a width of
// 375 the texts and the accept button are 335 wide, and the close button spans x 331 to 363, 12
// from the edge. The accept button ends at 171 + 48 = 219, which leaves 32 points below it in the
// 251-point row; a change to one height means moving what lies under it.
void KOZAgreeMarketingTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 251});
    auto content = contentView();
    content->setFrame(bounds());
    auto headline = std::make_shared<UILabel>(CGRect{20, 40, width - 40, 48});
    headline->setNumberOfLines(0);
    headline->setFont(ext::font::semiBold(17));
    headline->setTextColor(ColorName::gray800.color());
    headline->setText(std::string("혜택 알림을 받아보시겠어요?"));
    auto body = std::make_shared<UILabel>(CGRect{20, 92, width - 40, 60});
    body->setNumberOfLines(0);
    body->setFont(ext::font::regular(14));
    body->setTextColor(ColorName::gray600.color());
    body->setText(std::string("할인 쿠폰과 이벤트 소식을 가장 먼저 알려드릴게요."));
    auto accept = std::make_shared<UIButton>(CGRect{20, 171, width - 40, 48});
    // White on the brand's blue, as the other prompts' buttons are: the
    // title alone would be white on the white row.
    accept->setTitle(std::string("알림 받기"), UIControlState::normal);
    accept->setTitleColor(ColorName::white.color(), UIControlState::normal);
    accept->setBackgroundColor(ColorName::blue500.color());
    accept->setAccessibilityIdentifier("marketing.accept");
    auto close = std::make_shared<UIButton>(CGRect{width - 44, 12, 32, 32});
    close->setImage(UIImage::named("ic_close"), UIControlState::normal);
    close->setAccessibilityIdentifier("marketing.close");
    // The cell's views own the buttons and the buttons own these closures, so a strong pointer
    // would form a cycle and the cell would never be freed.
    std::weak_ptr<KOZAgreeMarketingTableViewCell> weak =
        std::dynamic_pointer_cast<KOZAgreeMarketingTableViewCell>(shared_from_this());
    (void)accept->addTarget([weak](UIControl&) { if (auto cell = weak.lock()) cell->acceptAction(); },
                            UIControlEvents::touchUpInside);
    (void)close->addTarget([weak](UIControl&) { if (auto cell = weak.lock()) cell->closeAction(); },
                           UIControlEvents::touchUpInside);
    for (const auto& view : {std::static_pointer_cast<UIView>(headline), std::static_pointer_cast<UIView>(body),
                             std::static_pointer_cast<UIView>(accept), std::static_pointer_cast<UIView>(close)})
        content->addSubview(view);
    acceptButton = accept;
    closeButton = close;
}

void KOZAgreeMarketingTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    auto selected = std::make_shared<UIView>(CGRect{});
    selected->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = selected;
}

// Replaces the model of the row shown before, so taps reach the newest handlers; a null model
// turns both buttons into no-ops.
void KOZAgreeMarketingTableViewCell::configureWithModel(std::shared_ptr<KOZAgreeMarketingModel> newModel) {
    model = std::move(newModel);
}

void KOZAgreeMarketingTableViewCell::acceptAction() {
    // The handler may drop the row (and so this cell's last owner) while it runs.
    auto keep = std::dynamic_pointer_cast<UITableViewCell>(shared_from_this());
    // `current` keeps the model alive during the call: the handler may configure this cell anew,
    // which would otherwise destroy the very function being run.
    if (auto current = model; current && current->agreeMarketingAcceptActionHandler)
        current->agreeMarketingAcceptActionHandler(keep);
}

void KOZAgreeMarketingTableViewCell::closeAction() {
    // Holds the cell while the handler runs, as in `acceptAction`; closing is the tap most likely
    // to remove the row.
    auto keep = std::dynamic_pointer_cast<UITableViewCell>(shared_from_this());
    if (auto current = model; current && current->agreeMarketingCloseActionHandler)
        current->agreeMarketingCloseActionHandler(keep);
}
