#pragma once

#include "platform/ui/fields.h"
#include "platform/ui/ids.h"

// The steps of an input check, for Form::check.
namespace ui {

struct Rule {
    Field* field;
    std::function<bool()> passes;
    QString refusal;
};
using Rules = QList<Rule>;

inline Rule required(Field& field, const QString& refusal)
{
    return {&field, [&field] { return !field.isEmpty(); }, refusal};
}

inline Rule valid(Field& field, bool (*isValid)(const QString&), const QString& refusal)
{
    return {&field, [&field, isValid] { return isValid(field.text()); }, refusal};
}

/// A new ID, which its owner must be able to type again.
inline Rule requiredId(Field& field, const QString& refusal)
{
    return {&field, [&field] { return !field.isEmpty() && couldBeTyped(field.text()); }, refusal};
}

/// An empty box gets the placeholder, so that the user sees what is stored.
inline Rule orElse(Field& field, const QString& placeholder)
{
    const auto fill = [&field, placeholder] {
        field.fillIfEmpty(placeholder);
        return true;
    };
    return {&field, fill};
}

} // namespace ui
