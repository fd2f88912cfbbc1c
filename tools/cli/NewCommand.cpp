// kx7q-cli new: a new code plug for a model and band, saved as a data file.

#include <iostream>

#include "program/Startup.h"
#include "core/DataFile.h"
#include "core/ImageDefaults.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"

namespace kx7q::cli {

// The value of each option may come as the next argument or after "=", and a repeated option keeps
// the last value given.
const char* const kNewHelp =
    "Usage: kx7q-cli new [--band TEXT] -o FILE.dat\n"
    "\n"
    "Makes a new code plug, as the program's New command does, and saves it.\n"
    "  --band TEXT    the frequency band, e.g. \"400 - 520MHz\" (blanks and case\n"
    "                 may differ: 400-520mhz); it chooses the model. Default: the\n"
    "                 first model with its default band.\n"
    "  -o, --output FILE   the data file to write (an existing file is replaced\n"
    "                 whole, never half written); \"-\": standard output.\n";

int RunNew(const Args& args) {
  std::string band, output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--band" || a == "-o" || a == "--output") {
      // An option at the end with no value is a usage error, so args[++i] never reads past the
      // end.
      if (i + 1 >= args.size()) return UsageError("new", a + " needs a value");
      (a == "--band" ? band : output) = args[++i];
    } else if (a.rfind("--band=", 0) == 0) {
      // substr(7) drops the seven characters of "--band="; "--band=" with nothing after it leaves
      // band empty, which picks the default model below.
      band = a.substr(7);
    } else if (a.rfind("--output=", 0) == 0) {
      // substr(9) drops the nine characters of "--output=".
      output = a.substr(9);
    } else {
      return UsageError("new", "unexpected argument '" + a + "'");
    }
  }
  if (output.empty()) return UsageError("new", "no output file (-o FILE.dat)");

  Maindb& db = Db();
  TALL& all = db.All;
  const TMacType* model = nullptr;
  std::string bandText;
  if (band.empty()) {
    model = db.MacList.Get(0);
    if (model) bandText = model->DefaultBand;
  } else {
    // A typed band that FindBand cannot match becomes empty text, so ModelOfBand finds no model
    // and the error lists every known band.
    bandText = FindBand(db.FrqList, band).value_or("");
    model = ModelOfBand(db.MacList, bandText);
    if (!model) {
      std::string known;
      // Builds the list as "a", "b", "c": a separator is added only once the list already holds a
      // band.
      for (const auto& [text, code] : db.FrqList.Bands()) known += (known.empty() ? "" : ", ") + ("\"" + text + "\"");
      return Fail(Status::Fail("ModError", "no model has the band \"" + band + "\"; bands: " + known));
    }
  }
  // Only the default path gets here with no model, when MacList has no entry 0; the band path has
  // already returned.
  if (!model) return Fail(Status::Fail("ModError", "no model is known"));

  // The model and band are applied first, then the image defaults, and only then is the whole code
  // plug saved to the output.
  ApplyModelInfo(all, db.MacList, db.FrqList, model->Code, db.FrqList.CodeOf(bandText), true);
  SetImageDefaults(all, db.FrqList);
  Status saved = SaveDataFile(output);
  if (!saved) return Fail(saved);
  // The data file itself may be what goes to standard output.
  (IsStandardOutput(output) ? std::cerr : std::cout)
      << "New code plug for " << all.ModelName << ", " << all.BandText << ", saved as " << output << "\n";
  return kExitOk;
}

}  // namespace kx7q::cli
