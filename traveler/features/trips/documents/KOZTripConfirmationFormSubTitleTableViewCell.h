#pragma once

#include "traveler/features/trips/detail/KOZReservationDetailFormRowModel.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include "platform/ui/text/NSAttributedString.h"

#include <memory>

class UILabel;

// A row whose detail stands under its title: the cancellation state of the
// reservation detail and the sub-titles of the trip documents. `open` lets
// the detail run to its full length rather than six lines. Shared by its
// section and the cell it was last given to.
class KOZTripConfirmationFormSubTitleTableViewCellModel : public KOZReservationDetailFormRowModel {
public:
    KOZTripConfirmationFormSubTitleTableViewCellModel(KOZReservationDetailRow row, CellFormData data, bool open);

    bool open() const { return open_; }
    // Takes effect when the row is drawn again.
    void setOpen(bool open) { open_ = open; }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    bool open_;
};

// Draws a sub-title row: the title in its colour above the detail, a
// disclosure mark and the highlight only when the data asks for them, and
// the detail cut after six lines unless the row is open (then 999). Every
// model rewrites all of that, so a reused cell keeps nothing of an earlier
// row. A cut detail ends in the blue " + 더 보기" rather than an ellipsis; a
// tap on it is a tap on the row, for the table's delegate. Owned by its
// table; main thread only.
class KOZTripConfirmationFormSubTitleTableViewCell : public KOZTableViewCell {
public:
    // Lines a closed row's detail may take.
    static constexpr int closedDetailLines = 6;
    static constexpr int openDetailLines = 999;

    KOZTripConfirmationFormSubTitleTableViewCell() = default;

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> detailLabel;

    const std::shared_ptr<KOZTripConfirmationFormSubTitleTableViewCellModel>& model() const { return model_; }
    void configure(std::shared_ptr<KOZTripConfirmationFormSubTitleTableViewCellModel> model);

    void buildInterface();
    void awakeFromNib() override;

    // " + 더 보기" in the 12-point semi-bold blue, marked "more".
    static NSAttributedString moreToken();

private:
    std::shared_ptr<KOZTripConfirmationFormSubTitleTableViewCellModel> model_;
};
