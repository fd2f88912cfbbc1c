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
  if (context.main.RunDialog(dialog) != QDialog::Accepted) return;
  // The new radio's port number must be one no device has now.
  const auto* frame = qobject_cast<TfMainFrm*>(context.parent);
  const QStringList present = frame != nullptr && frame->presentPorts
                                  ? frame->presentPorts()
                                  : PresentPorts(QString::fromStdString(context.db.SettingsPath));
  const Status started = VirtualRadioOf(context).Start(dialog.Radios(), dialog.Pace(), present);
  if (!started) InformFailure(context.db.Language, started, context.parent);
  context.main.UpdateStatus();
}

}  // namespace kx7q
