#pragma once

#include "platform/ui/dialog.h"

namespace pavrel {

/// The program's name and version.
class Frmabout : public ui::Dialog {
    Q_OBJECT

public:
    Frmabout();

private:
    ui::Picture m_picture{"Image1", "library", 1400};
    ui::Label m_name{"Lblname", "Pavrel"};
    ui::Label Lblver{"Lblver", "Ver:1.0"};
};

} // namespace pavrel
