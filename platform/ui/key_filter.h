#pragma once

#include "platform/ui/messages.h"

#include <QLineEdit>
#include <QSet>
#include <QValidator>

namespace ui {

enum class KeySet {
    Quantity, ///< digits, Enter, Backspace and Delete
    Price,    ///< these and the full stops
};

/// Keeps out of a number box whatever its keys could not type. It judges a key when it is released, and only if
/// the box got that key's press and has kept the focus since: the Tab that entered the box and the Alt of an
/// access key do not count. A text that arrives without a key, by the mouse's paste, a drop or an input method, is
/// judged by its characters, and one that no allowed key gives counts as that key.
class KeyFilter : public QValidator {
    Q_OBJECT

public:
    KeyFilter(QLineEdit& box, KeySet keys, Handler onWrongKey);

    State validate(QString& text, int& cursor) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepts(int key) const;
    bool couldType(QChar character) const;
    /// Once for each wrong entry, however many ways it came by.
    void refuse();

    QLineEdit& m_box;
    const QValidator* m_next; // the box's own rule for every line
    KeySet m_keys;
    Handler m_onWrongKey;
    QSet<int> m_keysDown;
    mutable QString m_taken;
    mutable bool m_refusalIsDue = false;
};

} // namespace ui
