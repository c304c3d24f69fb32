#pragma once

#include "platform/ui/messages.h"

#include <QSet>

namespace ui {

enum class KeySet {
    Quantity, ///< digits, Enter, Backspace and Delete
    Price,    ///< these and the full stops
};

/// Watches the keys released in a box, never its text. It judges a release only if the box got that key's
/// press and has kept the focus since: the Tab that entered the box and the Alt of an access key do not count.
class KeyFilter : public QObject {
    Q_OBJECT

public:
    KeyFilter(QWidget& box, KeySet keys, Handler onWrongKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepts(int key) const;

    KeySet m_keys;
    Handler m_onWrongKey;
    QSet<int> m_keysDown;
};

} // namespace ui
