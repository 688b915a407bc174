#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZPhotoProtocol;
class NSLayoutConstraint;
class UIImageView;

// The photo a traveller attached to a review, as a row of its own right
// below the review's row in the reviews tab. A value the row copies.
class KOZNewSearchPhotoForReviewTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchPhotoForReviewTableViewCellModel(std::shared_ptr<KOZPhotoProtocol> photo);

    std::shared_ptr<KOZPhotoProtocol> photo;

    // The large address of the photo, none when it has no such address.
    std::optional<std::string> imageUrl() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The photo's large image on the loader's grey over a bottom line one device
// pixel thick. It has no action and never highlights. Main thread only.
class KOZNewSearchPhotoForReviewTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 280;

    KOZNewSearchPhotoForReviewTableViewCell();

    std::weak_ptr<UIImageView> photoImageView;
    std::weak_ptr<NSLayoutConstraint> lineViewHeightConstraint;
    std::optional<KOZNewSearchPhotoForReviewTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;
    virtual void configureWithModel(const KOZNewSearchPhotoForReviewTableViewCellModel& model);
};
