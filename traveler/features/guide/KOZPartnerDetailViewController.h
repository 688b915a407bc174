#pragma once

#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>

// What the guide detail shows: a whole guide, or the id of one to load.
class KOZPartnerDetailViewModel {
public:
    const std::shared_ptr<KOZGuideProtocol>& guide() const { return guide_; }
    // Also takes the guide's id.
    void setGuide(std::shared_ptr<KOZGuideProtocol> guide) {
        guide_ = std::move(guide);
        if (guide_) guideID = guide_->ID();
    }
    std::int64_t guideID = 0;

private:
    std::shared_ptr<KOZGuideProtocol> guide_;
};

// The guide detail screen. Least form: its view model, made with it.
class KOZPartnerDetailViewController : public KOZViewController {
public:
    KOZPartnerDetailViewController() : KOZViewController(std::string("KOZPartnerDetailViewController")) {}
    const std::shared_ptr<KOZPartnerDetailViewModel> viewModel = std::make_shared<KOZPartnerDetailViewModel>();
};
