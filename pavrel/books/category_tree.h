#pragma once

#include <QTreeWidget>

namespace pavrel {

/// "所有", and under it the book categories.
class CategoryTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit CategoryTree(const QString& name);

    void showCategories(const QStringList& categories);
    /// The selected category; for "所有" the wildcard.
    QString keyword() const;

signals:
    /// The user selected a node, by whatever key or button, or clicked the selected one again.
    void nodeChosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QTreeWidgetItem* selectedNode() const;

    const QTreeWidgetItem* m_selectedBeforePress = nullptr;
};

} // namespace pavrel
