/*
 * Packs whole numbers into runs of even steps, and texts into one string with their end offsets,
 * and rebuilds a single key on request. One list must not mix the two, as at() looks only at the
 * numbers once there are some.
 */
#include "platform/db/row_keys.h"

#include "platform/db/utf8.h"

#include <algorithm>

namespace db {

RowKeys::RowKeys(int textsPerKey)
    : m_textsPerKey(textsPerKey)
{
}

void RowKeys::append(qint64 number)
{
    const int index = m_numberCount++;
    if (!m_runs.empty()) {
        Run& run = m_runs.back();
        // The second number of a run sets its step: 10, 9, 8, 5 give a run from 10 by -1, then one
        // starting at index 3 with 5.
        if (index == run.start + 1)
            run.step = number - run.first;
        if (number == run.first + run.step * (index - run.start))
            return;
    }
    m_runs.push_back({index, number, 0});
}

void RowKeys::append(std::string_view text)
{
    m_texts.append(text);
    m_textEnds.push_back(static_cast<quint32>(m_texts.size()));
}

Values RowKeys::at(int index) const
{
    if (m_numberCount > 0) {
        // The last run that starts at or before the index holds it.
        const Run& run = *std::prev(std::ranges::upper_bound(m_runs, index, {}, &Run::start));
        return {run.first + run.step * (index - run.start)};
    }
    Values key;
    for (int text = index * m_textsPerKey; std::ssize(key) < m_textsPerKey; ++text) {
        const quint32 begin = text == 0 ? 0 : m_textEnds[text - 1];
        key.emplace_back(fromUtf8({m_texts.data() + begin, m_textEnds[text] - begin}));
    }
    return key;
}

} // namespace db
