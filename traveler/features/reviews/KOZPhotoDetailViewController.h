#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"

#include <cstdint>
#include <optional>
#include <string>

// The full-screen review-photo viewer, in its least form: it keeps what it
// was set up with and decides where further reviews come from; the pages
// and their requests are the viewer's full form. Main thread only.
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

private:
    KOZPhotoDetailSetup setup_;
    Source source_ = Source::none;
    std::int64_t currentPage_ = 1;
    bool isMoreData_ = false;
};
