#pragma once

#include <QDateEdit>

namespace pavrel {

/// A date picker, on today at first. A date is typed as it shows, with or without leading zeros, and each field
/// takes only digits that can still make a date: a month of 20 or a 30 February is never shown, and a digit that
/// would make one is refused in words, for a clerk who types from a page. A field that is only begun stays in
/// sight to be finished.
///
/// A date that arrives whole, by a paste, the menu, a middle click, a drop or an input method, loses the blanks at
/// its ends and replaces the whole date, or is refused whole in words, and the box keeps its date.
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
    /// Why a value of a field makes no date, in the year and the month given.
    QString whyNoDate(int section, int value, int year, int month) const;
    void typeDigit(QChar digit);
    void takeDigits();
    void showDigits();
    /// False where the field is only begun.
    bool nextSection();
    void endTyping();
    /// Takes a date that arrived whole. False where it is refused, which is told.
    bool receive(const QString& text);
    void showContextMenu(const QPoint& where);
    /// After the event that brought the refusal, since a message lets other events in before that has finished.
    void tell(const QString& text);

    std::optional<Typing> m_typing;
    bool m_telling = false; // a refusal waits to be shown
};

} // namespace pavrel
