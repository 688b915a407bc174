#pragma once

class UITableView;

// The price page's scene holds its three row cells as prototypes: this
// registers them with the page's table under their class names, each made
// with its interface and woken as the scene would.
void registerPriceAndInformationRows(UITableView& tableView);
