#pragma once

#include <QStringList>

// Each opens the real windows on the program folder given, and answers the milliseconds from one command to its
// painted result.
namespace bench {

double timeAllSales(const QString& folder);
double timeCatalogue(const QString& folder);
double timeSearch(const QString& folder);
/// One of the manager's dialogs, by the name of its menu item.
double timeDialog(const QString& folder, const QString& command);
/// The year, the month and the day as they are typed.
double timePeriod(const QString& folder, const QStringList& period);
/// From the button, through the confirmation, to the message of success.
double timeSale(const QString& folder);
double timeLibraryBooks(const QString& folder);
double timePreview(const QString& folder);

/// Visits each of the manager's tabs and scrolls its grid to the end.
void visitEveryTab(const QString& folder);

} // namespace bench
