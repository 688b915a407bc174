/*
 * Shows one found review: stars, masked name, tags, message, and a bottom line with a city button
 * and an offer button. The model derives each text from the review on demand, and updateSubviews
 * copies them into the views. New titles change the buttons' widths, so every update asks for a
 * layout pass, in which layoutSubviews shares the bottom line between the two. Taps travel back
 * through the cell to the handlers stored in its copy of the model. buildInterface must run before
 * awakeFromNib and configuration, since both reach the views through weak references set there.
 */
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewTableViewCell.h"

#include "platform/text/TaggedText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/search/rows/KOZSearchReviewerName.h"
#include "traveler/features/search/rows/internal/KOZSearchRowTitleFit.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <algorithm>

namespace {

constexpr CGFloat kReviewRowInset = 16;
// Below the content: tighter when the review's photo follows as its own row.
constexpr CGFloat kReviewRowBottomSpaceWithPhoto = 10;
constexpr CGFloat kReviewRowBottomSpace = 18;
// The city's and the offer's titles, and the least the offer's shrinks to.
constexpr CGFloat kReviewRowTitleSize = 12;
constexpr CGFloat kReviewRowSmallestTitleSize = 9;

// The review text's look: "defaultStyle".
TextStyle searchReviewMessageStyle() {
    auto style = ext::textStyle::font(ext::font::regular(14));
    ext::textStyle::lineSpacing(ext::textStyle::colorName(style, ColorName::gray600), 5);
    style.name = std::string("defaultStyle");
    return style;
}

// The reviewed offer's first city, if any.
std::shared_ptr<KOZCityProtocol> firstReviewedCity(const KOZSearchReviewProtocol& review) {
    // No offer and an offer without cities both give null. The button's title and its tap both use
    // this function, so they refer to the same city.
    const auto offer = review.offer();
    if (!offer) return nullptr;
    const auto cities = offer->cities();
    return cities.empty() ? nullptr : cities.front();
}

}  // namespace

KOZNewSearchReviewTableViewCellModel::KOZNewSearchReviewTableViewCellModel(
    std::shared_ptr<KOZSearchReviewProtocol> review, OfferTitleTouchHandler offerTitleTouchHandler,
    LocationTouchHandler locationTouchHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchReviewTableViewCell>()), review(std::move(review)),
      offerTitleTouchHandler(std::move(offerTitleTouchHandler)), locationTouchHandler(std::move(locationTouchHandler)) {}

// A model without a review rates 0, and its name, tags and offer title come out empty.
double KOZNewSearchReviewTableViewCellModel::score() const { return review ? review->score() : 0; }

std::string KOZNewSearchReviewTableViewCellModel::name() const {
    return review ? maskedReviewerName(*review) : std::string();
}

std::string KOZNewSearchReviewTableViewCellModel::descriptionString() const {
    std::string joined;
    if (!review) return joined;
    // The separator depends on the text so far, not on the position: "Family" and "Food" give
    // "Family · Food", and an empty first tag adds no leading dot.
    for (const auto& tag : review->tags()) joined += (joined.empty() ? "" : " · ") + tag;
    return joined;
}

std::optional<NSAttributedString> KOZNewSearchReviewTableViewCellModel::message() const {
    const auto text = review ? review->message() : std::nullopt;
    if (!text) return std::nullopt;
    // Trimming comes before styling, so blank lines around the text do not use up the label's
    // three lines.
    return searchReviewMessageStyle().apply(ext::trimWhiteSpaceAndNewLine(*text));
}

std::string KOZNewSearchReviewTableViewCellModel::locationString() const {
    const auto city = review ? firstReviewedCity(*review) : nullptr;
    // "Rome" becomes "Rome | ". Without a city or its name the separator stands alone, so the
    // button's title is not empty.
    return (city ? city->name().value_or("") : std::string()) + " | ";
}

std::string KOZNewSearchReviewTableViewCellModel::offerString() const {
    // The title marks the matched words for the rows that emphasise them;
    // this button shows the words alone.
    std::string plain;
    if (!review) return plain;
    // Runs "Old ", "Rome" and " walk", with only the middle one marked, come out as "Old Rome
    // walk".
    for (const auto& run : text::taggedRuns(review->searchTitle(), {"em"})) plain += run.text;
    return plain;
}

// Besides telling whether a photo exists, this decides in updateSubviews whether the row closes
// with its own line.
bool KOZNewSearchReviewTableViewCellModel::isHavePhoto() const { return review && review->photo() != nullptr; }

std::shared_ptr<UITableViewCell> KOZNewSearchReviewTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                        const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchReviewTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchReviewTableViewCell::KOZNewSearchReviewTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchReviewTableViewCell::buildInterface() {
    // The width left between the insets, 343 in a row 375 wide; labels and line take it whole, and
    // the two buttons split it.
    const CGFloat width = bounds().size.width - 2 * kReviewRowInset;
    auto content = contentView();

    auto stars = StarRatingView::make(CGRect{kReviewRowInset, 18, 80, 14});
    stars->setEnabled(false);
    content->addSubview(stars);
    starRatingView = stars;

    // Adding the label to the content view is what keeps it alive: the members it is assigned to
    // are weak, and the returned pointer is gone after the assignment.
    auto label = [&](CGFloat y, CGFloat height, const UIFont& font, const ColorName& color, int lines) {
        auto made = std::make_shared<UILabel>(CGRect{kReviewRowInset, y, width, height});
        made->setFont(font);
        made->setTextColor(color.color());
        made->setNumberOfLines(lines);
        content->addSubview(made);
        return made;
    };
    nameLabel = label(38, 18, ext::font::medium(13), ColorName::gray800, 1);
    descriptionLabel = label(58, 16, ext::font::regular(12), ColorName::gray500, 1);
    messageLabel = label(80, 60, ext::font::regular(14), ColorName::gray600, 3);

    // The buttons belong to the cell's view tree, so a strong capture would keep the cell alive
    // through its own buttons. shared_from_this also needs the cell to be held by a shared_ptr
    // already, which rules out calling this from the constructor.
    std::weak_ptr<KOZNewSearchReviewTableViewCell> weak =
        std::static_pointer_cast<KOZNewSearchReviewTableViewCell>(shared_from_this());
    auto button = [&](CGFloat x, CGFloat buttonWidth, std::function<void(KOZNewSearchReviewTableViewCell&)> action) {
        auto made = std::make_shared<UIButton>(CGRect{x, 150, buttonWidth, 20});
        made->setTitleColor(ColorName::gray500.color(), UIControlState::normal);
        if (auto title = made->titleLabel()) title->setFont(ext::font::regular(kReviewRowTitleSize));
        made->addTarget(
            [weak, action](UIControl&) {
                if (auto cell = weak.lock()) action(*cell);
            },
            UIControlEvents::touchUpInside);
        content->addSubview(made);
        return made;
    };
    // These frames are starting values. At a width of 375 the city takes 80 from 16 and the title
    // 263 from 96, until layoutSubviews measures the real titles.
    locationButton = button(kReviewRowInset, 80, [](KOZNewSearchReviewTableViewCell& cell) { cell.locationButtonAction(); });
    offerTitleButton = button(kReviewRowInset + 80, width - 80,
                              [](KOZNewSearchReviewTableViewCell& cell) { cell.offerButtonAction(); });

    auto line = std::make_shared<UIView>(CGRect{kReviewRowInset, layoutHeight - 1, width, 1});
    line->setBackgroundColor(ColorName::gray200.color());
    content->addSubview(line);
    lineView = line;
    auto height = line->heightAnchor().constraintEqualToConstant(1);
    height->setActive(true);
    lineViewHeightConstraint = height;
    // Ties the content's bottom to the offer button with a gap of 18. The constraint is kept so
    // that updateSubviews can change the gap for each review.
    auto bottom = content->bottomAnchor().constraintEqualTo(offerTitleButton.lock()->bottomAnchor(), kReviewRowBottomSpace);
    bottom->setActive(true);
    bottomSpaceConstraint = bottom;
}

void KOZNewSearchReviewTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Until a model is set, the row shows no message.
    if (auto label = messageLabel.lock()) label->setText(std::nullopt);
    if (auto height = lineViewHeightConstraint.lock()) height->setConstant(1.0 / UIWindow::screenScale());
}

void KOZNewSearchReviewTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    auto city = locationButton.lock();
    auto title = offerTitleButton.lock();
    if (!city || !title) return;
    // In a row 375 wide the line is 343, so a city gets at most 171.5; a city 60 wide leaves 283
    // to the title.
    const CGFloat line = bounds().size.width - 2 * kReviewRowInset;
    // A city of any name leaves at least half the line to the title.
    const CGFloat cityWidth = std::min(city->sizeThatFits(CGSize{}).width, line / 2);
    CGRect cityFrame = city->frame();
    cityFrame.origin.x = kReviewRowInset;
    cityFrame.size.width = cityWidth;
    city->setFrame(cityFrame);
    // The fit starts again from 12 on each pass, so a reused row whose last title was shrunk
    // returns to full size for a short one. It marks only the button for layout, not this row.
    const CGFloat room = line - cityWidth;
    (void)fitTitleFont(*title, room, kReviewRowTitleSize, kReviewRowSmallestTitleSize);
    CGRect titleFrame = title->frame();
    titleFrame.origin.x = cityFrame.maxX();
    // A short title's button ends with its text, leaving the rest of the line untappable. One too
    // wide even at 9 points is held to the room left.
    titleFrame.size.width = std::min(room, title->sizeThatFits(CGSize{}).width);
    title->setFrame(titleFrame);
}

void KOZNewSearchReviewTableViewCell::configureWithModel(const KOZNewSearchReviewTableViewCellModel& value) {
    // The row keeps its own copy, handlers included, because the button actions read it long after
    // this call has returned.
    model = value;
    updateSubviews(value);
}

void KOZNewSearchReviewTableViewCell::updateSubviews(const KOZNewSearchReviewTableViewCellModel& value) {
    if (auto stars = starRatingView.lock()) stars->setValue(value.score());
    if (auto label = nameLabel.lock()) label->setText(value.name());
    if (auto label = descriptionLabel.lock()) label->setText(value.descriptionString());
    if (auto label = messageLabel.lock()) label->setAttributedText(value.message());
    if (auto button = locationButton.lock()) button->setTitle(value.locationString(), UIControlState::normal);
    if (auto button = offerTitleButton.lock()) button->setTitle(value.offerString(), UIControlState::normal);
    // Setting a title does not move the frames worked out in layoutSubviews; without this call a
    // reused row could keep the widths of its former city and offer.
    setNeedsLayout();
    // With a photo the row hides its line and closes with 10 instead of 18, as the photo's row
    // below draws a line of its own. Both values are set on every update, so a reused row does not
    // keep the other look.
    const bool photo = value.isHavePhoto();
    if (auto line = lineView.lock()) line->setHidden(photo);
    if (auto bottom = bottomSpaceConstraint.lock())
        bottom->setConstant(photo ? kReviewRowBottomSpaceWithPhoto : kReviewRowBottomSpace);
}

void KOZNewSearchReviewTableViewCell::offerButtonAction() {
    if (!model || !model->review) return;
    const auto offer = model->review->offer();
    if (!offer) return;
    // The handler is optional: without one, the tap ends here.
    if (model->offerTitleTouchHandler) model->offerTitleTouchHandler(offer->ID());
}

void KOZNewSearchReviewTableViewCell::locationButtonAction() {
    if (!model || !model->review) return;
    const auto city = firstReviewedCity(*model->review);
    const auto country = city ? city->country() : nullptr;
    // Both keys are needed, so a city without a country does nothing. A country is only found
    // through a city, which is why the city needs no check of its own below.
    if (!country || !model->locationTouchHandler) return;
    // The country's key goes first, then the city's.
    model->locationTouchHandler(country->keyName(), city->keyName());
}
