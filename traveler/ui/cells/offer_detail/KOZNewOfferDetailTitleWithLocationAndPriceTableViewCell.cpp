#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell.h"

#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/support/CellActions.h"

#include <cmath>
#include <limits>

namespace {

// The won sign, a space and a hyphen: what a price the server did not send reads.
constexpr const char* kMissingMainPrice = "\xE2\x82\xA9 -";

std::optional<std::string> presentPriceText(const std::shared_ptr<KOZPriceProtocol>& price) {
    return price ? price->present() : std::nullopt;
}

std::optional<std::int64_t> amountOf(const std::shared_ptr<KOZPriceProtocol>& price) {
    return price ? price->amount() : std::nullopt;
}

}  // namespace

// ---- Model --------------------------------------------------------------------

KOZNewOfferDetailTitleWithLocationAndPriceModel::KOZNewOfferDetailTitleWithLocationAndPriceModel(
    const KOZOfferLeastProtocol& offer, LocationTouchedHandler touchedLocation)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell>()),
      offerTitle(offer.title()), offerType(offer.offerType()), mainPriceTextColor(ColorName::gray800.color()),
      locationTouchedHandler(std::move(touchedLocation)) {
    const auto cities = offer.cities();
    city = cities.empty() ? nullptr : cities.front();
    country = city ? city->country() : nullptr;
    const auto cityName = city ? city->name() : std::nullopt;
    // A country's name reads as empty text when missing; only a sent text
    // counts as a name here.
    const auto countryName = country ? country->json()["name"].optString() : std::nullopt;
    if (cityName && countryName) location = *cityName + ", " + *countryName;
    isHiddenLocationIcon = !location.has_value();

    // The marks row above shows under the same condition and takes the room.
    topSpacing = (offer.priceGuarantee() || offer.ignoreWaitConfirm()) ? 16 : 24;

    const auto main = offer.mainPrice();
    const auto original = offer.originalPrice();
    mainPrice = presentPriceText(main).value_or(kMissingMainPrice);
    cancelPrice = presentPriceText(original);
    discountRate = discountText(amountOf(original), amountOf(main));
    // Red whenever a list price shows beside it, discount text or not.
    mainPriceTextColor = cancelPrice ? ColorName::red400.color() : ColorName::gray800.color();
}

std::optional<std::string> KOZNewOfferDetailTitleWithLocationAndPriceModel::discountText(
    std::optional<std::int64_t> listAmount, std::optional<std::int64_t> mainAmount) {
    if (!listAmount || !mainAmount || *listAmount <= *mainAmount || *listAmount <= 0) return std::nullopt;
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(*listAmount, *mainAmount, &difference)) return std::nullopt;
    const double percent = static_cast<double>(difference) / static_cast<double>(*listAmount) * 100.0;
    // The default rounding mode takes halves to the even neighbour.
    const double rounded = std::nearbyint(percent);
    if (!std::isfinite(rounded) || rounded >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return "[" + std::to_string(static_cast<std::int64_t>(rounded)) + "%]";
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailTitleWithLocationAndPriceModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailTitleWithLocationAndPriceModel>());
    return cell;
}

// ---- Cell -----------------------------------------------------------------------

void KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell::buildInterface() {
    auto content = contentView();
    auto title = std::make_shared<UILabel>();
    title->setNumberOfLines(0);
    auto icon = std::make_shared<UIImageView>(UIImage::named("ic_location_gray600"));
    auto location = std::make_shared<UILabel>();
    location->setFont(ext::font::regular(13));
    location->setTextColor(ColorName::gray600.color());
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    button->setAccessibilityIdentifier(locationButtonIdentifier);
    auto price = std::make_shared<UILabel>();
    price->setFont(ext::font::bold(20));
    auto unit = std::make_shared<UILabel>();
    unit->setFont(ext::font::regular(13));
    unit->setTextColor(ColorName::gray600.color());
    auto fixedUnit = std::make_shared<UILabel>();
    fixedUnit->setFont(ext::font::regular(13));
    fixedUnit->setTextColor(ColorName::gray600.color());
    fixedUnit->setText(std::string(hotDealUnitText));
    auto original = std::make_shared<UILabel>();
    auto discount = std::make_shared<UILabel>();
    discount->setFont(ext::font::semiBold(14));
    discount->setTextColor(ColorName::red400.color());
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{title, icon, location, button, original,
                                                                          discount, price, unit, fixedUnit})
        content->addSubview(view);

    auto top = title->topAnchor().constraintEqualTo(content->topAnchor(), 24);
    top->setActive(true);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(16);
        make.right.equalToSuperview().offset(-16);
    });
    makeConstraints(icon, [&](ConstraintMaker& make) {
        make.width.equalTo(16);
        make.height.equalTo(16);
        make.left.equalToSuperview().offset(16);
        make.top.equalTo(title->bottomAnchor()).offset(10);
    });
    makeConstraints(location, [&](ConstraintMaker& make) {
        make.top.equalTo(title->bottomAnchor()).offset(8);
        make.left.equalTo(icon->rightAnchor()).offset(4);
    });
    makeConstraints(button, [&](ConstraintMaker& make) {
        make.top.equalTo(location->topAnchor());
        make.bottom.equalTo(location->bottomAnchor());
        make.left.equalToSuperview();
        make.right.equalTo(location->rightAnchor());
    });
    makeConstraints(original, [&](ConstraintMaker& make) {
        make.top.equalTo(location->bottomAnchor()).offset(16);
        make.left.equalToSuperview().offset(16);
    });
    makeConstraints(discount, [&](ConstraintMaker& make) {
        make.top.equalTo(original->topAnchor());
        make.left.equalTo(original->rightAnchor()).offset(4);
    });
    makeConstraints(price, [&](ConstraintMaker& make) {
        make.top.equalTo(original->bottomAnchor()).offset(2);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview().offset(-20);
    });
    auto trailing = content->trailingAnchor().constraintGreaterThanOrEqualTo(price->trailingAnchor(), 16);
    trailing->setActive(true);
    makeConstraints(unit, [&](ConstraintMaker& make) {
        make.left.equalTo(price->rightAnchor()).offset(4);
        make.bottom.equalTo(price->bottomAnchor());
    });
    makeConstraints(fixedUnit, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-16);
        make.bottom.equalTo(price->bottomAnchor());
    });

    offerTitleLabel = title;
    locationLabel = location;
    mainPriceLabel = price;
    normalLabel = unit;
    hotDealLabel = fixedUnit;
    mainPriceLabelTrailingConstraint = trailing;
    locationIconImageView = icon;
    originalPriceLabel = original;
    discountRateLabel = discount;
    topSpacingConstraint = top;
    locationButton = button;

    connectAction(*this, *button, &KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell::locationButtonAction);
}

void KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell::configureWithModel(
    std::shared_ptr<KOZNewOfferDetailTitleWithLocationAndPriceModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& m = *model_;
    if (auto label = offerTitleLabel.lock()) {
        auto style = ext::textStyle::font(ext::font::semiBold(22));
        ext::textStyle::colorName(ext::textStyle::lineSpacing(style, 4), ColorName::gray800);
        label->setAttributedText(style.apply(m.offerTitle));
    }
    if (auto label = locationLabel.lock()) label->setText(m.location);
    if (auto icon = locationIconImageView.lock()) icon->setHidden(m.isHiddenLocationIcon);
    if (auto label = mainPriceLabel.lock()) {
        label->setText(m.mainPrice);
        label->setTextColor(m.mainPriceTextColor);
    }
    if (auto label = originalPriceLabel.lock()) {
        if (m.cancelPrice) {
            auto style = ext::textStyle::font(ext::font::regular(14));
            ext::textStyle::strikeColor(ext::textStyle::colorName(style, ColorName::gray600), ColorName::gray600);
            label->setAttributedText(style.apply(*m.cancelPrice));
        } else {
            label->setAttributedText(std::nullopt);
        }
    }
    if (auto label = discountRateLabel.lock()) label->setText(m.discountRate);
    if (auto top = topSpacingConstraint.lock()) top->setConstant(m.topSpacing);

    const auto kind = m.offerType.kind();
    const bool perUnit = kind == OfferType::Kind::tour || kind == OfferType::Kind::lodging;
    if (auto unit = normalLabel.lock()) {
        unit->setHidden(!perUnit);
        std::optional<std::string> text;
        if (kind == OfferType::Kind::tour) text = "1인";
        if (kind == OfferType::Kind::lodging) text = "1박";
        unit->setText(std::move(text));
    }
    if (auto fixed = hotDealLabel.lock()) fixed->setHidden(perUnit);
    if (auto trailing = mainPriceLabelTrailingConstraint.lock()) trailing->setConstant(perUnit ? 16 : 40);
}

void KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell::locationButtonAction(UIControl&) {
    // The tap reports whatever the model holds, whether or not a location
    // line shows: a country without a name still names a place.
    if (!model_ || !model_->country || !model_->locationTouchedHandler) return;
    model_->locationTouchedHandler(model_->country, model_->city);
}
