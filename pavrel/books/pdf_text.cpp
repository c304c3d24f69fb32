/*
 * Corrects the ToUnicode maps of a finished PDF, so that text copied from it or searched in it
 * gives the characters that were printed. withPrintedText() first learns which face and glyph draw
 * each printed character. For each Type0 font it then reads the present map, lets printedTexts()
 * work out the right one, and collects those that differ. withStreams() appends them as a later
 * revision, leaving the earlier bytes as they were. A font that cannot be matched or read keeps
 * its map.
 */
#include "pavrel/books/pdf_text.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextLayout>
#include <QtEndian>

#include <map>
#include <optional>

namespace pavrel {
namespace {

/// The face and the glyph with which a character is drawn.
struct Drawn {
    // The PostScript name as comparable() leaves it, which is also the key into the table of
    // faces.
    QByteArray face;
    quint32 glyph;
};

using CharacterMap = std::map<quint32, QString>; // the text of each glyph code

quint32 glyphOf(const QRawFont& font, char32_t character)
{
    // Gives 0, the "no glyph", if the font answers with none.
    return font.glyphIndexesForString(QString::fromUcs4(&character, 1)).value(0);
}

quint16 wordAt(const QByteArray& bytes, qsizetype at)
{
    // Reading past the end gives 0, so a font without a name table appears to have no records.
    return at >= 0 && at + 2 <= bytes.size() ? qFromBigEndian<quint16>(bytes.constData() + at) : 0;
}

/// Letters and digits alone, as a PDF and a font's table may spell the name differently.
QByteArray comparable(QByteArrayView name)
{
    QByteArray letters;
    // "Noto-Sans 7" becomes "NotoSans7". The limit at 0x80 is needed because isLetterOrNumber()
    // also accepts accented Latin-1 letters.
    for (const char letter : name)
        if (QChar::isLetterOrNumber(uchar(letter)) && uchar(letter) < 0x80)
            letters += letter;
    return letters;
}

/// The font's PostScript name, by which a PDF names it.
QByteArray postscriptName(const QRawFont& font)
{
    constexpr int postscriptNameId = 6;
    const QByteArray table = font.fontTable("name");
    const int strings = wordAt(table, 4);
    for (int record = 0, count = wordAt(table, 2); record < count; ++record) {
        // The table has a header of 6 bytes and then records of 12, so record 2 starts at byte 30.
        // Within a record, the platform is at 0, the name's id at 6, its length at 8 and its
        // offset at 10.
        const qsizetype at = 6 + 12 * qsizetype(record);
        if (wordAt(table, at + 6) != postscriptNameId)
            continue;
        const QByteArray name = table.mid(strings + wordAt(table, at + 10), wordAt(table, at + 8));
        const int platform = wordAt(table, at);
        if (platform == 1) // one byte a letter
            return comparable(name);
        if (platform == 0 || platform == 3) // UTF-16
            return comparable(QString(QStringDecoder(QStringConverter::Utf16BE)(name)).toLatin1());
    }
    return {};
}

/// How the font draws each of the characters, and the faces that it takes for them, by name.
QHash<char32_t, Drawn> drawnWith(
    const QList<uint>& characters, const QFont& font, QHash<QByteArray, QRawFont>& faces)
{
    QHash<char32_t, Drawn> drawn;
    // Remembers the name of each family and style, so that a face's name table is searched once
    // and not for every character.
    QHash<QString, QByteArray> names;
    for (const char32_t character : characters) {
        if (drawn.contains(character))
            continue;
        // A layout is used, rather than the font's own glyph table, because it applies Qt's
        // fallback to other faces for characters that the font lacks.
        QTextLayout layout(QString::fromUcs4(&character, 1), font);
        layout.beginLayout();
        layout.createLine().setLineWidth(1000);
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.isEmpty() || runs.front().glyphIndexes().isEmpty())
            continue;
        const QRawFont face = runs.front().rawFont();
        const QString key = face.familyName() + '\n' + face.styleName();
        if (!names.contains(key))
            names.insert(key, postscriptName(face));
        faces.insert(names.value(key), face);
        drawn.insert(character, {names.value(key), runs.front().glyphIndexes().front()});
    }
    return drawn;
}

/// The character that each code of the face stands for. Qt numbers a face's glyphs in the order in which they are
/// first drawn, and names each by the lowest code point that the font maps to it, or by none where that is beyond
/// the first plane. Where the order of printing accounts for every glyph that Qt named, it names them all; else the
/// glyphs that Qt named are named after what was printed with them.
CharacterMap printedTexts(const CharacterMap& named, const QList<uint>& printed,
    const QHash<char32_t, Drawn>& drawn, const QByteArray& faceName, const QRawFont& face)
{
    QList<quint32> order{0}; // the glyph of each code; the first is the face's "no glyph"
    QHash<quint32, char32_t> characterOf;
    for (const char32_t character : printed) {
        const auto glyph = drawn.constFind(character);
        // Characters drawn with other faces have no code here. Where two characters share a glyph,
        // the first one printed stands for it. If A and B have glyphs 36 and 37, printing "ABA"
        // makes the order {0, 36, 37}, so code 1 is A and code 2 is B.
        if (glyph != drawn.cend() && glyph->face == faceName && glyph->glyph != 0
            && !characterOf.contains(glyph->glyph)) {
            characterOf.insert(glyph->glyph, character);
            order.append(glyph->glyph);
        }
    }
    const auto glyphNamed = [&](const QString& text) {
        const QList<uint> points = text.toUcs4();
        // A text that is empty or longer than one character gives 0, which matches no glyph in the
        // order after the first place.
        return points.size() == 1 ? glyphOf(face, points.front()) : 0;
    };
    // One code beyond the order, or with another glyph than expected, is enough to reject the
    // order. A map that names nothing passes, and is then filled from the order alone.
    const bool inOrder = std::ranges::all_of(named, [&](const auto& entry) {
        return entry.first == 0
            || (entry.first < quint32(order.size()) && glyphNamed(entry.second) == order[entry.first]);
    });

    CharacterMap texts;
    if (inOrder) {
        for (qsizetype code = 1; code < order.size(); ++code) {
            const char32_t character = characterOf.value(order[code]);
            texts[code] = QString::fromUcs4(&character, 1);
        }
        return texts;
    }
    // Only the texts change here, not the set of codes. If the font draws U+2F00 and U+4E00 with
    // one glyph and U+4E00 was printed, a code named U+2F00 now gives U+4E00.
    for (const auto& [code, text] : named)
        if (const auto character = characterOf.constFind(glyphNamed(text)); character != characterOf.cend())
            texts[code] = QString::fromUcs4(&*character, 1);
        else
            texts[code] = text;
    return texts;
}

QString textOfHex(QStringView hex)
{
    return QStringDecoder(QStringConverter::Utf16BE)(QByteArray::fromHex(hex.toLatin1()));
}

QByteArray hexOf(const QString& text)
{
    QByteArray hex;
    // Goes by UTF-16 units, as the map requires: "A" gives 0041, and U+20000 gives its surrogate
    // pair D840DC00.
    for (const QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

/// The lines of a ToUnicode map's blocks of single codes and of ranges.
CharacterMap readCharacterMap(const QString& map)
{
    static const QRegularExpression blocks(
        R"(begin(bfchar|bfrange)(.*?)end\1)", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tokens(R"(<([0-9A-Fa-f]*)>|\[|\])");
    CharacterMap texts;
    for (const auto& block : blocks.globalMatch(map)) {
        QStringList words;
        // Hex words lose their angle brackets. An empty <> stays a word of its own, so that the
        // words after it keep their places, and textOfHex() reads it as empty.
        for (const auto& token : tokens.globalMatch(block.capturedView(2)))
            words += token.captured(1).isEmpty() ? token.captured(0) : token.captured(1);
        const bool ranges = block.capturedView(1) == u"bfrange";
        for (qsizetype at = 0; at + 1 < words.size();) {
            const quint32 first = words[at].toUInt(nullptr, 16);
            // Single codes come in pairs: <0003> <0041> says that code 3 is "A".
            if (!ranges) {
                texts[first] = textOfHex(words[at + 1]);
                at += 2;
                continue;
            }
            if (at + 2 >= words.size())
                break;
            const quint32 last = words[at + 1].toUInt(nullptr, 16);
            if (words[at + 2] == "[") {
                at += 3;
                // The bracketed form lists one text for each code, counting up from the first.
                for (quint32 code = first; at < words.size() && words[at] != "]"; ++code, ++at)
                    texts[code] = textOfHex(words[at]);
                ++at;
            } else {
                QString text = textOfHex(words[at + 2]);
                // The other form gives the first text only, and its last unit counts up with the
                // code: <0005> <0007> <0041> gives A, B and C for 5, 6 and 7.
                for (quint32 code = first; code <= last && !text.isEmpty(); ++code) {
                    texts[code] = text;
                    text.back() = QChar(text.back().unicode() + 1);
                }
                at += 3;
            }
        }
    }
    return texts;
}

/// The map with the text of each code in one block of single codes after another.
QByteArray writtenCharacterMap(const QByteArray& earlier, const CharacterMap& texts)
{
    constexpr qsizetype perBlock = 100; // the most that a block may hold
    const qsizetype spaceEnd = earlier.indexOf("endcodespacerange");
    const qsizetype end = earlier.lastIndexOf("endcmap");
    const qsizetype space = earlier.indexOf('<', earlier.indexOf("begincodespacerange"));
    // Codes must be written as wide as the code space states them: a bound of <0000> gives 4
    // digits, and code 10 becomes 000A.
    const qsizetype digits = earlier.indexOf('>', space) - space - 1;
    // The empty result tells the caller to leave this map alone.
    if (spaceEnd < 0 || end < spaceEnd || space < 0 || digits <= 0)
        return {};
    QByteArray map = earlier.left(spaceEnd) + "endcodespacerange\n";
    for (auto text = texts.cbegin(); text != texts.cend();) {
        // 250 texts make blocks of 100, 100 and 50.
        const qsizetype count = std::min<qsizetype>(perBlock, std::distance(text, texts.cend()));
        map += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype line = 0; line < count; ++line, ++text)
            map += '<' + QByteArray::number(text->first, 16).rightJustified(digits, '0').toUpper() + "> <"
                + hexOf(text->second) + ">\n";
        map += "endbfchar\n";
    }
    return map + earlier.mid(end);
}

qsizetype objectStart(const QByteArray& pdf, int object)
{
    // The line break in front keeps object 12 from being found inside "112 0 obj". The last match
    // is taken because a later revision of an object replaces the earlier ones.
    const QByteArray header = '\n' + QByteArray::number(object) + " 0 obj";
    const qsizetype at = pdf.lastIndexOf(header);
    return at < 0 ? at : at + 1;
}

/// The data of the object's stream, decoded.
std::optional<QByteArray> streamOf(const QByteArray& pdf, int object)
{
    const qsizetype start = objectStart(pdf, object);
    const qsizetype keyword = pdf.indexOf("stream", start);
    if (start < 0 || keyword < 0)
        return std::nullopt;
    const QString dictionary = QString::fromLatin1(pdf.mid(start, keyword - start));
    static const QRegularExpression length(R"(/Length\s+(\d+)(\s+0\s+R)?)");
    const auto stated = length.match(dictionary);
    if (!stated.hasMatch() || (dictionary.contains("/Filter") && !dictionary.contains("/FlateDecode")))
        return std::nullopt;
    qsizetype size = stated.capturedView(1).toLongLong();
    // The length may be a reference such as "12 0 R"; then the number stands alone between "obj"
    // and "endobj" of object 12.
    if (stated.hasCaptured(2)) {
        const qsizetype lengthObject = objectStart(pdf, int(size));
        if (lengthObject < 0)
            return std::nullopt;
        const qsizetype number = pdf.indexOf("obj", lengthObject) + 3;
        size = pdf.mid(number, pdf.indexOf("endobj", number) - number).trimmed().toLongLong();
    }
    qsizetype data = keyword + 6;
    // The keyword is 6 letters long, and the line end after it, one byte or two, is not part of
    // the data.
    data += pdf.mid(data, 2) == "\r\n" ? 2 : 1;
    if (size <= 0 || data + size > pdf.size())
        return std::nullopt;
    const QByteArray stream = pdf.mid(data, size);
    if (!dictionary.contains("/FlateDecode"))
        return stream;
    // qUncompress() expects the unpacked size in four big-endian bytes before the data. For 1000
    // packed bytes the guess is 8000.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(std::min<qsizetype>(size * 8, 1 << 24)), sized.data()); // a guess, which Qt grows
    QByteArray decoded = qUncompress(sized + stream);
    return decoded.isEmpty() ? std::nullopt : std::optional(decoded);
}

/// The file with a later revision of these objects' streams.
QByteArray withStreams(const QByteArray& pdf, const std::map<int, QByteArray>& streams)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype open = pdf.indexOf("<<", trailer);
    const qsizetype close = pdf.indexOf(">>", open);
    if (trailer < 0 || open < 0 || close < 0 || startxref < close) // or one that keeps its table in a stream
        return pdf;
    static const QRegularExpression previous(R"(/Prev\s+\d+)");
    // The old /Prev goes because the new trailer gets its own, which points to the table that was
    // last until now. The other entries still hold, as the revision adds no new object numbers.
    const QString dictionary = QString::fromLatin1(pdf.mid(open + 2, close - open - 2)).remove(previous);
    const QByteArray lastTable = pdf.mid(startxref + 9, pdf.indexOf("%%EOF", startxref) - startxref - 9).trimmed();

    QByteArray revised = pdf;
    if (!revised.endsWith('\n'))
        revised += '\n';
    std::map<int, qsizetype> offsets;
    for (const auto& [object, stream] : streams) {
        // Taken before the object is appended, so that it is the position of the object's first
        // byte.
        offsets[object] = revised.size();
        // The stream is written without a filter, so its length is simply its byte count.
        revised += QByteArray::number(object) + " 0 obj\n<<\n/Length " + QByteArray::number(stream.size())
            + "\n>>\nstream\n" + stream + "\nendstream\nendobj\n";
    }
    const qsizetype table = revised.size();
    revised += "xref\n";
    // Each object gets a subsection of its own, as the numbers need not follow one another. An
    // entry must be exactly 20 bytes: 10 digits of offset and the 10 characters after them.
    for (const auto& [object, offset] : offsets)
        revised += QByteArray::number(object) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0')
            + " 00000 n \n";
    return revised + "trailer\n<<" + dictionary.toLatin1() + "/Prev " + lastTable + "\n>>\nstartxref\n"
        + QByteArray::number(table) + "\n%%EOF\n";
}

} // namespace

QByteArray withPrintedText(const QByteArray& pdf, const QString& printed, const QFont& font)
{
    const QList<uint> characters = printed.toUcs4();
    QHash<QByteArray, QRawFont> faces;
    const QHash<char32_t, Drawn> drawn = drawnWith(characters, font, faces);
    static const QRegularExpression baseFont(R"(/BaseFont\s*/([^\s/<>\[\]()]+))");
    static const QRegularExpression toUnicode(R"(/ToUnicode\s+(\d+)\s+0\s+R)");
    std::map<int, QByteArray> revised;
    for (qsizetype at = pdf.indexOf("/Subtype /Type0"); at >= 0; at = pdf.indexOf("/Subtype /Type0", at + 1)) {
        // The type stands somewhere inside the font's dictionary, so the object is cut out from
        // the " obj" before it to the "endobj" after it.
        const qsizetype start = pdf.lastIndexOf(" obj", at);
        const QString dictionary = QString::fromLatin1(pdf.mid(start, pdf.indexOf("endobj", at) - start));
        const auto name = baseFont.match(dictionary);
        const auto map = toUnicode.match(dictionary);
        const QByteArray faceName = comparable(name.captured(1).toLatin1());
        const auto face = faces.constFind(faceName);
        // Passes over fonts without a map, and those whose name matches no face that drew a
        // printed character.
        if (!name.hasMatch() || !map.hasMatch() || face == faces.cend())
            continue;
        const int object = map.captured(1).toInt();
        const auto earlier = streamOf(pdf, object);
        if (!earlier)
            continue;
        const CharacterMap named = readCharacterMap(QString::fromLatin1(*earlier));
        if (const CharacterMap texts = printedTexts(named, characters, drawn, faceName, *face); texts != named)
            if (const QByteArray written = writtenCharacterMap(*earlier, texts); !written.isEmpty())
                revised[object] = written;
    }
    return revised.empty() ? pdf : withStreams(pdf, revised);
}

} // namespace pavrel
