/*
 * Shows places as a horizontal strip of tiles with a partner-hotel button under it, and turns taps
 * into analytics events and navigation. The model dequeues a cell and hands itself over;
 * configureWithModel copies it, refills the strip's section and sets up the button. The tap
 * methods read that copy later, so they act on the last model applied. buildInterface has to run
 * before awakeFromNib, which makes the data source from the strip built there.
 */
#include "traveler/features/home/rows/KOZMainV2LocationsTableViewCell.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeRowSupport.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"

#include <cctype>

namespace {

// The leading space separates the suffix from the name it is appended to directly. The button and
// the web page share it, so both carry the same title.
constexpr std::string_view kReservationSuffix = " 숙소 예약";

// The partner page opens in our web view only when it is a web address
// with a host; the text itself goes on unchanged (it may hold characters a
// strict URL parser refuses, which the web view's own reading accepts).
bool isWebAddress(const std::string& text) {
    std::string lower = text.substr(0, 8);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t start = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    return start > 0 && text.size() > start && text[start] != '/';
}

}  // namespace

KOZMainV2LocationsTableViewCellModel::KOZMainV2LocationsTableViewCellModel(
    std::vector<std::shared_ptr<KOZMainV2LocationProtocol>> locations,
    std::shared_ptr<KOZMainV2ExternalHotel> externalHotel, bool isNeededUpdate, SelectHandler didSelectLocationHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2LocationsTableViewCell>()), isNeededUpdate(isNeededUpdate),
      locations(std::move(locations)), didSelectLocationHandler(std::move(didSelectLocationHandler)),
      externalHotel(std::move(externalHotel)) {}

std::shared_ptr<UITableViewCell> KOZMainV2LocationsTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                        const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2LocationsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV2LocationsTableViewCell::KOZMainV2LocationsTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 210}) {}

// The cell must already be owned by a shared_ptr, since shared_from_this is used for the delegate
// and the button. The constructor is too early for that, so the views are built here.
void KOZMainV2LocationsTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->itemSize = CGSize{120, 120};
    flow->minimumLineSpacing = 8;
    flow->sectionInset = UIEdgeInsets{0, 16, 0, 16};
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 16, width, 120}, flow);
    strip->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(strip);
    collectionView = strip;
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    ext::register_<KOZNewSearchUnifiedLocationCollectionViewCell>(*strip);

    auto button = std::make_shared<UIButton>(CGRect{16, 152, width - 32, 44});
    // The cell owns the button through its view tree and the button holds the handler, so a strong
    // capture would form a cycle that keeps the cell alive. With the weak one, a tap finds either
    // a live cell or nothing to do.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    button->addTarget(
        [weak](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZMainV2LocationsTableViewCell>(weak.lock()))
                cell->hotelOutlinkButtonAction();
        },
        UIControlEvents::touchUpInside);
    contentView()->addSubview(button);
    hotelOutlinkButton = button;
}

void KOZMainV2LocationsTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    collectionViewDataSource = CollectionViewDataSource::make(collectionView.lock());
}

void KOZMainV2LocationsTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    stretchToContentWidth(collectionView, *contentView());
}

void KOZMainV2LocationsTableViewCell::configureWithModel(const KOZMainV2LocationsTableViewCellModel& value) {
    // A model with the flag cleared changes nothing: tiles, button, scroll offset and `model_`
    // stay as they are, and taps go on using the earlier copy.
    if (!value.isNeededUpdate) return;
    model_ = value;
    auto strip = collectionView.lock();
    // `refreshed` starts out true, so a newly made model shows its strip from the left edge,
    // without animation. When it is false, the user's scroll position is kept.
    if (model_->refreshed) {
        if (strip) strip->setContentOffset(CGPoint{}, false);
        model_->refreshed = false;
    }
    if (collectionViewDataSource) {
        collectionViewDataSource->removeAllSections();
        auto section = collectionViewDataSource->addSection(0);
        for (const auto& location : model_->locations)
            if (location) section->append(std::make_shared<KOZNewSearchUnifiedLocationCollectionViewCellModel>(location->type()));
    }
    if (auto button = hotelOutlinkButton.lock()) {
        // Both branches set the hidden state because the cell is reused: a button hidden for one
        // model has to come back for the next one that has a hotel.
        if (model_->externalHotel) {
            button->setHidden(false);
            button->setTitle(model_->externalHotel->locationName() + std::string(kReservationSuffix),
                             UIControlState::normal);
        } else {
            button->setHidden(true);
        }
    }
    model_->didUpdateItems();
    // The reload comes after the section is refilled, so the strip asks for the new tiles and not
    // the removed ones.
    if (strip) strip->reloadData();
}

void KOZMainV2LocationsTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!model_ || indexPath.row < 0 || indexPath.row >= static_cast<int>(model_->locations.size())) return;
    const auto location = model_->locations[static_cast<std::size_t>(indexPath.row)];
    if (!location) return;
    const auto type = location->type();
    const auto screen = KOZStatistics2::Screen::home.identifier();
    // A place is tried as a city first, then as a country. If it is neither, no event is posted,
    // but the handler below still receives it.
    if (const auto* city = type.cityWithCountry())
        KOZStatistics2::EventBuilder::enter_newcity(screen, StatPropertyValue::recent_region,
                                                    StatPropertyValue::county_card, city->countryKeyName,
                                                    city->cityKeyName)
            .post();
    else if (const auto* country = type.country())
        KOZStatistics2::EventBuilder::enter_newcountry(screen, StatPropertyValue::recent_region,
                                                       StatPropertyValue::county_card, country->keyName)
            .post();
    if (model_->didSelectLocationHandler) model_->didSelectLocationHandler(location);
}

void KOZMainV2LocationsTableViewCell::hotelOutlinkButtonAction() {
    // This method is public, so it can't rely on the button being hidden when there is no hotel.
    if (!model_ || !model_->externalHotel) return;
    const std::string name = model_->externalHotel->locationName();
    const std::string url = model_->externalHotel->url();
    // The address is tested before anything is posted, so a refused one leaves no click and no
    // hotel event behind for a page that never opened.
    if (!isWebAddress(url)) return;
    using Click = KOZStatistics::click;
    Click(Click::mainV2{Click::MainTypeV2::recentViewedHotelOfCity{std::nullopt, std::string(QxChannel::MAIN_RECENT)}})
        .post();
    KOZStatistics2::EventBuilder::enter_hotel(KOZStatistics2::Screen::home.identifier(), StatPropertyValue::recent_region,
                                              StatPropertyValue::reservation_hotel, std::string(), std::string())
        .post();
    navigator().present(KOZWebLink(WebViewType::customUrl{url, name + std::string(kReservationSuffix)}));
}
