#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationPricesTableViewCell.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

// The heading and price rows of the nested table, as the interface file
// lays them out.
std::shared_ptr<UITableViewCell> makePriceTitleRow() {
    auto row = std::make_shared<UITableViewCell>(
        UITableViewCellStyle::default_,
        KOZNewOfferDetailPriceAndInformationPricesTableViewCell::kTitleCell);
    row->selectionStyle = UITableViewCellSelectionStyle::none;
    auto people = std::make_shared<UILabel>();
    people->setFont(ext::font::semiBold(14));
    people->setTextColor(ColorName::gray800.color());
    people->setText("인원");
    auto price = std::make_shared<UILabel>();
    price->setFont(ext::font::semiBold(14));
    price->setTextColor(ColorName::gray800.color());
    price->setTextAlignment(NSTextAlignment::right);
    price->setText("가격");
    row->contentView()->addSubview(people);
    row->contentView()->addSubview(price);
    return row;
}

std::shared_ptr<UITableViewCell> makePriceRow() {
    using Cell = KOZNewOfferDetailPriceAndInformationPricesTableViewCell;
    auto row = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, Cell::kPriceCell);
    row->selectionStyle = UITableViewCellSelectionStyle::none;
    auto people = std::make_shared<UILabel>();
    people->setTag(Cell::TAG_PEOPLE_NUMBER_RANGE);
    people->setFont(ext::font::regular(14));
    people->setTextColor(ColorName::gray600.color());
    auto price = std::make_shared<UILabel>();
    price->setTag(Cell::TAG_PRICE);
    price->setFont(ext::font::medium(14));
    price->setTextColor(ColorName::gray800.color());
    price->setTextAlignment(NSTextAlignment::right);
    row->contentView()->addSubview(people);
    row->contentView()->addSubview(price);
    return row;
}

}  // namespace

KOZNewOfferDetailPriceAndInformationPricesTableViewModel::KOZNewOfferDetailPriceAndInformationPricesTableViewModel(
    std::vector<std::shared_ptr<KOZPriceProtocol>> prices)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailPriceAndInformationPricesTableViewCell>()),
      prices(std::move(prices)) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailPriceAndInformationPricesTableViewModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailPriceAndInformationPricesTableViewCell>(tableView, indexPath);
    cell->configure(*this);
    return cell;
}

std::string KOZNewOfferDetailPriceAndInformationPricesTableViewCell::rangeString(const KOZPriceProtocol& price) {
    // The server leaves max at 0 for a price without an upper bound, range
    // prices included; such a price reads as its lower bound alone rather
    // than as a range ending at 0.
    const auto min = price.minTravelers();
    const auto max = price.maxTravelers();
    if (max == min || max == 0) return std::to_string(min) + "명";
    return std::to_string(min) + "명 ~ " + std::to_string(max) + "명";
}

void KOZNewOfferDetailPriceAndInformationPricesTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto nested = std::make_shared<UITableView>(CGRect{0, 0, 343, rowHeightOfPrices});
    nested->setTranslatesAutoresizingMaskIntoConstraints(false);
    nested->isScrollEnabled = false;
    nested->registerCell(makePriceTitleRow, kTitleCell);
    nested->registerCell(makePriceRow, kPriceCell);
    auto content = contentView();
    content->addSubview(nested);
    pinConstraint(nested, A::top, content, A::top, 12);
    pinConstraint(nested, A::left, content, A::left, 16);
    pinConstraint(content, A::right, nested, A::right, 16);
    pinConstraint(content, A::bottom, nested, A::bottom, 12);
    tableViewHeightConstraint = sizeConstraint(nested, A::height, rowHeightOfPrices);
    auto self = std::dynamic_pointer_cast<KOZNewOfferDetailPriceAndInformationPricesTableViewCell>(shared_from_this());
    nested->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    nested->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    tableView = nested;
}

void KOZNewOfferDetailPriceAndInformationPricesTableViewCell::awakeFromNib() {
    KOZNewOfferDetailTableViewCell::awakeFromNib();
    if (auto nested = tableView.lock()) {
        nested->estimatedRowHeight = rowHeightOfPrices;
        nested->rowHeight = rowHeightOfPrices;
        nested->scrollsToTop = false;
    }
}

void KOZNewOfferDetailPriceAndInformationPricesTableViewCell::configure(
    const KOZNewOfferDetailPriceAndInformationPricesTableViewModel& model) {
    model_ = model;
    setConstant(tableViewHeightConstraint, static_cast<CGFloat>(model.prices.size() + 1) * rowHeightOfPrices);
    if (auto nested = tableView.lock()) nested->reloadData();
}

int KOZNewOfferDetailPriceAndInformationPricesTableViewCell::numberOfRowsInSection(UITableView&, int) {
    return model_ ? static_cast<int>(model_->prices.size()) + 1 : 1;
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailPriceAndInformationPricesTableViewCell::cellForRowAt(
    UITableView& nested, const IndexPath& indexPath) {
    if (indexPath.row == 0) return nested.dequeueReusableCell(kTitleCell, indexPath);
    const auto index = static_cast<std::size_t>(indexPath.row - 1);
    if (!model_ || indexPath.row < 0 || index >= model_->prices.size()) return std::make_shared<UITableViewCell>();
    auto row = nested.dequeueReusableCell(kPriceCell, indexPath);
    const auto& price = model_->prices[index];
    if (auto people = std::dynamic_pointer_cast<UILabel>(row->viewWithTag(TAG_PEOPLE_NUMBER_RANGE)))
        people->setText(price ? std::optional(rangeString(*price)) : std::nullopt);
    if (auto amount = std::dynamic_pointer_cast<UILabel>(row->viewWithTag(TAG_PRICE)))
        amount->setText(price ? price->present() : std::nullopt);
    return row;
}
