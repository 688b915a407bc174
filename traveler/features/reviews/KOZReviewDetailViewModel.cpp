#include "traveler/features/reviews/KOZReviewDetailViewModel.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"
#include "traveler/features/reviews/KOZReviewDetailViewController.h"
#include "traveler/features/reviews/internal/KOZReviewDetailSupport.h"
#include "traveler/features/reviews/rows/KOZReviewDetailGuideReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailTopInfoTableViewCell.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/kit/KOZToast.h"

void KOZReviewDetailViewModel::setReservation(std::shared_ptr<KOZReservationProtocol> reservation) {
    reservation_ = std::move(reservation);
    review = reservation_ ? reservation_->review() : nullptr;
}

std::shared_ptr<KOZReservationProtocol> KOZReviewDetailViewModel::currentReservation() const {
    if (!reservation_ || !review) return reservation_;
    const auto own = reservation_->review();
    if (own == review) return reservation_;
    JSON trip = reservation_->json();
    trip.set("review", review->json());
    auto current = makeModel<KOZReservation>(trip);
    return current ? current : reservation_;
}

void KOZReviewDetailViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    tableViewDataSource = TableViewDataSource::make(tableView);
    tableViewDataSource->removeAllSections();
    for (auto section : {Section::topInfo, Section::review, Section::guideReply})
        tableViewDataSource->addSection(static_cast<int>(section));
    updateNewValue();
}

void KOZReviewDetailViewModel::updateNewValue() {
    if (!tableViewDataSource) return;
    for (const auto& section : tableViewDataSource->sections()) section->removeAll();
    if (reservation_ && review) {
        std::weak_ptr<KOZReviewDetailViewModel> weak = weak_from_this();
        auto append = [&](Section section, std::shared_ptr<TableViewCellModel> row) {
            if (auto found = tableViewDataSource->section(static_cast<int>(section))) found->append(std::move(row));
        };
        append(Section::topInfo, std::make_shared<KOZReviewDetailTopInfoModel>(reservation_));
        append(Section::review,
               std::make_shared<KOZReviewDetailReplyModel>(
                   review,
                   [weak] {
                       if (auto self = weak.lock()) self->confirmDelete();
                   },
                   [weak] {
                       if (auto self = weak.lock()) self->modify();
                   },
                   [weak](const std::shared_ptr<UIImageView>& imageView) {
                       if (auto self = weak.lock()) self->presentReviewPhoto(imageView);
                   }));
        if (review->reply())
            append(Section::guideReply,
                   std::make_shared<KOZReviewDetailGuideReplyModel>(
                       currentReservation(), [weak](const std::shared_ptr<UIImageView>& imageView) {
                           if (auto self = weak.lock()) self->presentReplyPhoto(imageView);
                       }));
    }
    tableViewDataSource->reloadData();
}

void KOZReviewDetailViewModel::modify() {
    if (auto screen = delegate.lock()) screen->goToWriteReview(-1, currentReservation());
}

void KOZReviewDetailViewModel::confirmDelete() {
    auto screen = delegate.lock();
    if (!screen) return;
    auto alert = std::make_shared<UIAlertController>(std::string("안내"), std::string("후기를 삭제하시겠습니까?"),
                                                     UIAlertControllerStyle::alert);
    alert->addAction(std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel),
                                                     UIAlertActionStyle::cancel));
    std::weak_ptr<KOZReviewDetailViewModel> weak = weak_from_this();
    auto reservation = reservation_;
    alert->addAction(std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                     UIAlertActionStyle::default_, [weak, reservation](UIAlertAction&) {
                                                         if (auto self = weak.lock()) self->requestDELETE(reservation);
                                                     }));
    KOZPresenter::present(alert, screen);
}

namespace koz_review_detail {

// Only a review that is gone is announced: the past trips and the
// reservation reload on it. Told also when the screen has gone meanwhile.
void announceDeleted() {
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview);
    std::make_shared<KOZToast>(std::string("후기가 삭제됐습니다."))->show();
}

}  // namespace koz_review_detail

void KOZReviewDetailViewModel::requestDELETE(const std::shared_ptr<KOZReservationProtocol>& reservation) {
    if (!reservation) return;
    if (awaiting_) {
        KOZNetManager::showErrorAlertIfNeeded(KOZErrorData::unconfirmed());
        return;
    }
    if (auto screen = delegate.lock()) screen->startIndicator();
    std::weak_ptr<KOZReviewDetailViewModel> weak = weak_from_this();
    KOZRequest::traveler::reservations::review::delete_(
        reservation->ID(), [weak](const KOZRequestResult<KOZReviewProtocol>& result) {
            auto self = weak.lock();
            auto screen = self ? self->delegate.lock() : nullptr;
            if (screen) screen->stopIndicator();
            if (!result) {
                KOZNetManager::showErrorAlertIfNeeded(result.error());
                if (self && result.error().isUnconfirmed()) self->awaitDeleted(result.error());
                return;
            }
            if (self) self->finishDeleted();
            else koz_review_detail::announceDeleted();
        });
}

// Told once settled by the screen while it is shown (KOZWriteTeller: the
// "not known yet" alert closed first), else by the application: done, the
// screen goes on as on the answer; refused, the server's words.
void KOZReviewDetailViewModel::awaitDeleted(const KOZErrorData& unconfirmed) {
    awaiting_ = true;
    std::weak_ptr<KOZReviewDetailViewModel> weak = weak_from_this();
    KOZWriteTeller::Telling telling;
    telling.ended = [weak](UIViewController&) {
        if (auto self = weak.lock()) self->awaiting_ = false;
    };
    telling.done = [weak](UIViewController&) {
        if (auto self = weak.lock()) self->finishDeleted();
    };
    KOZWriteTeller::tell(unconfirmed, delegate.lock(), std::move(telling));
}

void KOZReviewDetailViewModel::finishDeleted() {
    koz_review_detail::announceDeleted();
    if (auto screen = delegate.lock()) screen->pop();
}

void KOZReviewDetailViewModel::presentReviewPhoto(const std::shared_ptr<UIImageView>& imageView) {
    presentPhoto(koz_review_detail::mediumPhotoAddress(review), imageView);
}

void KOZReviewDetailViewModel::presentReplyPhoto(const std::shared_ptr<UIImageView>& imageView) {
    presentPhoto(koz_review_detail::mediumPhotoAddress(review ? review->reply() : nullptr), imageView);
}

void KOZReviewDetailViewModel::presentPhoto(const std::optional<std::string>& url,
                                            const std::shared_ptr<UIImageView>& imageView) {
    if (!url) return;
    if (auto screen = delegate.lock()) ext::presentSinglePhotoGallery(*screen, *url, imageView);
}
