#include "traveler/features/trips/detail/KOZReservationDetailProgressTableViewCell.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZTravelerStatusHelper.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <string>

namespace {

constexpr const char* kProgressGuideRoomPrefix = "koz://rooms/guides/";

// The guide of the reservation's offer, when both exist.
std::shared_ptr<KOZGuideProtocol> progressGuide(const KOZReservationProtocol& reservation) {
    auto offer = reservation.offer();
    return offer ? offer->guide() : nullptr;
}

std::optional<std::string> progressStatusName(const KOZReservationProtocol& reservation) {
    auto helper = reservation.travelerStatusHelper();
    return helper ? helper->statusName() : std::nullopt;
}

// The server's message, trimmed, in gray600, and a non-empty warning on its
// own line in red500 (the warning is not trimmed).
NSAttributedString progressDescription(const KOZTravelerStatusHelperProtocol* helper) {
    std::string message;
    std::optional<std::string> warning;
    if (helper) {
        if (auto text = helper->statusMessage())
            message = text::trimming(*text, text::CharacterSet::whitespacesAndNewlines);
        warning = helper->statusWarning();
    }
    TextStyle messageStyle;
    messageStyle.font = ext::font::medium(12);
    messageStyle.color = ColorName::gray600.color();
    std::vector<std::pair<std::string_view, TextStyle>> pieces{{message, messageStyle}};
    std::string warningLine;
    if (warning && !warning->empty()) {
        warningLine = "\n" + *warning;
        TextStyle warningStyle = messageStyle;
        warningStyle.color = ColorName::red500.color();
        pieces.emplace_back(warningLine, warningStyle);
    }
    return TextStyle::join(pieces);
}

std::shared_ptr<UIImageView> progressImageView(const std::shared_ptr<UIView>& parent, const CGRect& frame) {
    auto view = std::make_shared<UIImageView>(frame);
    parent->addSubview(view);
    return view;
}

std::shared_ptr<UILabel> progressLabel(const std::shared_ptr<UIView>& parent, const CGRect& frame, CGFloat size) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(ext::font::medium(size));
    label->setTextColor(ColorName::gray800.color());
    parent->addSubview(label);
    return label;
}

}  // namespace

KOZReservationDetailProgressTableViewCellModel::KOZReservationDetailProgressTableViewCellModel(
    KOZReservationDetailRow row, std::shared_ptr<KOZReservationProtocol> reservation,
    OfferTouchHandler offerTouchHandler, GuideTouchHandler guideTouchHandler,
    std::function<void()> presentEstimateSheetHandler, std::function<void()> writeReviewHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZReservationDetailProgressTableViewCell>()),
      offerTouchHandler(std::move(offerTouchHandler)),
      guideTouchHandler(std::move(guideTouchHandler)),
      presentEstimateSheetHandler(std::move(presentEstimateSheetHandler)),
      writeReviewHandler(std::move(writeReviewHandler)),
      reservation_(std::move(reservation)),
      row_(row) {}

std::shared_ptr<UITableViewCell> KOZReservationDetailProgressTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZReservationDetailProgressTableViewCell>(tableView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZReservationDetailProgressTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    namespace M = UIViewAutoresizingMask;
    // Placed for 375 points: the row's width stretches the texts and the
    // action button, keeps the message button and the end step at the right
    // edge and the second step at the middle.
    auto content = contentView();
    startAtDesignedWidth(*this, *content, 375);
    const auto stretch = [](const std::weak_ptr<UIView>& view, UIViewAutoresizing mask) {
        if (auto shown = view.lock()) shown->setAutoresizingMask(mask);
    };

    // The offer's title, tappable as a whole.
    offerTitleLabel = progressLabel(content, CGRect{20, 20, 335, 22}, 17);
    auto offerButton = std::make_shared<UIButton>(CGRect{20, 20, 335, 22});
    offerButton->setAccessibilityIdentifier("progress.offer");
    content->addSubview(offerButton);
    connectAction(*this, *offerButton, &KOZReservationDetailProgressTableViewCell::offerButtonAction);
    stretch(offerTitleLabel, M::flexibleWidth);
    stretch(offerButton, M::flexibleWidth);

    // The guide: photo and name, tappable together, and the message button.
    auto profile = progressImageView(content, CGRect{20, 54, 36, 36});
    profileImageView = profile;
    guideNameLabel = progressLabel(content, CGRect{66, 63, 200, 18}, 14);
    auto guideButton = std::make_shared<UIButton>(CGRect{20, 54, 246, 36});
    guideButton->setAccessibilityIdentifier("progress.guide");
    content->addSubview(guideButton);
    connectAction(*this, *guideButton, &KOZReservationDetailProgressTableViewCell::guideButtonAction);
    auto message = std::make_shared<UIButton>(CGRect{275, 57, 80, 30});
    message->setTitle(std::string("문의하기"), UIControlState::normal);
    message->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    message->setAccessibilityIdentifier("progress.ask");
    content->addSubview(message);
    connectAction(*this, *message, &KOZReservationDetailProgressTableViewCell::askButtonAction);
    messageButton = message;
    stretch(message, M::flexibleLeftMargin);
    // The guide's name and its tappable room give way to the message button.
    stretch(guideNameLabel, M::flexibleWidth);
    stretch(guideButton, M::flexibleWidth);

    // The strip: first step, second step and the end step, each with the
    // marker of the current step above its icon.
    processLeftImageView = progressImageView(content, CGRect{60, 104, 8, 8});
    reservationLeftImageView = progressImageView(content, CGRect{52, 116, 24, 24});
    reservationLeftLabel = progressLabel(content, CGRect{20, 144, 88, 16}, 12);
    processRightImageView = progressImageView(content, CGRect{183, 104, 8, 8});
    reservationRightImageView = progressImageView(content, CGRect{175, 116, 24, 24});
    reservationRightLabel = progressLabel(content, CGRect{143, 144, 88, 16}, 12);
    processCancelImageView = progressImageView(content, CGRect{306, 104, 8, 8});
    reservationCancelImageView = progressImageView(content, CGRect{298, 116, 24, 24});
    reservationCancelLabel = progressLabel(content, CGRect{266, 144, 88, 16}, 12);
    if (auto image = processLeftImageView.lock()) image->setImage(UIImage::named("ic_reservation_process"));
    if (auto image = processRightImageView.lock()) image->setImage(UIImage::named("ic_reservation_process"));
    if (auto image = processCancelImageView.lock()) image->setImage(UIImage::named("ic_reservation_process"));
    using Views = std::initializer_list<std::weak_ptr<UIView>>;
    for (const auto& middle : Views{processRightImageView, reservationRightImageView, reservationRightLabel})
        stretch(middle, M::flexibleLeftMargin | M::flexibleRightMargin);
    for (const auto& end : Views{processCancelImageView, reservationCancelImageView, reservationCancelLabel})
        stretch(end, M::flexibleLeftMargin);

    // The server's status title and message.
    auto title = progressLabel(content, CGRect{20, 176, 335, 22}, 16);
    titleLabel = title;
    auto description = progressLabel(content, CGRect{20, 204, 335, 40}, 12);
    description->setNumberOfLines(0);
    descriptionLabel = description;
    stretch(title, M::flexibleWidth);
    // The message and its warning take as many lines as the row's width
    // gives them, below the title, and the row grows with them.
    description->setTranslatesAutoresizingMaskIntoConstraints(false);
    (void)koz_trips::pin(description, A::top, content, A::top, 204);
    koz_trips::pinSides(description, content, 20);

    // The action area, whose height the row collapses when there is no
    // action. Its constraints alone place it, so its height constraint acts:
    // collapsed, it clips the button away and the row shrinks by its height.
    auto buttonArea = std::make_shared<UIView>(CGRect{0, 252, 375, buttonViewHeight});
    buttonArea->setClipsToBounds(true);
    buttonArea->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(buttonArea);
    auto action = std::make_shared<UIButton>(CGRect{20, 10, 335, 40});
    action->setTitleColor(ColorName::white.color(), UIControlState::normal);
    action->setBackgroundColor(ColorName::blue500.color());
    action->setAccessibilityIdentifier("progress.action");
    buttonArea->addSubview(action);
    connectAction(*this, *action, &KOZReservationDetailProgressTableViewCell::buttonAction);
    actionButton = action;
    stretch(action, M::flexibleWidth);
    koz_trips::pinSides(buttonArea, content, 0);
    (void)koz_trips::pin(buttonArea, A::top, description, A::bottom, 8);
    (void)koz_trips::pin(content, A::bottom, buttonArea, A::bottom, 12);
    buttonViewHeightConstraint = koz_trips::size(buttonArea, A::height, NSLayoutRelation::equal, buttonViewHeight);

    restoreLaidOutState();
}

void KOZReservationDetailProgressTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (auto button = actionButton.lock()) {
        button->layer().cornerRadius = 2;
        button->layer().masksToBounds = true;
    }
    if (auto profile = profileImageView.lock()) {
        profile->layer().cornerRadius = profile->frame().size.width / 2;
        profile->layer().masksToBounds = true;
    }
}

void KOZReservationDetailProgressTableViewCell::restoreLaidOutState() {
    isReviewButton = false;
    if (buttonViewHeightConstraint) buttonViewHeightConstraint->setConstant(buttonViewHeight);
    if (auto button = actionButton.lock()) button->setTitle(std::string(estimateButtonTitle), UIControlState::normal);
    if (auto image = reservationCancelImageView.lock()) image->setImage(UIImage::named(cancelledStepImage));
    if (auto label = reservationCancelLabel.lock()) label->setText(std::string(cancelledStepTitle));
}

void KOZReservationDetailProgressTableViewCell::setModel(
    std::optional<KOZReservationDetailProgressTableViewCellModel> model) {
    if (!model) return;
    model_ = std::move(model);
    updateCell(model_->reservation());
}

void KOZReservationDetailProgressTableViewCell::updateCell(const std::shared_ptr<KOZReservationProtocol>& reservation) {
    // The rules below start from the laid-out row; a row shown again after a
    // reload would otherwise keep an earlier review role or collapsed area.
    restoreLaidOutState();
    if (!reservation) return;
    auto offer = reservation->offer();
    auto guide = offer ? offer->guide() : nullptr;
    auto helper = reservation->travelerStatusHelper();

    if (auto label = guideNameLabel.lock())
        label->setText(guide ? std::optional<std::string>(guide->name()) : std::nullopt);
    if (auto profile = profileImageView.lock()) {
        std::optional<std::string> thumb;
        if (auto photo = guide ? guide->profileImage() : nullptr)
            if (auto urls = photo->urls()) thumb = urls->thumb();
        ext::load(*profile, thumb, PLACEHOLDER_PROFILE_SMALL(), true, nullptr);
    }
    if (auto label = offerTitleLabel.lock())
        label->setText(offer ? std::optional<std::string>(offer->title()) : std::nullopt);
    if (auto label = titleLabel.lock()) label->setText(helper ? helper->statusTitle() : std::nullopt);
    if (auto label = descriptionLabel.lock()) label->setAttributedText(progressDescription(helper.get()));

    const ReservationStatus status = reservation->status();
    const ReservationType type = reservation->type();
    using Status = ReservationStatus::Case;
    switch (status.caseValue()) {
        case Status::waitConfirm:
        case Status::waitPayment:
            if (type != ReservationType::tour && !reservation->custom() && buttonViewHeightConstraint)
                buttonViewHeightConstraint->setConstant(0);
            break;
        case Status::finish:
            if (!reservation->review()) {
                isReviewButton = true;
                if (auto button = actionButton.lock())
                    button->setTitle(std::string("후기 작성하기"), UIControlState::normal);
            }
            break;
        case Status::temp:
        case Status::waitInvoice:
        case Status::confirm:
        case Status::cancel:
            if (buttonViewHeightConstraint) buttonViewHeightConstraint->setConstant(0);
            break;
    }

    if (auto button = messageButton.lock()) button->setHidden(guide && !guide->allowMessage());

    switch (status.caseValue()) {
        case Status::confirm:
            setRight(reservation);
            break;
        case Status::finish:
            setFinish(reservation);
            break;
        case Status::cancel:
            setCancel(reservation);
            if (auto label = titleLabel.lock()) label->setText(std::string("여행이 취소되었습니다."));
            if (auto message = helper ? helper->statusMessage() : std::nullopt)
                if (auto label = descriptionLabel.lock()) label->setText("취소 사유\n :" + *message);
            break;
        case Status::temp:
        case Status::waitConfirm:
        case Status::waitInvoice:
        case Status::waitPayment:
            setLeft(reservation);
            break;
    }
    layoutIfNeeded();
}

void KOZReservationDetailProgressTableViewCell::setLeft(std::shared_ptr<KOZReservationProtocol> reservation) {
    if (!reservation) return;
    left_ = std::move(reservation);
    updateSubviews(true, false, false, false, progressStatusName(*left_), left_->type());
}

void KOZReservationDetailProgressTableViewCell::setRight(std::shared_ptr<KOZReservationProtocol> reservation) {
    if (!reservation) return;
    right_ = std::move(reservation);
    updateSubviews(false, true, false, false, progressStatusName(*right_), right_->type());
}

void KOZReservationDetailProgressTableViewCell::setCancel(std::shared_ptr<KOZReservationProtocol> reservation) {
    if (!reservation) return;
    cancel_ = std::move(reservation);
    updateSubviews(false, false, true, false);
}

void KOZReservationDetailProgressTableViewCell::setFinish(std::shared_ptr<KOZReservationProtocol> reservation) {
    if (!reservation) return;
    finish_ = std::move(reservation);
    updateSubviews(false, false, false, true);
}

void KOZReservationDetailProgressTableViewCell::updateSubviews(bool left, bool right, bool cancel, bool finish,
                                                               const std::optional<std::string>& text,
                                                               ReservationType type) {
    const bool ended = cancel || finish;
    if (auto view = processLeftImageView.lock()) view->setHidden(!left);
    if (auto view = reservationLeftImageView.lock()) {
        view->setHighlighted(left);
        view->setHidden(ended);
    }
    if (auto label = reservationLeftLabel.lock()) {
        label->setHidden(ended);
        label->setTextColor(left ? selectedColor : defaultColor);
        label->setText(left ? text : std::optional<std::string>("준비중"));
    }
    if (auto view = processRightImageView.lock()) view->setHidden(!right);
    if (auto view = reservationRightImageView.lock()) {
        view->setHighlighted(right);
        view->setHidden(ended);
    }
    if (auto label = reservationRightLabel.lock()) {
        label->setHidden(ended);
        label->setTextColor(right ? selectedColor : defaultColor);
        const bool sent = type == ReservationType::ticket || type == ReservationType::eTicket;
        label->setText(right ? text : std::optional<std::string>(sent ? "발송됨" : "준비완료"));
    }
    if (auto view = processCancelImageView.lock()) view->setHidden(!ended);
    if (auto view = reservationCancelImageView.lock()) view->setHidden(!ended);
    if (auto label = reservationCancelLabel.lock()) label->setHidden(!ended);
    if (finish) {
        if (auto view = reservationCancelImageView.lock()) view->setImage(UIImage::named("ic_reservation_done"));
        if (auto label = reservationCancelLabel.lock()) label->setText(std::string("여행 완료"));
    }
}

void KOZReservationDetailProgressTableViewCell::offerButtonAction(UIControl&) {
    if (!model_ || !model_->reservation()) return;
    auto offer = model_->reservation()->offer();
    if (offer && model_->offerTouchHandler) model_->offerTouchHandler(offer);
}

void KOZReservationDetailProgressTableViewCell::guideButtonAction(UIControl&) {
    if (!model_ || !model_->reservation()) return;
    auto guide = progressGuide(*model_->reservation());
    if (!guide) return;
    KOZStatistics2::EventBuilder::click_guide(KOZStatistics2::Screen::mytrip_detail.identifier()).post();
    if (model_->guideTouchHandler) model_->guideTouchHandler(guide);
}

void KOZReservationDetailProgressTableViewCell::buttonAction(UIControl&) {
    if (!model_) return;
    const auto& handler = isReviewButton ? model_->writeReviewHandler : model_->presentEstimateSheetHandler;
    if (handler) handler();
}

void KOZReservationDetailProgressTableViewCell::askButtonAction(UIControl&) {
    if (!model_ || !model_->reservation()) return;
    auto offer = model_->reservation()->offer();
    if (!offer) return;
    // An offer without a guide id has nobody to write to: no chat opens and
    // no tap is counted.
    const std::int64_t guideID = offer->guideID();
    if (guideID <= 0) return;
    KOZStatistics2::EventBuilder::click_message(KOZStatistics2::Screen::mytrip_detail.identifier()).post();
    navigator().presentURL(URLConvertible(kProgressGuideRoomPrefix + std::to_string(guideID)), {}, {}, nullptr, true);
}
