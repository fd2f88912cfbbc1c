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

// The channel edit window on a programmed channel: the number, then the left
// column top to bottom, then the right one, then Close.
TEST_F(UiTabOrder, EditWindowsInReadingOrder) {
  TypeRx(1, "462.5625");
  struct Case {
    int tag;
    QStringList stops;
  };
  const Case cases[] = {
      {11, {"sexd", "eRx", "eTX", "cxRxDcts", "cxTxDcts", "cxWn", "cxRevTx", "cxPower", "cxScan", "cxBclo", "btnClose"}},
  };
  for (const Case& c : cases) {
    frame->ExecuteCommand(c.tag);
    ExpectOrder(frame->Windows().Find(c.tag), c.stops);
  }
}

}  // namespace
}  // namespace kx7q::test
