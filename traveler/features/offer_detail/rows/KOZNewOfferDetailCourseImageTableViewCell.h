#pragma once

#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UIImageView;

// A photo of the course page: the meeting point's or a course stop's, by
// its address.
class KOZNewOfferDetailCourseImageTableViewModel : public TableViewCellModel {
public:
    explicit KOZNewOfferDetailCourseImageTableViewModel(std::string urlString);

    const std::string imageUrl;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Loads its model's photo on every configuration; an address that forms no
// web URL leaves only the loading background, also over a photo a reused
// cell showed before. Main thread only.
class KOZNewOfferDetailCourseImageTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    KOZNewOfferDetailCourseImageTableViewCell();

    std::weak_ptr<UIImageView> courseImageView;
    std::shared_ptr<KOZNewOfferDetailCourseImageTableViewModel> model;

    void buildInterface();
    void configure(const std::shared_ptr<KOZNewOfferDetailCourseImageTableViewModel>& model);
};

// Closes a block of rows on the course page: a gap and a thin line, nothing to configure.
class KOZNewOfferDetailCourseFooterTableViewModel : public TableViewCellModel {
public:
    KOZNewOfferDetailCourseFooterTableViewModel();
    KOZNewOfferDetailCourseFooterTableViewModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewOfferDetailCourseFooterTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    KOZNewOfferDetailCourseFooterTableViewCell();

    void buildInterface();
};
