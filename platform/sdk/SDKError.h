#pragma once

#include <string>

// A failure an outside service reports: its domain, its code and the text
// meant for the user. What the service stand-ins hand to failure callbacks.
struct SDKError {
    std::string domain;
    int code = 0;
    std::string localizedDescription;

    // The developer's form, for log lines: domain, code and text.
    std::string description() const {
        return "Error Domain=" + domain + " Code=" + std::to_string(code) + " \"" + localizedDescription + "\"";
    }

    friend bool operator==(const SDKError&, const SDKError&) = default;
};

#include <map>
#include <stdexcept>

// An exception an outside library raises from a call (the platform's own
// kind, not an error value): its name, the reason and its user information.
// Callers that must not be stopped by a library catch exactly this type.
struct SDKException : std::runtime_error {
    SDKException(std::string exceptionName, std::string reason, std::map<std::string, std::string> info = {})
        : std::runtime_error(reason), name(std::move(exceptionName)), userInfo(std::move(info)) {}
    std::string name;
    std::map<std::string, std::string> userInfo;
};
