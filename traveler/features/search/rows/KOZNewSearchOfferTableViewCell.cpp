/*
 * Turns one offer hit into a table row. The model reads title, description, first city, picture
 * and price data from the offer, giving empty values where something is absent. When the table
 * asks for a cell, the model dequeues one and passes itself to configureWithModel, which stores a
 * copy and refreshes each part. Subviews are built beforehand and held weakly by the cell, their
 * superviews keeping them alive, so an update that finds its view gone does nothing. A tap on the
 * city goes back through the stored copy to the model's handler.
 */
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TaggedTextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"

namespace {

// Search texts come HTML-escaped. "&amp;" goes first, so an escaped entity
// ("&amp;quot;") is read as that entity; only these three are decoded.
std::string decodedSearchOfferEntities(std::string_view text) {
    std::string decoded = text::replacingOccurrences(text, "&amp;", "&");
    decoded = text::replacingOccurrences(decoded, "&quot;", "\"");
    return text::replacingOccurrences(decoded, "&apos;", "'");
}

// The whole text in `base`, the "<em>" spans in `em`.
NSAttributedString searchOfferHighlighted(const std::string& text, CGFloat size, const ColorName& color,
                                          std::optional<float> lineSpacing) {
    // Called once per font, so the plain and "em" styles share colour, spacing and truncation and
    // differ in weight alone.
    auto style = [&](const UIFont& font) {
        TextStyle made = ext::textStyle::font(font);
        ext::textStyle::colorName(made, color);
        if (lineSpacing) ext::textStyle::lineSpacing(made, *lineSpacing);
        return ext::textStyle::lineBreak(made, NSLineBreakMode::byTruncatingTail);
    };
    // Entities are decoded before the tags are read. For "A &amp; <em>B</em>" the result is "A &
    // B", with B in semibold.
    return renderTaggedText(decodedSearchOfferEntities(text), style(ext::font::regular(size)),
                            {{"em", style(ext::font::semiBold(size))}});
}

TextStyle searchOfferPriceStyle(std::string name, const UIFont& font, const ColorName& color) {
    TextStyle style = ext::textStyle::font(font);
    ext::textStyle::colorName(style, color);
    style.name = std::move(name);
    return style;
}

// Sized to its text at once, since the label starts from an empty frame.
std::shared_ptr<UILabel> searchOfferPriceLabel(const std::string& text, const TextStyle& style) {
    auto label = std::make_shared<UILabel>(CGRect{});
    label->setAttributedText(style.apply(text));
    label->sizeToFit();
    return label;
}

}  // namespace

KOZNewSearchOfferTableViewCellModel::KOZNewSearchOfferTableViewCellModel(std::shared_ptr<KOZSearchOfferProtocol> offer,
                                                                         CityTouchHandler cityTouchHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchOfferTableViewCell>()),
      offer(std::move(offer)),
      cityTouchHandler(std::move(cityTouchHandler)) {}

std::string KOZNewSearchOfferTableViewCellModel::searchTitle() const { return offer ? offer->searchTitle() : ""; }

std::string KOZNewSearchOfferTableViewCellModel::searchDescription() const {
    return offer ? offer->searchDescription() : "";
}

// A missing offer, a missing list and an empty list all give null. With several cities the first
// is taken: [A, B] gives A.
std::shared_ptr<KOZCityProtocol> KOZNewSearchOfferTableViewCellModel::city() const {
    const auto cities = offer ? offer->cityInfos() : std::nullopt;
    return cities && !cities->empty() ? cities->front() : nullptr;
}

// Each link in the chain from offer to photo to urls may be null, and the first one missing ends
// in no picture.
std::optional<std::string> KOZNewSearchOfferTableViewCellModel::pictureUrl() const {
    const auto photo = offer ? offer->mainPhoto() : nullptr;
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->small() : std::nullopt;
}

std::unordered_map<KOZNewSearchOfferEtcKey, KOZNewSearchOfferTableViewCellModel::EtcValue>
KOZNewSearchOfferTableViewCellModel::etcDatas() const {
    std::unordered_map<EtcKey, EtcValue> data;
    if (!offer) return data;
    // A price object without a text counts as no price, so its key is left out of the map rather
    // than stored empty.
    const auto present = [](const std::shared_ptr<KOZPriceProtocol>& price) {
        return price ? price->present() : std::nullopt;
    };
    if (auto original = present(offer->originalPrice())) data.emplace(EtcKey::originalPrice, *original);
    if (auto main = present(offer->mainPrice())) data.emplace(EtcKey::mainPrice, *main);
    // Added even when false. An offer without any price text therefore still yields a map of one
    // entry, while a null offer yields an empty one.
    data.emplace(EtcKey::instantBooking, offer->ignoreWaitConfirm());
    return data;
}

std::shared_ptr<UITableViewCell> KOZNewSearchOfferTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchOfferTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchOfferTableViewCell::KOZNewSearchOfferTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchOfferTableViewCell::buildInterface() {
    // The text column starts at 124, which is the picture's right edge at 112 plus 12. At width
    // 375 it is 235 wide and ends at 359, leaving a margin of 16.
    const CGFloat textWidth = bounds().size.width - 140;
    auto photo = std::make_shared<UIImageView>(CGRect{16, 16, 96, 96});
    // Filling the square can make the picture overflow it, so clipping is needed, both for that
    // and for the rounded corners to cut the image.
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    photo->setClipsToBounds(true);
    photo->layer().cornerRadius = 4;
    contentView()->addSubview(photo);
    offerImageView = photo;

    auto title = std::make_shared<UILabel>(CGRect{124, 38, textWidth, 40});
    title->setNumberOfLines(2);
    contentView()->addSubview(title);
    titleLabel = title;

    // Two lines of 14 points four apart, above the price line at 120.
    auto description = std::make_shared<UILabel>(CGRect{124, 80, textWidth, 38});
    description->setNumberOfLines(2);
    contentView()->addSubview(description);
    descriptionLabel = description;

    // Above the title on screen, but added after it, so whatever reads the
    // row's texts in order meets the title first.
    auto city = std::make_shared<UIButton>(CGRect{124, 16, textWidth, 18});
    city->setTitleColor(ColorName::gray500.color(), UIControlState::normal);
    if (auto label = city->titleLabel()) label->setFont(ext::font::regular(12));
    // shared_from_this needs a cell already owned by a shared_ptr, so this method can't be run
    // from the constructor. The weak pointer keeps the button's closure from owning the cell that
    // contains the button, which would be a cycle.
    std::weak_ptr<KOZNewSearchOfferTableViewCell> weak =
        std::static_pointer_cast<KOZNewSearchOfferTableViewCell>(shared_from_this());
    // The target is added while building, not while binding, so reusing the row doesn't pile up
    // handlers. The action looks up the city at tap time and so follows the latest model.
    city->addTarget(
        [weak](UIControl&) {
            if (auto cell = weak.lock()) cell->cityButtonAction();
        },
        UIControlEvents::touchUpInside);
    contentView()->addSubview(city);
    cityButton = city;

    auto prices = std::make_shared<UIStackView>(CGRect{124, 120, textWidth, 20});
    prices->setAxis(UILayoutConstraintAxis::horizontal);
    prices->setAlignment(UIStackView::Alignment::center);
    prices->setSpacing(4);
    contentView()->addSubview(prices);
    stackView = prices;
}

void KOZNewSearchOfferTableViewCell::configureWithModel(const KOZNewSearchOfferTableViewCellModel& value) {
    // Kept as a copy because the city tap comes later, when the model passed in may be gone. The
    // copy shares ownership of the offer.
    model = value;
    updateTitle(value.searchTitle());
    updateDescription(value.searchDescription());
    updateCity(value.city());
    updateStackView(value.etcDatas());
    // Called without a picture address too, so the loader hears of the change instead of being
    // skipped.
    if (auto image = offerImageView.lock()) ext::load(*image, value.pictureUrl());
}

// The title passes no line spacing, while the description asks for 4 between its two lines.
void KOZNewSearchOfferTableViewCell::updateTitle(const std::string& title) {
    if (auto label = titleLabel.lock())
        label->setAttributedText(searchOfferHighlighted(title, 16, ColorName::blue500, std::nullopt));
}

void KOZNewSearchOfferTableViewCell::updateDescription(const std::string& description) {
    if (auto label = descriptionLabel.lock())
        label->setAttributedText(searchOfferHighlighted(description, 14, ColorName::gray600, 4));
}

// The title is cleared as well as the button hidden, so a reused row doesn't hold the earlier
// city's name. A city without a name leaves the button visible but untitled.
void KOZNewSearchOfferTableViewCell::updateCity(const std::shared_ptr<KOZCityProtocol>& city) {
    auto button = cityButton.lock();
    if (!button) return;
    button->setHidden(!city);
    button->setTitle(city ? city->name() : std::nullopt, UIControlState::normal);
}

void KOZNewSearchOfferTableViewCell::updateStackView(
    const std::unordered_map<KOZNewSearchOfferEtcKey, KOZNewSearchOfferTableViewCellModel::EtcValue>& data) {
    auto stack = stackView.lock();
    if (!stack) return;
    // Labels and badge are made anew on every bind; without this, a reused row would add its
    // prices after the earlier ones.
    ext::removeAllSubviews(*stack);
    // Null both for an absent key and for an entry holding the flag instead of a text, so callers
    // have one test to make.
    const auto text = [&](KOZNewSearchOfferEtcKey key) -> const std::string* {
        const auto found = data.find(key);
        return found == data.end() ? nullptr : std::get_if<std::string>(&found->second);
    };
    const TextStyle original = [] {
        TextStyle style = searchOfferPriceStyle("originalPriceStyle", ext::font::regular(12), ColorName::gray600);
        return ext::textStyle::strikeColor(style, ColorName::gray600);
    }();
    const auto* originalPrice = text(KOZNewSearchOfferEtcKey::originalPrice);
    const auto* mainPrice = text(KOZNewSearchOfferEtcKey::mainPrice);
    // The original price shows only beside a main price. With "30,000" and "24,000" the first is
    // struck through and the second is red; "24,000" alone is gray; "30,000" alone shows no price
    // at all.
    if (originalPrice && mainPrice) {
        // The struck price as wide as its text, the main price the rest.
        auto struck = searchOfferPriceLabel(*originalPrice, original);
        struck->setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
        stack->addArrangedSubview(struck);
        stack->addArrangedSubview(searchOfferPriceLabel(
            *mainPrice, searchOfferPriceStyle("discountedMainPriceStyle", ext::font::semiBold(14), ColorName::red400)));
    } else if (mainPrice) {
        stack->addArrangedSubview(searchOfferPriceLabel(
            *mainPrice, searchOfferPriceStyle("mainPriceStyle", ext::font::semiBold(14), ColorName::gray600)));
    }
    // Checked apart from the prices, so the badge can stand alone on the line. Being added last,
    // it follows whatever prices are there.
    const auto instant = data.find(KOZNewSearchOfferEtcKey::instantBooking);
    const bool* instantBooking = instant == data.end() ? nullptr : std::get_if<bool>(&instant->second);
    if (instantBooking && *instantBooking) {
        auto badge = std::make_shared<UIImageView>(UIImage::named(instantBookingImageName));
        badge->sizeToFit();
        stack->addArrangedSubview(badge);
    }
}

// The model is empty until the first bind, and its handler is optional. The city is read from the
// offer again here rather than remembered from the button.
void KOZNewSearchOfferTableViewCell::cityButtonAction() {
    if (!model || !model->cityTouchHandler) return;
    if (auto city = model->city()) model->cityTouchHandler(city);
}
