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
  // The new radio's port number must be one no device has now.
  const auto* frame = qobject_cast<TfMainFrm*>(context.parent);
  const QStringList present = frame != nullptr && frame->presentPorts
                                  ? frame->presentPorts()
                                  : PresentPorts(QString::fromStdString(context.db.SettingsPath));
  VirtualRadioPort& radio = VirtualRadioOf(context);
  const Status started = radio.Start(dialog.Memory(), dialog.Faults(), dialog.Pace(), present);
  if (started)
    radio.Remember(dialog.Choice());
  else
    InformFailure(context.db.Language, started, context.parent);
  context.main.UpdateStatus();
}

}  // namespace kx7q
