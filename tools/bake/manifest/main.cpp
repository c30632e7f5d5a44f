#include <filesystem>
#include <iostream>

#include "files.h"
#include "stage/manifest.h"

/// Lists what the other bakes left in the data folder, once they are done, so that the game can tell at its start
/// whether a copy of it is whole.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bake_manifest DATA_DIR\n";
    return 2;
  }
  try {
    const std::string folder = argv[1];
    bake::writeFile(std::filesystem::path(folder) / merrowin::art::kManifestFile, merrowin::art::manifestOf(folder));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "bake_manifest: " << error.what() << '\n';
    return 1;
  }
}
