#pragma once

#include <QStringDecoder>

namespace db {

/// The text exactly as it was stored. QString::fromUtf8 drops a leading U+FEFF, and so turns one ID into another.
inline QString fromUtf8(QByteArrayView bytes)
{
    using enum QStringDecoder::Flag;
    return QStringDecoder(QStringDecoder::Utf8, Stateless | ConvertInitialBom).decode(bytes);
}

} // namespace db
