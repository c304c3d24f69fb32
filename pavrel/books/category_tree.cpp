/*
 * Shows the categories under one root and emits nodeChosen when the user picks a node, after which
 * keyword() gives the text to search by. A changed selection reports itself; a click on the node
 * already selected changes nothing, so mousePressEvent() notes the selection before the base class
 * handles the press, and the click handler compares against it.
 */
#include "pavrel/books/category_tree.h"

#include "platform/ui/application.h"

namespace pavrel {

CategoryTree::CategoryTree(const QString& name)
{
    setObjectName(name);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setFixedWidth(ui::pixels(2400));
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Clearing the tree can also end a selection, and that is no choice.
        if (selectedNode())
            emit nodeChosen();
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](const QTreeWidgetItem* node) {
        if (node == m_selectedBeforePress && node->isSelected())
            emit nodeChosen();
    });
}

void CategoryTree::showCategories(const QStringList& categories)
{
    clear();
    auto root = std::make_unique<QTreeWidgetItem>(QStringList{"所有"});
    for (const QString& category : categories)
        new QTreeWidgetItem(root.get(), {category});
    addTopLevelItem(root.release());
    topLevelItem(0)->setExpanded(true);
}

QString CategoryTree::keyword() const
{
    const QTreeWidgetItem* node = selectedNode();
    return node && node->parent() ? node->text(0) : "%";
}

void CategoryTree::mousePressEvent(QMouseEvent* event)
{
    m_selectedBeforePress = selectedNode();
    QTreeWidget::mousePressEvent(event);
}

const QTreeWidgetItem* CategoryTree::selectedNode() const
{
    return selectedItems().value(0);
}

} // namespace pavrel
