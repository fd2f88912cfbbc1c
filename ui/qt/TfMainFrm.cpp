#include "ui/qt/TfMainFrm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ImageDefaults.h"
#include "core/Registry.h"
#include "i18n/IniFile.h"
#include "i18n/Language.h"
#include "i18n/ProgramSettings.h"
#include "i18n/RecentFiles.h"
#include "i18n/qt/QtTexts.h"
#include "widgets/qt/Localise.h"
#include "link/qt/PortScan.h"
#include "link/qt/VirtualRadioPort.h"
#include "link/qt/TfSetPort.h"
#include "widgets/qt/Artwork.h"
#include "widgets/qt/FieldHistoryKeys.h"
#include "widgets/qt/FileChoice.h"
#include "ui/qt/CommandTable.h"

namespace kx7q {
namespace {

const char* const kDataFilter = "DataFileFilter";

}  // namespace

TfMainFrm::TfMainFrm(Maindb& db, QWidget* parent) : QMainWindow(parent), db_(db) {
  setObjectName("fMainFrm");
  setWindowIcon(ApplicationIcon());

  presentPorts = [this] { return PresentPorts(QString::fromStdString(db_.SettingsPath)); };
  // The file dialogs start where the user works (DialogFolder), never in the
  // folder the program happened to be started from.
  chooseOpenFile = [this] {
    QFileDialog dialog(this, QString(), DialogFolder(), FilterText(&db_.Language, kDataFilter));
    dialog.setObjectName("odOpen");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("dat");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
  };
  chooseSaveFile = [this] {
    QFileDialog dialog(this, QString(), DialogFolder(), FilterText(&db_.Language, kDataFilter));
    dialog.setObjectName("sdSave");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("dat");  // "radio" becomes "radio.dat"
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
  };

  auto* central = new QWidget(this);
  central->setObjectName("pMain");
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(central);

  mdi_ = new QMdiArea(central);
  mdi_->setObjectName("MdiArea");
  windows_ = std::make_unique<ChildWindows>(mdi_, db_, *this);

  BuildMenu();
  BuildToolbar();
  layout->addWidget(pBar_);
  BuildTreePanel();
  splitter_ = new QSplitter(Qt::Horizontal, central);
  splitter_->setObjectName("Splitter1");
  splitter_->addWidget(pTree_);
  splitter_->addWidget(mdi_);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({230, 800});
  layout->addWidget(splitter_, 1);
  BuildStatusBar();

  Label5_ = new QLabel("No. - ", this);
  Label5_->setObjectName("Label5");
  Label5_->hide();
  lCom_ = new QLabel("Port: ", this);
  lCom_->setObjectName("lCom");
  lCom_->hide();
  cbCom_ = new QComboBox(this);
  cbCom_->setObjectName("cbCom");
  SetItemMode(cbCom_, ItemMode::None);
  cbCom_->hide();
  ImBack_ = new QLabel(this);
  ImBack_->setObjectName("ImBack");
  ImBack_->hide();

  Timer_ = new QTimer(this);
  Timer_->setObjectName("Timer");
  Timer_->setInterval(1000);
  connect(Timer_, &QTimer::timeout, this, [this] { ShowClock(); });
  Timer_->start();

  // Undo and Redo follow the history of the code plug.
  db_.History.changed = [this] {
    UpdateHistoryActions();
    for (EditWindow* window : windows_->Open()) window->CodePlugChanged();
  };
  UpdateHistoryActions();
  // Their keys reach the history from inside text fields too.
  qApp->installEventFilter(new FieldHistoryKeys(this, *this));

  setWindowTitle(DecodeText(db_.All.ModelBaseName));
  resize(1024, 720);
}

TfMainFrm::~TfMainFrm() { db_.History.changed = nullptr; }

// ---- first show and closing ----------------------------------------------------

void TfMainFrm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) FormShow();
}

void TfMainFrm::FormShow() {
  if (shown_) return;
  shown_ = true;
  TALL& all = db_.All;
  // 1. The background picture, tiled over the MDI area.
  ImBack_->setPixmap(BackgroundTile());
  mdi_->setBackground(QBrush(ImBack_->pixmap()));
  // 2.
  nTestOnline_->setVisible(all.TestOnlineVisible);
  // 3, 4. The first model with its default band, and a new code plug for it.
  if (const TMacType* first = db_.MacList.Get(0)) ApplyModelInfo(all, db_.MacList, db_.FrqList, first->Code, 0, false);
  SetImageDefaults(all, db_.FrqList);
  // 5. The configured port, checked against the ports present.
  const QStringList ports = presentPorts ? presentPorts() : QStringList();
  cbCom_->clear();
  cbCom_->addItems(ports);
  CheckStartupPort(all, ports);
  cbCom_->setCurrentIndex(cbCom_->findText(QString::fromStdString(all.PortName)));
  // 6, 7.
  ParseCurrentBand(all);
  FileName.clear();
  // 8. Qt's own texts in the program's language too.
  FollowProgramLanguage(all);
  if (all.LanguageIndex > 0) LocaliseWindow(this, all, true);
  // 9.
  BuildTree();
  UpdateStatus();
  // The File menu's recent files, from SysInfo.Ini.
  IniFile settings;
  settings.Load(db_.SettingsPath);
  recent_ = ReadRecentFiles(settings);
  UpdateRecentFiles();
  // 10.
  windows_->Show(kTagChannelGrid);
  // 11.
  all.Modified = false;
  db_.History.Reset(db_.All, true);
  // 12.
  cxTree_->expandAll();
  cxTree_->setCurrentItem(cxTree_->topLevelItem(0));
}

void TfMainFrm::closeEvent(QCloseEvent* event) {
  // A cell still being typed in counts as an edit, so that the question
  // about unsaved changes knows of it.
  FinishEditing();
  const TLanguage& texts = db_.Language;
  if (!Ask(texts, "ExitProgram", this)) {
    event->ignore();
    return;
  }
  // A cancelled save dialog does not stop the close (the user chose to exit);
  // a save that failed does, so the changes are not lost.
  if (!OfferToSave()) {
    event->ignore();
    return;
  }
  // The virtual radio goes with the program, and its port is not saved.
  if (auto* radio = findChild<VirtualRadioPort*>()) radio->Stop();
  WriteSettingsBack();
  windows_->CloseAll();
  event->accept();
}

void TfMainFrm::WriteSettingsBack() {
  IniFile settings;
  if (!settings.Load(db_.SettingsPath) && QFileInfo::exists(QString::fromStdString(db_.SettingsPath))) {
    // A settings file that is there but cannot be read is not replaced by
    // one holding only the three keys written back: its other keys would be lost.
    ReportFileFailure(Status::Because("FileError", "WhyUnreadable", {db_.SettingsPath}), db_.SettingsPath);
    return;
  }
  const std::string before = settings.Text();
  WriteSettings(db_.All, settings);
  WriteRecentFiles(recent_, settings);
  if (db_.SettingsReadOnly) {
    // Said once, and only when there is a change that cannot be kept.
    if (settings.Text() != before) InformFailure(db_.Language, Status::Fail("SettingsNotKept", db_.All.UserDir), this);
    return;
  }
  const Status saved = settings.Save(db_.SettingsPath);
  if (!saved) ReportFileFailure(saved, db_.SettingsPath);
}

// ---- dispatch ------------------------------------------------------------------

int TfMainFrm::RunDialog(QDialog& dialog) {
  if (dialogRunner) return dialogRunner(dialog);
  return dialog.exec();
}

// Every open in-place editor stores what it holds and closes, so that no
// editor outlives the view it belongs to and no typed text is lost.
void TfMainFrm::FinishEditing() {
  for (EditWindow* window : windows_->Open()) window->EndEditing();
}

void TfMainFrm::ExecuteCommand(int tag) {
  FinishEditing();
  switch (tag) {
    case 1: NewCodePlug(); return;
    case 2: OpenDataFile(); return;
    case 3: SaveDataFile(); return;
    case 4: SaveDataFileAs(); return;
    case kTagRestore: RestoreFromBackup(); return;
    case 30: ModelSetup(); return;
    case 31: SetPort(); return;
    case 32: ChangeLanguage(); return;
    case kTagTrace: ToggleTrace(); return;
    case 50: mdi_->cascadeSubWindows(); return;
    case 51:
    case 52: {
      // 51: windows one above the other; 52: side by side.
      const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
      QList<QMdiSubWindow*> shown;
      for (QMdiSubWindow* sub : subs)
        if (!sub->isMinimized() && sub->isVisible()) shown.push_back(sub);
      if (shown.isEmpty()) return;
      const QRect area = mdi_->viewport()->rect();
      const int n = static_cast<int>(shown.size());
      for (int i = 0; i < n; ++i) {
        shown[i]->showNormal();
        if (tag == 51)
          shown[i]->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
        else
          shown[i]->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
      }
      return;
    }
    case 53: {
      // Minimised windows in a row along the bottom.
      int x = 0;
      for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isMinimized()) continue;
        sub->move(x, mdi_->viewport()->height() - sub->height());
        x += sub->width();
      }
      return;
    }
    case 54: windows_->CloseAll(); return;
    case 60: ShowHelp(); return;
    case 61: ShowAbout(); return;
    case kTagUndo: UndoStep(); return;
    case kTagRedo: RedoStep(); return;
    case kTagTestOnline: return;
    default: break;
  }
  if (tag >= kTagFirstRecentFile && tag < kTagFirstRecentFile + kRecentFileCount) {
    OpenRecentFile(tag - kTagFirstRecentFile);
    return;
  }
  if (windows_->IsWindowTag(tag)) {
    windows_->Show(tag);
    return;
  }
  windows_->RunCommand(tag, this);  // print, embedded message, read, write
  for (EditWindow* window : windows_->Open()) window->CodePlugChanged();
}

// ---- views -------------------------------------------------------------------------

void TfMainFrm::RefreshViews(int kind) {
  switch (kind) {
    case 0:
      if (EditWindow* grid = windows_->Find(kTagChannelGrid)) grid->ReloadCurrentChannel();
      break;
    case 1:
      CloseAllChildren();
      windows_->Show(kTagChannelGrid);
      break;
    case 2:
      if (EditWindow* edit = windows_->Find(kTagChannelEdit)) edit->ReloadCurrentChannel();
      break;
    default:
      break;
  }
}

void TfMainFrm::SelectChannelNode(int kind) {
  if (QTreeWidgetItem* node = ChannelNode(db_.All.CurrentChannel)) cxTree_->setCurrentItem(node);
  if (kind == 2) RefreshViews(2);
}

void TfMainFrm::ResetAfterRead() {
  FileName.clear();
  UpdateStatus();
  RefreshViews(1);
  // A new code plug, not yet saved anywhere.
  db_.History.Reset(db_.All, false);
}

void TfMainFrm::CloseAllChildren() { windows_->CloseAll(); }

void TfMainFrm::UseWindowTable(const std::vector<ChildWindowEntry>& table) {
  windows_->CloseAll();
  windows_ = std::make_unique<ChildWindows>(mdi_, db_, *this, table);
}

}  // namespace kx7q
