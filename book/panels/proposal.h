#pragma once

#include "platform/ui/fields.h"

#include <array>
#include <optional>

namespace book {

/// The amount that a dialog works out for a box in which the clerk may also type another.
class Proposal {
public:
    using Factors = std::array<const ui::Field*, 3>;

    Proposal(ui::Field& amount, const Factors& factors);

    /// Replaces whatever the box holds by the product, unless a factor is no number.
    void make();
    /// The same, but only while the box still holds the last proposal.
    void renew();

private:
    ui::Field& m_amount;
    Factors m_factors;
    std::optional<QString> m_last;
};

} // namespace book
