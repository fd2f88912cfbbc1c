#pragma once
// The whole program as a person meets it: the real main window with its real
// child windows, shown and active, so that key presses go through Qt's
// shortcut handling and clicks land where a person would click.

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>

#include "channels/qt/TfBInfoEdit.h"
#include "channels/qt/TfChInfo.h"
#include "support/qt/MainFrameFixture.h"
#include "support/qt/WaitFor.h"

namespace kx7q::test {

// Records Qt's warnings about one key wanted by two shortcuts.
class AmbiguousShortcuts {
 public:
  AmbiguousShortcuts() { previous_ = qInstallMessageHandler(&AmbiguousShortcuts::Handle); Seen() = 0; }
  ~AmbiguousShortcuts() { qInstallMessageHandler(previous_); }
  static int& Seen() {
    static int seen = 0;
    return seen;
  }

 private:
  static void Handle(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("Ambiguous shortcut"))) ++Seen();
  }
  QtMessageHandler previous_;
};

class HandsFixture : public MainFrameFixture {
 protected:
  void SetUp() override {
    StartProgram();
    frame->UseWindowTable(ChildWindowTable());
    frame->show();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->ExecuteCommand(10);
    ASSERT_NE(Grid(), nullptr);
  }

  TfChInfo* Grid() const { return frame->Windows().Find<TfChInfo>(10); }
  TfBInfoEdit* Edit() const { return frame->Windows().Find<TfBInfoEdit>(11); }

  void ClickCell(int row, int col) {
    QTableWidget* g = Grid()->Grid();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
  }
  // Types a receive frequency into a channel's RX cell, as a person does.
  void TypeRx(int channel, const char* mhz) {
    ClickCell(channel + 1, TfChInfo::kRxColumn);
    auto* editor = Grid()->Grid()->findChild<QLineEdit*>("gvDataEditor");
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, mhz);
    QTest::keyClick(editor, Qt::Key_Return);
    WaitFor([&] { return !Grid()->ForeText(channel + 1, TfChInfo::kRxColumn).isEmpty(); }, 3000);
  }
  // A key pressed with the focus in widget.
  static void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    widget->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : widget, key, modifiers);
  }
  // Where the arrow of a drop-down box is drawn.
  static QPoint ArrowOf(QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box).center();
  }
  static bool ListOpen(QComboBox* box) { return box->view()->isVisible(); }
  // Clicks entry index of the open list of box.
  static void ClickEntry(QComboBox* box, int index) {
    // A list just opened ignores a release within the double-click time (the
    // release of the click that opened it), as it would under a hand.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QAbstractItemView* view = box->view();
    const QModelIndex entry = view->model()->index(index, 0);
    view->scrollTo(entry);
    // The middle of the entry's line as the list shows it (an item may be
    // laid out wider than the list).
    const QPoint at(view->viewport()->width() / 2, view->visualRect(entry).center().y());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  }

  std::uint8_t Record(int channel, int byte) const { return db.All.Radio(16 * channel + byte); }
};

}  // namespace kx7q::test
