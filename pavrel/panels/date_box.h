#pragma once

#include <QDateEdit>

namespace pavrel {

/// A date picker, on today at first.
class DateBox : public QDateEdit {
    Q_OBJECT

public:
    explicit DateBox(const QString& name);
};

} // namespace pavrel
