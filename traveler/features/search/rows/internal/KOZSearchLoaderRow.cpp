/*
 * Draws the grey blocks of a placeholder row and starts the loader over them. Both work on the
 * cell's content view, so the shapes a row adds there are what the loader covers.
 */
#include "traveler/features/search/rows/internal/KOZSearchLoaderRow.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/loader/Loader.h"

void addSearchLoaderShapes(UIView& content, std::initializer_list<CGRect> frames) {
    for (const CGRect& frame : frames) {
        auto shape = std::make_shared<UIView>(frame);
        shape->setBackgroundColor(ColorName::gray200.color());
        shape->layer().cornerRadius = 2;
        content.addSubview(shape);
    }
}

void wakeSearchLoaderRow(UITableViewCell& cell) {
    cell.selectionStyle = UITableViewCellSelectionStyle::none;
    Loader::addLoaderToViews({cell.contentView()});
}
