/*
 * Presents a country's name, its city and trip counts and a button for choosing a city. The model
 * composes its texts once, in its constructor, and the cell copies the model when it is
 * configured. buildInterface must come first, because it creates the labels, the button and the
 * two constraints that configureWithModel looks up. Configuring also measures the styled name and
 * moves the button accordingly, while a tap travels from the button through the stored model to
 * its callback.
 */
#include "traveler/ui/cells/places/KOZCountryCityInfoTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {

constexpr std::string_view kCountryInfoCell = "KOZCountryCityInfoTableViewCell";

// The country's name: bold 30, centred, gray800, kern -0.2, tail cut.
TextStyle countryLabelStyle() {
    auto style = ext::textStyle::font(ext::font::bold(30));
    style.name = "countryLabelStyle";
    ext::textStyle::align(style, NSTextAlignment::center);
    ext::textStyle::colorName(style, ColorName::gray800);
    ext::textStyle::kern(style, -0.2f);
    return ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
}

}  // namespace

KOZCountryCityInfoTableViewCellModel::KOZCountryCityInfoTableViewCellModel(std::shared_ptr<KOZCountryProtocol> country,
                                                                           std::function<void()> citySelectHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZCountryCityInfoTableViewCell>()), country(std::move(country)),
      citySelectHandler(std::move(citySelectHandler)) {
    // The parameter has been moved into the member of the same name, so the body must read
    // this->country; the bare name would mean the emptied parameter.
    countryName = this->country ? this->country->name() : std::string();
    const std::int64_t cities = this->country ? this->country->citiesCount() : 0;
    const std::int64_t trips = this->country ? this->country->offersCount() : 0;
    // With 3 cities and 1234 trips this gives "3개의 도시 ・ 1,234개의 여행" in a locale that groups by
    // commas.
    countryInfo = ext::DecimalString(cities) + "개의 도시 ・ " + ext::DecimalString(trips) + "개의 여행";
}

std::shared_ptr<UITableViewCell> KOZCountryCityInfoTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = dequeue<KOZCountryCityInfoTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZCountryCityInfoTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    // The height of 36 counts even before the first layout, because configureWithModel measures
    // the name with the label's current frame height. The height constraint below keeps the same
    // value.
    auto name = std::make_shared<UILabel>(CGRect{16, 40, SCREEN_WIDTH() - 32, 36});
    auto info = std::make_shared<UILabel>();
    info->setFont(ext::font::medium(13));
    info->setTextColor(ColorName::gray500.color());
    info->setTextAlignment(NSTextAlignment::center);
    auto city = std::make_shared<UIButton>();
    city->setAccessibilityIdentifier("place.city");
    city->setTitle(std::string("도시 선택"), UIControlState::normal);
    city->setTitleColor(ColorName::blue400.color(), UIControlState::normal);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{name, info, city}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    pinConstraint(name, A::top, content, A::top, 40);
    pinConstraint(name, A::centerX, content, A::centerX);
    sizeConstraint(name, A::height, 36);
    pinConstraint(info, A::top, name, A::bottom, 8);
    pinConstraint(info, A::centerX, content, A::centerX);
    pinConstraint(city, A::centerX, content, A::centerX);
    connectAction(*this, *city, &KOZCountryCityInfoTableViewCell::cityButtonAction);

    countryLabel = name;
    countryInfoLabel = info;
    cityButton = city;
    // These two constraints are kept so that configureWithModel can change their constants; 34 and
    // 35 are its values for a name that fits. The second one closes the chain of constraints from
    // the content's top to its bottom, which lets the row take its height from its contents.
    cityButtonConstraintTop = pinConstraint(city, A::top, info, A::bottom, 34);
    cityButtonConstraintBottom = pinConstraint(content, A::bottom, city, A::bottom, 35);
}

void KOZCountryCityInfoTableViewCell::awakeFromNib() {
    // The base class wakes first, so the two settings below are applied on top of its own setup.
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZCountryCityInfoTableViewCell::configureWithModel(const KOZCountryCityInfoTableViewCellModel& model) {
    auto name = koz_cells::outlet(countryLabel, kCountryInfoCell, "countryLabel");
    auto info = koz_cells::outlet(countryInfoLabel, kCountryInfoCell, "countryInfoLabel");
    // The button itself is not used here; the call only checks that the outlet is connected.
    koz_cells::outlet(cityButton, kCountryInfoCell, "cityButton");
    auto top = koz_cells::outlet(cityButtonConstraintTop, kCountryInfoCell, "cityButtonConstraintTop");
    auto bottom = koz_cells::outlet(cityButtonConstraintBottom, kCountryInfoCell, "cityButtonConstraintBottom");

    model_ = model;
    name->setText(model.countryName);
    name->setAttributedText(countryLabelStyle().apply(model.countryName));
    // The width is taken from the styled text, so the bold font and the kerning are included. If
    // the label returns no styled text, the width stays empty and the button keeps its usual
    // place.
    const auto styled = name->attributedText();
    const std::optional<CGFloat> width =
        styled ? std::optional<CGFloat>(ext::width(*styled, name->frame().size.height)) : std::nullopt;
    // On a screen 375 wide the room is 258. A name 270 wide moves the button down, while one of
    // exactly 258 does not, as the comparison is strict.
    const CGFloat room = SCREEN_WIDTH() - 16 - 16 - 77 - 8;
    const bool below = width && *width > room;
    // Both constants change together: 97 + 24 = 121 against 34 + 35 = 69, so the row grows by 52
    // when the button moves down. Both cases are written each time, which resets a reused cell.
    top->setConstant(below ? 97 : 34);
    bottom->setConstant(below ? 24 : 35);
    info->setText(model.countryInfo);
}

void KOZCountryCityInfoTableViewCell::cityButtonAction(UIControl&) {
    // A tap does nothing before the first configuration or when the model has no callback.
    if (model_ && model_->citySelectHandler) model_->citySelectHandler();
}
