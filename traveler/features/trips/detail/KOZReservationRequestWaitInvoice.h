#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UITextView.h"
#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoiceDelegate.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class KOZReservationProtocol;
class KOZKeyboardFollower;
class NSLayoutConstraint;

// "견적서 수정 요청하기": the traveller writes what the guide should change
// in a quote, and "적용" sends it (PUT /traveler/reservations/<id>/
// wait-invoice, the text as the form field "message"). Presented as the
// first screen of its own navigation stack by the trip document screen,
// which sets `reservationID` and `delegate` before the view loads.
//
// The hint is the text view's own text in light gray; typed text is gray800,
// and the hint shows exactly while the text colour is light gray. The text
// view takes the keyboard as the screen appears (clearing the hint), the
// hint comes back whenever an edit or the end of editing leaves the text
// empty, and the space under the text follows every keyboard frame.
//
// Nothing is sent while the hint shows, while the text is empty, while a
// request is under way, or without a reservation id above 0. Otherwise the
// text goes as it is, untrimmed and unlimited. A failure keeps the screen
// and its text and shows a toast for 1.5 s; a success dismisses the screen
// and, once it is gone, tells the delegate (held weakly, read then). "취소"
// dismisses without a request. An answer after the screen has gone is
// dropped. Main thread only.
class KOZReservationRequestWaitInvoice : public KOZViewController, public UITextViewDelegate {
public:
    static constexpr std::string_view placeHolderString =
        "견적서에서 수정하고 싶은 부분을 적어주세요. 여행자님의 의견을 반영하여 가이드님이 수정된 견적서를 보내주실 거에요.";
    static constexpr std::string_view failureText = "견적서 재요청을 실패하였습니다.";

    KOZReservationRequestWaitInvoice();
    ~KOZReservationRequestWaitInvoice() override;

    std::weak_ptr<UITextView> textView;
    std::weak_ptr<NSLayoutConstraint> outerViewBottomSpaceConstraint;
    std::int64_t reservationID = 0;
    std::weak_ptr<KOZReservationRequestWaitInvoiceDelegate> delegate;

    // The hint is what the text view shows.
    bool isShowingPlaceholder() const;
    bool isRequesting() const { return requesting_; }

    virtual void processResult(const KOZRequestResult<KOZReservationProtocol>& result);
    virtual void request();
    void rightButtonAction() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // UITextViewDelegate
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;
    bool shouldChangeTextIn(UITextView& textView, NSRange range, const std::string& replacement) override;

private:
    void showPlaceholder(UITextView& view);

    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
    bool requesting_ = false;
};
