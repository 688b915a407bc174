/*
 * Shows a review hit as two styled lines of text and works out which offer a selection would open.
 * The model reads the offer id once when it is made, while the texts are built afresh from the hit
 * each time updateViews runs. The helpers accept a null review and fall back to empty parts, so a
 * row can be drawn without a hit.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedReviewTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/search/rows/KOZSearchReviewerName.h"
#include "traveler/models/search/KOZSearch.h"

namespace {

// The three named looks of the row: the review text, and the description
// line's plain parts and product title.
TextStyle unifiedReviewStyle(const char* name, CGFloat size, CGFloat lineSpacing, const ColorName& color) {
    TextStyle style = ext::textStyle::font(ext::font::regular(size));
    ext::textStyle::lineBreak(ext::textStyle::lineSpacing(ext::textStyle::colorName(style, color), lineSpacing),
                              NSLineBreakMode::byTruncatingTail);
    style.name = name;
    return style;
}

const TextStyle& unifiedReviewTextStyle() {
    // Built at first use and then shared by the rows, so the fonts and colours are not made again
    // for each configuration. The other two styles work the same way.
    static const TextStyle style = unifiedReviewStyle("reviewStyle", 14, 4, ColorName::gray600);
    return style;
}

const TextStyle& unifiedReviewDefaultStyle() {
    static const TextStyle style = unifiedReviewStyle("defaultStyle", 12, 3, ColorName::gray500);
    return style;
}

const TextStyle& unifiedReviewOfferTitleStyle() {
    static const TextStyle style = unifiedReviewStyle("offerTitleStyle", 12, 3, ColorName::blue500);
    return style;
}

NSAttributedString unifiedReviewMessage(const KOZSearchReviewProtocol* review) {
    const auto message = review ? review->message() : std::nullopt;
    // A null review and a review without a message both end as an empty text, which also clears
    // what a reused label showed. Trimming keeps leading blank lines from using up the two lines
    // the label has.
    return unifiedReviewTextStyle().apply(ext::trimWhiteSpaceAndNewLine(message.value_or("")));
}

// "<masked name>님의 " + title + " 여행 후기".
NSAttributedString unifiedReviewDescription(const KOZSearchReviewProtocol* review) {
    // The fixed words are added whether or not there is a hit. A name "A***" with the title
    // "Hanoi" gives "A***님의 Hanoi 여행 후기"; a null review leaves just the fixed words.
    const std::string name = (review ? maskedReviewerName(*review) : std::string()) + "님의 ";
    const std::string title = review ? review->searchTitle() : std::string();
    // The line is joined from three separately styled pieces so that the title alone gets the blue
    // style.
    return TextStyle::join({{name, unifiedReviewDefaultStyle()},
                            {title, unifiedReviewOfferTitleStyle()},
                            {" 여행 후기", unifiedReviewDefaultStyle()}});
}

std::optional<std::int64_t> reviewedOfferID(const KOZSearchReviewProtocol* review) {
    const auto offer = review ? review->offer() : nullptr;
    // An id of 0 or below counts as no offer, so callers need to test just the optional.
    if (!offer || offer->ID() <= 0) return std::nullopt;
    return offer->ID();
}

}  // namespace

// The id is read from this->review because the parameter of the same name has been moved from by
// then. This also relies on `review` being declared before `offerID` in the class, since members
// are initialised in that order.
KOZNewSearchUnifiedReviewTableViewCellModel::KOZNewSearchUnifiedReviewTableViewCellModel(
    std::shared_ptr<KOZSearchReviewProtocol> review)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedReviewTableViewCell>()), review(std::move(review)),
      offerID(reviewedOfferID(this->review.get())) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedReviewTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedReviewTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    // This removes the highlight and nothing more: the row can still be selected, which the list
    // needs to open the offer.
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    return cell;
}

KOZNewSearchUnifiedReviewTableViewCell::KOZNewSearchUnifiedReviewTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedReviewTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    // Two lines of review fill 12 to 56, the description 64 to 84, and 12 points remain below,
    // which makes 96.
    auto review = std::make_shared<UILabel>(CGRect{16, 12, width - 32, 44});
    review->setNumberOfLines(2);
    contentView()->addSubview(review);
    reviewLabel = review;

    auto description = std::make_shared<UILabel>(CGRect{16, 64, width - 32, 20});
    description->setNumberOfLines(1);
    contentView()->addSubview(description);
    descriptionLabel = description;
}

void KOZNewSearchUnifiedReviewTableViewCell::configureWithModel(const KOZNewSearchUnifiedReviewTableViewCellModel& value) {
    model = value;
    updateViews(value);
}

void KOZNewSearchUnifiedReviewTableViewCell::updateViews(const KOZNewSearchUnifiedReviewTableViewCellModel& value) {
    // Both labels are written even when the new text is empty; skipping that would leave the
    // previous hit's words in a reused row.
    if (auto label = reviewLabel.lock()) label->setAttributedText(unifiedReviewMessage(value.review.get()));
    if (auto label = descriptionLabel.lock()) label->setAttributedText(unifiedReviewDescription(value.review.get()));
}
