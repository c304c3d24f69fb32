#pragma once

#include "platform/db/error.h"
#include "platform/ui/form.h"

#include <functional>
#include <optional>

namespace book {

/// The record that an ID box has loaded into a dialog's other boxes, kept as it was shown so that a save can
/// tell whether another program has changed it since. Whether the box still names it is left to the lookup,
/// which knows that "b1" is "B1". A failure of the lookup throws.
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
        if (named && (!m_shown || m_shown->id != named->id)) {
            m_shown = named;
            m_show(*named);
        }
        return named.has_value();
    }

    /// Only then may the boxes be stored: else they would overwrite another record.
    bool isNamed() const
    {
        const auto named = m_find(m_idBox.text());
        return named && m_shown && named->id == m_shown->id;
    }

    /// Hands the record as it was shown to `write`, which stores the boxes over it and returns what it stored.
    /// Throws db::RowMissing unless the box still names it; where another program has changed it since, it is
    /// shown as it is now, over what the user typed.
    void store(const std::function<Record(const Record& shown)>& write)
    {
        if (!isNamed())
            throw db::RowMissing();
        ui::Form::storeShown([&] { m_shown = write(*m_shown); },
            [this] {
                m_shown.reset();
                load();
            });
    }

    /// For when the boxes were emptied.
    void forget() { m_shown.reset(); }

private:
    const ui::Field& m_idBox;
    Find m_find;
    Show m_show;
    std::optional<Record> m_shown;
};

} // namespace book
