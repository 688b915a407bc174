#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3ReviewEventTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZOfferDetailV3ReviewEventTableViewCellModel::KOZOfferDetailV3ReviewEventTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZOfferDetailV3ReviewEventTableViewCell>()) {}

KOZOfferDetailV3ReviewEventTableViewCellModel::KOZOfferDetailV3ReviewEventTableViewCellModel(bool selected,
                                                                                             std::string reuseIdentifier)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZOfferDetailV3ReviewEventTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return cell(tableView, indexPath);
}

void KOZOfferDetailV3ReviewEventTableViewCell::buildInterface() {
    auto frame = std::make_shared<UIView>();
    auto description = std::make_shared<UILabel>();
    description->setNumberOfLines(0);
    description->setFont(ext::font::regular(14));
    description->setTextColor(ColorName::gray800.color());
    description->setText("이 상품의 첫 후기를 남겨 주세요");
    contentView()->addSubview(frame);
    frame->addSubview(description);
    makeConstraints(frame, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{16, 16, 16, 16}); });
    makeConstraints(description, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{20, 20, 20, 20}); });
    descriptionLabel = description;
    setEventView(frame);
}

void KOZOfferDetailV3ReviewEventTableViewCell::setEventView(const std::shared_ptr<UIView>& view) {
    eventView_ = view;
    if (!view) return;
    view->layer().borderWidth = 6;
    view->layer().cornerRadius = 2;
    view->layer().borderColor = ColorName::blue80.color();
}

void KOZOfferDetailV3ReviewEventTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}
