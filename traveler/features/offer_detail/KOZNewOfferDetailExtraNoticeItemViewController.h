#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"

#include <memory>
#include <optional>
#include <string>

class KOZOfferProtocol;
class UITextView;

// The item page of an offer's further notices: a tour's attention as given,
// a lodging's or ticket's extra info as given, a hot deal's attention and
// extra info each trimmed and joined by a line break (a missing one left
// out). A text that is missing, or a hot deal's join that comes out empty,
// shows "내용이 없습니다.". Regular 14, line spacing 5, gray600, inset 20 /
// 16 / 35 / 16.
//
// The item-pages container sets `offer` before the view loads; the text is
// built once then. Main thread only.
class KOZNewOfferDetailExtraNoticeItemViewController : public UIViewController, public KOZNewOfferDetailItemsViewControllerProtocol {
public:
    KOZNewOfferDetailExtraNoticeItemViewController() = default;

    std::weak_ptr<UITextView> textView;
    std::shared_ptr<KOZOfferProtocol> offer() const override { return offer_; }
    void setOffer(std::shared_ptr<KOZOfferProtocol> offer) override { offer_ = std::move(offer); }

    // The notice text an offer gives the page; none when it has none.
    static std::optional<std::string> noticeText(const KOZOfferProtocol& offer);

    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<KOZOfferProtocol> offer_;
};
