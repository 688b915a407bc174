/*
 * Draws one reservation as a card whose height comes from its content. buildInterface creates the
 * views, ties them into a vertical chain of constraints and fills the weak members the other
 * methods lock, so it has to run before them. setReservation hands over to bind, which picks texts
 * and colours by status and type and opens or collapses the notice and preview areas through
 * constraints kept from the build. The connector is separate: bind never touches it, so code that
 * reuses a card has to call setLinked as well.
 */
#include "traveler/features/trips/KOZReservationOnGoingTableViewCell.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZTravelerStatusHelper.h"

#include <string>
#include <vector>

namespace {

using koz_trips::pin;
using OnGoingA = NSLayoutAttribute;
// What draws the notice up to the columns: just below a label's hugging.
constexpr UILayoutPriority kOnGoingCardSnugPriority{UILayoutPriority::defaultLow.rawValue() - 1};

// This colour and the two below are built on first use and kept in function statics, which is what
// lets onGoingCardStatusColor return a reference.
const UIColor& onGoingCardWaitPaymentColor() {
    static const UIColor color = ColorName::yellow600.color();
    return color;
}
const UIColor& onGoingCardReadyColor() {
    static const UIColor color = ColorName::green300.color();
    return color;
}
const UIColor& onGoingCardFinishColor() {
    static const UIColor color = ColorName::blue500.color();
    return color;
}

// Sorts the statuses into three colours. The temp and waitPayment cases leave the switch for the
// yellow at the end, and since there is no default label, that last return also covers a value
// outside the listed cases.
const UIColor& onGoingCardStatusColor(ReservationStatus status) {
    using Case = ReservationStatus::Case;
    switch (status.caseValue()) {
    case Case::waitConfirm:
    case Case::waitInvoice: return onGoingCardReadyColor();
    case Case::confirm:
    case Case::finish:
    case Case::cancel: return onGoingCardFinishColor();
    case Case::temp:
    case Case::waitPayment: break;
    }
    return onGoingCardWaitPaymentColor();
}

// One column of the card: its lines joined, in the column's colour.
NSAttributedString onGoingCardColumn(const std::vector<std::string>& lines, const ColorName& color) {
    std::string joined;
    // The break goes before every line but the first, so none trails. An empty entry still takes a
    // line: three entries with an empty middle one give three lines, which keeps each title level
    // with its content.
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    TextStyle style;
    style.font = ext::font::medium(14);
    style.color = color.color();
    style.lineSpacing = 15;
    return style.apply(joined);
}

// Before payment the amount is the total price, in won when presentToKrw gives a text and
// otherwise as present gives it. In every other status it is the price of the payment made. A
// missing price or payment at any step leaves the optional empty and ends in the zero amount.
std::string onGoingCardAmount(const KOZReservationProtocol& reservation) {
    std::optional<std::string> amount;
    if (reservation.status() == ReservationStatus::waitPayment) {
        if (auto total = reservation.totalPrice()) amount = total->presentToKrw() ? total->presentToKrw() : total->present();
    } else if (auto payment = reservation.payment()) {
        if (auto price = payment->price()) amount = price->present();
    }
    return amount.value_or("₩ 0");
}

}  // namespace

// The frames are only starting values, since the constraints below take over for all views but the
// preview button. Subviews are added before anything is pinned because a constraint between two
// views needs a common ancestor. The cell must already be held by a shared_ptr, as
// shared_from_this is used here.
void KOZReservationOnGoingTableViewCell::buildInterface() {
    auto content = contentView();
    auto outer = std::make_shared<UIView>(CGRect{20, 5, SCREEN_WIDTH() - 40, 200});
    auto link = std::make_shared<UIView>(CGRect{0, 205, SCREEN_WIDTH(), 10});
    content->addSubview(outer);
    content->addSubview(link);

    auto status = std::make_shared<UILabel>(CGRect{20, 20, SCREEN_WIDTH() - 80, 17});
    status->setFont(ext::font::semiBold(13));
    auto title = std::make_shared<UILabel>(CGRect{20, 43, SCREEN_WIDTH() - 80, 20});
    title->setFont(ext::font::semiBold(17));
    title->setTextColor(ColorName::gray800.color());
    title->setNumberOfLines(0);
    auto titles = std::make_shared<UILabel>(CGRect{20, 78, 80, 40});
    titles->setNumberOfLines(0);
    auto contents = std::make_shared<UILabel>(CGRect{100, 78, SCREEN_WIDTH() - 160, 40});
    contents->setNumberOfLines(0);
    auto noticeArea = std::make_shared<UIView>(CGRect{20, 133, SCREEN_WIDTH() - 80, 0});
    noticeArea->setClipsToBounds(true);
    auto notice = std::make_shared<UILabel>(CGRect{0, 0, SCREEN_WIDTH() - 80, 0});
    notice->setNumberOfLines(0);
    noticeArea->addSubview(notice);
    auto previewArea = std::make_shared<UIView>(CGRect{0, 133, SCREEN_WIDTH() - 40, 0});
    previewArea->setClipsToBounds(true);
    auto preview = std::make_shared<UIButton>(CGRect{20, 5, SCREEN_WIDTH() - 80, 40});
    preview->setTitle(std::string("견적서 미리보기"), UIControlState::normal);
    preview->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    preview->setAccessibilityIdentifier("trips.preview");
    // The button belongs to this cell's own view tree, so a strong capture in its handler would
    // form a cycle and the cell would never be freed.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    preview->addTarget(
        [weak](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(weak.lock()))
                cell->previewButtonAction();
        },
        UIControlEvents::touchUpInside);
    previewArea->addSubview(preview);
    previewView = previewArea;
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{status, title, titles, contents, noticeArea, previewArea})
        outer->addSubview(view);

    // The card's height follows its content: each part stacks below the one
    // above, the notice and preview areas by their height constraints. Every
    // part is placed by its constraints, as the interface file lays it out.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{outer, link, status, title, titles, contents, noticeArea,
                                                                 notice, previewArea})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // From here the vertical chain runs from the content's top through outer and link to the
    // content's bottom, which is what lets a fitting-size request return the card's full height.
    // Breaking one link leaves that height undefined.
    pin(outer, OnGoingA::top, content, OnGoingA::top, 5);
    koz_trips::pinSides(outer, content, 20);
    pin(link, OnGoingA::top, outer, OnGoingA::bottom, 0);
    koz_trips::pinSides(link, content, 0);
    pin(content, OnGoingA::bottom, link, OnGoingA::bottom, 0);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{status, title, noticeArea})
        koz_trips::pinSides(part, outer, 20);
    koz_trips::pinSides(previewArea, outer, 0);
    pin(status, OnGoingA::top, outer, OnGoingA::top, 20);
    pin(title, OnGoingA::top, status, OnGoingA::bottom, 6);
    pin(titles, OnGoingA::top, title, OnGoingA::bottom, 15);
    pin(contents, OnGoingA::top, title, OnGoingA::bottom, 15);
    // The column of titles at the card's left, the contents beside it to
    // 20 points from the card's right.
    pin(titles, OnGoingA::leading, outer, OnGoingA::leading, 20);
    pin(contents, OnGoingA::leading, titles, OnGoingA::trailing, 0);
    pin(outer, OnGoingA::trailing, contents, OnGoingA::trailing, 20);
    // The notice follows the taller column: a long traveller's name wraps
    // the contents below the titles.
    for (const auto& column : {titles, contents}) {
        // A required minimum against both columns. With titles ending at 118 and contents wrapped
        // down to 138, the notice may not start above 153.
        NSLayoutConstraint::activate({noticeArea->topAnchor().constraintGreaterThanOrEqualTo(column->bottomAnchor(), 15)});
        // At the taller column's end, not anywhere below it; weaker than a
        // column's hugging, so the shorter column keeps its own height.
        auto snug = noticeArea->topAnchor().constraintEqualTo(column->bottomAnchor(), 15);
        // At required priority the two equalities would contradict each other whenever the columns
        // differ in height. In the example above the one for titles asks for 133 and gives way,
        // while the one for contents holds the notice at 153.
        snug->setPriority(kOnGoingCardSnugPriority);
        snug->setActive(true);
    }
    pin(notice, OnGoingA::top, noticeArea, OnGoingA::top, 0);
    koz_trips::pinSides(notice, noticeArea, 0);
    // The area takes its height from the label inside it, up to the cap set below. A cap of 0
    // squeezes the label flat, since a required limit outranks a label's resistance to
    // compression.
    pin(noticeArea, OnGoingA::bottom, notice, OnGoingA::bottom, 0);
    pin(previewArea, OnGoingA::top, noticeArea, OnGoingA::bottom, 0);
    // Leaves 15 points under the preview area. While that area and the notice are both collapsed,
    // the same 15 points lie under the columns.
    pin(outer, OnGoingA::bottom, previewArea, OnGoingA::bottom, 15);
    linkViewHeightConstraint = koz_trips::size(link, OnGoingA::height, NSLayoutRelation::equal, 10);
    noticeViewHeightLessThanConstraint = koz_trips::size(noticeArea, OnGoingA::height, NSLayoutRelation::lessThanOrEqual, 0);
    // Starts collapsed; bind raises it to 50. The button keeps its frame of 40 points at y 5, so
    // it gets 5 points above and below when open and is clipped away at 0.
    previewViewHeightConstraint = koz_trips::size(previewArea, OnGoingA::height, NSLayoutRelation::equal, 0);
    (void)koz_trips::size(titles, OnGoingA::width, NSLayoutRelation::equal, 80);

    // The members are weak because the view tree owns the views. They are assigned after
    // addSubview, so they stay valid once the local pointers go.
    outerView = outer;
    statusLabel = status;
    offerTitleLabel = title;
    contentsTitleLabel = titles;
    contentsLabel = contents;
    noticeLabel = notice;
    linkView = link;
    link->setBackgroundColor(ColorName::gray200.color());
    // Hidden with a height of 10 is the same state setLinked(false) gives, so it agrees with the
    // initial value of linked_.
    link->setHidden(true);
    outer->setBackgroundColor(ColorName::white.color());
}

void KOZReservationOnGoingTableViewCell::awakeFromNib() {
    KOZCommonTableViewCell::awakeFromNib();
    if (auto outer = outerView.lock()) koz_trips::cardShadow(*outer);
    // A label of several lines needs a wrapping width to report its height. This one is the screen
    // less 20 points on each side of the card and 20 inside each edge: 375 gives 295.
    if (auto title = offerTitleLabel.lock()) title->setPreferredMaxLayoutWidth(SCREEN_WIDTH() - 40 - 40);
    if (auto notice = noticeLabel.lock()) notice->setPreferredMaxLayoutWidth(SCREEN_WIDTH() - 20 - 55 - 30);
    if (auto titles = contentsTitleLabel.lock()) titles->setText(std::nullopt);
    if (auto contents = contentsLabel.lock()) contents->setText(std::nullopt);
}

// The constant changes the height of the whole card, not just the connector: a linked card is 5
// points shorter than an unlinked one. The layout is forced at once so that the new height is
// already in place on return.
void KOZReservationOnGoingTableViewCell::setLinked(bool linked) {
    if (auto link = linkView.lock()) link->setHidden(!linked);
    if (linkViewHeightConstraint) linkViewHeightConstraint->setConstant(linked ? 5 : 10);
    layoutIfNeeded();
    linked_ = linked;
}

// A null reservation is stored but not bound, so the views stay as they were.
void KOZReservationOnGoingTableViewCell::setReservation(std::shared_ptr<KOZReservationProtocol> reservation) {
    reservation_ = std::move(reservation);
    if (reservation_) bind(*reservation_);
}

// Sets texts, constants and hidden flags but does not lay out. A caller that measures the card
// straight afterwards must call layoutIfNeeded first, as the planned trip card does.
void KOZReservationOnGoingTableViewCell::bind(const KOZReservationProtocol& reservation) {
    auto helper = reservation.travelerStatusHelper();
    const ReservationStatus status = reservation.status();
    if (auto label = statusLabel.lock()) {
        label->setText(helper ? helper->statusName() : std::nullopt);
        label->setTextColor(onGoingCardStatusColor(status));
    }
    if (auto label = offerTitleLabel.lock()) {
        auto offer = reservation.offer();
        label->setText(offer ? std::optional<std::string>(offer->title()) : std::nullopt);
    }

    const std::string begin = koz_trips::cardDate(reservation.beginAt());
    const std::string end = koz_trips::cardDate(reservation.endAt());
    const auto& user = loginUser();
    const std::string username = user ? user->username() : std::string();
    // With the user name "mina" and two people this reads "mina 포함 2명". Without a logged-in user
    // the name part is empty.
    const std::string travelers = username + " 포함 " + std::to_string(reservation.numberOfPeople()) + "명";

    std::vector<std::string> titles;
    std::vector<std::string> contents;
    using Type = ReservationType::Case;
    // Each case must give both lists the same number of entries, because the two labels pair up by
    // line position alone. Lodging shows both days and the name without the head count. A type
    // outside these cases would leave just the amount line added below.
    switch (reservation.type().caseValue()) {
    case Type::tour:
        titles = {"여행일", "여행자"};
        contents = {begin, travelers};
        break;
    case Type::lodging:
        titles = {"체크인", "체크아웃", "여행자"};
        contents = {begin, end, username};
        break;
    case Type::ticket:
    case Type::eTicket:
    case Type::hotDeal:
        titles = {"여행희망일", "여행자"};
        contents = {begin, travelers};
        break;
    }
    // Tests the same status as onGoingCardAmount, so the caption and the amount switch together
    // from price due to price paid. Change both or neither.
    titles.push_back(status == ReservationStatus::waitPayment ? "여행금액" : "결제금액");
    contents.push_back(onGoingCardAmount(reservation));
    if (auto label = contentsTitleLabel.lock()) label->setAttributedText(onGoingCardColumn(titles, ColorName::gray500));
    if (auto label = contentsLabel.lock()) label->setAttributedText(onGoingCardColumn(contents, ColorName::gray800));

    std::optional<std::string> message;
    std::optional<std::string> warning;
    if (helper) {
        // Trimming comes before the size test below, so a text of nothing but spaces and line
        // breaks counts as empty.
        if (auto text = helper->statusMessage()) message = text::trimming(*text, text::CharacterSet::whitespacesAndNewlines);
        if (auto text = helper->statusWarning()) warning = text::trimming(*text, text::CharacterSet::whitespacesAndNewlines);
    }
    auto notice = noticeLabel.lock();
    auto noticeArea = notice ? notice->superview() : nullptr;
    // Both texts must be present, though one may be empty. A message with an empty warning opens
    // the notice; a message with no warning at all collapses it, and so do two empty texts.
    if (message && warning && message->size() + warning->size() > 0) {
        TextStyle messageStyle;
        messageStyle.font = ext::font::medium(14);
        messageStyle.color = ColorName::gray800.color();
        std::vector<std::pair<std::string_view, TextStyle>> pieces{{*message, messageStyle}};
        // The pieces hold string views, so this line needs a named variable that lives until join
        // has run. A temporary passed to emplace_back would leave a dangling view.
        const std::string warningLine = "\n" + *warning;
        TextStyle warningStyle = messageStyle;
        warningStyle.color = ColorName::red500.color();
        if (!warning->empty()) pieces.emplace_back(warningLine, warningStyle);
        NSMutableAttributedString text(TextStyle::join(pieces));
        NSParagraphStyle paragraph;
        paragraph.lineSpacing = 0.5;
        // Applied after the join and over the full range, so message and warning share one line
        // spacing.
        text.addAttribute(NSAttributedStringKey::paragraphStyle, paragraph, text.fullRange());
        if (notice) notice->setAttributedText(NSAttributedString(text));
        // This is an upper limit, not a height: a notice of 60 points takes 60, and a longer one
        // stops at 200.
        if (noticeViewHeightLessThanConstraint) noticeViewHeightLessThanConstraint->setConstant(200);
        if (noticeArea) noticeArea->setHidden(false);
    } else {
        // A reused card must not keep an earlier notice behind the collapsed area.
        if (notice) notice->setText(std::nullopt);
        if (noticeViewHeightLessThanConstraint) noticeViewHeightLessThanConstraint->setConstant(0);
        // The collapsed area is hidden as well, so nothing of it is read or tapped.
        if (noticeArea) noticeArea->setHidden(true);
    }

    // Waiting for payment is required in every case; beyond that a tour qualifies by type and
    // other types only when custom. An unpaid lodging therefore shows the row if custom is true
    // and hides it otherwise.
    const bool preview = status == ReservationStatus::waitPayment &&
                         (reservation.type() == ReservationType::tour || reservation.custom());
    if (previewViewHeightConstraint) previewViewHeightConstraint->setConstant(preview ? 50 : 0);
    if (auto area = previewView.lock()) area->setHidden(!preview);
}

// The card travels as a pointer to UITableViewCell, so an observer has to cast it down to reach
// its reservation.
void KOZReservationOnGoingTableViewCell::previewButtonAction() {
    Variant::Map info;
    info["cell"] = Variant(std::static_pointer_cast<UITableViewCell>(shared_from_this()));
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsPresentForm, nullptr, std::move(info));
}
