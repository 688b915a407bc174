/*
 * Shows a tour's price options as a small table inside one row of the page's table. The model
 * passes itself to configure, which stores it, sizes the nested table for it and reloads; the
 * nested table then calls back into the cell for its row count and rows. The stored model is the
 * only source for those callbacks, so it must be replaced before the reload. The fixed height and
 * the row count are worked out separately and have to agree, since the nested table cannot scroll
 * to rows that do not fit.
 */
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationPricesTableViewCell.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

// A row of the nested table: the people label on the left and the price
// label on the right, both centred on the row's height and as wide as their
// texts; the people label stops short of the price so a long range never
// runs under it.
std::shared_ptr<UITableViewCell> makeTwoLabelRow(const char* reuseIdentifier, const std::shared_ptr<UILabel>& people,
                                                 const std::shared_ptr<UILabel>& price) {
    using A = NSLayoutAttribute;
    constexpr CGFloat kInset = 16;
    constexpr CGFloat kGap = 8;
    auto row = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, reuseIdentifier);
    row->selectionStyle = UITableViewCellSelectionStyle::none;
    price->setTextAlignment(NSTextAlignment::right);
    auto content = row->contentView();
    content->addSubview(people);
    content->addSubview(price);
    pinConstraint(people, A::left, content, A::left, kInset);
    pinConstraint(people, A::centerY, content, A::centerY);
    pinConstraint(content, A::right, price, A::right, kInset);
    pinConstraint(price, A::centerY, content, A::centerY);
    // Only a minimum gap is set between the two labels. Short texts leave more space than this, as
    // each label is held to its own side.
    NSLayoutConstraint::activate({std::make_shared<NSLayoutConstraint>(
        price, A::left, NSLayoutRelation::greaterThanOrEqual, people, A::right, 1, kGap)});
    return row;
}

std::shared_ptr<UILabel> makeLabel(const UIFont& font, const UIColor& color) {
    auto label = std::make_shared<UILabel>();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

// The heading row, whose texts never change.
std::shared_ptr<UITableViewCell> makePriceTitleRow() {
    auto people = makeLabel(ext::font::semiBold(14), ColorName::gray800.color());
    people->setText("인원");
    auto price = makeLabel(ext::font::semiBold(14), ColorName::gray800.color());
    price->setText("가격");
    return makeTwoLabelRow(KOZNewOfferDetailPriceAndInformationPricesTableViewCell::kTitleCell, people, price);
}

// Makes the price row without texts. The tags set here are how cellForRowAt finds the two labels
// again in a dequeued row, so both places must use the same constants.
std::shared_ptr<UITableViewCell> makePriceRow() {
    using Cell = KOZNewOfferDetailPriceAndInformationPricesTableViewCell;
    auto people = makeLabel(ext::font::regular(14), ColorName::gray600.color());
    people->setTag(Cell::TAG_PEOPLE_NUMBER_RANGE);
    auto price = makeLabel(ext::font::medium(14), ColorName::gray800.color());
    price->setTag(Cell::TAG_PRICE);
    return makeTwoLabelRow(Cell::kPriceCell, people, price);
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
    // Examples: 2 and 5 give "2명 ~ 5명", 4 and 4 give "4명", and 10 and 0 give "10명".
    if (max == min || max == 0) return std::to_string(min) + "명";
    return std::to_string(min) + "명 ~ " + std::to_string(max) + "명";
}

void KOZNewOfferDetailPriceAndInformationPricesTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto nested = std::make_shared<UITableView>(CGRect{0, 0, 343, rowHeightOfPrices});
    nested->setTranslatesAutoresizingMaskIntoConstraints(false);
    nested->isScrollEnabled = false;
    // The two row kinds are registered with the functions that make them, under the same
    // identifiers cellForRowAt dequeues with.
    nested->registerCell(makePriceTitleRow, kTitleCell);
    nested->registerCell(makePriceRow, kPriceCell);
    auto content = contentView();
    content->addSubview(nested);
    pinConstraint(nested, A::top, content, A::top, 12);
    pinConstraint(nested, A::left, content, A::left, 16);
    pinConstraint(content, A::right, nested, A::right, 16);
    pinConstraint(content, A::bottom, nested, A::bottom, 12);
    // Starts at one row, which matches the heading-only count reported while there is no model.
    // The constraint is kept so configure can change its constant.
    tableViewHeightConstraint = sizeConstraint(nested, A::height, rowHeightOfPrices);
    // The cell must already be owned by a shared_ptr here, as shared_from_this cannot work without
    // one.
    auto self = std::dynamic_pointer_cast<KOZNewOfferDetailPriceAndInformationPricesTableViewCell>(shared_from_this());
    nested->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    nested->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    tableView = nested;
}

void KOZNewOfferDetailPriceAndInformationPricesTableViewCell::awakeFromNib() {
    KOZNewOfferDetailTableViewCell::awakeFromNib();
    // The nested table exists only after buildInterface, so waking the cell first would skip these
    // settings. The row height must equal the one used for the height constraint.
    if (auto nested = tableView.lock()) {
        nested->estimatedRowHeight = rowHeightOfPrices;
        nested->rowHeight = rowHeightOfPrices;
        nested->scrollsToTop = false;
    }
}

void KOZNewOfferDetailPriceAndInformationPricesTableViewCell::configure(
    const KOZNewOfferDetailPriceAndInformationPricesTableViewModel& model) {
    model_ = model;
    // One extra row for the heading: three prices give (3 + 1) * 40 = 160 points, and an empty
    // list gives 40, the heading alone.
    setConstant(tableViewHeightConstraint, static_cast<CGFloat>(model.prices.size() + 1) * rowHeightOfPrices);
    if (auto nested = tableView.lock()) nested->reloadData();
}

int KOZNewOfferDetailPriceAndInformationPricesTableViewCell::numberOfRowsInSection(UITableView&, int) {
    // Has to give the same count as the height set in configure; without a model only the heading
    // is shown.
    return model_ ? static_cast<int>(model_->prices.size()) + 1 : 1;
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailPriceAndInformationPricesTableViewCell::cellForRowAt(
    UITableView& nested, const IndexPath& indexPath) {
    // The heading is answered before the model is looked at, so it appears even when nothing has
    // been configured.
    if (indexPath.row == 0) return nested.dequeueReusableCell(kTitleCell, indexPath);
    const auto index = static_cast<std::size_t>(indexPath.row - 1);
    // Nested row 1 is price 0. A negative row would wrap to a huge index in the cast above, so the
    // sign is tested on the row itself. The model is tested first because the size check
    // dereferences it. Out-of-range rows get a blank cell instead of reading past the prices.
    if (!model_ || indexPath.row < 0 || index >= model_->prices.size()) return std::make_shared<UITableViewCell>();
    auto row = nested.dequeueReusableCell(kPriceCell, indexPath);
    const auto& price = model_->prices[index];
    // Both labels are written on every pass, with nullopt for a null price, so a dequeued row
    // cannot keep the text of the price it showed earlier.
    if (auto people = std::dynamic_pointer_cast<UILabel>(row->viewWithTag(TAG_PEOPLE_NUMBER_RANGE)))
        people->setText(price ? std::optional(rangeString(*price)) : std::nullopt);
    if (auto amount = std::dynamic_pointer_cast<UILabel>(row->viewWithTag(TAG_PRICE)))
        amount->setText(price ? price->present() : std::nullopt);
    return row;
}
