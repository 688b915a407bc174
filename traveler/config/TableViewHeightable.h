#pragma once

#include "platform/foundation/values/Geometry.h"

// A table row model that gives the height of its row; screens that ask
// their row models for row heights read it.
class TableViewHeightable {
public:
    virtual ~TableViewHeightable() = default;
    CGFloat height = 44;

protected:
    TableViewHeightable() = default;
    explicit TableViewHeightable(CGFloat height) : height(height) {}
    TableViewHeightable(const TableViewHeightable&) = default;
    TableViewHeightable& operator=(const TableViewHeightable&) = default;
};
