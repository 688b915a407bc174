#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZRegistReviewViewController;
class KOZReservationProtocol;
class KOZReviewNewProtocol;
class KOZReviewPopupReservationProtocol;
class KOZReviewProtocol;
class TableViewDataSource;
class UITextView;

// The state and rows of the review form, one instance per step screen. A new
// review is written in two steps (stars and keywords, then text, photo and
// the secret message); an existing review is edited in one. Step 2 works on
// a copy() of step 1: rating, keywords and form data go along, what is typed
// in step 2 stays there. Sending checks the text, posts the review (a
// multipart form with a photo) and, on success, shows the toast, posts
// "ReservationsFinishedWriteReview" with the stored review, closes the form
// and, for a score of 4 or more, asks for a store review at most once per
// calendar day. Every handler it hands out holds it weakly. Made with
// make_shared; main thread only.
class KOZRegistReviewViewModel : public std::enable_shared_from_this<KOZRegistReviewViewModel> {
public:
    enum class ReviewStep { step1, step2, edit };
    // The form table's sections; the raw value is both order and index.
    enum class Section : int {
        reservationInfo = 0,
        rating = 1,
        guideTags = 2,
        offerTags = 3,
        tips = 4,
        photo = 5,
        secretMessage = 6,
        bottomButtons = 7,
    };
    static constexpr int sectionCount = 8;

    KOZRegistReviewViewModel() = default;
    // What a new step starts from: form data, reservation, step, rating and
    // keywords; nothing typed, no photo, no screen, rows or handlers.
    std::shared_ptr<KOZRegistReviewViewModel> copy() const;

    std::weak_ptr<KOZRegistReviewViewController> delegate;
    ReviewStep registReviewStep = ReviewStep::step1;
    std::int64_t reservationID = -1;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;
    std::shared_ptr<KOZReviewPopupReservationProtocol> reservationForReview;
    std::shared_ptr<KOZReviewNewProtocol> reviewNew;
    std::optional<KOZRating> rating;
    std::optional<std::vector<std::string>> guideTags;
    std::optional<std::vector<std::string>> offerTags;
    std::function<void()> reviewedHandler;
    std::function<void()> focusReviewWriteViewHandler;
    // The reservation whose review is edited; updateData() turns the form
    // into the edit step from it.
    std::shared_ptr<KOZReservationProtocol> reservation;
    std::string reviewString;
    std::optional<Data> insertedPhotoData;
    std::optional<std::string> commentToGuide;

    // Sets the step, form data and id for the current step and builds its
    // rows, or for step 1 asks for the form data first.
    void updateData();
    // Fills the sections with the current step's rows, replacing what an
    // earlier call put there; nothing without form data or data source.
    void updateNewValue();
    void updateRatingCell();
    void updatePhotoDataCell();
    void updateReview(const std::string& text = "");
    void updateCommentToGuide(const std::string& text = "");
    // The traveller removed the photo: an edit then tells the server to
    // delete the stored one.
    void removePhoto();
    void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);

    // Step 1's form data. A failed fetch is a load of the heal (watching the
    // table): asked again once when the network answers while the form
    // shows, else when it is shown again (shown()).
    void fetchReviewNew();
    void shown() { (void)heal_.shown(); }
    // Checks and sends; a second call while one is sending is dropped.
    void requestPOST();
    void processPOST(const KOZRequestResult<KOZReviewProtocol>& result);

    // Brings the rating row to the top and shakes its stars; false when
    // there is no rating row (nothing shakes).
    bool shakeRatingView();
    bool validationForRegistReview();
    // Whether to ask for a store review after a review of that score: 4 or
    // more, and not yet asked this calendar day (remembered when true).
    static bool enableRecommendWriteReview(double score);

    bool isSending() const { return sending_; }
    // A review sent whose outcome is not known yet: the outbox settles it,
    // and a post meanwhile sends nothing and says so.
    bool isAwaitingOutcome() const { return awaiting_; }

private:
    // Which text view a text of the form was last made equal to, at which
    // of its storage's edits, and that text's size then: while all three
    // still hold, the next key's edit is all that changed.
    struct TypedCopy {
        std::weak_ptr<UITextView> view;
        int edits = -1;
        std::size_t bytes = 0;
    };
    // Brings `text`, and the row's `shown` kept equal to it, to what `view`
    // holds after a change the user made: the typed edit alone, found from
    // the nearer end of the text, while `copy` says the text is what the
    // view held before it; else the whole text, once.
    static void keepTyped(UITextView& view, TypedCopy& copy, std::string& text, std::optional<std::string>* shown);

    std::shared_ptr<KOZReviewNewProtocol> reviewNewFromReservation() const;
    void loadEditedPhoto();
    static void askForStoreReview();
    // What a posted review goes on with, answered (with the server's record)
    // or settled by the outbox (without): told, announced, the form closed.
    void finishPosted(const std::shared_ptr<KOZReviewProtocol>& review);
    // The outcome of a post not known yet, once settled: told by the form if
    // it is still shown, else by the application.
    void awaitPosted(const KOZErrorData& unconfirmed);

    bool sending_ = false;
    bool awaiting_ = false;
    // The score sent, for the store-review question of a settled post.
    double sentScore_ = 0;
    bool photoRemoved_ = false;
    TypedCopy reviewTyped_, commentTyped_;
    KOZLoadHeal heal_;
};

// Scrolls `tableView` to the row and runs `completion` once the scroll
// animation has ended, at once when the table need not move. One such scroll
// runs at a time in the process: a call while one runs is dropped (false,
// no completion). The slot is freed when the scroll ends, when the table
// goes away, or when the scroll is interrupted (a drag, an offset set by
// code) — then without the completion. The table's own delegate hears
// nothing meanwhile and is put back afterwards; the slot holds the table
// and that delegate weakly, so a screen that goes is not kept. A row the
// table does not have gives false. Main thread only.
bool scrollToRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath, UITableViewScrollPosition position,
                            bool animated, std::function<void()> completion);
