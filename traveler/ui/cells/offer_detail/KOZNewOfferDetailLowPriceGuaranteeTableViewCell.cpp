/*
 * Shows a fixed line that marks an offer as sold at a guaranteed lowest price, with a question
 * button that opens the explanation page. The model carries no offer data, so showing the row is
 * no more than dequeuing a cell. Texts, constraints and the button's action are set up in
 * buildInterface, and a tap goes to the router without reading the model.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailLowPriceGuaranteeTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/support/CellActions.h"

KOZNewOfferDetailLowPriceGuaranteeModel::KOZNewOfferDetailLowPriceGuaranteeModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailLowPriceGuaranteeTableViewCell>()) {}

KOZNewOfferDetailLowPriceGuaranteeModel::KOZNewOfferDetailLowPriceGuaranteeModel(std::string reuseIdentifier,
                                                                                 bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailLowPriceGuaranteeModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    // No binding step follows: nothing in the row depends on the model, so a reused cell already
    // shows the right content.
    return cell(tableView, indexPath);
}

void KOZNewOfferDetailLowPriceGuaranteeTableViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::medium(15));
    title->setTextColor(ColorName::gray800.color());
    title->setText("최저가 보장 상품");
    auto question = std::make_shared<UIButton>();
    question->setImage(UIImage::named("icQuestionGray"), UIControlState::normal);
    question->setAccessibilityIdentifier("offerDetail.lowPriceGuarantee.question");
    contentView()->addSubview(title);
    contentView()->addSubview(question);
    // The title is tied to both the top and the bottom, so it alone sets the row's height: a label
    // 18 points high gives 18 + 18 + 18 = 54.
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(18);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview().offset(-18);
    });
    makeConstraints(question, [&](ConstraintMaker& make) {
        make.width.height().equalTo(24);
        make.centerY.equalToSuperview();
        make.left.equalTo(title->rightAnchor()).offset(4);
    });
    connectAction(*this, *question, &KOZNewOfferDetailLowPriceGuaranteeTableViewCell::questionButtonAction);
}

void KOZNewOfferDetailLowPriceGuaranteeTableViewCell::awakeFromNib() {
    // The base runs first, so the selection style set below is the one that stays.
    KOZNewOfferDetailTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZNewOfferDetailLowPriceGuaranteeTableViewCell::questionButtonAction(UIControl&) {
    ::present(KOZWebLink(WebViewType::customUrl{Constants::Url::priceGuarantee(), std::string("최저가 보장제")}));
}
