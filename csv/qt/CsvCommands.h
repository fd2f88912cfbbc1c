#pragma once
// File / "Export Channels (CSV)..." (tag 80) and "Import Channels (CSV)..."
// (tag 81).

#include "widgets/qt/ChildWindows.h"

namespace kx7q {

void ExportChannelsCsvCommand(CommandContext& context);
void ImportChannelsCsvCommand(CommandContext& context);

// The one place where an import changes the code plug: the whole new image
// at once (so that it can be recorded and undone as one step), marked as an
// unsaved change, and every open window shows it.
void ApplyImportedImage(CommandContext& context, const ImageBytes& image, const QString& path);

}  // namespace kx7q
