#pragma once

// A record of a screen's content that can be emptied in place: initialize()
// returns its variable fields to their empty state and leaves its fixed
// texts alone. Adopted by value records, so it has no owner and no threading
// of its own.
class InitializeStructure {
public:
    virtual ~InitializeStructure() = default;
    virtual void initialize() = 0;

protected:
    InitializeStructure() = default;
    InitializeStructure(const InitializeStructure&) = default;
    InitializeStructure& operator=(const InitializeStructure&) = default;
};
