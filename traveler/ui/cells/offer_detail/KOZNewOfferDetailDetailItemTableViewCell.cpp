/*
 * Fills the offer detail rows that each name one longer information page, and decides where a tap
 * on such a row leads. One test, describesItselfInPictures(), splits the offers: itemTypes(),
 * destination() and, through it, didSelect() follow it, so the list, the page opened and the event
 * posted agree. For the remaining offers itemTypes() is the shared order from which destination()
 * takes its page index. The cell keeps its model and draws the icon and title into views that
 * buildInterface() must have made first.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/OfferType.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <algorithm>

namespace {

using DetailItemType = KOZNewOfferDetailDetailItemType;

// Offers that describe themselves in pictures have one page, how to use.
bool describesItselfInPictures(const KOZOfferProtocol& offer) {
    // A hot deal or lodging counts as pictured without a look at its content; a tour or ticket is
    // asked about its images, the ticket through its own ticket type.
    const OfferType type = offer.offerType();
    switch (type.kind()) {
        case OfferType::Kind::hotDeal:
        case OfferType::Kind::lodging: return true;
        case OfferType::Kind::tour: return TourType::guideTour.isUseDescriptiveImages(offer);
        case OfferType::Kind::ticket: return type.ticketType().isUseDescriptiveImages(offer);
    }
    return false;
}

}  // namespace

std::string_view KOZNewOfferDetailDetailItemType::imageName() const {
    switch (caseValue()) {
        case Case::courseWithMeetingInformation: return "ic_info_course";
        case Case::pricesWithAdditional: return "ic_info_pricetable";
        case Case::notice: return "ic_info_notice";
        case Case::howToUse: return "ic_info_howtouse";
        case Case::extraInfo: return "ic_info_notice";
    }
    return "ic_info_notice";
}

std::shared_ptr<UIImage> KOZNewOfferDetailDetailItemType::image() const { return UIImage::named(imageName()); }

KOZNewOfferDetailDetailItemModel::KOZNewOfferDetailDetailItemModel(ItemType itemType,
                                                                   std::shared_ptr<KOZOfferProtocol> offer,
                                                                   OpenHandler openHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailDetailItemTableViewCell>()), offer(std::move(offer)),
      itemType(itemType), openHandler_(std::move(openHandler)) {}

std::vector<DetailItemType> KOZNewOfferDetailDetailItemModel::itemTypes(const KOZOfferProtocol& offer) {
    // Must come before the kind checks: a tour with descriptive images could otherwise list its
    // course, prices and notice, while destination() sends each tap to the how-to-use page.
    if (describesItselfInPictures(offer)) return {DetailItemType::howToUse};
    std::vector<DetailItemType> items;
    const OfferType type = offer.offerType();
    if (type.kind() == OfferType::Kind::tour) {
        const TourType tour = TourType::guideTour;
        // The order of these pushes is the page order: a tour with a course and a notice but no
        // prices gives two items, so the notice is page 1, not 2.
        if (tour.coursesViewEnabled(offer)) items.push_back(DetailItemType::courseWithMeetingInformation);
        if (tour.pricesViewEnabled(offer)) items.push_back(DetailItemType::pricesWithAdditional);
        if (tour.noticeViewEnabled(offer)) items.push_back(DetailItemType::notice);
    } else if (type.isTicket()) {
        const TicketType ticket = type.ticketType();
        if (ticket.coursesViewEnabled(offer)) items.push_back(DetailItemType::courseWithMeetingInformation);
        if (ticket.howToUseViewEnabled(offer)) items.push_back(DetailItemType::howToUse);
        if (ticket.extraInfoViewEnabled(offer)) items.push_back(DetailItemType::extraInfo);
    }
    return items;
}

KOZNewOfferDetailDetailItemDestination KOZNewOfferDetailDetailItemModel::destination() const {
    // Without an offer the result is the default: the item pages at index 0 with a null offer.
    if (!offer) return {};
    if (describesItselfInPictures(*offer)) return {Destination::Page::howToUse, 0, offer};
    const auto items = itemTypes(*offer);
    // The list is built anew on each call, so the index follows the content the offer has now. For
    // a ticket with only how-to-use and extra information, extraInfo is found at 1.
    const auto found = std::find(items.begin(), items.end(), itemType);
    return {Destination::Page::itemPages,
            found == items.end() ? 0 : static_cast<std::size_t>(found - items.begin()), offer};
}

void KOZNewOfferDetailDetailItemModel::didSelect() const {
    if (!offer) return;
    const Destination page = destination();
    const auto screen = KOZStatistics2::Screen::offer_detail.identifier();
    using Builder = KOZStatistics2::EventBuilder;
    // Here the item type has no say: even a model made with notice posts the price detail event,
    // since the offer has just that one page.
    if (page.page == Destination::Page::howToUse) {
        Builder::click_pricedetail(screen).post();
    } else {
        switch (itemType.caseValue()) {
            case DetailItemType::Case::courseWithMeetingInformation: Builder::click_course(screen).post(); break;
            case DetailItemType::Case::pricesWithAdditional:
            case DetailItemType::Case::howToUse: Builder::click_pricedetail(screen).post(); break;
            case DetailItemType::Case::notice:
            case DetailItemType::Case::extraInfo: Builder::click_attention(screen).post(); break;
        }
    }
    if (openHandler_) openHandler_(page);
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailDetailItemModel::cellForTableView(UITableView& tableView,
                                                                                   const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailDetailItemTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailDetailItemModel>());
    return cell;
}

void KOZNewOfferDetailDetailItemTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto icon = std::make_shared<UIImageView>();
    icon->setContentMode(UIViewContentMode::center);
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::regular(15));
    title->setTextColor(ColorName::gray800.color());
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{icon, title}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    sizeConstraint(icon, A::width, 24);
    sizeConstraint(icon, A::height, 24);
    pinConstraint(icon, A::left, content, A::left, 16);
    pinConstraint(icon, A::centerY, content, A::centerY);
    pinConstraint(title, A::left, icon, A::right, 12);
    pinConstraint(title, A::top, content, A::top, 18);
    // The title's height plus 18 above and below sets the row's height; the icon is only centred.
    // The content comes first here so that the constant stays positive: content bottom is title
    // bottom plus 18.
    pinConstraint(content, A::bottom, title, A::bottom, 18);
    pinConstraint(content, A::right, title, A::right, 16);
    iconImageView = icon;
    titleLabel = title;
}

void KOZNewOfferDetailDetailItemTableViewCell::configureWithModel(
    std::shared_ptr<KOZNewOfferDetailDetailItemModel> model) {
    model_ = std::move(model);
    // A null model is stored, but the icon and title stay as they were.
    if (!model_) return;
    if (auto icon = iconImageView.lock()) icon->setImage(model_->itemType.image());
    if (auto title = titleLabel.lock()) title->setText(std::string(model_->itemType.rawValue()));
}
