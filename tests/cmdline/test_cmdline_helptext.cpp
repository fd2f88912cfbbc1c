// Help texts read back as data: the options they name and their manual page.
#include <gtest/gtest.h>

#include "cmdline/HelpText.h"

namespace kx7q {
namespace {

const char* const kHelp =
    "Usage: tool [--band TEXT] [--json] -o FILE.dat\n"
    "       tool --level=N\n"
    "\n"
    "Does things. Mentions --not-an-option in passing and\n"
    ".starts a line with a dot, and a back\\slash.\n"
    "Memory:\n"
    "  -o, --output FILE   the file to write; a long text\n"
    "                 that goes on here\n"
    "  --count N      how many\n"
    "  -q             quiet\n"
    "  plain words at two blanks\n"
    "  and more of them\n";

TEST(CmdlineHelpText, OptionsComeFromTheSynopsisAndTheEntriesOnly) {
  struct Want {
    const char* name;
    const char* value;
  };
  const Want wanted[] = {{"--band", "TEXT"}, {"--json", ""}, {"-o", "FILE.dat"}, {"--level", "N"},
                         {"--output", "FILE"}, {"--count", "N"}, {"-q", ""}};
  const std::vector<HelpOption> options = HelpOptions(kHelp);
  ASSERT_EQ(options.size(), std::size(wanted));
  for (std::size_t i = 0; i < options.size(); ++i) {
    EXPECT_EQ(options[i].name, wanted[i].name) << i;
    EXPECT_EQ(options[i].value, wanted[i].value) << options[i].name;
  }
}

TEST(CmdlineHelpText, ManPageHasTheSectionsAndEscapesWhatRoffWouldTakeAsCommands) {
  ManPage page{"tool", "does things", "tool 1.0", kHelp, {{"Commands", "run:\nUsage: tool run -x\n"}}};
  const std::string roff = ManPageRoff(page);
  for (const char* expected : {
           ".TH TOOL 1 \"\" \"tool 1.0\" \"User Commands\"\n",
           ".SH NAME\ntool \\- does things\n",
           // the synopsis lines, program name bold
           ".SH SYNOPSIS\n.nf\n\\fBtool\\fR [\\-\\-band TEXT] [\\-\\-json] \\-o FILE.dat\n\\fBtool\\fR \\-\\-level=N\n.fi\n",
           // a leading dot would be a request, a backslash an escape
           "\n\\&.starts a line with a dot, and a back\\eslash.\n",
           // the options with the heading that groups them, after the description
           ".IP\nplain words at two blanks\nand more of them\n.SH OPTIONS\n.SS Memory\n",
           // an entry: names bold, placeholder italic, its text joined
           ".TP\n\\fB\\-o\\fR, \\fB\\-\\-output\\fR \\fIFILE\\fR\nthe file to write; a long text\nthat goes on here\n",
           // a section's own subsections and synopsis
           ".SH COMMANDS\n.SS run\n.PP\n.nf\n\\fBtool\\fR run \\-x\n.fi\n",
       })
    EXPECT_NE(roff.find(expected), std::string::npos) << expected << "\nin:\n" << roff;
  // The synopsis is not repeated in the description.
  EXPECT_EQ(roff.find("\\fBtool\\fR [\\-\\-band"), roff.rfind("\\fBtool\\fR [\\-\\-band"));
}

}  // namespace
}  // namespace kx7q
