#pragma once

#include "platform/ui/lists/UICollectionViewCell.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class NSLayoutConstraint;
class UIImageView;
class UILabel;
struct IndexPath;

// The reuse identifier and interface name of the tutorial content cell.
const std::string& kKOZTutorialContentCollectionViewCell();

// One page of a collection-based tutorial: a phone showing one of three
// screenshots, one of three markers over it, and a description. The row
// of the index path picks the screenshot and the only visible marker; a row
// other than 0, 1 or 2 changes nothing. On the 320-point-wide screens the
// layout constants shrink once, when the cell is made (by 5/6 at device
// class 5, by 2/3 at class 4, with the markers' corrections). Made with
// make(frame); main thread only.
class KOZTutorialContentCollectionViewCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;

    // Builds the cell's parts and runs awakeFromNib, as loading its
    // interface file would.
    static std::shared_ptr<KOZTutorialContentCollectionViewCell> make(const CGRect& frame);

    std::weak_ptr<UILabel> descriptionLabel;
    std::weak_ptr<UIImageView> phoneImageView;
    std::shared_ptr<NSLayoutConstraint> phoneImageViewWidthConstraint;
    std::weak_ptr<UIImageView> pointImageView1;
    std::shared_ptr<NSLayoutConstraint> pointImageView1LeadingConstraint;
    std::shared_ptr<NSLayoutConstraint> pointImageView1TopConstraint;
    std::weak_ptr<UIImageView> pointImageView2;
    std::shared_ptr<NSLayoutConstraint> pointImageView2LeadingConstraint;
    std::shared_ptr<NSLayoutConstraint> pointImageView2TopConstraint;
    std::weak_ptr<UIImageView> pointImageView3;
    std::shared_ptr<NSLayoutConstraint> pointImageView3LeadingConstraint;
    std::shared_ptr<NSLayoutConstraint> pointImageView3TopConstraint;

    const std::array<std::string, 3> phoneImageNames{"app_screen01", "app_screen02", "app_screen03"};
    std::vector<std::shared_ptr<UIImageView>> pointImageViews;

    void awakeFromNib() override;
    // Shrinks the layout constants for a device class below 6; larger
    // classes keep them.
    void scaleLayout(double deviceClass);
    void updateCell(const IndexPath& indexPath);
};
