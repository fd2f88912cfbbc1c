#include "ui/qt/VirtualRadioCommand.h"

#include "widgets/qt/Localise.h"
#include "link/qt/PortScan.h"
#include "link/qt/TfVirtualRadio.h"
#include "link/qt/VirtualRadioPort.h"
#include "ui/qt/TfMainFrm.h"

namespace kx7q {

VirtualRadioPort& VirtualRadioOf(CommandContext& context) {
  auto* port = context.parent->findChild<VirtualRadioPort*>(QString(), Qt::FindDirectChildrenOnly);
  return port != nullptr ? *port : *new VirtualRadioPort(context.db.All, context.parent);
}

void VirtualRadioCommand(CommandContext& context) {
  TfVirtualRadio dialog(context.db, context.parent);
  // A radio that runs: the dialog shows it, ready to be changed.
  auto* running = context.parent->findChild<VirtualRadioPort*>(QString(), Qt::FindDirectChildrenOnly);
  if (running != nullptr && running->RunningChoice() != nullptr) dialog.ShowChoice(*running->RunningChoice());
  if (context.main.RunDialog(dialog) != QDialog::Accepted) return;
  // The new radio's port number must be one no device has now. Only the
  // device files are looked at: opening them would move the modem lines of a
  // cable that may be programming another radio.
  const auto* frame = qobject_cast<TfMainFrm*>(context.parent);
  const QStringList present =
      NamesOf(frame != nullptr && frame->existingPorts
                  ? frame->existingPorts(false)
                  : ExistingPorts(QString::fromStdString(context.db.SettingsPath), false));
  VirtualRadioPort& radio = VirtualRadioOf(context);
  const Status started = radio.Start(dialog.Radios(), dialog.Pace(), present);
  if (started)
    radio.Remember(dialog.Choice());
  else
    InformFailure(context.db.Language, started, context.parent);
  context.main.UpdateStatus();
}

}  // namespace kx7q
