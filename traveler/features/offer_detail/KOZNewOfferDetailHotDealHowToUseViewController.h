#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <memory>

class KOZOfferProtocol;
class NSAttributedString;
class UITextView;

// How to use a hot deal, and what its price includes and leaves out, as one
// styled text: the heading "사용방법", the deal's type message (accent),
// its attention and extra info, then the included and excluded lists under
// their headings ("없음" for a list that is missing or blank). Every offer
// text loses its "\r" characters and its white space at both ends; a
// missing type message, attention or extra info leaves its part out, while
// a present but empty one still adds its line breaks.
//
// The offer detail screen opens the page by the segue named after this
// class and hands it its offer before the view loads; the text is built
// once then. Opened without an offer the page shows an empty text. Main
// thread only.
class KOZNewOfferDetailHotDealHowToUseViewController : public KOZViewController {
public:
    KOZNewOfferDetailHotDealHowToUseViewController() = default;

    std::weak_ptr<UITextView> howToUseTextView;
    std::shared_ptr<KOZOfferProtocol> offer() const { return offer_; }
    void setOffer(std::shared_ptr<KOZOfferProtocol> offer) { offer_ = std::move(offer); }

    // The page's text for an offer.
    static NSAttributedString howToUseText(const KOZOfferProtocol& offer);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<KOZOfferProtocol> offer_;
};
