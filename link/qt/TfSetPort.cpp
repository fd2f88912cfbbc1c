/*
 * Lets the dealer pick a port from twenty COM buttons in two columns, each beside a label with its
 * device from the settings file and any adapter details. Buttons of ports in present_ are enabled;
 * while shown, a timer calls Refresh every kRefreshMs, which asks existingPorts_ again, updates
 * present_ and seen_ and redraws through ShowPorts. Ok writes the checked button's name into
 * db_.All.PortName.
 */
#include "link/qt/TfSetPort.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/IniFile.h"
#include "widgets/qt/Localise.h"
#include "link/PortNames.h"

namespace kx7q {
namespace {

constexpr int kRefreshMs = 1000;

// "COM7" gives 7; a name without a number gives 0, outside 1 to kDialogPorts, so callers skip it.
int NumberOf(const QString& portName) { return PortNumberOf(portName.toStdString()).value_or(0); }

}  // namespace

// Upper-cased first, then kept when no port is present or it is among them; otherwise it becomes
// the first present port: "com9" with COM3 and COM4 present becomes "COM3".
void CheckStartupPort(TALL& all, const QStringList& presentPorts) {
  all.PortName = QString::fromStdString(all.PortName).toUpper().toStdString();
  if (presentPorts.isEmpty() || presentPorts.contains(QString::fromStdString(all.PortName))) return;
  all.PortName = presentPorts.first().toStdString();
}

TfSetPort::TfSetPort(Maindb& db, const QStringList& presentPorts, QWidget* parent,
                     std::function<QList<PortDetails>()> existingPorts)
    : QDialog(parent), db_(db), existingPorts_(std::move(existingPorts)), present_(presentPorts) {
  // Without a given function the ports are looked up from the settings file, whose path is
  // captured by value.
  if (!existingPorts_) {
    const QString settings = QString::fromStdString(db_.SettingsPath);
    existingPorts_ = [settings] { return ExistingPorts(settings); };
  }
  setObjectName("fSetPort");
  setWindowTitle("Communication Port");
  cxPort = new QGroupBox(this);
  cxPort->setObjectName("cxPort");
  lbName = new QLabel("Port:", this);
  lbName->setObjectName("lbName");
  lbName->hide();
  cbCom = new QComboBox(this);
  cbCom->setObjectName("cbCom");
  SetItemMode(cbCom, ItemMode::None);
  cbCom->hide();
  btnOk = new QPushButton("&Ok", this);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnCancel = new QPushButton("&Cancel", this);
  btnCancel->setObjectName("btnCancel");

  auto* group = new QButtonGroup(this);
  auto* grid = new QGridLayout(cxPort);
  // With 20 ports kRows is 10: ports 1-10 go in columns 0 and 1, 11-20 in columns 2 and 3, so port
  // 13 lands in row 2, column 2.
  constexpr int kRows = kDialogPorts / 2;  // two columns of button and device
  for (int n = 1; n <= kDialogPorts; ++n) {
    auto* button = new QRadioButton(QStringLiteral("COM%1").arg(n), cxPort);
    button->setObjectName(QStringLiteral("cxPort%1").arg(n));
    // Every button starts disabled; ShowPorts enables those of present ports.
    button->setEnabled(false);
    group->addButton(button, n);
    auto* device = new QLabel(cxPort);
    device->setObjectName(QStringLiteral("lDevice%1").arg(n));
    device->setEnabled(false);
    device->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int row = (n - 1) % kRows, column = (n - 1) / kRows * 2;
    grid->addWidget(button, row, column);
    grid->addWidget(device, row, column + 1);
    cxPort_[static_cast<std::size_t>(n - 1)] = button;
    lDevice_[static_cast<std::size_t>(n - 1)] = device;
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cxPort);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  if (db_.All.LanguageIndex > 0) {
    LocaliseWindow(this, db_.All, true);
    // When localised, captions become the translated lbName text plus the number; this runs before
    // the virtual-port note is appended, so the note survives.
    for (int n = 1; n <= kDialogPorts; ++n) PortButton(n)->setText(lbName->text() + QString::number(n));
  }
  // Taken after localising so the group shows the translated title.
  cxPort->setTitle(windowTitle());

  cbCom->addItems(presentPorts);
  for (const QString& port : presentPorts) {
    const int n = NumberOf(port);
    // Ports outside COM1-COM20 have no button and are skipped.
    if (n < 1 || n > kDialogPorts) continue;
    // The virtual radio the program serves itself says so.
    if (IsRunPort(port.toStdString()))
      PortButton(n)->setText(PortButton(n)->text() + " " + DecodeText(db_.Language.Text("VirtualPort")));
  }
  const QList<PortDetails> existing = existingPorts_();
  // seen_ starts from the ports there now, so Refresh adds only those that arrive later.
  seen_ = NamesOf(existing);
  ShowPorts(existing);
  const int current = NumberOf(QString::fromStdString(db_.All.PortName));
  if (current >= 1 && current <= kDialogPorts) PortButton(current)->setChecked(true);

  refreshTimer = new QTimer(this);
  refreshTimer->setInterval(kRefreshMs);
  connect(refreshTimer, &QTimer::timeout, this, [this] { Refresh(); });
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfSetPort::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The timer runs only while the dialog is visible.
  refreshTimer->start();
}

void TfSetPort::hideEvent(QHideEvent* event) {
  refreshTimer->stop();
  QDialog::hideEvent(event);
}

void TfSetPort::Refresh() {
  const QList<PortDetails> existing = existingPorts_();
  const QStringList there = NamesOf(existing);
  QStringList present;
  // Ports choosable at open stay so while their device is there; a port is added only when it was
  // absent at the last look. So plugging COM5 in adds it, while a port there all along but not
  // present at open stays unchoosable.
  for (const QString& port : present_)
    if (there.contains(port)) present << port;  // still plugged in
  for (const QString& port : there)
    if (!seen_.contains(port) && !present.contains(port)) present << port;  // just plugged in
  present_ = present;
  seen_ = there;
  ShowPorts(existing);
}

// Enables the buttons of the ports present and puts each port's device and
// adapter beside it (greyed where the port cannot be chosen).
void TfSetPort::ShowPorts(const QList<PortDetails>& existing) {
  // The settings file is loaded again on each call, so port mappings are read fresh at every
  // refresh.
  IniFile settings;
  settings.Load(db_.SettingsPath);
  const QString serial = DecodeText(db_.Language.Text("AdapterSerial"));
  for (int n = 1; n <= kDialogPorts; ++n) {
    const QString name = QStringLiteral("COM%1").arg(n);
    QString text = QString::fromStdString(DeviceForPort(name.toStdString(), settings));
    // Each entry with this name appends its adapter text after two spaces; a port without an entry
    // shows its device alone.
    for (const PortDetails& port : existing)
      if (port.name == name) {
        const QString adapter = AdapterText(port, serial);
        if (!adapter.isEmpty()) text += "  " + adapter;
      }
    const bool present = present_.contains(name);
    PortButton(n)->setEnabled(present);
    DeviceLabel(n)->setEnabled(present);
    DeviceLabel(n)->setText(text);
  }
}

void TfSetPort::btnOkClick() {
  // The button group is exclusive, so at most one is checked; with none checked PortName is left
  // unchanged.
  for (int n = 1; n <= kDialogPorts; ++n)
    if (PortButton(n)->isChecked()) db_.All.PortName = "COM" + std::to_string(n);
  accept();
}

}  // namespace kx7q
