#pragma once

#include "traveler/models/core/Requestable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZErrorData;
class KOZOfferProtocol;
class KOZReservationProtocol;
class KOZReviewDetailViewController;
class KOZReviewProtocol;
class TableViewDataSource;
class UIImageView;
class UITableView;

// The rows of the traveller's own review of one trip, and its deletion.
//
// Rows, each section holding at most one: the trip's summary, the review
// (with modify, delete and its photo) and, when the review has one, the
// guide's answer. Without a reservation or a review the table is empty.
// `review` starts as the reservation's own and is replaced by a rewritten
// one the screen hears of; the answer row is the shown review's answer, and
// the rows' closures read the review shown at the time of the tap, not the
// one the rows were built with, so a rewrite's new photo opens and the
// writer gets the trip with its current review.
//
// Deleting asks first ("안내", "후기를 삭제하시겠습니까?", "취소" then "확인");
// "확인" sends DELETE /traveler/reservations/<id>/review under the screen's
// indicator. Only a success posts "ReservationsFinishedWriteReview" (without
// user information), then shows "후기가 삭제됐습니다." and pops the screen; a
// failure shows the request layer's alert and keeps the screen as it was.
// The notification and the toast follow a success even when the screen has
// gone meanwhile.
//
// The screen is held weakly and every closure holds this model weakly, so
// nothing here keeps the screen alive. Main thread only.
class KOZReviewDetailViewModel : public std::enable_shared_from_this<KOZReviewDetailViewModel> {
public:
    enum class Section : int { topInfo = 0, review = 1, guideReply = 2 };

    KOZReviewDetailViewModel() = default;
    explicit KOZReviewDetailViewModel(std::weak_ptr<KOZReviewDetailViewController> delegate)
        : delegate(std::move(delegate)) {}
    virtual ~KOZReviewDetailViewModel() = default;

    std::weak_ptr<KOZReviewDetailViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;
    std::shared_ptr<KOZReviewProtocol> review;
    std::optional<std::string> date;
    std::shared_ptr<KOZOfferProtocol> offer;

    const std::shared_ptr<KOZReservationProtocol>& reservation() const { return reservation_; }
    // Also takes the reservation's review as the one shown (none without).
    void setReservation(std::shared_ptr<KOZReservationProtocol> reservation);

    // The reservation as it now stands: its own when the shown review is
    // still the one it came with, else a copy carrying the shown review.
    std::shared_ptr<KOZReservationProtocol> currentReservation() const;

    // Rebuilds the rows from the reservation and the shown review and
    // reloads the table, whatever it holds.
    virtual void updateNewValue();
    virtual void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);
    // Deletes the review of that reservation (no question asked). A delete
    // whose answer was lost is said not known yet and settled by the
    // outbox; a delete asked meanwhile sends nothing and says so again.
    virtual void requestDELETE(const std::shared_ptr<KOZReservationProtocol>& reservation);

    // What the rows ask for.
    virtual void confirmDelete();
    virtual void modify();
    // The shown review's photo, or its answer's, out of the tapped view;
    // nothing without a medium address.
    virtual void presentReviewPhoto(const std::shared_ptr<UIImageView>& imageView);
    virtual void presentReplyPhoto(const std::shared_ptr<UIImageView>& imageView);

    bool isAwaitingOutcome() const { return awaiting_; }

private:
    void presentPhoto(const std::optional<std::string>& url, const std::shared_ptr<UIImageView>& imageView);
    // The review is gone, answered or settled: announced, told, the screen closed.
    void finishDeleted();
    void awaitDeleted(const KOZErrorData& unconfirmed);

    bool awaiting_ = false;

    std::shared_ptr<KOZReservationProtocol> reservation_;
};
