#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The shimmering placeholders of the all-results list while it has no search
// answer: one for the locations row and one for a section title (the offer
// row's is KOZNewSearchUnifiedOffersLoaderTableViewCell). They carry no data; each cell covers the shapes of its layout
// with the loader once, when it is woken, and never changes afterwards.

class KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel();
    KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedSectionTitleLoaderTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 56;

    KOZNewSearchUnifiedSectionTitleLoaderTableViewCell();
    void buildInterface();
    void awakeFromNib() override;
};

class KOZNewSearchUnifiedLocationsLoaderTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchUnifiedLocationsLoaderTableViewCellModel();
    KOZNewSearchUnifiedLocationsLoaderTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedLocationsLoaderTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 152;

    KOZNewSearchUnifiedLocationsLoaderTableViewCell();
    void buildInterface();
    void awakeFromNib() override;
};
