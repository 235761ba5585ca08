// write_settings_documents ENTRIES DESCRIPTION: writes the manual page's
// entries for the settings' options to ENTRIES and xscreensaver's settings
// description to DESCRIPTION (data/settings_documents.h). The build runs it.
#include <cstdio>
#include <fstream>
#include <string>

#include "data/settings_documents.h"

namespace {

bool Write(const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (file) return true;
  std::fprintf(stderr, "write_settings_documents: cannot write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_settings_documents MANUAL_ENTRIES SCREENSAVER_DESCRIPTION\n");
    return 2;
  }
  const bool written =
      Write(argv[1], halvora::ManualPageSettingEntries()) && Write(argv[2], halvora::ScreensaverSettingsDescription());
  return written ? 0 : 1;
}
