// Lays out the program folder: gv_makefolder BIN_FOLDER [SCREENS_FOLDER].
// The screens folder receives the contact sheets of the generated pictures.
// gv_makefolder --palette FOLDER writes only the shared palette's files (for
// the designer's help book, which the build lays out on its own).
#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/RunError.h"
#include "platform/AppInfo.h"
#include "tools/ContactSheet.h"
#include "tools/PaintKit.h"
#include "tools/PaletteFiles.h"
#include "tools/ProgramFolder.h"

int main(int argc, char** argv) {
  const bool paletteOnly = argc > 1 && std::string(argv[1]) == "--palette";
  const int first = paletteOnly ? 2 : 1;
  if (argc < first + 1 || argc > first + 2 || !*argv[first] || (argc > first + 1 && !*argv[first + 1]) ||
      (paletteOnly && argc > first + 1)) {
    std::cerr << "usage: gv_makefolder BIN_FOLDER [SCREENS_FOLDER]\n"
                 "       gv_makefolder --palette FOLDER\n";
    return 2;
  }
  // Folders given relative are read against the folder the tool started from.
  const std::string binFolder = gv::AbsolutePath(argv[first], gv::StartFolder());
  const std::string screensFolder =
      argc > first + 1 ? gv::AbsolutePath(argv[first + 1], gv::StartFolder()) : std::string();
  // Drawing needs no display, and no session: a private runtime folder keeps
  // the build output free of the toolkit's complaint about a missing one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::string runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gv_makefolder.XXXXXX").string();
    if (mkdtemp(pattern.data())) {
      runtime = pattern;
      setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
  }
  struct RemoveRuntime {
    std::string path;
    ~RemoveRuntime() {
      std::error_code ec;
      if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
  } removeRuntime{runtime};
  QGuiApplication app(argc, argv);
  std::string problem;
  if (!gv::tools::LoadFonts(&problem)) {
    std::cerr << "gv_makefolder: " << problem << " (install fonts-nanum)\n";
    return 1;
  }
  try {
    if (paletteOnly) {
      gv::tools::WritePaletteFiles(binFolder);
    } else {
      gv::tools::MakeProgramFolder(binFolder);
      if (!screensFolder.empty()) gv::tools::WriteContactSheets(binFolder, screensFolder);
    }
  } catch (const gv::RunError& e) {
    std::cerr << "gv_makefolder: " << e.NumberAndDescription() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "gv_makefolder: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
