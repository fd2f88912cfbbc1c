// kx7q-sim: a virtual ROZ-KX-7Q on a pseudo-terminal. It prints the
// terminal's path on the first line of standard output and then answers the
// programming protocol on it until it is killed (or, with --once, until the
// first session ends). Connect the program to that path, for example through
// [Ports] COM7=/dev/pts/N in SysInfo.Ini, or kx7q-cli read --port /dev/pts/N.
// The program and kx7q-cli can also host the same radio themselves
// (Setup / Virtual Radio, --port virtual).

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cmdline/HelpText.h"
#include "cmdline/StandardOutput.h"
#include "cmdline/Suggest.h"
#include "core/DataFile.h"
#include "core/ImageDefaults.h"
#include "core/Numbers.h"
#include "core/Registry.h"
#include "link/PtyRadio.h"
#include "link/RadioFaultTable.h"
#include "link/VirtualFleet.h"
#include "link/VirtualRadioSetup.h"

namespace {

using kx7q::RadioMemory;

// An option's line of the help: the term, then its text in a column wide
// enough for the longest term (two blanks at least: the manual page needs them).
std::string OptionLine(const std::string& term, const std::string& text) {
  // With kColumn 27, "--image FILE.dat" (16 characters) gets 11 blanks, so its text starts after 2
  // + 16 + 11 = 29 characters, the same indent as the 29-blank continuation lines in Usage. A term
  // of 26 characters or more still gets the minimum of 2 blanks.
  constexpr std::size_t kColumn = 27;
  return "  " + term + std::string(std::max<std::size_t>(kColumn - term.size(), 2), ' ') + text + "\n";
}

std::string Usage() {
  std::string text =
      "Usage: kx7q-sim [OPTIONS]\n"
      "       kx7q-sim --help | --version\n\n"
      "Serves the radio's side of the programming protocol on a new pseudo-terminal\n"
      "and prints its path on the first line of standard output; the program and\n"
      "kx7q-cli then read and write it as a radio on that port (--port /dev/pts/N).\n\n"
      "Memory:\n" +
      OptionLine("--image FILE.dat", "start with the code plug of a data file") +
      OptionLine("--band TEXT", "start with a new code plug of a band (default \"400 - 520MHz\")") +
      OptionLine("--save FILE.dat", "save the memory as a data file after every write") +
      "Several radios, one after another on the cable:\n" +
      OptionLine("--radios N", "N radios, serial numbers SN-0001 upwards, example channels;") +
      std::string(29, ' ') + "each is taken off the cable after its verify read, then\n" +
      std::string(29, ' ') + "the line is silent for a second\n" +
      OptionLine("--odd-band K", "radio K is of the other variant (UHF <-> VHF)") +
      OptionLine("--fault-radio K", "the faults below apply to radio K only") +
      "Serving:\n" +
      OptionLine("--once", "end after the first session") +
      OptionLine("--pace", "take as long as the real line (9600 baud, 11 bits a byte)") +
      "Faults:\n";
  // The fault options come from the same table that FindFault searches in main, so every fault
  // that can be parsed is listed. The word after the option depends on the kind of value the fault
  // takes; a fault with no value shows the bare option.
  for (const kx7q::RadioFaultDef& fault : kx7q::RadioFaultTable()) {
    std::string option = fault.option;
    if (fault.value == kx7q::FaultValue::Blocks) option += " N";
    if (fault.value == kx7q::FaultValue::ModelCode) option += " CODE";
    if (fault.value == kx7q::FaultValue::Address) option += " ADDRESS";
    text += OptionLine(option, fault.help);
  }
  text += "Other:\n" + OptionLine("--version", "print the version and end") +
          OptionLine("-h, --help", "print this help and end");
  return text;
}

const char* const kSimExitStatus =
    "  0   ended after the first session (--once); without it kx7q-sim serves\n"
    "      until it is killed\n"
    "  1   the memory or the pseudo-terminal could not be made, or standard output\n"
    "      cannot be written\n"
    "  2   wrong usage\n";

const char* const kSimExamples =
    "A VHF radio that ends after one session and keeps what is written to it:\n"
    "  kx7q-sim --band 134-174 --once --save radio.dat\n"
    "Read it with the path the first line names:\n"
    "  kx7q-cli read --port /dev/pts/3 -o read.dat\n"
    "A radio that stops answering after ten blocks:\n"
    "  kx7q-sim --silent-after 10\n";

// The synopsis is the same Usage text as --help. The function always returns 0, which main passes
// through Finish.
int PrintManPage() {
  kx7q::ManPage page{"kx7q-sim", "a virtual ROZ-KX-7Q radio on a pseudo-terminal",
                     std::string("kx7q ") + KX7Q_VERSION, Usage(), {}};
  page.sections = {{"Exit status", kSimExitStatus},
                   {"Environment", "kx7q-sim reads no environment variables.\n"},
                   {"Files", "Only the files of --image and --save.\n"},
                   {"Examples", kSimExamples},
                   {"See also", "kx7q(1), kx7q-cli(1)\n"}};
  std::cout << kx7q::ManPageRoff(page);
  return 0;
}

// main treats a nonzero result as output that did not reach standard output, which is exit status
// 1 in the help.
int Finish(int status) { return kx7q::ExitAfterOutput("kx7q-sim", status); }

// The band default is the one the help names. radios 0 means a single radio without a fleet.
// oddBand and faultRadio are 1-based radio numbers, with 0 for none.
struct Options {
  std::string image, band = "400 - 520MHz", save;
  bool once = false, pace = false;
  kx7q::RadioFaults faults;
  int radios = 0, oddBand = 0, faultRadio = 0;
};

// The message is followed by the whole help on standard error. 2 is the exit status for wrong
// usage.
int UsageError(const std::string& message) {
  std::cerr << "kx7q-sim: " << message << "\n\n" << Usage();
  return 2;
}

// The registry and band list, for new code plugs and for saving.
struct Models {
  kx7q::TMacList registry;
  kx7q::TFrqList bands;
  kx7q::TALL all;
  Models() {
    kx7q::FillBandList(bands);
    kx7q::FillRegistry(registry, all);
  }
};

// The memory is copied into the radio area of the image, and the header is then rebuilt for model
// code "QMV4" with the band code read from the memory itself. A failure is reported but not passed
// further: the session callback ignores the result and serving goes on.
bool SaveImage(Models& m, const RadioMemory& memory, const std::string& path) {
  std::copy(memory.begin(), memory.end(), m.all.RadioPtr(0));
  kx7q::ApplyModelInfo(m.all, m.registry, m.bands, "QMV4", memory[kx7q::kBandCodeAddress], true);
  const kx7q::Status s = kx7q::WriteDataFile(m.all, path);
  if (!s) std::cerr << "kx7q-sim: cannot save " << path << ": " << s.detail << "\n";
  return s.ok();
}

// --image wins, and --band is then ignored. A band text that matches no band, or a band with no
// model, both give the same "unknown band" error and nullopt.
std::optional<RadioMemory> Memory(Models& m, const Options& o, std::string& error) {
  RadioMemory memory{};
  if (!o.image.empty()) {
    const kx7q::Status loaded = kx7q::LoadRadioMemory(o.image, memory);
    if (!loaded) {
      error = loaded.detail;
      return std::nullopt;
    }
    return memory;
  }
  const std::optional<std::string> band = kx7q::FindBand(m.bands, o.band);
  const kx7q::TMacType* model = band ? kx7q::ModelOfBand(m.registry, *band) : nullptr;
  if (model == nullptr) {
    error = "unknown band \"" + o.band + "\"";
    return std::nullopt;
  }
  return kx7q::NewRadioMemory(m.registry, m.bands, *model, *band, false);
}

// One radio, or with --radios a fleet of them.
std::optional<kx7q::VirtualFleet> Fleet(Models& m, const Options& o, std::string& error) {
  // A single radio: the faults apply to it, and --odd-band and --fault-radio are known to be 0
  // here.
  if (o.radios == 0) {
    const std::optional<RadioMemory> memory = Memory(m, o, error);
    if (!memory) return std::nullopt;
    return kx7q::VirtualFleet(*memory, o.faults);
  }
  // The same band check as in Memory, but only to reject an unknown band. --image cannot reach
  // this path because main refuses it with --radios.
  const std::optional<std::string> band = kx7q::FindBand(m.bands, o.band);
  if (!band || !kx7q::ModelOfBand(m.registry, *band)) {
    error = "unknown band \"" + o.band + "\"";
    return std::nullopt;
  }
  const kx7q::VirtualFleetSetup setup{o.radios, *band, o.oddBand, o.faultRadio};
  std::vector<RadioMemory> memories;
  // Radios are numbered from 1 to N, the same numbering that --odd-band and --fault-radio use.
  for (int k = 1; k <= o.radios; ++k) memories.push_back(kx7q::FleetRadioMemory(m.registry, m.bands, setup, k));
  return kx7q::VirtualFleet(std::move(memories), o.faults, o.faultRadio);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and advances i past it, so the loop does not read it again as an
    // option. Returns nullptr when the option is the last argument.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "-h" || a == "--help") {
      std::cout << Usage();
      return Finish(0);
    } else if (a == "--version") {
      std::cout << "kx7q-sim " << KX7Q_VERSION << "\n";
      return Finish(0);
    } else if (a == "--man") {  // the manual page, made by the build
      return Finish(PrintManPage());
    } else if (a == "--image" || a == "--band" || a == "--save") {
      const char* v = value();
      if (!v) return UsageError(a + " needs a value");
      (a == "--image" ? o.image : a == "--band" ? o.band : o.save) = v;
    } else if (a == "--radios" || a == "--odd-band" || a == "--fault-radio") {
      const char* v = value();
      // A missing value and a non-number both fail here. The range starts at 1, so "--radios 0" is
      // a usage error and 0 keeps meaning "not given".
      const std::optional<long long> n = v ? kx7q::ParseInteger(v) : std::nullopt;
      if (!n || *n < 1 || *n > 9999) return UsageError(a + " needs a number from 1 to 9999");
      (a == "--radios" ? o.radios : a == "--odd-band" ? o.oddBand : o.faultRadio) = static_cast<int>(*n);
    } else if (a == "--once") {
      o.once = true;
    } else if (a == "--pace") {
      o.pace = true;
    } else if (const kx7q::RadioFaultDef* fault = kx7q::FindFault(a)) {
      // A fault without a value gets an empty text so that apply still runs. apply may refuse a
      // value, which gives the same usage error as a missing one.
      const char* v = fault->value == kx7q::FaultValue::None ? "" : value();
      if (!v || !fault->apply(o.faults, v)) return UsageError(a + " needs " + kx7q::FaultValueHint(fault->value));
    } else {
      // The candidate names are taken from the help text itself, so every option it lists can be
      // suggested.
      std::vector<std::string> names;
      for (const kx7q::HelpOption& option : kx7q::HelpOptions(Usage())) names.push_back(option.name);
      const std::string near = kx7q::NearestWord(a, names);
      return UsageError("unknown option '" + a + "'" + (near.empty() ? "" : "; did you mean " + near + "?"));
    }
  }

  // These checks wait until every argument is read because options may come in any order. For
  // example, "--radios 3 --odd-band 4" fails the last check.
  if ((o.oddBand > 0 || o.faultRadio > 0) && o.radios == 0)
    return UsageError("--odd-band and --fault-radio need --radios");
  if (o.radios > 0 && !o.image.empty()) return UsageError("--radios makes its own radios; --image cannot be used with it");
  if (o.oddBand > o.radios || o.faultRadio > o.radios)
    return UsageError("--odd-band and --fault-radio name one of the --radios");

  Models models;
  std::string error;
  const std::optional<kx7q::VirtualFleet> fleet = Fleet(models, o, error);
  if (!fleet) {
    std::cerr << "kx7q-sim: " << error << "\n";
    return 1;
  }

  // --pace is handed to the radio here.
  kx7q::PtyRadio radio(*fleet, o.pace);
  if (const kx7q::Status opened = radio.Open(); !opened) {
    std::cerr << "kx7q-sim: " << opened.detail << "\n";
    return 1;
  }
  std::cout << radio.Path() << "\n";
  if (Finish(0) != 0) return 1;  // no one learns the path

  bool ended = false;
  // The callback is set only after the path is out. A session saves only if it wrote blocks and
  // --save was given. Setting ended lets the --once loop stop.
  radio.onSessionEnd = [&](int served, int written) {
    std::cerr << "kx7q-sim: session ended, " << served << " blocks" << (written > 0 ? " written" : " served") << "\n";
    if (written > 0 && !o.save.empty()) SaveImage(models, radio.Radio().Memory(), o.save);
    ended = true;
  };
  // Without --once this never ends on its own; it leaves only through a poll error. With --once it
  // waits until a session has ended and nothing is due any more.
  while (!(o.once && ended && !radio.NextDue())) {
    int timeout = -1;
    if (const std::optional<long long> due = radio.NextDue())
      timeout = static_cast<int>(std::max(0LL, (*due - kx7q::MonotonicNanos() + 999999) / 1000000));
    pollfd p{radio.MasterFd(), POLLIN, 0};
    const int ready = poll(&p, 1, timeout);
    // An interrupted poll just loops again. Any other error leaves the loop, and the program still
    // exits with 0.
    if (ready < 0 && errno != EINTR) break;
    if (ready > 0 && (p.revents & POLLIN)) radio.Readable(kx7q::MonotonicNanos());
    // Due runs on every pass, after any input was handled, whether poll returned for input or
    // timed out.
    radio.Due(kx7q::MonotonicNanos());
  }
  return 0;
}
