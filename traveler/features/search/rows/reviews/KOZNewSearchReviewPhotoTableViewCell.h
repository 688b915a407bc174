#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CollectionViewDataSource;
class KOZPaginationProtocol;
class KOZReviewProtocol;
class KOZSearch;
class KOZSearchProtocol;

// The strip of review photos on top of the reviews tab: the query (as the
// tab holds it, not yet cleaned), the photo reviews loaded so far and the
// counters of the last page loaded. One instance is shared by the tab's
// section and the row's cell, so what the cell loads stays across reloads
// of the table.
class KOZNewSearchReviewPhotoTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchReviewPhotoTableViewCellModel(std::string query,
                                              std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviews);

    // The tiles show exactly this list, in order.
    std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviews;
    const std::string query;
    std::shared_ptr<KOZPaginationProtocol> pagination;
    // True until the model's first cell has been produced.
    bool isInit = true;

    // Takes over an answer's counters and photo reviews: the first page
    // asked (`firstPage`) replaces the list, any later page is appended.
    virtual void updateData(const KOZSearchProtocol& results, bool firstPage);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row: one square tile per photo review, as tall as the strip, then a
// "more" tile while a further page exists. Set up for a model (the first
// time a model gets a cell, or in a cell that has not shown it yet), it shows
// the model's photos and asks the search for page 1 of the query's photo
// reviews, whose answer replaces the tiles; each time the "more" tile comes
// into view it asks for the next page, appended. The same cell given its
// model again keeps its tiles, scroll position and paging.
//
// Its pages follow KOZPaging, the model's photos standing as the page shown
// until page 1 comes: one page on its way at a time (a "more" tile shown
// again while an answer is awaited asks nothing), an answer for another
// page than the one asked or without a model ends paging (the tile goes),
// an empty page is the last. A new model set up in the cell drops the
// answer of the earlier model's request. A failure shows the request
// layer's alert and keeps the tiles; on page 1 it also leaves the "more"
// tile out, and a failed further page is asked again when the traveller
// next drags the strip. A query that cleans to nothing asks nothing.
//
// A tap on a photo presents the review-photo viewer of the "Common"
// storyboard over the current context at that photo, with every photo
// review loaded so far, the search's total count (0 before page 1 has
// arrived) and the query, so the viewer can go on paging the same search.
// The cell holds its model; the tile's handler and the request hold the
// cell weakly. Main thread only.
class KOZNewSearchReviewPhotoTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 132;

    KOZNewSearchReviewPhotoTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;
    std::shared_ptr<CollectionViewDataSource> collectionViewDataSource;
    bool isSettingDataSource = false;
    std::shared_ptr<KOZNewSearchReviewPhotoTableViewCellModel> model;
    // The next request asks for page 1, whose answer replaces the tiles.
    bool isFirst = true;

    void buildInterface();
    void awakeFromNib() override;

    // Builds the strip for a model the cell has not set up yet; nothing more
    // for the model it shows.
    virtual void configureWithModel(const std::shared_ptr<KOZNewSearchReviewPhotoTableViewCellModel>& model);
    // Resets the cell for a model that has not had a cell yet.
    virtual void resetForNewModel();
    // Asks for the next page of photo reviews (page 1 after a reset), when
    // the paging rule lets it go.
    virtual void more();
    // Takes in an answer the paging rule let through: `firstPage` (the
    // request's page 1) replaces the tiles, a further page appends.
    virtual void processMore(const KOZRequestResult<KOZSearch>& result, bool firstPage);

    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    // The traveller's drag lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    bool isLoading() const { return paging_.isLoading(); }

private:
    // Shows the "more" tile exactly while the paging rule has a further page.
    void updateMoreTile();

    KOZPaging paging_;
};
