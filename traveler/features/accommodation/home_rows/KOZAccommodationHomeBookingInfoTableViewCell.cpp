/*
 * Shows three fixed contacts and opens the matching link when one is tapped. buildInterface()
 * creates the caption and value labels and must run before configureWithModel(), which fills the
 * value labels from the constants and gives each a tap recogniser. A tap goes through the label's
 * own tapped method to a link builder and then to openContact(), which hands the link to the
 * system. The text shown and the link opened come from the same constants, so changing a constant
 * changes both.
 */
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeBookingInfoTableViewCell.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <string_view>
#include <tuple>

namespace {

using Company = Constants::BookingDotComCompany;

void openContact(const std::string& link) {
    // A string that does not parse as a URL opens nothing, and the tap then ends silently.
    if (auto url = URL::fromString(link)) UIApplication::shared().open(*url);
}

// The underline has its own colour, so a change of the text colour has to be made in both places
// to keep them alike.
TextStyle contactStyle() {
    TextStyle style;
    style.font = ext::font::bold(13);
    style.color = ColorName::gray700.color();
    style.underlineColor = ColorName::gray700.color();
    return style;
}

}  // namespace

KOZAccommodationHomeBookingInfoTableViewCellModel::KOZAccommodationHomeBookingInfoTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZAccommodationHomeBookingInfoTableViewCell>()) {}

std::shared_ptr<UITableViewCell> KOZAccommodationHomeBookingInfoTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    // The cell may have served another row before; configureWithModel() therefore has to set
    // everything that differs between uses.
    auto cell = dequeue<KOZAccommodationHomeBookingInfoTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZAccommodationHomeBookingInfoTableViewCellModel>());
    return cell;
}

// The mail composer takes "mailto:" followed directly by the address; with
// two slashes the address would read as a host and the composer opens
// without a recipient.
std::string KOZAccommodationHomeBookingInfoTableViewCell::emailLink() {
    return "mailto:" + std::string(Company::csEmailAddress);
}
std::string KOZAccommodationHomeBookingInfoTableViewCell::domesticPhoneLink() {
    return "tel://" + std::string(Company::csDomesticPhoneNumber);
}
std::string KOZAccommodationHomeBookingInfoTableViewCell::internationalPhoneLink() {
    return "tel://" + std::string(Company::csInternationalPhoneNumber);
}

// Builds one vertical stack of three lines, each a caption beside an empty value label. The label
// members are weak, so it is the view tree that keeps the labels alive: the line holds the label,
// the stack holds the line, and the content view holds the stack once it is added at the end.
void KOZAccommodationHomeBookingInfoTableViewCell::buildInterface() {
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setSpacing(8);
    auto contact = [&](const char* caption) {
        auto line = std::make_shared<UIStackView>();
        line->setSpacing(8);
        auto title = std::make_shared<UILabel>();
        title->setFont(ext::font::regular(13));
        title->setTextColor(ColorName::gray700.color());
        title->setText(std::string(caption));
        // The caption as wide as its text, the value the rest of the line.
        title->setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
        auto value = std::make_shared<UILabel>();
        // A UILabel ignores touches by default; without this the recogniser added in
        // configureWithModel() would never fire.
        value->setUserInteractionEnabled(true);
        line->addArrangedSubview(title);
        line->addArrangedSubview(value);
        stack->addArrangedSubview(line);
        // Only the value label is returned, as the caption is never changed after this point.
        return value;
    };
    emailLabel = contact("이메일");
    domesticPhoneLabel = contact("국내 전화");
    internationalPhoneLabel = contact("해외 전화");
    addFilling(contentView(), stack);
}

void KOZAccommodationHomeBookingInfoTableViewCell::awakeFromNib() {
    // The base runs first, so that the settings below have the last word.
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZAccommodationHomeBookingInfoTableViewCell::configureWithModel(
    const std::shared_ptr<KOZAccommodationHomeBookingInfoTableViewCellModel>& model) {
    const auto style = contactStyle();
    // The model is only stored for model(). Nothing is read from it, so a null model gives the
    // same filled row.
    model_ = model;
    using Tapped = void (KOZAccommodationHomeBookingInfoTableViewCell::*)();
    // Each entry ties a label to its text and to its tap method, so one loop serves all three. A
    // further contact needs an entry here as well as a label in buildInterface().
    const std::tuple<std::weak_ptr<UILabel>, std::string_view, Tapped> contacts[] = {
        {emailLabel, Company::csEmailAddress, &KOZAccommodationHomeBookingInfoTableViewCell::tappedEmailLabel},
        {domesticPhoneLabel, Company::csDomesticPhoneNumber,
         &KOZAccommodationHomeBookingInfoTableViewCell::tappedDomesticPhoneLabel},
        {internationalPhoneLabel, Company::csInternationalPhoneNumber,
         &KOZAccommodationHomeBookingInfoTableViewCell::tappedInternationalPhoneLabel},
    };
    // The cell owns the labels, they own the recognisers, and those own the closures. A strong
    // pointer to the cell in a closure would close that ring and keep the cell alive for good.
    std::weak_ptr<KOZAccommodationHomeBookingInfoTableViewCell> weak =
        std::dynamic_pointer_cast<KOZAccommodationHomeBookingInfoTableViewCell>(sharedView());
    for (const auto& [weakLabel, text, tapped] : contacts) {
        auto label = weakLabel.lock();
        // A label that was not built or is already gone is passed over, and the other contacts are
        // still set up.
        if (!label) continue;
        label->setAttributedText(style.apply(text));
        while (!label->gestureRecognizers().empty()) label->removeGestureRecognizer(label->gestureRecognizers().back());
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->addTarget([weak, tapped](UIGestureRecognizer&) {
            // The lock keeps the cell alive for the length of the call; if the cell is gone, the
            // tap is dropped.
            if (auto cell = weak.lock()) ((*cell).*tapped)();
        });
        label->addGestureRecognizer(tap);
    }
}

void KOZAccommodationHomeBookingInfoTableViewCell::tappedEmailLabel() { openContact(emailLink()); }
void KOZAccommodationHomeBookingInfoTableViewCell::tappedDomesticPhoneLabel() { openContact(domesticPhoneLink()); }
void KOZAccommodationHomeBookingInfoTableViewCell::tappedInternationalPhoneLabel() {
    openContact(internationalPhoneLink());
}
