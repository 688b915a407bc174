#pragma once

// What the review menu tells a page under its tab bar: `isSolo` is true when
// the page is the menu's only page (the bar is collapsed, so the page starts
// its list lower). The menu sets it before the page's view loads and never
// sets it back; a page reads it once, while its view loads. Every review
// page adopts it and starts with false.
class KOZLintraChild {
public:
    virtual ~KOZLintraChild() = default;

    bool isSolo = false;

protected:
    KOZLintraChild() = default;
    KOZLintraChild(const KOZLintraChild&) = default;
    KOZLintraChild& operator=(const KOZLintraChild&) = default;
};
