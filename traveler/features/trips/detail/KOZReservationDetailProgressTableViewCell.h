#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/trips/ReservationType.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/cells/support/KOZReservationDetailRow.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZGuideProtocol;
class KOZOfferProtocol;
class KOZReservationProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// The first row of a reservation's detail: the reservation and the four
// callbacks through which the row reports taps to its screen (open the
// offer, open the guide, show the quote, write a review). The row never
// holds its screen; a callback left empty makes its tap do nothing. A value
// its cell copies.
class KOZReservationDetailProgressTableViewCellModel : public TableViewCellModel,
                                                       public KOZReservationDetailRowModelProtocol {
public:
    using OfferTouchHandler = std::function<void(const std::shared_ptr<KOZOfferProtocol>&)>;
    using GuideTouchHandler = std::function<void(const std::shared_ptr<KOZGuideProtocol>&)>;

    KOZReservationDetailProgressTableViewCellModel(KOZReservationDetailRow row,
                                                   std::shared_ptr<KOZReservationProtocol> reservation,
                                                   OfferTouchHandler offerTouchHandler,
                                                   GuideTouchHandler guideTouchHandler,
                                                   std::function<void()> presentEstimateSheetHandler,
                                                   std::function<void()> writeReviewHandler);

    const std::shared_ptr<KOZReservationProtocol>& reservation() const { return reservation_; }
    KOZReservationDetailRow row() const override { return row_; }

    OfferTouchHandler offerTouchHandler;
    GuideTouchHandler guideTouchHandler;
    std::function<void()> presentEstimateSheetHandler;
    std::function<void()> writeReviewHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::shared_ptr<KOZReservationProtocol> reservation_;
    KOZReservationDetailRow row_;
};

// The progress row: the offer's title, the guide's round photo and name
// with a button to message the guide, a strip of three steps (pending,
// ready or sent, and an end step for a finished or cancelled trip), the
// server's status title and message, and an action button that shows the
// quote or, for a finished trip without a review, starts review writing.
//
// The current step follows from the reservation's status alone (an unknown
// status reads as temp); the type only changes the second step's caption
// and whether the quote button shows. Every model rewrites the whole row
// from its laid-out state, so a row configured again after a reload (a
// review written, a trip cancelled) shows nothing of its earlier state.
// Missing data never fails: no offer, guide or status record leaves the
// matching texts empty and the placeholder photo. Owned by its table; main
// thread only.
class KOZReservationDetailProgressTableViewCell : public KOZTableViewCell {
public:
    // What the layout gives the action area and its button before any
    // reservation changes them.
    static constexpr double buttonViewHeight = 60;
    static constexpr const char* estimateButtonTitle = "견적서 보기";
    static constexpr const char* cancelledStepTitle = "여행 취소";
    static constexpr const char* cancelledStepImage = "ic_reservation_cancel";

    KOZReservationDetailProgressTableViewCell() = default;

    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UIImageView> profileImageView;
    std::weak_ptr<UILabel> guideNameLabel;
    std::weak_ptr<UIImageView> reservationLeftImageView;
    std::weak_ptr<UILabel> reservationLeftLabel;
    std::weak_ptr<UIImageView> reservationRightImageView;
    std::weak_ptr<UILabel> reservationRightLabel;
    std::weak_ptr<UIImageView> reservationCancelImageView;
    std::weak_ptr<UILabel> reservationCancelLabel;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> descriptionLabel;
    std::shared_ptr<NSLayoutConstraint> buttonViewHeightConstraint;
    std::weak_ptr<UIButton> actionButton;
    std::weak_ptr<UIButton> messageButton;
    std::weak_ptr<UIImageView> processLeftImageView;
    std::weak_ptr<UIImageView> processCancelImageView;
    std::weak_ptr<UIImageView> processRightImageView;

    const UIColor defaultColor = ColorName::gray400.color();   // a caption that is not the current step
    const UIColor selectedColor = ColorName::blue500.color();  // the current step's caption

    bool isReviewButton = false;

    const std::optional<KOZReservationDetailProgressTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZReservationDetailProgressTableViewCellModel> model);
    void configure(const KOZReservationDetailProgressTableViewCellModel& model) { setModel(model); }

    void updateCell(const std::shared_ptr<KOZReservationProtocol>& reservation);
    void updateSubviews(bool left = false, bool right = false, bool cancel = false, bool finish = false,
                        const std::optional<std::string>& text = std::nullopt,
                        ReservationType type = ReservationType::tour);

    void offerButtonAction(UIControl& sender);
    void guideButtonAction(UIControl& sender);
    void buttonAction(UIControl& sender);
    void askButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    void setLeft(std::shared_ptr<KOZReservationProtocol> reservation);
    void setRight(std::shared_ptr<KOZReservationProtocol> reservation);
    void setCancel(std::shared_ptr<KOZReservationProtocol> reservation);
    void setFinish(std::shared_ptr<KOZReservationProtocol> reservation);
    void restoreLaidOutState();

    std::optional<KOZReservationDetailProgressTableViewCellModel> model_;
    std::shared_ptr<KOZReservationProtocol> left_;
    std::shared_ptr<KOZReservationProtocol> cancel_;
    std::shared_ptr<KOZReservationProtocol> finish_;
    std::shared_ptr<KOZReservationProtocol> right_;
};
