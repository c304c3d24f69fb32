#pragma once

#include "platform/ui/line_edit.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <limits>

namespace ui {

/// What the input checks need of a box, whatever its kind.
class Field {
public:
    virtual ~Field() = default;

    virtual QWidget& widget() = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void selectText() = 0;
    /// A locked box takes no typing, and Tab passes it by.
    virtual void setLocked(bool locked) = 0;
    /// Blanks are content; a list's prompt is not.
    virtual bool isEmpty() const { return text().isEmpty(); }

    void fillIfEmpty(const QString& placeholder);
    void focusAndSelect();
};

using Fields = std::vector<std::reference_wrapper<Field>>;

void clearFields(const Fields& fields);
void lockFields(const Fields& fields, bool locked = true);

/// A box of one line.
class TextBox : public LineEdit, public Field {
    Q_OBJECT

public:
    explicit TextBox(const QString& name, int maxLength = longestEntry);

    QWidget& widget() override { return *this; }
    QString text() const override { return QLineEdit::text(); }
    void setText(const QString& text) override;
    void selectText() override { offerForReplacement(); }
    void setLocked(bool locked) override;

    /// Typing stops at this length, counted as lengthAsSeen counts, and a text that arrives whole and would go
    /// beyond it is refused whole. A text that the program puts there stays whole.
    void setMaxLength(int length) { OneLine::limit(*this, length); }

    /// Shows "*" for each character.
    void hideText();
    /// The width that the box asks of a layout, in Chinese characters.
    void setColumns(int columns);

    QSize sizeHint() const override;

private:
    int m_columns = 14;
};

/// A box for an ID or a number that is looked up or stored as typed. Full-width forms arrive as their ASCII forms.
class IdBox : public TextBox {
    Q_OBJECT

public:
    explicit IdBox(const QString& name, int maxLength = longestEntry);
};

/// A box of several lines. What arrives in it keeps no control character but tab and line break. A text that
/// arrives whole loses the blanks and line breaks at its ends, as in a box of one line; those inside it stay.
class MemoBox : public QPlainTextEdit, public Field {
    Q_OBJECT

public:
    enum ScrollBars { Vertical, Both }; ///< with both, lines do not wrap

    MemoBox(const QString& name, ScrollBars scrollBars);

    QWidget& widget() override { return *this; }
    QString text() const override;
    void setText(const QString& text) override;
    void selectText() override { selectAll(); }
    void setLocked(bool locked) override;

    /// Typing stops at this length, counted as lengthAsSeen counts, and at longestEntry where none is set. A text
    /// that arrives whole, by a paste, a drop or an input method, and would go beyond it is refused whole, with a
    /// word that gives the length, before any costlier work on it; a refused drop stays where it came from. A text
    /// that the program puts there stays whole, and can be edited within its own length.
    void setMaxLength(int length);
    /// The height that the box asks of a layout.
    void setLines(int lines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// The most that the box holds now: its length, or the longer text that the program put there.
    qsizetype room() const { return std::max<qsizetype>(m_maxLength, m_programLength); }
    /// Whether the box would take the text in place of its characters from `start` to `end`.
    bool fits(const QString& arriving, qsizetype start, qsizetype end) const;
    /// Whether the box takes a text that arrives at `at`, measured only where it is not plainly too long.
    bool takes(const QString& raw, qsizetype at) const;
    void hover(QDragMoveEvent& event);

    int m_lines = 4;
    int m_maxLength = longestEntry;
    qsizetype m_programLength = 0; // of the program's last text, till the clerk brings it within the length
};

/// A drop-down list whose text can also be typed. Typed text stays as typed, and the list changes only by code.
class ListBox : public QComboBox, public Field {
    Q_OBJECT

public:
    /// The prompt is the box's first text and stands for "nothing chosen".
    explicit ListBox(const QString& name, const QString& prompt = {});

    QWidget& widget() override { return *this; }
    QString text() const override { return currentText(); }
    void setText(const QString& text) override;
    void selectText() override { m_editor->offerForReplacement(); }
    void setLocked(bool locked) override;
    bool isEmpty() const override { return text().isEmpty() || text() == m_prompt; }

    /// Typed IDs arrive as an ID box takes them.
    void holdIds() { OneLine::holdIds(*m_editor); }
    /// Replaces the list and shows the prompt.
    void offer(const QStringList& items);
    void showPrompt() { setText(m_prompt); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    /// Selects the prompt, so that typing replaces it.
    void offerPrompt();

    QString m_prompt;
    LineEdit* m_editor;
};

} // namespace ui
