#pragma once

#include "book/data/accounts.h"

#include <QHash>

// Where a workspace's controls stand before any layout pass. All lengths are in twips, measured inside the
// control's frame, or inside the tab control (tab strip included) for what stands directly on a tab.
namespace book {

enum TabNumber { BrowseTab, SearchTab, PolicyTab, FeedbackTab, ShopTab };

struct Box {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Box&) const = default;
};

/// By the control's name.
using Placement = QHash<QString, Box>;

/// A fixed label, which never moves.
struct Caption {
    QString holder; ///< the name of its frame or page
    QString text;
    float left;
    float top;
};

struct Design {
    Placement controls;
    QList<Caption> captions;
};

Design designOf(Role role);

/// The name of the page of a tab.
QString pageName(int tab);
/// The frame of the member policy: on the right for a guest, on the left for all others.
QString policyFrameName(Role role);

} // namespace book
