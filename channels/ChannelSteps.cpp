#include "channels/ChannelSteps.h"

#include <string>

#include "channels/ChannelColumns.h"

namespace kx7q {

namespace {

// The grid's title of the column writing the field; the language files hold
// the titles as the entries of the grid's column list.
StepArg ColumnTitle(ChannelField field) {
  for (const ChannelColumn& c : ChannelColumns())
    if (c.hasField && c.field == field)
      return {c.title, "fChInfo", "BColText." + std::to_string(c.column - 1)};
  return {};
}

StepArg Number(int n) { return {std::to_string(n), {}, {}}; }

StepLabel CountedStep(const char* one, const char* many, int first, int count) {
  return count == 1 ? StepLabel{one, {Number(first)}} : StepLabel{many, {Number(count)}};
}

}  // namespace

StepLabel ChannelFieldStep(ChannelField field, int channel) {
  return {"StepChannelField", {ColumnTitle(field), Number(channel)}};
}

StepLabel PasteChannelsStep(int first, int count) {
  return CountedStep("StepPasteChannel", "StepPasteChannels", first, count);
}

StepLabel DeleteChannelsStep(const std::vector<int>& channels) {
  return CountedStep("StepDeleteChannel", "StepDeleteChannels", channels.empty() ? 0 : channels.front(),
                     static_cast<int>(channels.size()));
}

}  // namespace kx7q
