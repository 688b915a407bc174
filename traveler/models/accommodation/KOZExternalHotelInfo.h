#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <optional>
#include <string>

// The hotel partner's link block of a country, a city page or the
// accommodation home: a link template with "{:ufi}", "{:checkin}" and
// "{:checkout}" and the values that fill it. A page writes the chosen stay
// dates into its one record and asks that same record for the link; writes
// reach only this record's JSON. Writing none stores the empty text, so the
// member then reads "" (and its placeholder is removed from the link).
class KOZExternalHotelInfoProtocol : public virtual UseCountries {
public:
    // "ufi", text (empty).
    virtual std::string ufi() const = 0;
    virtual void setUfi(const std::optional<std::string>& value) = 0;
    // "checkin", text or none.
    virtual std::optional<std::string> checkin() const = 0;
    virtual void setCheckin(const std::optional<std::string>& value) = 0;
    // "checkout", text or none.
    virtual std::optional<std::string> checkout() const = 0;
    virtual void setCheckout(const std::optional<std::string>& value) = 0;
    // "pattern_url", text or none: the template, possibly percent-encoded.
    virtual std::optional<std::string> patternUrl() const = 0;
    virtual void setPatternUrl(const std::optional<std::string>& value) = 0;
    // "origin_url", text or none: the link used when the template fails.
    virtual std::optional<std::string> originUrl() const = 0;
    virtual void setOriginUrl(const std::optional<std::string>& value) = 0;
    // "city_name", "city_key_name", "country_name", text or none.
    virtual std::optional<std::string> cityName() const = 0;
    virtual void setCityName(const std::optional<std::string>& value) = 0;
    virtual std::optional<std::string> cityKeyName() const = 0;
    virtual void setCityKeyName(const std::optional<std::string>& value) = 0;
    virtual std::optional<std::string> countryName() const = 0;
    virtual void setCountryName(const std::optional<std::string>& value) = 0;
    // "search_label", text or none; read only.
    virtual std::optional<std::string> searchLabel() const = 0;

    // The partner's hotel list: the template percent-decoded, then "{:ufi}",
    // "{:checkin}" (when checkin is some) and "{:checkout}" (when checkout is
    // some) replaced by the values, percent-encoded but for letters, digits
    // and "-._~". Without a template, or when
    // it does not decode, `originUrl` ("" when none).
    virtual std::string hotelUrlString() const;
    // The partner's hotel search: as hotelUrlString but only "{:ufi}" is
    // filled; the fallback is `originUrl` unchanged (none when none).
    virtual std::optional<std::string> searchHotelUrlString() const;

private:
    std::optional<std::string> decodedPattern() const;
};

class KOZExternalHotelInfo final : public KOZResponse,
                                   public virtual KOZExternalHotelInfoProtocol,
                                   public virtual UseCountries {
public:
    std::string ufi() const override;
    void setUfi(const std::optional<std::string>& value) override;
    std::optional<std::string> checkin() const override;
    void setCheckin(const std::optional<std::string>& value) override;
    std::optional<std::string> checkout() const override;
    void setCheckout(const std::optional<std::string>& value) override;
    std::optional<std::string> patternUrl() const override;
    void setPatternUrl(const std::optional<std::string>& value) override;
    std::optional<std::string> originUrl() const override;
    void setOriginUrl(const std::optional<std::string>& value) override;
    std::optional<std::string> cityName() const override;
    void setCityName(const std::optional<std::string>& value) override;
    std::optional<std::string> cityKeyName() const override;
    void setCityKeyName(const std::optional<std::string>& value) override;
    std::optional<std::string> countryName() const override;
    void setCountryName(const std::optional<std::string>& value) override;
    std::optional<std::string> searchLabel() const override;

private:
    void write(const char* key, const std::optional<std::string>& value);
};
