#pragma once

#include <QString>

// IDs as a keyboard types them, so that whoever has one can type it again.
namespace ui {

/// Full-width letters, digits and signs, and the ideographic space, in their ASCII forms. A Chinese input method
/// in full-width mode gives them for the keys of an ASCII ID.
QString asciiForm(QString text);

/// Whether no character of the ID is one that keys do not give: a control or format character (such as the joiner
/// inside an emoji sequence), a replacement for bytes that were no UTF-8, a private or unassigned one, or an emoji.
bool couldBeTyped(const QString& id);
/// Names the first character of the ID that keys do not give, and asks to delete it, since it may be invisible.
/// Empty where there is none.
QString untypedCharacter(const QString& id);

} // namespace ui
