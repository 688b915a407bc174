#pragma once

// A record of a screen's content that can be returned to its empty state:
// `initialize()` empties what the record lists and keeps its fixed texts.
// Adopted by the section records of screens that rebuild their content
// from such records.
class InitializeStructure {
public:
    virtual ~InitializeStructure() = default;
    virtual void initialize() = 0;

protected:
    InitializeStructure() = default;
    InitializeStructure(const InitializeStructure&) = default;
    InitializeStructure& operator=(const InitializeStructure&) = default;
};
