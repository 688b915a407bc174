/*
 * Shows the texts of the price page: included or excluded items under a heading, and a ticket's
 * how-to-use text without one. Both kinds follow the same path: the model dequeues its cell and
 * passes itself to configure, which stores a copy and sets the labels. The labels come from one
 * shared helper and are created in buildInterface, so a cell configured before that has nothing to
 * write into. Long texts wrap, and the labels are pinned from the top of the content to its bottom
 * so that the text decides the row's height.
 */
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationContentTableViewCell.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailPageText.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

// Adds a wrapping label inset 16 points at both sides. With a null `above` it hangs from the top
// of the content, otherwise from the bottom of `above`. The bottom is left free, so the caller
// must pin the last label to the content or the row gets no height from its text.
std::shared_ptr<UILabel> addPriceInformationLabel(const std::shared_ptr<UIView>& content,
                                                  const std::shared_ptr<UIView>& above, CGFloat top) {
    using A = NSLayoutAttribute;
    auto label = std::make_shared<UILabel>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setNumberOfLines(0);
    content->addSubview(label);
    pinConstraint(label, A::top, above ? above : content, above ? A::bottom : A::top, top);
    pinConstraint(label, A::left, content, A::left, 16);
    pinConstraint(content, A::right, label, A::right, 16);
    return label;
}

}  // namespace

KOZNewOfferDetailPriceAndInformationContentTableViewModel::KOZNewOfferDetailPriceAndInformationContentTableViewModel(
    CellType type)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailPriceAndInformationContentTableViewCell>()),
      type(std::move(type)) {}

std::string KOZNewOfferDetailPriceAndInformationContentTableViewModel::title() const {
    // Anything that is not `including` takes the second heading, so a third alternative added to
    // CellType would silently be labelled as excluded.
    return std::holds_alternative<including>(type) ? "가격포함 (포함사항)" : "여행자 부담 (불포함사항)";
}

const std::string& KOZNewOfferDetailPriceAndInformationContentTableViewModel::content() const {
    // The lambda's explicit reference return type matters: plain deduction would return a copy,
    // and the reference handed out would dangle. The result points into this model and is valid
    // only while `type` keeps its current value.
    return std::visit([](const auto& value) -> const std::string& { return value.content; }, type);
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailPriceAndInformationContentTableViewModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailPriceAndInformationContentTableViewCell>(tableView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZNewOfferDetailPriceAndInformationContentTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto title = addPriceInformationLabel(content, nullptr, 24);
    title->setFont(ext::font::semiBold(16));
    title->setTextColor(ColorName::gray800.color());
    auto body = addPriceInformationLabel(content, title, 12);
    body->setAttributedText(offerDetailPageBodyStyle().apply(""));
    // Closes the vertical chain: 24 points, the heading, 12 points, the body, 12 points. Both
    // labels can grow by whole lines and the row grows with them.
    pinConstraint(content, A::bottom, body, A::bottom, 12);
    titleLabel = title;
    contentLabel = body;
}

void KOZNewOfferDetailPriceAndInformationContentTableViewCell::configure(
    const KOZNewOfferDetailPriceAndInformationContentTableViewModel& model) {
    model_ = model;
    if (auto title = titleLabel.lock()) title->setText(model.title());
    if (auto body = contentLabel.lock()) body->setAttributedText(offerDetailPageBodyStyle().apply(model.content()));
}

KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel::
    KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel(std::shared_ptr<KOZOfferProtocol> offer)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailPriceAndInformationContentForTicketTableViewCell>()),
      offer(std::move(offer)) {}

std::optional<std::string> KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel::howToUseString() const {
    // A null offer counts as one without attention. An attention of only white space is different:
    // it yields an empty string, not nullopt, so a caller testing for a value still finds one.
    const auto attention = offer ? offer->attention() : std::nullopt;
    if (!attention) return std::nullopt;
    return ext::trimWhiteSpaceAndNewLine(*attention);
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailPriceAndInformationContentForTicketTableViewCell>(tableView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZNewOfferDetailPriceAndInformationContentForTicketTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto body = addPriceInformationLabel(content, nullptr, 20);
    body->setAttributedText(offerDetailPageBodyStyle().apply(""));
    pinConstraint(content, A::bottom, body, A::bottom, 12);
    howToUseLabel = body;
}

void KOZNewOfferDetailPriceAndInformationContentForTicketTableViewCell::configure(
    const KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel& model) {
    model_ = model;
    // The style is applied again with each text, because the attributed text carries the font,
    // colour and line spacing with it.
    if (auto body = howToUseLabel.lock())
        body->setAttributedText(offerDetailPageBodyStyle().apply(model.howToUseString().value_or("")));
}
