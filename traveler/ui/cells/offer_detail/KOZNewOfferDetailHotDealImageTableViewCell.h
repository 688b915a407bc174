#pragma once

#include "traveler/config/TableViewHeightable.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZDescriptiveImageProtocol;
class NSLayoutConstraint;
class UIImageView;

// One of the pictures an offer describes itself with, in a column of rows
// at the screen's width: 10 points above the first picture and below the
// last, none between. The height is known before the picture arrives: the
// screen's width times the first declared size's height over width, plus
// the margins. A picture without a usable size (none declared, a width or a
// height of 0 or less) has only its margins, never an infinite or NaN
// height. A value copied into its cell.
class KOZNewOfferDetailHotDealImageTableViewModel : public TableViewCellModel, public TableViewHeightable {
public:
    enum class HotDealImagePosition { first, middle, last };

    // The position of entry `index` in a list of `count` pictures.
    static HotDealImagePosition position(std::size_t index, std::size_t count);

    explicit KOZNewOfferDetailHotDealImageTableViewModel(std::shared_ptr<KOZDescriptiveImageProtocol> descriptiveImage,
                                                         HotDealImagePosition position = HotDealImagePosition::middle);

    std::shared_ptr<KOZDescriptiveImageProtocol> descriptiveImage;

    CGFloat topMargin() const { return topMargin_; }
    CGFloat bottomMargin() const { return bottomMargin_; }
    // The picture's medium address; none without one.
    std::optional<std::string> imageUrl() const;
    // Height over width of the first declared size; 0 when unusable.
    CGFloat ratio() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    CGFloat topMargin_ = 0;
    CGFloat bottomMargin_ = 0;
};

// The picture across the row between its two margin constraints. Every
// binding starts the picture's load (none for a picture without an
// address, which leaves the view empty on its gray100) and sets both
// margins. Main thread only.
class KOZNewOfferDetailHotDealImageTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<UIImageView> hotdealImageView;
    std::weak_ptr<NSLayoutConstraint> topMarginConstraint;
    std::weak_ptr<NSLayoutConstraint> botomMarginConstraint;

    const std::optional<KOZNewOfferDetailHotDealImageTableViewModel>& model() const { return model_; }
    void configureWithModel(const KOZNewOfferDetailHotDealImageTableViewModel& model);

    void buildInterface();

private:
    std::optional<KOZNewOfferDetailHotDealImageTableViewModel> model_;
};
