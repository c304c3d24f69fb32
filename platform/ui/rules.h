#pragma once

#include "platform/db/numbers.h"
#include "platform/ui/fields.h"
#include "platform/ui/ids.h"

// The steps of an input check, for Form::check.
namespace ui {

struct Rule {
    Field* field;
    std::function<QString()> refusal; ///< empty where the box passes
};
using Rules = QList<Rule>;

/// A condition that the window states for the box.
inline Rule meets(Field& field, std::function<bool()> condition, const QString& refusal)
{
    return {&field, [condition = std::move(condition), refusal] { return condition() ? QString() : refusal; }};
}

inline Rule required(Field& field, const QString& refusal)
{
    return meets(
        field, [&field] { return !field.isEmpty(); }, refusal);
}

inline Rule valid(Field& field, bool (*isValid)(const QString&), const QString& refusal)
{
    return meets(
        field, [&field, isValid] { return isValid(field.text()); }, refusal);
}

/// An amount of money: a number that the tables cannot hold, such as a product that the program proposed, is told
/// as beyond their range, and any other text that is no amount as wrongly typed.
inline Rule money(Field& field, const QString& refusal, const QString& beyondRange)
{
    return {&field, [&field, refusal, beyondRange] {
                if (db::isMoney(field.text()))
                    return QString();
                return db::parseNumber(field.text()) ? beyondRange : refusal;
            }};
}

/// A new ID or password, which its owner must be able to type again. One that holds text is not refused as
/// missing.
inline Rule requiredId(Field& field, const QString& refusal)
{
    return {&field, [&field, refusal] { return field.isEmpty() ? refusal : untypedCharacter(field.text()); }};
}

/// An empty box gets the placeholder, so that the user sees what is stored.
inline Rule orElse(Field& field, const QString& placeholder)
{
    const auto fill = [&field, placeholder] {
        field.fillIfEmpty(placeholder);
        return QString();
    };
    return {&field, fill};
}

} // namespace ui
