// Where the child windows open and that they stay there: each new window
// lies wholly inside the visible MDI area, cascaded from the last one, and
// an import, Undo, Redo or a reload never moves or resizes an open window.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "compare/qt/TfCompare.h"
#include "core/DataFile.h"
#include "support/qt/MenuClicks.h"
#include "support/qt/RealWindowsFixture.h"
#include "ui/qt/CommandTable.h"

namespace kx7q::test {
namespace {

class UiWindowPlaces : public RealWindowsFixture {
 protected:
  void SetUp() override { StartWithRealWindows(); }
  QMdiSubWindow* FrameOf(int tag) const {
    EditWindow* window = frame->Windows().Find(tag);
    return window != nullptr ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
  }
  QRect View() const { return frame->MdiArea()->viewport()->rect(); }
  void CompareWithOwnFile() {
    ASSERT_TRUE(WriteDataFile(db.All, dir.File("same.dat")).ok());
    dialogAnswers["odCompare"] = ChoosingFile(QString::fromStdString(dir.File("same.dat")));
    ClickMenuEntry(*frame, kTagCompare);
  }
};

// Compare With File opened after four other windows lies inside the view,
// as does each of those; each new one opens below and right of the last.
TEST_F(UiWindowPlaces, NewWindowsOpenInsideTheViewCascaded) {
  const int tags[] = {11, 13, 14, 12};
  QPoint last(-1, -1);
  for (int tag : tags) {
    SCOPED_TRACE(tag);
    frame->ExecuteCommand(tag);
    QMdiSubWindow* sub = FrameOf(tag);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(View().contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y();
    if (last.x() >= 0 && View().contains(QRect(last + QPoint(30, 30), sub->size())))
      EXPECT_TRUE(sub->pos().x() > last.x() && sub->pos().y() > last.y());
    last = sub->pos();
  }
  CompareWithOwnFile();
  QMdiSubWindow* compare = FrameOf(kTagCompare);
  ASSERT_NE(compare, nullptr);
  EXPECT_TRUE(View().contains(compare->geometry()))
      << compare->geometry().x() << "," << compare->geometry().y() << " " << compare->width() << "x"
      << compare->height() << " in " << View().width() << "x" << View().height();
}

// A window the user moved and sized stays so through an import, Undo, Redo
// and the reloads that follow changes made in other windows.
TEST_F(UiWindowPlaces, ImportUndoRedoAndReloadsLeaveWindowsWhereTheyAre) {
  for (int tag : {11, 14}) frame->ExecuteCommand(tag);
  CompareWithOwnFile();
  FrameOf(11)->move(140, 90);
  FrameOf(10)->setGeometry(60, 40, 500, 300);
  std::map<int, QRect> before;
  for (int tag : {10, 11, 14, kTagCompare}) before[tag] = FrameOf(tag)->geometry();

  dir.PutText("list.csv", "Location,Name,Frequency\n1,A,446.00625\n2,B,446.01875\n");
  dialogAnswers["odImportCsv"] = ChoosingFile(QString::fromStdString(dir.File("list.csv")));
  dialogAnswers["fImportCsv"] = [](QDialog& d) { d.accept(); };
  const ImageBytes image = db.All.Image;
  frame->ExecuteCommand(81);
  ASSERT_NE(db.All.Image, image) << "the import did not happen";
  frame->ExecuteCommand(kTagUndo);
  frame->ExecuteCommand(kTagRedo);
  frame->RefreshViews(2);
  frame->RefreshViews(0);
  for (const auto& [tag, geometry] : before) EXPECT_EQ(FrameOf(tag)->geometry(), geometry) << tag;
}

// An import shows the new channels in every open window once, not once for
// the import and again for its step in the history.
using UiImportRefresh = MainFrameFixture;

TEST_F(UiImportRefresh, AnImportDecodesEachOpenWindowOnce) {
  StartProgram();
  for (int tag : {10, 11, 13}) frame->ExecuteCommand(tag);
  for (int tag : {10, 11, 13}) Window(tag)->decodes = 0;
  dir.PutText("list.csv", "Location,Name,Frequency\n1,A,446.00625\n");
  dialogAnswers["odImportCsv"] = ChoosingFile(QString::fromStdString(dir.File("list.csv")));
  dialogAnswers["fImportCsv"] = [](QDialog& d) { d.accept(); };
  frame->ExecuteCommand(81);
  ASSERT_TRUE(dialogs.contains("fImportCsv"));
  for (int tag : {10, 11, 13}) EXPECT_EQ(Window(tag)->decodes, 1) << tag;
}

}  // namespace
}  // namespace kx7q::test
