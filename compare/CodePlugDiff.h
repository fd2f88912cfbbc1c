#pragma once
// Comparing two code plugs field by field, with the texts the windows show:
// model and band, every field of every channel, every radio setting. The
// command-line tool's diff, the compare window and the check after a write
// use it. Bytes that no window shows (unused areas, a channel's reserved
// bytes) are not compared.

#include <string>
#include <vector>

#include "channels/ValueList.h"
#include "core/CodePlug.h"

namespace kx7q {

struct FieldDifference {
  std::string key;       // "model", "band", "ch3.rx", "squelch_level": the keys of kx7q-cli show and set
  int channel = 0;       // 1-16 for a channel field, 0 otherwise
  std::string window;    // design caption of the window that shows the field: "Channel Information", ...
  std::string caption;   // design caption of the field: "RX Frequency", "Squelch level", ...
  const ValueList* list = nullptr;  // the list the texts come from (switches, tones, list settings), so a
                                    // window can translate them; nullptr for free texts
  std::string first;     // the shown text in the first code plug
  std::string second;    // the shown text in the second one
  // Where the language files keep window and caption (FieldNames): the
  // window's section, and the caption's section and key.
  std::string windowName = {};
  std::string captionSection = {};
  std::string captionKey = {};
};

// Every field whose shown text differs, in the order model, band, channels
// 1-16 (grid column order), then the settings in window order. A programmed
// channel shows "None" for no tone and "" for no TX frequency; every field of
// an empty channel shows "". Settings kept outside radio memory (the
// password, which neither the radio nor a data file keeps) are left out.
std::vector<FieldDifference> DiffCodePlugs(const TALL& first, const TALL& second);

}  // namespace kx7q
