#include "pavrel/books/category_tree.h"

#include "platform/ui/application.h"

#include <QKeyEvent>

namespace pavrel {

CategoryTree::CategoryTree(const QString& name)
{
    setObjectName(name);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setFixedWidth(ui::pixels(2400));
    connect(this, &QTreeWidget::itemClicked, this, &CategoryTree::nodeChosen);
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
    return currentItem() && currentItem()->parent() ? currentItem()->text(0) : "%";
}

void CategoryTree::keyPressEvent(QKeyEvent* event)
{
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before || event->key() == Qt::Key_Space)
        emit nodeChosen();
}

} // namespace pavrel
