#pragma once

#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <memory>
#include <string>
#include <string_view>

class KOZReservationCancelEtcTableViewCell;

inline constexpr std::string_view kKOZReservationCancelEtcTableViewCell = "KOZReservationCancelEtcTableViewCell";

// Told each time the cell's text view is about to be edited.
class KOZReservationCancelEtcTableViewCellDelegate {
public:
    virtual ~KOZReservationCancelEtcTableViewCellDelegate() = default;
    virtual void willBeginEditing(KOZReservationCancelEtcTableViewCell& cell) = 0;
};

// A bordered text view for a free-text cancellation reason. While no reason
// is written it shows "사유를 적어주세요." as its own text in gray500;
// editing clears that, typed text is gray800, and an edit or the end of
// editing that leaves the text empty brings the placeholder back (the caret
// before it). `isPlaceHolder()` tells an owner whether the text view holds a
// reason at all, so the placeholder is never taken for one. The delegate is
// weak. Made from its nib (buildInterface, then awakeFromNib). Main thread
// only.
class KOZReservationCancelEtcTableViewCell : public UITableViewCell,
                                             public UITextViewDelegate,
                                             public ReusableView,
                                             public NibLoadableView {
public:
    static constexpr std::string_view placeHolderText = "사유를 적어주세요.";

    KOZReservationCancelEtcTableViewCell();

    std::weak_ptr<KOZReservationCancelEtcTableViewCellDelegate> delegate;
    std::weak_ptr<UITextView> textView;

    bool isPlaceHolder() const { return isPlaceHolder_; }

    // What the interface file held: the text view, this cell its delegate.
    void buildInterface();
    void awakeFromNib() override;

    // UITextViewDelegate
    bool textViewShouldBeginEditing(UITextView& textView) override;
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;
    bool shouldChangeTextIn(UITextView& textView, NSRange range, const std::string& replacement) override;

private:
    bool isPlaceHolder_ = true;
};
