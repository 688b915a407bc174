#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOfferProtocol;
class KOZPaginationProtocol;
class KOZReviewListViewController;
class KOZReviewProtocol;
class KOZReviewScoreSummaryProtocol;
class KOZReviewsProtocol;
class TableViewDataSource;
class TableViewSection;
class UITableView;
class UIView;

// The rows of the marketplace's own reviews of one offer or one guide: the
// score summary, the strip of review photos (three photo reviews or more),
// a head, photo and reply row for each review, and the load-more row while
// further pages exist.
//
// The review menu hands over its first page (`reviewsList`) with the offer
// and the ids; the page calls setupTableViewSection once its table exists,
// which shows that page without a request. Each time the load-more row is
// produced the next page is asked for, of the offer (when `offerID` > 0)
// or of the guide, with the parameter "page" alone; its reviews are
// appended. Its pages follow KOZPaging: one page on its way at a time, never
// past the total pages; an answer for another page than the one asked, or
// one without reviews, ends paging; one that comes after the view model is
// gone is dropped. A failure stops the indicator, shows the request layer's
// alert and keeps rows and counters; a failed further page is said at the
// list's end ("목록을 더 불러오지 못했습니다." in the loader's place) and asked
// again after resumePaging() (the page calls it when the traveller drags)
// or once when the network answers again (the load-more row's heal). The menu's
// page, page 1 asked, and a page 1 handed in by processGet replace
// everything, the score summary and the photo strip included. A tapped
// review photo opens a one-photo gallery from the review menu.
//
// Owned by its page; holds the page weakly, and every closure it hands out
// holds it weakly. Main thread only.
class KOZReviewListViewModel : public std::enable_shared_from_this<KOZReviewListViewModel> {
public:
    // The sections, by sort order and position.
    enum class Section : int { topInfo = 0, pictureReviews = 1, reviews = 2, more = 3 };
    // The fewest photo reviews that make a strip.
    static constexpr std::size_t minimumPhotoReviewsForStrip = 3;

    KOZReviewListViewModel() = default;
    explicit KOZReviewListViewModel(const std::shared_ptr<KOZReviewListViewController>& delegate);
    virtual ~KOZReviewListViewModel() = default;

    std::weak_ptr<KOZReviewListViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;
    // The first page, handed over by the review menu.
    std::shared_ptr<KOZReviewsProtocol> reviewsList;
    std::int64_t reviewsCount = 0;
    // The counters of the last page taken in; never null. What the list
    // shows of them; which page goes out next is the paging rule's.
    std::shared_ptr<KOZPaginationProtocol> pagination;

    std::int64_t guideID() const { return guideID_; }
    // Logs the new value, then stores it.
    void setGuideID(std::int64_t value);
    std::int64_t offerID() const { return offerID_; }
    void setOfferID(std::int64_t value);
    const std::shared_ptr<KOZOfferProtocol>& offer() const { return offer_; }
    // Also sets `offerID` to the offer's id (0 without an offer).
    void setOffer(std::shared_ptr<KOZOfferProtocol> value);

    // Builds the four sections on the table and shows the first page.
    virtual void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);
    // Shows `reviewsList`, then reloads the table.
    virtual void updateNewValue();
    virtual void presentPhotoGallery(const std::string& url, const std::shared_ptr<UIView>& displacedView);
    // Appends the summary row (also for an empty list) and reloads.
    virtual void addReviewScoreSummaries(
        const std::optional<std::vector<std::shared_ptr<KOZReviewScoreSummaryProtocol>>>& reviewScoreSummaries);
    // Appends the strip for three photo reviews or more.
    virtual void addPhotoReviewModels(const std::vector<std::shared_ptr<KOZReviewProtocol>>& addPhotoReviews);
    // Appends each review's head, photo and reply rows.
    virtual void addReviewModels(const std::vector<std::shared_ptr<KOZReviewProtocol>>& addReviews);
    // A load-more row whose page request shows the indicator, made as the
    // page flow makes its own; nothing when the row is there.
    virtual void addMoreDataModel();
    virtual void removeMoreDataModel();
    // Asks for the page after the last one shown (page 1 while no answer
    // has named a page count), when the paging rule lets one go out;
    // nothing without an offer or guide. The arguments choose no page:
    // only a plain request shows the indicator.
    virtual void request(bool refreshed = false, bool isMore = false);
    // An answer handed in without a request: a page 1 (or one without its
    // number) stands for the whole list, a later page appends; the paging
    // rule follows the counters of the reviews it brings.
    virtual void processGet(const KOZRequestResult<KOZReviewsProtocol>& result);
    virtual void more();

    // Whether a page request is on its way.
    bool isLoading() const { return paging_.isLoading(); }
    // The paging rule, which chooses every page asked (a test sets its
    // counters with follow()).
    KOZPaging& paging() { return paging_; }
    // The traveller moved the list: a failed page is asked again.
    void resumePaging();
    std::shared_ptr<TableViewSection> section(Section section) const;

private:
    // Takes a page in: `firstPage` replaces the rows, else it appends.
    void showPage(const KOZRequestResult<KOZReviewsProtocol>& result, bool firstPage);
    // Adds or removes the load-more row as the paging rule says more pages
    // are due (KOZPaging::hasMore()).
    void updateMoreRow();
    // Empties the sections a first page replaces.
    void clearForFirstPage(bool summaryToo);

    std::int64_t guideID_ = 0;
    std::int64_t offerID_ = 0;
    std::shared_ptr<KOZOfferProtocol> offer_;
    KOZPaging paging_;
};
