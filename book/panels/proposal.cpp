#include "book/panels/proposal.h"

#include "platform/db/numbers.h"

namespace book {

Proposal::Proposal(ui::Field& amount, const Factors& factors)
    : m_amount(amount)
    , m_factors(factors)
{
}

void Proposal::make()
{
    if (const auto product = db::productText({m_factors[0]->text(), m_factors[1]->text(), m_factors[2]->text()})) {
        m_amount.setText(*product);
        m_last = product;
    }
}

void Proposal::renew()
{
    if (m_amount.text() == m_last)
        make();
}

} // namespace book
