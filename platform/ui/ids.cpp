/*
 * Full-width text is mapped to ASCII character by character, and an ID is searched for the first
 * code point that fails a test of its Unicode category. couldBeTyped() rests on
 * untypedCharacter(), so the verdict and the message cannot disagree.
 */
#include "platform/ui/ids.h"

#include <QList>

#include <algorithm>

namespace ui {

QString asciiForm(QString text)
{
    constexpr char16_t fullWidthFirst = 0xFF01, fullWidthLast = 0xFF5E, ideographicSpace = 0x3000;
    for (QChar& character : text) {
        // Both ranges run in the same order, so one offset serves: U+FF21 less U+FF01 is 32, and
        // '!' plus 32 gives 'A'.
        if (character.unicode() >= fullWidthFirst && character.unicode() <= fullWidthLast)
            character = QChar(character.unicode() - fullWidthFirst + u'!');
        else if (character.unicode() == ideographicSpace)
            character = u' ';
    }
    return text;
}

namespace {

bool isTyped(char32_t codePoint)
{
    // By category both would pass the switch below: the replacement is a symbol within the first
    // 65,536, a variation selector a mark.
    constexpr char32_t replacement = 0xFFFD, variationFirst = 0xFE00, variationLast = 0xFE0F;
    if (codePoint == replacement || (codePoint >= variationFirst && codePoint <= variationLast))
        return false;
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    case QChar::Symbol_Other:
        return !QChar::requiresSurrogates(codePoint); // the emoji lie beyond the first 65,536
    default:
        return true;
    }
}

} // namespace

QString untypedCharacter(const QString& id)
{
    const QList<uint> codePoints = id.toUcs4();
    const auto untyped = std::find_if_not(codePoints.begin(), codePoints.end(), isTyped);
    if (untyped == codePoints.end())
        return {};
    return QString("第%1个字符（U+%2）是键盘打不出的，请删去它！")
        .arg(untyped - codePoints.begin() + 1)
        .arg(QString::number(*untyped, 16).toUpper().rightJustified(4, '0'));
}

bool couldBeTyped(const QString& id)
{
    return untypedCharacter(id).isEmpty();
}

} // namespace ui
