#include "traveler/features/home/rows/KOZMainV3RecentlyFlightTableViewCell.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeRowSupport.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

#include <algorithm>

namespace {

TextStyle arrivalStyle(const UIFont& font) {
    TextStyle style;
    style.font = font;
    style.color = ColorName::gray800.color();
    return style;
}

// Flight dates are Gregorian whatever calendar the device uses, read whole.
std::string dayText(const std::string& text) {
    DateFormatter parser;
    parser.setCalendar(Calendar(Calendar::Identifier::gregorian));
    parser.setDateFormat("yyyy-MM-dd");
    DateFormatter printer;
    printer.setCalendar(Calendar(Calendar::Identifier::gregorian));
    printer.setDateFormat("M월 d일");
    const auto date = parser.date(text);
    return date ? printer.string(*date) : text;
}

// A flight card, as wide as the information line of two dates, the
// passengers and the cabin class needs at its font.
constexpr CGSize kFlightItemSize{280, 112};
constexpr CGFloat kFlightItemPadding = 16;

}  // namespace

// ---- Models -----------------------------------------------------------------

KOZMainV3RecentlyFlightTableViewCellModel::KOZMainV3RecentlyFlightTableViewCellModel(
    std::vector<std::shared_ptr<KOZFlightProtocol>> flights, bool isNeededUpdate, SelectHandler didSelectFlightHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV3RecentlyFlightTableViewCell>()), isNeededUpdate(isNeededUpdate),
      didSelectFlightHandler(std::move(didSelectFlightHandler)), flights(std::move(flights)) {}

std::shared_ptr<UITableViewCell> KOZMainV3RecentlyFlightTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV3RecentlyFlightTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV3RecentlyFlightCollectionViewCellModel::KOZMainV3RecentlyFlightCollectionViewCellModel(
    std::shared_ptr<KOZFlightProtocol> flight)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZMainV3RecentlyFlightCollectionViewCell>()),
      flight(std::move(flight)) {}

std::string KOZMainV3RecentlyFlightCollectionViewCellModel::courseType() const {
    return flight ? flight->courseType() : std::string();
}

std::string KOZMainV3RecentlyFlightCollectionViewCellModel::departure() const {
    return flight ? flight->departureAirport() : std::string();
}

NSAttributedString KOZMainV3RecentlyFlightCollectionViewCellModel::arrival() const {
    const TextStyle strong = arrivalStyle(ext::font::semiBold(14));
    const TextStyle plain = arrivalStyle(ext::font::regular(14));
    const std::string airport = flight ? flight->arrivalAirport() : std::string();
    const std::int64_t transfers = flight ? flight->numberOfTransfer() : 0;
    if (transfers <= 1) return strong.apply(airport);
    const std::string count = std::to_string(transfers - 1);
    return TextStyle::join({{airport, strong}, {" 외 ", plain}, {count, plain}, {"구간", plain}});
}

std::string KOZMainV3RecentlyFlightCollectionViewCellModel::information() const {
    if (!flight) return " -  · 승객 0명 · ";
    const std::string range = dayText(flight->departureDate()) + " - " + dayText(flight->arrivalDate());
    const std::string passengers = "승객 " + std::to_string(flight->numberOfPassengers()) + "명";
    return range + " · " + passengers + " · " + flight->cabinclassName();
}

std::shared_ptr<UICollectionViewCell> KOZMainV3RecentlyFlightCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV3RecentlyFlightCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// ---- Item cell --------------------------------------------------------------

KOZMainV3RecentlyFlightCollectionViewCell::KOZMainV3RecentlyFlightCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{{0, 0}, kFlightItemSize}) {}

void KOZMainV3RecentlyFlightCollectionViewCell::buildInterface() {
    auto label = [this](CGFloat y, CGFloat height, const UIFont& font, const ColorName& color) {
        auto made = std::make_shared<UILabel>(
            CGRect{kFlightItemPadding, y, kFlightItemSize.width - 2 * kFlightItemPadding, height});
        made->setFont(font);
        made->setTextColor(color.color());
        contentView()->addSubview(made);
        return made;
    };
    directionLabel = label(14, 16, ext::font::medium(12), ColorName::gray600);
    departureLabel = label(36, 20, ext::font::semiBold(14), ColorName::gray800);
    destinationLabel = label(58, 20, ext::font::semiBold(14), ColorName::gray800);
    informationLabel = label(82, 16, ext::font::regular(12), ColorName::gray600);
}

void KOZMainV3RecentlyFlightCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    layer().cornerRadius = 2.0;
    setClipsToBounds(true);
    layer().borderWidth = 0.5;
    layer().borderColor = ColorName::gray300.color();
}

void KOZMainV3RecentlyFlightCollectionViewCell::setModel(
    std::optional<KOZMainV3RecentlyFlightCollectionViewCellModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    if (auto label = directionLabel.lock()) label->setText(model_->courseType());
    if (auto label = departureLabel.lock()) label->setText(model_->departure());
    if (auto label = destinationLabel.lock()) label->setAttributedText(model_->arrival());
    if (auto label = informationLabel.lock()) label->setText(model_->information());
}

// ---- Row cell ---------------------------------------------------------------

KOZMainV3RecentlyFlightTableViewCell::KOZMainV3RecentlyFlightTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 144}) {}

void KOZMainV3RecentlyFlightTableViewCell::buildInterface() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->itemSize = kFlightItemSize;
    layout->minimumLineSpacing = 8;
    layout->sectionInset = UIEdgeInsets{0, 16, 0, 16};
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 16, bounds().size.width, kFlightItemSize.height}, layout);
    strip->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(strip);
    // Connecting the outlet registers the item cell and takes the delegate.
    collectionView = strip;
    ext::register_<KOZMainV3RecentlyFlightCollectionViewCell>(*strip);
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
}

void KOZMainV3RecentlyFlightTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    dataSource = CollectionViewDataSource::make(collectionView.lock());
}

void KOZMainV3RecentlyFlightTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    stretchToContentWidth(collectionView, *contentView());
}

void KOZMainV3RecentlyFlightTableViewCell::configureWithModel(const KOZMainV3RecentlyFlightTableViewCellModel& value) {
    if (!value.isNeededUpdate) return;
    setModel(value);
    if (auto strip = collectionView.lock()) strip->reloadData();
}

void KOZMainV3RecentlyFlightTableViewCell::setModel(std::optional<KOZMainV3RecentlyFlightTableViewCellModel> model) {
    if (!model) return;
    model_ = std::move(model);
    if (model_->refreshed) {
        if (auto strip = collectionView.lock()) strip->setContentOffset(CGPoint{}, false);
        model_->refreshed = false;
    }
    if (dataSource) {
        dataSource->removeAllSections();
        auto section = dataSource->addSection(0);
        for (const auto& flight : model_->flights)
            section->append(std::make_shared<KOZMainV3RecentlyFlightCollectionViewCellModel>(flight));
    }
    model_->didUpdateItems();
}

void KOZMainV3RecentlyFlightTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!dataSource || indexPath.section < 0 || indexPath.section >= static_cast<int>(dataSource->sections().size()))
        return;
    auto section = dataSource->section(indexPath.section);
    if (!section || indexPath.row < 0 || indexPath.row >= static_cast<int>(section->items.size())) return;
    auto item =
        std::dynamic_pointer_cast<KOZMainV3RecentlyFlightCollectionViewCellModel>(section->items[indexPath.row]);
    if (!item) return;
    const auto flight = item->flight;
    using Click = KOZStatistics::click;
    Click(Click::mainV2{Click::MainTypeV2::recentViewedFlightSchedule{flight, "Main_Recent"}}).post();
    KOZStatistics2::EventBuilder::select_flight(KOZStatistics2::Screen::home.identifier(),
                                                StatPropertyValue::recent_flight, flight ? flight->surl() : "")
        .post();
    if (model_ && model_->didSelectFlightHandler) model_->didSelectFlightHandler(flight);
}
