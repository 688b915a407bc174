#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"

#include <optional>

// The full-screen review-photo viewer, in its least form: it keeps what it
// was set up with and decides where further reviews come from; the pages
// and their requests are the viewer's full form. Main thread only.
class KOZPhotoDetailViewController : public UIViewController, public KOZPhotoDetailScreen {
public:
    // Where the viewer pages further reviews from.
    enum class Source { none, country, offer, guide };

    void setupData(const KOZPhotoDetailSetup& setup) override;

    const KOZPhotoDetailSetup& setup() const { return setup_; }
    Source source() const { return source_; }
    int currentIndex() const { return setup_.index; }

private:
    KOZPhotoDetailSetup setup_;
    Source source_ = Source::none;
};
