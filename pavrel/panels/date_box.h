#pragma once

#include <QDateEdit>

namespace pavrel {

/// A date picker, on today at first. A date is typed as it shows, with or without leading zeros.
class DateBox : public QDateEdit {
    Q_OBJECT

public:
    explicit DateBox(const QString& name);

    /// The date that the box shows; nothing if that is none, such as a typed 30 February.
    std::optional<QDate> enteredDate() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    QValidator::State validate(QString& text, int& cursor) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// QDateEdit would correct the date after every digit, so it is not told of them until the typing ends.
    struct Typing {
        int section;
        QString digits;
    };

    void typeDigit(QChar digit);
    void showDigits();
    void nextSection();
    void endTyping();

    std::optional<Typing> m_typing;
};

} // namespace pavrel
