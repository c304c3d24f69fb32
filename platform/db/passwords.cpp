/*
 * Hashes passwords with libsodium, and encrypts texts with a key kept in a file. A sealed text is
 * the Base64 form of a nonce followed by the authenticated box, and open splits it at the same
 * offset. The key is read from disk again for each text, so no copy of it stays in the Seal.
 */
#include "platform/db/passwords.h"

#include "platform/db/error.h"
#include "platform/db/new_file.h"
#include "platform/db/utf8.h"

#include <QFile>
#include <QFileInfo>
#include <sodium.h>

#include <array>

namespace db {
namespace {

void startSodium()
{
    // sodium_init returns 1 if it has run before, so this can be called ahead of each use.
    if (sodium_init() < 0)
        throw Error("无法初始化密码库。");
}

unsigned char* bytesOf(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::optional<QByteArray> readKey(const QString& path)
{
    QFile file(path);
    const QByteArray key = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return key.size() == crypto_secretbox_KEYBYTES ? std::optional(key) : std::nullopt;
}

void writeNewKey(const QString& path)
{
    QFile file(path);
    // The flush brings out write errors, such as a full disk, before createPrivateFile gives the
    // draft its final name.
    if (!file.open(QIODevice::WriteOnly) || file.write(randomBytes(crypto_secretbox_KEYBYTES)) < 0 || !file.flush())
        throw Error(file.errorString());
}

} // namespace

QString hashPassword(const QString& password)
{
    startSodium();
    const QByteArray folded = password.toCaseFolded().toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), folded.constData(), folded.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Error("内存不足，无法处理密码。");
    return QString::fromLatin1(hash.data());
}

bool passwordMatches(const std::optional<QString>& hash, const QString& password)
{
    if (!hash) {
        hashPassword(password);
        return false;
    }
    startSodium();
    // Must fold as hashPassword does, or stored hashes stop matching: "Secret" and "SECRET" both
    // become "secret".
    const QByteArray folded = password.toCaseFolded().toUtf8();
    return crypto_pwhash_str_verify(hash->toLatin1().constData(), folded.constData(), folded.size()) == 0;
}

Seal::Seal(QString keyFile)
    : m_keyFile(std::move(keyFile))
{
}

QString Seal::close(const QString& text) const
{
    startSodium();
    try {
        // A result of false means that a key file already stands there, perhaps made by another
        // process a moment ago; it is read below like a new one.
        createPrivateFile(m_keyFile, writeNewKey);
    } catch (const Error&) {
        return {};
    }
    auto key = readKey(m_keyFile);
    if (!key)
        return {};
    QByteArray plain = text.toUtf8();
    // Each text needs a fresh nonce, as reusing one with the same key would reveal relations
    // between texts. Five bytes of text give 24 + 16 + 5 = 45 bytes, or 60 Base64 letters.
    QByteArray nonce = randomBytes(crypto_secretbox_NONCEBYTES);
    QByteArray box(plain.size() + crypto_secretbox_MACBYTES, 0);
    crypto_secretbox_easy(bytesOf(box), bytesOf(plain), plain.size(), bytesOf(nonce), bytesOf(*key));
    return QString::fromLatin1((nonce + box).toBase64());
}

KeyState Seal::keyState() const
{
    const QFileInfo info(m_keyFile);
    // exists() follows links and is false for a broken one; the second test lets that case go on
    // to NotAFile.
    if (!info.exists() && !info.isSymLink())
        return KeyState::Missing;
    if (!info.isFile())
        return KeyState::NotAFile;
    QFile file(m_keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return KeyState::Unreadable;
    return file.size() == crypto_secretbox_KEYBYTES ? KeyState::Usable : KeyState::Damaged;
}

std::optional<QString> Seal::open(const QString& sealed) const
{
    startSodium();
    auto key = readKey(m_keyFile);
    const QByteArray stored = QByteArray::fromBase64(sealed.toLatin1());
    QByteArray nonce = stored.left(crypto_secretbox_NONCEBYTES);
    QByteArray box = stored.mid(crypto_secretbox_NONCEBYTES);
    // A box shorter than its authentication code would make the size of plain negative.
    if (!key || box.size() < crypto_secretbox_MACBYTES)
        return std::nullopt;
    QByteArray plain(box.size() - crypto_secretbox_MACBYTES, 0);
    if (crypto_secretbox_open_easy(bytesOf(plain), bytesOf(box), box.size(), bytesOf(nonce), bytesOf(*key)) != 0)
        return std::nullopt;
    return fromUtf8(plain);
}

} // namespace db
