#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

namespace pavrel {

/// Qt's PDF writer names each glyph in the file's text layer by the lowest code point that the font maps to it, so
/// that a glyph which several code points share reads as another character than the one printed (the radical
/// U+2F47 for 日, a tab for a blank), and a character beyond the first plane reads as nothing. Returns the file
/// with a later revision of each font's map, which names the characters of `printed`, the texts of the pages in the
/// order of printing. A file that it cannot read stays as it is.
QByteArray withPrintedText(const QByteArray& pdf, const QString& printed, const QFont& font);

} // namespace pavrel
