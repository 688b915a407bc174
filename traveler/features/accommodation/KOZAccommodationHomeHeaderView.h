#pragma once

#include <string>

// The accommodation home's header. Least form: the names of its two tabs,
// as the home stores the last one shown.
class KOZAccommodationHomeHeaderView {
public:
    enum class TabInfo { accommodation, lodge };
    static std::string string(TabInfo tab) { return tab == TabInfo::accommodation ? "accommodation" : "lodge"; }
};
