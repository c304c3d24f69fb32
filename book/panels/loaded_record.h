#pragma once

#include "platform/ui/fields.h"

#include <functional>
#include <optional>

namespace book {

/// The record that an ID box has loaded into a dialog's other boxes. Whether the box still names it is left to
/// the lookup, which knows that "b1" is "B1". A failure of the lookup throws.
template <class Record>
class LoadedRecord {
public:
    using Find = std::function<std::optional<Record>(const QString& id)>;
    using Show = std::function<void(const Record&)>;

    LoadedRecord(const ui::Field& idBox, Find find, Show show)
        : m_idBox(idBox)
        , m_find(std::move(find))
        , m_show(std::move(show))
    {
    }

    /// Shows the record that the box names; if that is the loaded one, its edits stay. False if there is none.
    bool load()
    {
        const auto named = m_find(m_idBox.text());
        if (named && std::exchange(m_id, named->id) != named->id)
            m_show(*named);
        return named.has_value();
    }

    /// Only then may the boxes be stored: else they would overwrite another record.
    bool isNamed() const
    {
        const auto named = m_find(m_idBox.text());
        return named && named->id == m_id;
    }

    /// For when the boxes were emptied.
    void forget() { m_id.reset(); }

private:
    const ui::Field& m_idBox;
    Find m_find;
    Show m_show;
    std::optional<QString> m_id;
};

} // namespace book
