#pragma once

#include <QTreeWidget>

namespace pavrel {

/// "所有", and under it the book categories.
class CategoryTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit CategoryTree(const QString& name);

    void showCategories(const QStringList& categories);
    /// The current category; for "所有" the wildcard.
    QString keyword() const;

signals:
    /// The user clicked a node or moved to it by key.
    void nodeChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pavrel
