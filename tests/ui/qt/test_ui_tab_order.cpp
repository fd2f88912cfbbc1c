// Tab through every window and dialog as a person does: the stops come in
// the order the eye reads the window, and Shift+Tab walks them back.
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "channels/ChannelEdit.h"
#include "channels/qt/TfToneOption.h"
#include "compare/qt/TfCompare.h"
#include "core/qt/TfModel.h"
#include "csv/qt/TfImportCsv.h"
#include "i18n/qt/TfFrmAbout.h"
#include "i18n/qt/TfHelp.h"
#include "i18n/qt/TfSetLanguage.h"
#include "link/qt/TfReadRadio.h"
#include "link/qt/TfRestore.h"
#include "link/qt/TfSafeWrite.h"
#include "link/qt/TfSetPort.h"
#include "link/qt/TfVirtualRadio.h"
#include "link/qt/TfWriteRadio.h"
#include "settings/qt/TfEmbeddedMessage.h"
#include "support/qt/HandsFixture.h"

namespace kx7q::test {
namespace {

class UiTabOrder : public HandsFixture {
 protected:
  // The names of the controls Tab stops at, from first, until the focus
  // comes back to first or leaves window.
  static QStringList Stops(QWidget* window, QWidget* first, Qt::Key key = Qt::Key_Tab) {
    first->setFocus(Qt::TabFocusReason);
    QStringList stops{Name(QApplication::focusWidget())};
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || focus == first || !window->isAncestorOf(focus)) break;
      stops << Name(focus);
    }
    return stops;
  }
  // A control is named by its object name, or by its parent's (the field of
  // a spin box or drop-down).
  static QString Name(QWidget* w) {
    while (w != nullptr && w->objectName().isEmpty()) w = w->parentWidget();
    return w != nullptr ? w->objectName() : QString();
  }
  static QStringList Reversed(QStringList list) {
    std::reverse(list.begin(), list.end());
    return list;
  }
  // Tab from the first stop gives expected; Shift+Tab from the last stop
  // gives it backwards.
  void ExpectOrder(QWidget* window, const QStringList& expected) {
    SCOPED_TRACE(window->objectName().toStdString());
    QWidget* first = window->findChild<QWidget*>(expected.first());
    ASSERT_NE(first, nullptr) << expected.first().toStdString();
    const QStringList forward = Stops(window, first);
    EXPECT_EQ(forward, expected) << forward.join(" ").toStdString();
    QWidget* last = window->findChild<QWidget*>(expected.last());
    ASSERT_NE(last, nullptr);
    const QStringList back = Stops(window, last, Qt::Key_Backtab);
    EXPECT_EQ(back, Reversed(expected)) << back.join(" ").toStdString();
  }
  void ExpectDialogOrder(QDialog& dialog, const QStringList& expected) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ExpectOrder(&dialog, expected);
    dialog.close();
  }
};

// Every edit window, the channel edit window on a programmed channel: top to
// bottom; in the channel edit window the number, the left column, the right
// column, then Close.
TEST_F(UiTabOrder, EditWindowsInReadingOrder) {
  TypeRx(1, "462.5625");
  struct Case {
    int tag;
    QStringList stops;
  };
  const Case cases[] = {
      {11, {"sexd", "eRx", "eTX", "cxRxDcts", "cxTxDcts", "cxWn", "cxRevTx", "cxPower", "cxScan", "cxBclo", "btnClose"}},
      {12, {"cxKey1_S", "btnCancel"}},
      {13, {"cxVox_s", "cxVox", "cxVoxDely", "btnCancel"}},
      {14, {"cxSQL", "cxWavs", "cxTone", "cxTxInhibit", "cxTot", "cxRate", "cxAlt", "cxFM", "btnCancel"}},
      {15, {"cxModel", "cxFreq", "cxSerial", "cxRadioTime", "cxLeaveTime", "btnCancel"}},
      {16, {"cxoPasd", "cbNps", "btnCancel"}},
      {17, {"cxPttID", "cxEnt", "cxSideTone", "cxStunType", "cxStunCode", "btnCancel"}},
      {19, {"cxScanSpeed", "cxScanDely", "btnCancel"}},
  };
  for (const Case& c : cases) {
    frame->ExecuteCommand(c.tag);
    ExpectOrder(frame->Windows().Find(c.tag), c.stops);
  }
}

// Each dialog: its fields top to bottom, then Ok and Cancel. The tone
// picker's code table keeps the arrows and lets Tab go; of a group of
// radio buttons Tab stops at the one chosen.
TEST_F(UiTabOrder, DialogsInReadingOrder) {
  struct Case {
    std::unique_ptr<QDialog> dialog;
    QStringList stops;
  };
  Case cases[] = {
      {std::make_unique<TfModel>(db, frame.get()), {"cbCopmut", "cbPd", "btnOk", "btnCancel"}},
      {std::make_unique<TfSetPort>(db, QStringList{"COM1", "COM4"}, frame.get()), {"cxPort1", "btnOk", "btnCancel"}},
      {std::make_unique<TfSetLanguage>(db, frame.get()), {"cbLanguage", "btnOk", "btnCancel"}},
      {std::make_unique<TfReadRadio>(db, frame.get()), {"btnOk", "btnCancel"}},
      {std::make_unique<TfWriteRadio>(db, frame.get()), {"btnOk", "btnCancel"}},
      {std::make_unique<TfSafeWrite>(db, frame.get()), {"cbBackup", "cbVerify", "btnOk", "btnCancel"}},
      {std::make_unique<TfEmbeddedMessage>(db, frame.get()), {"edEMA", "edEMB", "btnOk", "btnCancel"}},
      {std::make_unique<TfToneOption>(db, frame.get()), {"rCTCSS", "gvCtcss"}},
      {std::make_unique<TfVirtualRadio>(db, frame.get()),
       {"cbModel", "cbBand", "rbNew", "eFile", "btnBrowse", "cbSilent", "cbOtherModel", "cbSilentAfter",
        "cbBreakAfter", "cbCorrupt", "cbSilentAfterWritten", "eRadios", "cbPace", "btnOk", "btnCancel"}},
      {std::make_unique<TfImportCsv>(db, "list.csv", "1 row read", QStringList{"Line 2, Channel 1: 446.00000"}, frame.get()),
       {"mReport", "btnImport", "btnCancel"}},
  };
  for (Case& c : cases) ExpectDialogOrder(*c.dialog, c.stops);
}

}  // namespace
}  // namespace kx7q::test
