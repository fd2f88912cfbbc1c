#pragma once
// The labels under which channel changes appear in Edit / Undo and Redo.

#include <vector>

#include "channels/ChannelCodec.h"
#include "core/EditHistory.h"

namespace kx7q {

// "RX Frequency, channel 3": the field named by its grid column title.
StepLabel ChannelFieldStep(ChannelField field, int channel);
// "Paste Channel 3" for one channel, "Paste 4 Channels" for more.
StepLabel PasteChannelsStep(int first, int count);
// "Delete Channel 3" for one channel, "Delete 4 Channels" for more.
StepLabel DeleteChannelsStep(const std::vector<int>& channels);

}  // namespace kx7q
