#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBasicTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

std::string KOZNewOfferDetailBasicModel::CellType::description() const { return "취소 및 환불 규정"; }

KOZNewOfferDetailBasicModel::KOZNewOfferDetailBasicModel(CellType type)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailBasicTableViewCell>()), type(std::move(type)) {}

void KOZNewOfferDetailBasicModel::didSelect() const {
    const auto& policy = std::get<CellType::cancelPolicy>(type.value);
    if (!policy.offer) return;
    KOZStatistics2::EventBuilder::click_crpolicy(KOZStatistics2::Screen::offer_detail.identifier()).post();
    ::push(KOZWebLink(WebViewType::cancelRefundRelation{policy.offer->ID()}));
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailBasicModel::cellForTableView(UITableView& tableView,
                                                                               const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailBasicTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailBasicModel>());
    return cell;
}

void KOZNewOfferDetailBasicTableViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::medium(15));
    title->setTextColor(ColorName::gray800.color());
    auto arrow = std::make_shared<UIImageView>();
    arrow->setImage(UIImage::named("icArrowRightGray"));
    contentView()->addSubview(title);
    contentView()->addSubview(arrow);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(18);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview().offset(-18);
    });
    makeConstraints(arrow, [](ConstraintMaker& make) {
        make.width.height().equalTo(16);
        make.centerY.equalToSuperview();
        make.right.equalToSuperview().offset(-16);
    });
    titleLabel = title;
}

void KOZNewOfferDetailBasicTableViewCell::configureWithModel(std::shared_ptr<KOZNewOfferDetailBasicModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    if (auto label = titleLabel.lock()) label->setText(model_->type.description());
}
