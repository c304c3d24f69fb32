#pragma once

#include "platform/db/row.h"

#include <string>
#include <string_view>

namespace db {

/// The keys of a list's rows, packed: all whole numbers, or all of the same number of texts.
class RowKeys {
public:
    explicit RowKeys(int textsPerKey = 1);

    void append(qint64 number);
    /// The next text, in UTF-8, of the current key or else of a new one.
    void append(std::string_view text);

    int size() const { return m_numberCount + static_cast<int>(m_textEnds.size()) / m_textsPerKey; }
    Values at(int index) const;

private:
    /// Numbers that rise or fall evenly. A million serial numbers are one run.
    struct Run {
        int start;
        qint64 first;
        qint64 step;
    };

    std::vector<Run> m_runs;
    int m_numberCount = 0;

    int m_textsPerKey;
    std::string m_texts;
    std::vector<quint32> m_textEnds;
};

} // namespace db
