/*
 * Carries a review form from its data to the posted review: the data comes from a request or a
 * reservation, becomes table rows chosen by step, and collects what the rows' handlers report.
 * setupTableViewSection has to run before updateData, because updateNewValue fills the sections it
 * creates. Requests hold the view model weakly, so a closed form drops their answers. sending_ and
 * awaiting_ keep a second post back while the first is in flight or unsettled. An answer carrying
 * the review and a later settlement both end in finishPosted. The rating shake rests on a helper
 * that runs a callback once an animated scroll ends.
 */
#include "traveler/features/reviews/KOZRegistReviewViewModel.h"

#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Date.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/url/URL.h"
#include "platform/sdk/SKStoreReviewController.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/text/NSTextStorage.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/KOZCommonFunctions.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/WriteViewControllerType.h"
#include "traveler/features/reviews/rows/KOZRegistReviewBottomMenuCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewPhotoCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewRatingCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewReservationInfoCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewTagsCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewWriteTextCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviewNew.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <cctype>
#include <cmath>

namespace {

// --- scroll with completion

class UITableViewScrollCompletionDelegate;
// The one scroll with completion running in the process.
std::shared_ptr<UITableViewScrollCompletionDelegate>& lastDelegate() {
    // Holds the companion strongly: the table keeps its delegate weakly, so without this slot the
    // companion would die as soon as scrollToRowAtIndexPath returned and the completion would
    // never run.
    static std::shared_ptr<UITableViewScrollCompletionDelegate> slot;
    return slot;
}

// Takes the table's delegate place for the length of one animated scroll, then hands it back. It
// forwards nothing, so the old delegate gets no callbacks from the table until finish restores it.
class UITableViewScrollCompletionDelegate : public UITableViewDelegate {
public:
    UITableViewScrollCompletionDelegate(std::function<void()> completion, std::weak_ptr<UITableViewDelegate> oldDelegate,
                                        std::weak_ptr<UITableView> table, CGPoint targetOffset)
        : completion(std::move(completion)), oldDelegate(std::move(oldDelegate)), table(std::move(table)),
          targetOffset(targetOffset) {}

    // Runs at most once: the end of the animation moves it out before calling it, and a drag
    // discards it together with the companion.
    std::function<void()> completion;
    // Weak, as the table holds it: the slot outlives the screen that owns
    // the table and is that delegate, and must not keep it alive.
    std::weak_ptr<UITableViewDelegate> oldDelegate;
    std::weak_ptr<UITableView> table;
    CGPoint targetOffset;

    // Still the table's delegate, on a table that still exists.
    bool isRunning() const {
        auto current = table.lock();
        return current && current->delegate().get() == this;
    }

    // finish empties the slot, which may hold the last strong reference to this object, so keep
    // holds it until the method returns. The completion runs last, with the old delegate back and
    // the slot free, so it can itself start another scroll with completion.
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override {
        auto keep = lastDelegate();
        auto done = std::move(completion);
        finish(scrollView);
        if (done) done();
    }
    // A drag takes the table from the scroll: it ends without completing.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override {
        auto keep = lastDelegate();
        finish(scrollView);
    }

private:
    void finish(UIScrollView& scrollView) {
        // The slot is cleared just when it still holds this companion; a newer scroll that has
        // taken it keeps its entry.
        if (auto tableView = dynamic_cast<UITableView*>(&scrollView)) tableView->setDelegate(oldDelegate);
        if (lastDelegate().get() == this) lastDelegate().reset();
    }
};

}  // namespace

// Scrolls with animation and calls completion when the row is reached. True means the scroll has
// started or the row was already in place; a later drag can still end it without the completion.
// False means another such scroll is running or the row can't be scrolled to, and then completion
// is not called.
bool scrollToRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath, UITableViewScrollPosition position,
                            bool /*animated*/, std::function<void()> completion) {
    if (auto running = lastDelegate()) {
        // A slot whose table went away, or whose scroll was taken over, is free.
        if (running->isRunning()) return false;
        if (auto table = running->table.lock(); table && table->delegate().get() == running.get())
            table->setDelegate(running->oldDelegate);
        lastDelegate().reset();
    }
    // The target is measured by jumping there without animation, reading the offset and jumping
    // back. This happens before the companion is installed, so the jumps still report to the
    // table's own delegate.
    const CGPoint before = tableView.contentOffset();
    try {
        tableView.scrollToRow(indexPath, position, false);
    } catch (const std::exception&) {
        // A row the table rejects, such as one in an empty section, ends here with the delegate
        // and the slot untouched.
        return false;
    }
    const CGPoint target = tableView.contentOffset();
    // With no distance to cover there is no animation whose end could be reported, so the
    // completion is called here. A table at offset 0 asked for a row that also lands on 0 takes
    // this path.
    if (target.y == before.y) {
        if (completion) completion();
        return true;
    }
    // Without going back first, the animated scroll below would start at its own target and have
    // nothing to animate.
    tableView.setContentOffset(before, false);
    auto companion = std::make_shared<UITableViewScrollCompletionDelegate>(
        std::move(completion), tableView.delegate(),
        std::static_pointer_cast<UITableView>(tableView.shared_from_this()), target);
    // The slot must be filled before the table gets the companion, and the companion must be in
    // place before the animation starts, or its end would go to the old delegate.
    lastDelegate() = companion;
    tableView.setDelegate(companion);
    tableView.scrollToRow(indexPath, position, true);
    return true;
}

namespace {

// A sideways shake: `shakes` swings of `distance` points, `seconds` each.
void shakeSideways(UIView& view, int shakes, CGFloat distance, double seconds) {
    // The values alternate, starting to the left, and finish at 0 so the view comes to rest where
    // it was. With 15 shakes of 10 points at 0.08 seconds the list is -10, 10, ... -10, 0, which
    // is 16 values over 1.2 seconds.
    auto animation = std::make_shared<CAKeyframeAnimation>("transform.translation.x");
    for (int i = 0; i < shakes; ++i) animation->values.emplace_back(i % 2 == 0 ? -distance : distance);
    animation->values.emplace_back(CGFloat(0));
    animation->duration = shakes * seconds;
    view.layer().add(animation, "registReviewShake");
}

// Compares without regard to case, so "GUIDE" and "Guide" both match. A group without a type is
// not a guide group and lands among the offer tags.
bool isGuideGroup(const KOZReviewKeywordProtocol& group) {
    auto type = group.offerType();
    if (!type) return false;
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    for (char c : *type) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower == "guide";
}

// Finds the model behind a section's first row. Null covers a missing data source, a missing or
// empty section and a row of another type, so callers can ask for a row that the current step
// doesn't show.
template <class Model>
std::shared_ptr<Model> firstRow(const std::shared_ptr<TableViewDataSource>& dataSource,
                                KOZRegistReviewViewModel::Section section) {
    auto found = dataSource ? dataSource->section(static_cast<int>(section)) : nullptr;
    if (!found || found->items.empty()) return nullptr;
    return std::dynamic_pointer_cast<Model>(found->items.front());
}

void registReviewToast(const std::string& text) { std::make_shared<KOZToast>(text)->show(); }

}  // namespace

// Carries over what step 1 has gathered and leaves the rest at its defaults: review text, comment,
// photo, reservation, delegate, handlers and data source. The copy therefore needs its own screen
// and table setup. The step is copied unchanged, so a copy of step 1 stays step 1 until its holder
// changes it. reviewNew is shared, not duplicated.
std::shared_ptr<KOZRegistReviewViewModel> KOZRegistReviewViewModel::copy() const {
    auto made = std::make_shared<KOZRegistReviewViewModel>();
    made->reviewNew = reviewNew;
    made->reservationForReview = reservationForReview;
    made->registReviewStep = registReviewStep;
    made->reservationID = reservationID;
    made->rating = rating;
    made->guideTags = guideTags;
    made->offerTags = offerTags;
    return made;
}

// Gives the edit the same kind of form data that a new review fetches, without a request. Without
// an offer, both offer and guide are passed as null.
std::shared_ptr<KOZReviewNewProtocol> KOZRegistReviewViewModel::reviewNewFromReservation() const {
    if (!reservation) return nullptr;
    auto offer = reservation->offer();
    std::shared_ptr<const KOZResponseProtocol> guide;
    if (offer) guide = offer->guide();
    return KOZReviewNew::make(reservation->ID(), reservation->beginAt(), offer, guide);
}

// Starts the form for its step. A reservation overrides whatever step was set and makes this an
// edit. Step 1 returns with its request still open and gets its rows when the answer comes; step 2
// draws at once from the reviewNew it was given.
void KOZRegistReviewViewModel::updateData() {
    if (reservation) {
        registReviewStep = ReviewStep::edit;
        reservationID = reservation->ID();
        reviewNew = reviewNewFromReservation();
    }
    switch (registReviewStep) {
    case ReviewStep::step1: fetchReviewNew(); return;
    case ReviewStep::step2: updateNewValue(); return;
    case ReviewStep::edit: updateNewValue(); break;
    }
    // The rows were built above with empty values, so the stored review is now written into both
    // the fields and the existing rows.
    auto review = reservation ? reservation->review() : nullptr;
    if (!review) return;
    // Whole stars: 4.7 is four.
    const double stars = std::trunc(review->score());
    // KOZRating counts from 0: a score of 4.7 becomes 4 stars and raw value 3, and requestPOST
    // adds the 1 back. A score below 1, or of 6 and more, leaves rating as it was.
    if (stars >= 1 && stars <= 5) rating = KOZRating::fromRawValue(static_cast<int>(stars) - 1);
    reservationID = reservation->ID();
    if (auto message = review->message()) reviewString = *message;
    updateRatingCell();
    updateReview(reviewString);
    loadEditedPhoto();
}

// A missing review, photo, medium address or an address that doesn't parse ends this without a
// request, and the photo row stays as it is.
void KOZRegistReviewViewModel::loadEditedPhoto() {
    auto review = reservation ? reservation->review() : nullptr;
    auto photo = review ? review->photo() : nullptr;
    auto urls = photo ? photo->urls() : nullptr;
    auto medium = urls ? urls->medium() : std::nullopt;
    auto url = medium ? URL::fromString(*medium) : std::nullopt;
    if (!url) return;
    std::weak_ptr<KOZRegistReviewViewModel> weak = weak_from_this();
    // The stored photo is sent again with the edit, so its pixels are decoded
    // (within the cap) and re-encoded; a photo that fails stays absent and is
    // then neither sent nor deleted. A photo the traveller picked or removed
    // meanwhile wins over the stored one arriving late.
    ImageLoader::shared().fetchBytes(*url, [weak](ImageLoader::FetchResult result) {
        auto self = weak.lock();
        if (!self || !result || self->insertedPhotoData || self->photoRemoved_) return;
        auto image = UIImage::decodeBitmap(*result);
        auto png = UIImagePNGRepresentation(image);
        if (!png) return;
        self->insertedPhotoData = std::move(*png);
        self->updatePhotoDataCell();
    });
}

// Creates every section up front, numbered by its Section value and still empty. The other methods
// find rows by that number, and updateNewValue appends without checking that a section exists.
void KOZRegistReviewViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    tableViewDataSource = TableViewDataSource::make(tableView);
    tableViewDataSource->removeAllSections();
    for (int order = 0; order < sectionCount; ++order) tableViewDataSource->addSection(order);
    tableViewDataSource->reloadData();
}

// Builds the rows anew for the current step. All steps show the reservation and the bottom
// buttons; step 1 adds rating and tags, step 2 the review text, photo and comment to the guide,
// and the edit rating, text and photo. It does nothing until both the form data and the sections
// exist.
void KOZRegistReviewViewModel::updateNewValue() {
    if (!reviewNew || !tableViewDataSource) return;
    auto section = [this](Section which) { return tableViewDataSource->section(static_cast<int>(which)); };
    // Clearing first lets this run again, for example after a repeated fetch, without doubling the
    // rows.
    for (int index = 0; index < sectionCount; ++index)
        if (auto each = tableViewDataSource->section(index)) each->removeAll();

    std::weak_ptr<KOZRegistReviewViewModel> weak = weak_from_this();
    // The rows live in this data source: a handler holding it strongly would
    // keep the form's rows, table and view model alive for ever.
    std::weak_ptr<TableViewDataSource> dataSource = tableViewDataSource;
    section(Section::reservationInfo)->append(std::make_shared<KOZRegistReviewReservationInfoModel>(reviewNew));

    if (registReviewStep != ReviewStep::step2) {
        section(Section::rating)->append(std::make_shared<KOZRegistReviewRatingModel>(rating, [weak](KOZRating chosen) {
            if (auto self = weak.lock()) self->rating = chosen;
        }));
    }
    if (registReviewStep == ReviewStep::step1) {
        // value_or returns the vector by value and the loop keeps that temporary alive, so the
        // groups stay valid throughout; absent keywords give no rows.
        for (const auto& group : reviewNew->reviewKeywords().value_or(
                 std::vector<std::shared_ptr<KOZReviewKeywordProtocol>>{})) {
            if (!group) continue;
            const bool guide = isGuideGroup(*group);
            section(guide ? Section::guideTags : Section::offerTags)
                ->append(std::make_shared<KOZRegistReviewTagsModel>(
                    group, [weak, guide](const std::vector<std::string>& words) {
                        auto self = weak.lock();
                        if (!self) return;
                        (guide ? self->guideTags : self->offerTags) = words;
                    }));
        }
    }
    if (registReviewStep != ReviewStep::step1) {
        section(Section::tips)->append(std::make_shared<KOZRegistReviewWriteTextModel>(
            WriteViewControllerType::review, reviewString, std::string(), [weak, dataSource](UITextView& view) {
                auto self = weak.lock();
                if (!self) return;
                // The row is looked up at each key because its model keeps its own copy of the
                // text, which has to follow the typing or a later reload would show old words.
                auto row = firstRow<KOZRegistReviewWriteTextModel>(dataSource.lock(), Section::tips);
                keepTyped(view, self->reviewTyped_, self->reviewString, row ? &row->text : nullptr);
                if (auto screen = self->delegate.lock()) screen->updateTextViewInTableView();
            }));
        auto photo = std::make_shared<KOZRegistReviewPhotoModel>(insertedPhotoData);
        photo->openImagePickerHandler = [weak] {
            auto self = weak.lock();
            auto screen = self ? self->delegate.lock() : nullptr;
            if (!screen) return;
            // Decided at the tap, not when the row is built, so the same handler stays right after
            // a photo is added, loaded late or removed.
            if (self->insertedPhotoData) {
                screen->deletePhoto();
            } else {
                screen->openImagePicker();
            }
        };
        section(Section::photo)->append(photo);
    }
    if (registReviewStep == ReviewStep::step2) {
        auto guide = reviewNew->guide();
        std::optional<std::string> guideName;
        if (guide) guideName = guide->name();
        section(Section::secretMessage)
            ->append(std::make_shared<KOZRegistReviewWriteTextModel>(
                WriteViewControllerType::commentToGuide, commentToGuide, guideName, [weak, dataSource](UITextView& view) {
                    auto self = weak.lock();
                    if (!self) return;
                    auto row = firstRow<KOZRegistReviewWriteTextModel>(dataSource.lock(), Section::secretMessage);
                    // commentToGuide stays absent until the first key, so an untouched comment is
                    // sent as absent. Once typed in, it is a string, even if emptied again.
                    if (!self->commentToGuide) self->commentToGuide.emplace();
                    keepTyped(view, self->commentTyped_, *self->commentToGuide, row ? &row->text : nullptr);
                    if (auto screen = self->delegate.lock()) screen->updateTextViewInTableView();
                }));
    }
    // Step 2 and the edit share the second pair of labels, and their cancel side goes to
    // bottomCancelAction, while step 1 uses the same action as the left bar button.
    const bool first = registReviewStep == ReviewStep::step1;
    section(Section::bottomButtons)
        ->append(std::make_shared<KOZRegistReviewBottomMenuModel>(
            first ? "취소" : "이전", first ? "다음" : "등록", [weak, first](bool confirm) {
                auto self = weak.lock();
                auto screen = self ? self->delegate.lock() : nullptr;
                if (!screen) return;
                if (confirm) {
                    screen->rightButtonAction();
                } else if (first) {
                    screen->leftButtonAction();
                } else {
                    screen->bottomCancelAction();
                }
            }));
    tableViewDataSource->reloadData();
}

// Brings text, and the row's copy in shown, up to date after a key by splicing in just the last
// edit, and falls back to reading the whole view when that can't be trusted to fit. Example: text
// "가나" is 6 bytes and 2 UTF-16 units; typing "다" at the end gives range 2, length 0, and is
// inserted at byte 6, making 9 bytes.
void KOZRegistReviewViewModel::keepTyped(UITextView& view, TypedCopy& copy, std::string& text,
                                         std::optional<std::string>* shown) {
    // Every key comes here: a copy of the whole text at each would make
    // typing cost the square of its length.
    const auto& edit = view.lastTypedEdit();
    const auto& storage = view.textStorage();
    // The splice fits only if text is what this view held just before the edit: same view, no edit
    // missed before or after, and the size left by the last call. With copy.edits at 7, an edit
    // from 7 to 8 fits while the storage still counts 8. A text set from elsewhere with another
    // size fails the last test.
    const bool inStep = edit && copy.view.lock().get() == &view && copy.edits == edit->editsBefore &&
                        edit->editsAfter == storage.editCount() && copy.bytes == text.size();
    const bool shownInStep = shown && *shown && (*shown)->size() == text.size();
    std::optional<text::ByteRange> bytes;
    if (inStep) {
        // The storage already contains the edit, so its earlier length is worked out backwards: in
        // the example above, 3 - 1 + 0 = 2 units. The edit's range counts UTF-16 units of that
        // earlier text, while text is held in UTF-8 bytes.
        const auto before = storage.length() - text::utf16Count(edit->replacement) + edit->range.length;
        if (before >= 0) bytes = text::byteRange(text, edit->range, static_cast<std::size_t>(before));
    }
    if (bytes) {
        text.replace(bytes->offset, bytes->length, edit->replacement);
        if (shownInStep) {
            (*shown)->replace(bytes->offset, bytes->length, edit->replacement);
        } else if (shown) {
            *shown = text;
        }
    } else {
        // The slow path also covers the first key in a view and puts the copy back in step for the
        // next one.
        text = view.text();
        if (shown) *shown = text;
    }
    // A view no shared pointer holds keeps no copy in step: its next key reads the whole text.
    copy.view = std::dynamic_pointer_cast<UITextView>(view.weak_from_this().lock());
    // Has to be recorded after either path; a stale count would send the next key to the full
    // read.
    copy.edits = storage.editCount();
    copy.bytes = text.size();
}

// Shows a rating that was set from outside the row. In step 2 there is no rating row, and this
// just reloads.
void KOZRegistReviewViewModel::updateRatingCell() {
    if (!tableViewDataSource) return;
    if (auto row = firstRow<KOZRegistReviewRatingModel>(tableViewDataSource, Section::rating)) row->rating = rating;
    tableViewDataSource->reloadData();
}

// Copies insertedPhotoData into the photo row, including its absence, so adding and removing a
// photo both come through here.
void KOZRegistReviewViewModel::updatePhotoDataCell() {
    if (!tableViewDataSource) return;
    if (auto row = firstRow<KOZRegistReviewPhotoModel>(tableViewDataSource, Section::photo))
        row->photoData = insertedPhotoData;
    tableViewDataSource->reloadData();
}

// Replaces the review text as a whole, in the field and in the row. Without a data source neither
// changes.
void KOZRegistReviewViewModel::updateReview(const std::string& text) {
    if (!tableViewDataSource) return;
    // updateData passes reviewString itself as text; assigning a string to itself leaves it
    // intact.
    reviewString = text;
    if (auto row = firstRow<KOZRegistReviewWriteTextModel>(tableViewDataSource, Section::tips)) row->text = text;
    tableViewDataSource->reloadData();
}

// An empty text still makes the comment present, unlike one that was never set. Without a data
// source nothing is stored.
void KOZRegistReviewViewModel::updateCommentToGuide(const std::string& text) {
    if (!tableViewDataSource) return;
    commentToGuide = text;
    if (auto row = firstRow<KOZRegistReviewWriteTextModel>(tableViewDataSource, Section::secretMessage))
        row->text = text;
    tableViewDataSource->reloadData();
}

// photoRemoved_ has two readers: it stops a stored photo that is still loading from coming back,
// and it lets requestPOST ask for the deletion in an edit.
void KOZRegistReviewViewModel::removePhoto() {
    insertedPhotoData.reset();
    photoRemoved_ = true;
    updatePhotoDataCell();
}

// Fetches the data for step 1 and draws the rows from the answer. A failure leaves this same
// method with heal_ under "formData" as the retry; a good answer reports under the same name.
void KOZRegistReviewViewModel::fetchReviewNew() {
    // An opener that named no reservation leaves nothing to ask about: no
    // request for a made-up id, and the form stays without rows.
    if (reservationID <= 0) return;
    if (tableViewDataSource) heal_.watch(tableViewDataSource->tableView());
    if (auto screen = delegate.lock()) screen->setState(RequestState::isLoading);
    std::weak_ptr<KOZRegistReviewViewModel> weak = weak_from_this();
    KOZRequest::traveler::reservations::reviewNew::getNewReview(
        reservationID, [weak](const KOZRequestResult<KOZReviewNewProtocol>& result) {
            auto self = weak.lock();
            if (!self) return;
            // Set before the result is looked at, so the indicator goes away on failure too.
            if (auto screen = self->delegate.lock()) screen->setState(RequestState::loaded);
            if (!result) {
                // A strong pointer in this closure would tie the view model to itself through
                // heal_, and it would never be freed.
                KOZNetManager::showErrorAlertIfNeeded(result.error());
                // Held by the heal no longer than this view model holds the heal.
                self->heal_.failed("formData", [raw = self.get()] { raw->fetchReviewNew(); });
                return;
            }
            self->heal_.answered("formData");
            self->reviewNew = *result;
            // A reservation that is already reviewed gets no form rows; reviewedHandler, if set,
            // decides what happens next.
            if (self->reviewNew && self->reviewNew->reviewedTraverler()) {
                if (self->reviewedHandler) self->reviewedHandler();
                return;
            }
            self->updateNewValue();
        });
}

// Tests for an empty text and nothing else: a single space passes, and the rating is not looked
// at. On failure it says so and moves the focus to the text.
bool KOZRegistReviewViewModel::validationForRegistReview() {
    if (!reviewString.empty()) return true;
    registReviewToast("상품평을 작성해주세요.");
    if (focusReviewWriteViewHandler) focusReviewWriteViewHandler();
    return false;
}

// Sends the review, new or edited, after three checks: nothing in flight, nothing unsettled, and a
// text present.
void KOZRegistReviewViewModel::requestPOST() {
    if (sending_) return;
    // The review sent may be posted: another would post it again, or over it.
    if (awaiting_ || !KOZOutbox::shared().pending("review:" + std::to_string(reservationID)).empty()) {
        registReviewToast(std::string(kUnconfirmedWriteMessage));
        return;
    }
    if (!validationForRegistReview()) return;
    // Turns the raw value into stars, so raw 3 is sent as 4. With no rating the score sent is 1.
    const std::int64_t score = (rating ? rating->rawValue() : 0) + 1;
    // Kept because a post settled later brings no review to read the score from; finishPosted then
    // uses this one.
    sentScore_ = static_cast<double>(score);
    std::optional<std::vector<std::string>> keywords;
    // Keywords stay absent if neither list was ever set. Otherwise the guide's words come first:
    // {a, b} and {c} are sent as {a, b, c}.
    if (guideTags || offerTags) {
        keywords = guideTags.value_or(std::vector<std::string>{});
        const auto offers = offerTags.value_or(std::vector<std::string>{});
        keywords->insert(keywords->end(), offers.begin(), offers.end());
    }
    // Deletion needs an edit, a removal and no replacement. Removing a photo and picking another
    // sends the new one without a deletion, and a stored photo that failed to load is not taken
    // for a removed one.
    const bool deletePhoto = registReviewStep == ReviewStep::edit && !insertedPhotoData && photoRemoved_;
    // Set before the request goes out, so a second tap on either confirm button returns at once;
    // processPOST clears it.
    sending_ = true;
    if (auto screen = delegate.lock()) {
        screen->setState(RequestState::isLoading);
        if (auto right = screen->navigationItem()->rightBarButtonItem()) right->isEnabled = false;
    }
    std::weak_ptr<KOZRegistReviewViewModel> weak = weak_from_this();
    KOZRequest::traveler::reservations::review::register_(
        reservationID, reviewString, score, insertedPhotoData, deletePhoto, keywords, commentToGuide,
        [weak](const KOZRequestResult<KOZReviewProtocol>& result) {
            if (auto self = weak.lock()) self->processPOST(result);
        });
}

void KOZRegistReviewViewModel::processPOST(const KOZRequestResult<KOZReviewProtocol>& result) {
    // The flag, the indicator and the bar button are reset before the result is examined, so a
    // plain failure leaves the form ready to send again.
    sending_ = false;
    auto screen = delegate.lock();
    if (screen) {
        screen->setState(RequestState::loaded);
        if (auto right = screen->navigationItem()->rightBarButtonItem()) right->isEnabled = true;
    }
    // Must come before the general failure below: calling this post failed would invite a second
    // one while the first may have arrived.
    if (!result && result.error().isUnconfirmed()) {
        // Lost on every try, the review may be posted: said as not known
        // yet, and the outbox settles it.
        registReviewToast(std::string(kUnconfirmedWriteMessage));
        awaitPosted(result.error());
        return;
    }
    if (!result) {
        registReviewToast("후기 등록을 실패했습니다.");
        return;
    }
    auto review = *result;
    if (!review) return;
    finishPosted(review);
}

// Told once settled by the form while it is shown (KOZWriteTeller), else by
// the application: done, the form goes on as on the answer; refused, the
// server's words (else the failure); not known, in words that say so.
void KOZRegistReviewViewModel::awaitPosted(const KOZErrorData& unconfirmed) {
    // Makes requestPOST refuse until the ended handler clears it. The handlers hold the view model
    // weakly, so waiting for the outbox doesn't keep a closed form alive.
    awaiting_ = true;
    std::weak_ptr<KOZRegistReviewViewModel> weak = weak_from_this();
    KOZWriteTeller::Telling telling;
    telling.ended = [weak](UIViewController&) {
        if (auto self = weak.lock()) self->awaiting_ = false;
    };
    telling.done = [weak](UIViewController&) {
        if (auto self = weak.lock()) self->finishPosted(nullptr);
    };
    telling.say = [](UIViewController&, const std::string& words) { registReviewToast(words); };
    telling.failed = "후기 등록을 실패했습니다.";
    KOZWriteTeller::tell(unconfirmed, delegate.lock(), std::move(telling));
}

// Announces the finished post, then closes the form. The event, toast and notification don't
// depend on the screen and go out even if it is gone. review is null for a post settled later.
void KOZRegistReviewViewModel::finishPosted(const std::shared_ptr<KOZReviewProtocol>& review) {
    auto screen = delegate.lock();
    KOZStatistics2::EventBuilder::register_review(KOZStatistics2::Screen::register_review2.identifier(), reservationID)
        .post();
    registReviewToast(registReviewStep == ReviewStep::edit ? "후기 수정이 완료되었습니다."
                                                           : "후기 등록이 완료되었습니다. 쿠폰을 확인하세요!");
    // A settled post carries no record: its readers read the review again.
    Variant::Map info;
    if (review) info.emplace("review", Variant(std::dynamic_pointer_cast<Object>(review)));
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview, nullptr,
                                             std::move(info));
    if (!screen) return;
    // Asked after the screen check on purpose of order: a true answer also stores today's date,
    // which would be used up if there were no screen to dismiss.
    if (enableRecommendWriteReview(review ? review->score() : sentScore_)) {
        // The store prompt waits for the dismissal to finish, so it isn't presented on a screen
        // that is going away. The closure captures nothing and works after the view model is
        // freed.
        screen->dismiss(true, [] { askForStoreReview(); });
    } else {
        screen->dismiss(true);
    }
}

// Prefers the system's review request and falls back to an alert of its own. The popup event is
// posted in both cases, the click event just for the alert's second button.
void KOZRegistReviewViewModel::askForStoreReview() {
    using KOZStatistics::click;
    click(click::review{click::ReviewType(click::ReviewType::showStoreReviewPopup{})}).post();
    if (SKStoreReviewController::isAvailable()) {
        SKStoreReviewController::requestReview();
        return;
    }
    showAlert(std::nullopt, std::string("여행자님 코주나으로 즐거운 여행하셨나요?\n다른 사용자들을 위해 앱스토어 리뷰를 남겨주세요."),
              {std::make_shared<UIAlertAction>(std::string("다음에"), UIAlertActionStyle::cancel),
               std::make_shared<UIAlertAction>(std::string("리뷰 남기기"), UIAlertActionStyle::default_, [](UIAlertAction&) {
                   click(click::review{click::ReviewType(click::ReviewType::clickStoreReviewPopup{})}).post();
                   rateApp([](bool) {});
               })});
}

// Allows the store prompt for a score of 4.0 or more, once per calendar day. A true result records
// the moment, so asking is not free of effect: a 5 at 10:00 gives true, another at 18:00 gives
// false, and the next day is open again. Refusals leave the stored date alone.
bool KOZRegistReviewViewModel::enableRecommendWriteReview(double score) {
    if (score < 4.0) return false;
    const Date now = Date::now();
    auto stored = KOZUserDefault::value<Date>(KOZKeys::lastestWritedReviewDate);
    if (stored && Calendar::current().isDateInSameDayAs(*stored, now)) return false;
    KOZUserDefault::setValue(KOZKeys::lastestWritedReviewDate, Variant(now));
    return true;
}

// Scrolls the rating row to the top and shakes its stars. False means there is no table or the
// scroll was refused, for instance because an earlier one is still running, so quick taps don't
// pile up.
bool KOZRegistReviewViewModel::shakeRatingView() {
    auto screen = delegate.lock();
    auto table = screen ? screen->tableView.lock() : nullptr;
    if (!table) return false;
    const IndexPath path(0, static_cast<int>(Section::rating));
    std::weak_ptr<KOZRegistReviewViewModel> weak = weak_from_this();
    std::weak_ptr<UITableView> weakTable = table;
    // The shake waits for the scroll because cellForRow gives no cell for a row that is off
    // screen. The form may close during the animation, so the view model, screen and table are all
    // looked up again.
    return scrollToRowAtIndexPath(*table, path, UITableViewScrollPosition::top, true, [weak, weakTable, path] {
        auto self = weak.lock();
        auto tableView = weakTable.lock();
        if (!self || !self->delegate.lock() || !tableView) return;
        auto cell = std::dynamic_pointer_cast<KOZRegistReviewRatingCell>(tableView->cellForRow(path));
        auto stars = cell ? cell->starRatingView.lock() : nullptr;
        if (stars) shakeSideways(*stars, 15, 10, 0.08);
    });
}
