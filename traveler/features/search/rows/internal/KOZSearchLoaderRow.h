#pragma once

#include "platform/foundation/values/Geometry.h"

#include <initializer_list>

class UITableViewCell;
class UIView;

// What the placeholder rows of the result lists share. Each builds grey
// blocks in the shapes of the row it stands for, and when woken from its nib
// turns off the highlight and lays the shimmer over its content view once
// for its whole life, so a reused placeholder never carries two.
void addSearchLoaderShapes(UIView& content, std::initializer_list<CGRect> frames);
void wakeSearchLoaderRow(UITableViewCell& cell);
