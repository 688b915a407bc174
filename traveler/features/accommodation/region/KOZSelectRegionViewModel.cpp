/*
 * Fills the region picker's two tables through a data source each, and defines the row models and
 * cells they show. The constructor gives each source its section and resolves the opening
 * selection; updateInitData then writes the country rows and, through updateDataWithSelectCountry,
 * the city rows. After that a tap rebuilds just the city rows, from whatever selectedCountry and
 * selectedCity hold at the time. Country cells follow the table's selection, while city cells take
 * theirs from their model's flag a moment after being configured.
 */
#include "traveler/features/accommodation/region/KOZSelectRegionViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <algorithm>

namespace {

// Two absent countries count as the same, and an absent one differs from any present one. With an
// empty country list this is what lets the all-regions row be marked.
bool sameRegionCountry(const std::shared_ptr<KOZCountryProtocol>& a, const std::shared_ptr<KOZCountryProtocol>& b) {
    if (!a || !b) return !a && !b;
    return a->keyName() == b->keyName();
}

// Returns the list's own element rather than the object passed in, so the caller holds a member of
// the list even when wanted is a separate object with the same key. The first match wins; null
// entries are passed over.
std::shared_ptr<KOZCountryProtocol> listedRegionCountry(const std::vector<std::shared_ptr<KOZCountryProtocol>>& list,
                                                        const std::shared_ptr<KOZCountryProtocol>& wanted) {
    if (!wanted) return nullptr;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& each) {
        return each && each->keyName() == wanted->keyName();
    });
    return it == list.end() ? nullptr : *it;
}

std::shared_ptr<TableViewSection> regionContents(const std::shared_ptr<TableViewDataSource>& dataSource) {
    return dataSource ? dataSource->section(static_cast<int>(KOZSelectRegionViewModel::Section::contents)) : nullptr;
}

}  // namespace

KOZSelectRegionViewModel::KOZSelectRegionViewModel(const KOZSelectRegionViewParam& viewParam,
                                                   const std::shared_ptr<UITableView>& countryTableView,
                                                   const std::shared_ptr<UITableView>& cityTableView)
    : dataSourceCountry(TableViewDataSource::make(countryTableView)),
      dataSourceCity(TableViewDataSource::make(cityTableView)) {
    // The sections must exist before rows are written, because regionContents finds nothing
    // without them.
    setupDataSource();
    countries = viewParam.countries;
    // A country not in the list becomes null here, and updateInitData then puts the first listed
    // one in its place. The city is taken as given, without a check against the country's cities.
    selectedCountry = listedRegionCountry(countries, viewParam.selectedCountry);
    originCountry = selectedCountry;
    selectedCity = viewParam.selectedCity;
}

void KOZSelectRegionViewModel::setState(RequestState state) {
    state_ = state;
    // Calls a copy, so a handler that replaces updateStateHandlerBlock while it runs does not
    // destroy itself.
    if (auto handler = updateStateHandlerBlock) handler(state);
}

void KOZSelectRegionViewModel::setupDataSource() {
    for (const auto& dataSource : {dataSourceCountry, dataSourceCity}) {
        dataSource->removeAllSections();
        for (auto each : allSections) dataSource->addSection(static_cast<int>(each));
    }
}

void KOZSelectRegionViewModel::updateNewValue() {
    for (const auto& dataSource : {dataSourceCountry, dataSourceCity}) {
        // Just the rows go. The sections stay, so the next fill can find them.
        for (const auto& section : dataSource->sections()) section->removeAll();
        dataSource->reloadData();
    }
}

void KOZSelectRegionViewModel::updateInitData() {
    if (auto section = regionContents(dataSourceCountry)) {
        // Rows are appended to what the section holds, so a second call needs updateNewValue first
        // or the countries would show twice. A null country still gets a row, with an empty title,
        // which keeps row numbers equal to indexes in countries; the tap handling relies on that.
        for (const auto& country : countries)
            section->append(std::make_shared<KOZSelectRegionCountryTableViewCellModel>(country ? country->name() : ""));
    }
    if (!originCountry) {
        // Both change together: with countries A and B and no match, the picker opens on A, and
        // A's all-regions row can be marked.
        originCountry = countries.empty() ? nullptr : countries.front();
        selectedCountry = originCountry;
    }
    dataSourceCountry->reloadData();
    updateDataWithSelectCountry();
}

void KOZSelectRegionViewModel::updateDataWithSelectCountry() {
    auto section = regionContents(dataSourceCity);
    if (!section) return;
    section->removeAll();
    // Opened on A without a city, the row is marked for A, unmarked while B is browsed, and marked
    // again back on A. With a city chosen it is unmarked whichever country is browsed.
    const bool wholeCountry = !selectedCity && sameRegionCountry(originCountry, selectedCountry);
    std::string title = "전체 지역";
    // The cast gives null for another implementation of the protocol, and a null country stays
    // null; both keep the general title.
    auto listed = std::dynamic_pointer_cast<KOZCountry>(listedRegionCountry(countries, selectedCountry));
    if (listed) title = listed->name() + " 전체";
    // This row goes first because the tap handling takes row 0 to mean no city.
    section->append(std::make_shared<KOZSelectRegionCityTableViewCellModel>(title, wholeCountry));
    if (selectedCountry) {
        for (const auto& city : selectedCountry->cities()) {
            if (!city) continue;
            const bool chosen = selectedCity && city->ID() == selectedCity->ID();
            section->append(std::make_shared<KOZSelectRegionCityTableViewCellModel>(city->name().value_or(""), chosen));
        }
    }
    dataSourceCity->reloadData();
}

KOZSelectRegionCountryTableViewCellModel::KOZSelectRegionCountryTableViewCellModel(std::string country)
    : TableViewCellModel(ext::reuseIdentifier<KOZSelectRegionCountryTableViewCell>()), country(std::move(country)) {}

std::shared_ptr<UITableViewCell> KOZSelectRegionCountryTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                           const IndexPath& indexPath) {
    auto cell = dequeue<KOZSelectRegionCountryTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZSelectRegionCountryTableViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>(CGRect{20, 18, 120, 20});
    // The line ends at 139.5 + 0.5 = 140, the width the country table is given. The title is
    // centred in the row: 18 + 20 + 18 = 56.
    auto separator = std::make_shared<UIView>(CGRect{139.5, 0, 0.5, 56});
    separator->setBackgroundColor(ext::RGBA(226, 226, 230));
    contentView()->addSubview(title);
    contentView()->addSubview(separator);
    titleLabel = title;
    rightSeparatorView = separator;
}

void KOZSelectRegionCountryTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto plain = std::make_shared<UIView>();
    plain->setBackgroundColor(UIColor::white());
    selectedBackgroundView = plain;
    bottomSeparatorFrame = CGRect{0, 0, frame().size.width, 0.5};
    bottomBorder->setBackgroundColor(ext::RGBA(226, 226, 230));
}

void KOZSelectRegionCountryTableViewCell::configureWithModel(const KOZSelectRegionCountryTableViewCellModel& newModel) {
    model = newModel;
    if (auto title = titleLabel.lock()) title->setText(newModel.country);
}

void KOZSelectRegionCountryTableViewCell::setSelected(bool selected, bool animated) {
    KOZSeparatorTableViewCell::setSelected(selected, animated);
    if (auto title = titleLabel.lock()) {
        title->setTextColor(selected ? ext::RGBA(52, 58, 64) : ext::RGBA(102, 109, 117));
        title->setFont(selected ? ext::font::medium(16) : ext::font::regular(16));
    }
    if (auto separator = rightSeparatorView.lock()) separator->setHidden(selected);
}

KOZSelectRegionCityTableViewCellModel::KOZSelectRegionCityTableViewCellModel(std::string city, bool selected)
    : TableViewCellModel(ext::reuseIdentifier<KOZSelectRegionCityTableViewCell>(), selected), city(std::move(city)) {}

std::shared_ptr<UITableViewCell> KOZSelectRegionCityTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                        const IndexPath& indexPath) {
    auto cell = dequeue<KOZSelectRegionCityTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZSelectRegionCityTableViewCell::buildInterface() {
    // The title from 20 points to 55 before the row's right edge, the check
    // mark 15 points from it, at whatever width the list of cities has.
    auto title = std::make_shared<UILabel>(CGRect{20, 18, 160, 20});
    auto check = std::make_shared<UIImageView>(UIImage::named("ic_check"));
    check->setFrame(CGRect{200, 18, 20, 20});
    auto content = contentView();
    for (const auto& part : {std::static_pointer_cast<UIView>(title), std::static_pointer_cast<UIView>(check)}) {
        // Without this the frames would turn into constraints of their own and clash with the ones
        // below.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(part);
    }
    // In a row 235 points wide the title runs from 20 to 180 and the check mark from 200 to 220,
    // the same as the frames set above.
    NSLayoutConstraint::activate({
        title->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 20),
        title->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -55),
        title->topAnchor().constraintEqualTo(content->topAnchor(), 18),
        title->heightAnchor().constraintEqualToConstant(20),
        check->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -15),
        check->topAnchor().constraintEqualTo(content->topAnchor(), 18),
        check->widthAnchor().constraintEqualToConstant(20),
        check->heightAnchor().constraintEqualToConstant(20),
    });
    check->setAccessibilityIdentifier("region.check");
    check->setHidden(true);
    titleLabel = title;
    checkImageView = check;
}

void KOZSelectRegionCityTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    bottomSeparatorFrame = CGRect{16, 0, frame().size.width - 16, 0.5};
    bottomBorder->setBackgroundColor(ext::RGBA(226, 226, 230));
}

void KOZSelectRegionCityTableViewCell::configureWithModel(const KOZSelectRegionCityTableViewCellModel& newModel) {
    model = newModel;
    if (auto title = titleLabel.lock()) title->setText(newModel.city);
    // Each configuration takes a new number. If a cell gets number 4 for one city and is reused
    // with number 5 within the delay, the block holding 4 sees the mismatch and leaves the cell
    // alone.
    const auto configuration = ++configuration_;
    std::weak_ptr<KOZSelectRegionCityTableViewCell> weak =
        std::static_pointer_cast<KOZSelectRegionCityTableViewCell>(sharedView());
    // By the time this runs, cellForTableView has returned and the table has the cell. The weak
    // capture lets a discarded cell go without waiting for the block.
    DispatchQueue::main().asyncAfter(0.1, [weak, configuration] {
        auto self = weak.lock();
        if (!self || !self->model || configuration != self->configuration_) return;
        self->setSelected(self->model->selected, false);
    });
}

void KOZSelectRegionCityTableViewCell::setSelected(bool selected, bool animated) {
    KOZSeparatorTableViewCell::setSelected(selected, animated);
    if (auto check = checkImageView.lock()) check->setHidden(!selected);
}

// The base class is not called, so none of its own highlight handling takes place.
void KOZSelectRegionCityTableViewCell::setHighlighted(bool highlighted, bool) {
    // The mark alone follows the finger; the row keeps its look.
    if (auto check = checkImageView.lock()) check->setHidden(!highlighted);
}
