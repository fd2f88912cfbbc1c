#include "print/qt/ReportExport.h"

#include <QMdiArea>

#include "widgets/qt/ChildWindows.h"
#include "widgets/qt/NullMainOps.h"
#include "print/qt/ReportFill.h"
#include "print/qt/ReportPainter.h"

namespace kx7q {
Status WriteReportPdf(Maindb& db, const QString& path, const QDateTime& now) {
  // No main window: the fill only reads the windows, nothing to keep in step.
  NullMainOps main;
  QMdiArea area;
  ChildWindows windows(&area, db, main);
  ReportTables& tables = PrintTables();
  FillReport(tables, db, windows);
  return ExportReportPdf(tables, path, now);
}

}  // namespace kx7q
