#include "platform/db/case_folding.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace db {
namespace {

using Bytes = std::string_view;

// Wildcards stand in a folded pattern beside the characters, above the last of them.
constexpr char32_t anyRun = 0x110000;
constexpr char32_t anyOne = 0x110001;
// Above every character that anyone types, and so above every text that begins with the same letters.
constexpr char32_t last = 0x10FFFF;
// Beyond this no character has a case.
constexpr char32_t casedBelow = 0x20000;

char32_t folded(char32_t character)
{
    if (character < 0x80)
        return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
    return QChar::toCaseFolded(character);
}

/// The next character, moving past it. A byte that starts no character of UTF-8 counts as one of its own, in a
/// range that no character folds into.
char32_t next(Bytes& text)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    bool whole = length != 0 && length <= text.size();
    for (std::size_t at = 1; whole && at < length; ++at) {
        whole = (byte(at) & 0xC0) == 0x80;
        character = character << 6 | (byte(at) & 0x3F);
    }
    if (!whole) {
        text.remove_prefix(1);
        return 0xDC00 + lead;
    }
    text.remove_prefix(length);
    return character;
}

/// The characters that a text holding them needs folding to be found by: every one that folding changes, and
/// every one that it makes.
const std::bitset<casedBelow>& affectedByFolding()
{
    static const auto affected = [] {
        auto set = std::make_unique<std::bitset<casedBelow>>();
        for (char32_t character = 0; character < casedBelow; ++character) {
            if (const char32_t image = folded(character); image != character) {
                set->set(character);
                set->set(image);
            }
        }
        return set;
    }();
    return *affected;
}

bool isAffected(char32_t character)
{
    return character < casedBelow && affectedByFolding().test(character);
}

/// The ASCII letters that a character beyond ASCII folds into, such as k for the Kelvin sign and s for the long s,
/// in both cases: NOCASE alone cannot find those characters.
const std::bitset<0x80>& asciiImagesOfOthers()
{
    static const auto images = [] {
        std::bitset<0x80> set;
        for (char32_t character = 0x80; character < casedBelow; ++character) {
            if (const char32_t image = folded(character); image < 0x80) {
                set.set(image);
                set.set(QChar::toUpper(image));
            }
        }
        return set;
    }();
    return images;
}

/// Whether NOCASE finds the character in every form that folds as it does.
bool nocaseDecides(char32_t character)
{
    return character < 0x80 ? !asciiImagesOfOthers().test(character) : !isAffected(character);
}

void appendUtf8(std::string& bytes, char32_t character)
{
    if (character < 0x80) {
        bytes += static_cast<char>(character);
        return;
    }
    constexpr std::array<unsigned char, 4> leads{0, 0xC0, 0xE0, 0xF0};
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    bytes += static_cast<char>(leads.at(trailing) | (character >> (6 * trailing)));
    for (int at = trailing - 1; at >= 0; --at)
        bytes += static_cast<char>(0x80 | ((character >> (6 * at)) & 0x3F));
}

/// A LIKE pattern, made once for all the rows that a statement compares with it.
struct Pattern {
    Pattern(Bytes text, std::optional<char32_t> escape)
    {
        bool escaped = false;
        while (!text.empty()) {
            const char32_t character = next(text);
            if (!escaped && character == escape) {
                escaped = true;
                continue;
            }
            const bool literal = escaped || (character != '%' && character != '_');
            escaped = false;
            if (!literal) {
                folded.push_back(character == '%' ? anyRun : anyOne);
                hasAnyOne = hasAnyOne || character == '_';
                if (character == '%')
                    pieces.emplace_back();
                continue;
            }
            folded.push_back(db::folded(character));
            plain = plain && !isAffected(character);
            appendUtf8(pieces.back(), character);
        }
    }

    bool matches(Bytes text) const
    {
        if (plain && !hasAnyOne)
            return matchesBytes(text);
        thread_local std::u32string characters;
        characters.clear();
        while (!text.empty()) {
            const char32_t character = next(text);
            characters.push_back(plain ? character : db::folded(character));
        }
        return matchesCharacters(characters);
    }

    // No letter of a plain pattern can be met in any other case, and so the text is compared as it is stored.
    bool matchesBytes(Bytes text) const
    {
        // The pieces stand between the runs: the first at the start, the last at the end, the rest in order.
        const Bytes first = pieces.front();
        if (pieces.size() == 1)
            return text == first;
        const Bytes final = pieces.back();
        if (!text.starts_with(first) || text.size() < first.size() + final.size() || !text.ends_with(final))
            return false;
        text = text.substr(first.size(), text.size() - first.size() - final.size());
        for (std::size_t piece = 1; piece + 1 < pieces.size(); ++piece) {
            const std::size_t at = text.find(pieces[piece]);
            if (at == Bytes::npos)
                return false;
            text.remove_prefix(at + pieces[piece].size());
        }
        return true;
    }

    // The usual walk of a pattern with runs: on a mismatch, the last run takes one character more.
    bool matchesCharacters(std::u32string_view text) const
    {
        std::size_t at = 0;
        std::size_t in = 0;
        std::optional<std::size_t> run;
        std::size_t runTakesUpTo = 0;
        while (in < text.size()) {
            if (at < folded.size() && (folded[at] == anyOne || folded[at] == text[in])) {
                ++at;
                ++in;
            } else if (at < folded.size() && folded[at] == anyRun) {
                run = at++;
                runTakesUpTo = in;
            } else if (run) {
                at = *run + 1;
                in = ++runTakesUpTo;
            } else {
                return false;
            }
        }
        while (at < folded.size() && folded[at] == anyRun)
            ++at;
        return at == folded.size();
    }

    std::u32string folded;
    std::vector<std::string> pieces{{}}; ///< what stands before, between and after the runs, as UTF-8
    bool plain = true;
    bool hasAnyOne = false;
};

Bytes textOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

/// caseless_like(text, pattern [, escape]): `text LIKE pattern`, with the case of every letter ignored.
void caselessLike(sqlite3_context* context, int argumentCount, sqlite3_value** arguments)
{
    for (int argument = 0; argument < argumentCount; ++argument) {
        if (sqlite3_value_type(arguments[argument]) == SQLITE_NULL)
            return sqlite3_result_null(context);
    }
    const Bytes text = textOf(arguments[0]);
    if (const auto* pattern = static_cast<const Pattern*>(sqlite3_get_auxdata(context, 1)))
        return sqlite3_result_int(context, pattern->matches(text));

    const Bytes patternText = textOf(arguments[1]);
    if (static_cast<int>(patternText.size())
        > sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
        return sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
    std::optional<char32_t> escape;
    if (argumentCount == 3) {
        Bytes escapeText = textOf(arguments[2]);
        if (!escapeText.empty())
            escape = next(escapeText);
        if (!escape || !escapeText.empty())
            return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
    }
    auto pattern = std::make_unique<Pattern>(patternText, escape);
    sqlite3_result_int(context, pattern->matches(text));
    // Kept while the pattern stays the same; SQLite may also let it go at once.
    sqlite3_set_auxdata(context, 1, pattern.release(), [](void* made) { delete static_cast<Pattern*>(made); });
}

void caseless(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    Bytes text = textOf(arguments[0]);
    std::string folding;
    folding.reserve(text.size());
    while (!text.empty()) {
        const Bytes rest = text;
        const char32_t character = next(text);
        if (const char32_t image = folded(character); image != character)
            appendUtf8(folding, image);
        else
            folding.append(rest.substr(0, rest.size() - text.size()));
    }
    sqlite3_result_text(context, folding.data(), static_cast<int>(folding.size()), SQLITE_TRANSIENT);
}

/// The longest beginning of the text in which NOCASE alone decides every character: every text that folds as the
/// whole text does begins with it in NOCASE's eyes.
QString nocaseBeginning(const QString& text)
{
    qsizetype decided = 0;
    for (const char32_t character : text.toUcs4()) {
        if (!nocaseDecides(character))
            break;
        decided += QChar::requiresSurrogates(character) ? 2 : 1;
    }
    return text.left(decided);
}

/// The texts that begin with `from` in the order of NOCASE.
QString rangeOf(const QString& column)
{
    return column + " >= ? AND " + column + " < ?";
}

Values rangeFrom(const QString& from)
{
    return {from, from + QString::fromUcs4(&last, 1)};
}

} // namespace

void addCaseFolding(sqlite3* connection)
{
    constexpr int kind = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(
        connection, "caseless_like", 2, kind, nullptr, caselessLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(
        connection, "caseless_like", 3, kind, nullptr, caselessLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(connection, "caseless", 1, kind, nullptr, caseless, nullptr, nullptr, nullptr);
}

Condition same(const QString& column, const QString& text)
{
    const QString from = nocaseBeginning(text);
    if (from.size() == text.size())
        return {column + " = ?", {text}};
    const QString folds = "caseless(" + column + ") = caseless(?)";
    if (from.isEmpty())
        return {folds, {text}};
    Values parameters = rangeFrom(from);
    parameters.emplace_back(text);
    return {"(" + rangeOf(column) + " AND " + folds + ")", parameters};
}

Condition like(const QString& column, const QString& pattern)
{
    const auto isWildcard = [](QChar character) { return character == '%' || character == '_'; };
    const qsizetype wildcard = std::ranges::find_if(pattern, isWildcard) - pattern.begin();
    if (wildcard == pattern.size())
        return same(column, pattern);
    const QString literal = pattern.left(wildcard);
    const QString from = nocaseBeginning(literal);
    const QString matches = "caseless_like(" + column + ", ?)";
    if (from.isEmpty())
        return {matches, {pattern}};
    Values parameters = rangeFrom(from);
    // In the order of NOCASE the range holds exactly the texts that begin so.
    if (from == literal && wildcard == pattern.size() - 1 && pattern.back() == '%')
        return {"(" + rangeOf(column) + ")", parameters};
    parameters.emplace_back(pattern);
    return {"(" + rangeOf(column) + " AND " + matches + ")", parameters};
}

KeyAmbiguous::KeyAmbiguous(const QString& key)
    : Error("有几条记录与“" + key + "”只差字母的大小写，请按原样输入！")
{
}

std::optional<Row> keyed(std::vector<Row> rows, const QString& key, int keyColumn)
{
    if (rows.empty())
        return std::nullopt;
    const auto exact = std::ranges::find_if(rows, [&](const Row& row) { return row.text(keyColumn) == key; });
    if (exact != rows.end())
        return std::move(*exact);
    if (rows.size() > 1)
        throw KeyAmbiguous(key);
    return std::move(rows.front());
}

KeyTaken::KeyTaken(QString column)
    : Error("“" + column + "”已经存在。")
    , column(std::move(column))
{
}

bool keyIsTaken(Database& db, const QString& table, const QString& column, const QString& key)
{
    const Condition byKey = same(column, key);
    return db.exists("SELECT 1 FROM " + table + " WHERE " + byKey.sql, byKey.parameters);
}

void requireNewKey(Database& db, const QString& table, const QString& column, const QString& key)
{
    if (keyIsTaken(db, table, column, key))
        throw KeyTaken(column);
}

QStringList caselessDistinct(const QStringList& texts)
{
    QStringList distinct;
    std::unordered_set<std::u32string> seen;
    for (const QString& text : texts) {
        std::u32string key;
        for (const char32_t character : text.toUcs4())
            key.push_back(folded(character));
        if (seen.insert(std::move(key)).second)
            distinct.append(text);
    }
    return distinct;
}

} // namespace db
