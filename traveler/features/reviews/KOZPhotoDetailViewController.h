#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"

#include <cstdint>
#include <optional>
#include <string>

class KOZSearch;

// The full-screen review-photo viewer, in its least form: it keeps what it
// was set up with and decides where further reviews come from; a search
// source asks for the further photo reviews of its query itself, one page
// at a time, appending them to the reviews it holds (an answer that is not
// the page asked for, or that comes after the viewer is gone, is dropped; a
// failure shows the request layer's alert). The pages that show the photos
// are the viewer's full form. Main thread only.
class KOZPhotoDetailViewController : public UIViewController, public KOZPhotoDetailScreen {
public:
    // Where the viewer pages further reviews from: a search query (with the
    // total count the search reported) overrides a country, an offer or a
    // guide.
    enum class Source { none, country, offer, guide, search };

    void setupData(const KOZPhotoDetailSetup& setup) override;

    const KOZPhotoDetailSetup& setup() const { return setup_; }
    Source source() const { return source_; }
    int currentIndex() const { return setup_.index; }
    // The last page asked for or reported; a search starts from page 1.
    std::int64_t currentPage() const { return currentPage_; }
    // Whether a further page may exist: only a search pages on from what it
    // was handed, while it holds fewer reviews than the search found.
    bool isMoreData() const { return isMoreData_; }
    bool isLoading() const { return loadingPage_.has_value(); }

    // Asks a search source for the page after the last one; nothing for any
    // other source, while a page is on its way, or for a query that cleans
    // to nothing.
    virtual void requestPhotoReviews();
    virtual void processRequest(const KOZRequestResult<KOZSearch>& searchResult);

private:
    KOZPhotoDetailSetup setup_;
    Source source_ = Source::none;
    std::int64_t currentPage_ = 1;
    bool isMoreData_ = false;
    // The page on its way, if any.
    std::optional<std::int64_t> loadingPage_;
};
