#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// A date as records store it; a plain value. A stored text that is no date reads as the default date and is kept.
class RefDateTime {
public:
    RefDateTime() : RefDateTime(DateTime()) {}
    explicit RefDateTime(DateTime date) : data(date.ToString()), parsed(date) {}
    static RefDateTime Now();
    static RefDateTime Default() { return RefDateTime(); }

    DateTime Value() const;
    void SetValue(DateTime date) { *this = RefDateTime(date); }
    /// The default date means "never set".
    bool IsDefault() const { return Value() == DateTime(); }
    const std::string& StringValue() const { return data; }

private:
    std::string data;
    /// What `data` stands for, once `is_parsed`; unlike the text it keeps fractions of a second.
    mutable DateTime parsed;
    mutable bool is_parsed = true;

    DESCRIBE(RefDateTime, (), data, parsed, is_parsed)
};

} // namespace qb
