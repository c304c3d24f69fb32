#pragma once

#include <QDateEdit>

namespace pavrel {

/// A date picker, on today at first. A date is typed as it shows, with or without leading zeros, and each field
/// takes only digits that can still make a date: a month of 20 or a 30 February is never shown. A field that is
/// only begun stays in sight to be finished.
class DateBox : public QDateEdit {
    Q_OBJECT

public:
    explicit DateBox(const QString& name);

    /// The date that the box shows; nothing while a field is only begun, such as a year of two digits.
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
    /// The field that is being typed, which shows its digits as typed. QDateEdit would correct them after every
    /// digit, so it is told of them only where they make a date.
    struct Typing {
        int section;
        int day; // as the user last gave it, which a shorter month only hides
        QString digits;
        bool shown = false; // whether the field shows the digits or still its value
    };

    std::pair<int, int> rangeOf(int section) const;
    bool canBecome(const QString& digits) const;
    bool isWhole(const QString& digits) const;
    bool isHalfTyped() const;
    void typeDigit(QChar digit);
    void takeDigits();
    void showDigits();
    /// False where the field is only begun.
    bool nextSection();
    void endTyping();

    std::optional<Typing> m_typing;
};

} // namespace pavrel
