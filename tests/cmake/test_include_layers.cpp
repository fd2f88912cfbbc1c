// The layer check of the source folders: includes may only point down, and a
// refusal names the file. Small trees are written for the faults; the real
// tree must pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace kx7q {
namespace {

// Runs the CMake script in script mode with KX7Q_ROOT set to the tree. Stderr is merged into out
// so a refusal's text can be searched; the status is nonzero when the tree is refused.
test::ShellRun CheckLayers(const std::string& root) {
  return test::RunShell("cmake -DKX7Q_ROOT='" + root + "' -P '" KX7Q_SOURCE_DIR "/cmake/IncludeLayers.cmake' 2>&1");
}

TEST(IncludeLayers, TheSourceTreePasses) {
  const test::ShellRun run = CheckLayers(KX7Q_SOURCE_DIR);
  EXPECT_EQ(run.status, 0) << run.out;
}

struct TreeCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // path, text
  // The refusal text either names the offending include, as "FILE includes \"TARGET\"", or names a
  // folder that has no layer.
  const char* named;  // what the refusal names; nullptr when the tree passes
};

TEST(IncludeLayers, TreesAreJudgedByTheirIncludes) {
  // The cases cover an include up a layer, across two folders on one layer, into the global
  // objects, and from a folder with no layer. The last case is a tree that passes, where includes
  // point down or stay within a folder and system headers are ignored.
  const TreeCase cases[] = {
      {"a window includes the main window",
       {{"channels/qt/Grid.h", "#include \"ui/qt/Main.h\"\n"}, {"ui/qt/Main.h", ""}},
       "channels/qt/Grid.h includes \"ui/qt/Main.h\""},
      {"a window includes a window of another folder on its layer",
       {{"channels/qt/Grid.cpp", "  #  include \"settings/qt/Dtmf.h\"\n"}, {"settings/qt/Dtmf.h", ""}},
       "channels/qt/Grid.cpp includes \"settings/qt/Dtmf.h\""},
      {"the logic includes the global objects",
       {{"settings/Dtmf.cpp", "#include \"core/Bits.h\"\n#include \"program/Startup.h\"\n"},
        {"program/Startup.h", ""},
        {"core/Bits.h", ""}},
       "settings/Dtmf.cpp includes \"program/Startup.h\""},
      {"a source in a folder without a layer",
       {{"gadgets/Gadget.cpp", "#include \"core/Bits.h\"\n"}, {"core/Bits.h", ""}},
       "gadgets/Gadget.cpp: the folder gadgets has no layer"},
      {"a header of a folder without a layer",
       {{"core/Bits.h", "#include \"core/more/Extra.h\"\n"}, {"core/more/Extra.h", ""}},
       "core/more/Extra.h: the folder core/more has no layer"},
      {"includes down the layers and within a folder",
       {{"ui/qt/Main.cpp", "#include \"ui/qt/Main.h\"\n#include <QWidget>\n#include \"channels/qt/Grid.h\"\n"},
        {"ui/qt/Main.h", "#include \"widgets/qt/EditWindow.h\"\n"},
        {"channels/qt/Grid.h", "#include \"channels/Codec.h\"\n#include \"program/Startup.h\"\n"},
        {"channels/Codec.h", "#include \"core/Bits.h\"\n#include <string>\n#include \"Local.h\"\n"},
        {"widgets/qt/EditWindow.h", ""},
        {"program/Startup.h", ""},
        {"core/Bits.h", ""},
        {"tests/ui/qt/test_main.cpp", "#include \"ui/qt/Main.h\"\n#include \"support/TempDir.h\"\n"}},
       nullptr},
  };
  for (const TreeCase& c : cases) {
    test::TempDir dir;
    for (const auto& [path, text] : c.files) {
      // Parent folders are made first so that nested paths such as channels/qt/Grid.h can be
      // written.
      std::filesystem::create_directories(std::filesystem::path(dir.File(path)).parent_path());
      dir.PutText(path, text);
      // The top folder of each path gets an empty CMakeLists.txt, for example tests for
      // tests/ui/qt/test_main.cpp. Writing it again for a second file in the same folder changes
      // nothing.
      dir.PutText(path.substr(0, path.find('/')) + "/CMakeLists.txt", "");  // a source folder
    }
    const test::ShellRun run = CheckLayers(dir.path());
    // A null `named` means the tree must pass with status 0.
    if (c.named == nullptr) {
      EXPECT_EQ(run.status, 0) << c.what << "\n" << run.out;
    } else {
      // A refusal needs both a nonzero status and the expected file or folder named in the output.
      EXPECT_NE(run.status, 0) << c.what;
      EXPECT_NE(run.out.find(c.named), std::string::npos) << c.what << "\n" << run.out;
    }
  }
}

}  // namespace
}  // namespace kx7q
