/*
 * Writes each catalogue page to a file in the directory given as the sole argument, stopping at
 * the first that fails.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "catalogue/Catalogue.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: print-catalogue DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::filesystem::create_directories(directory);
  for (const auto& [name, text] : lumetric::catalogue::pages()) {
    // The flush brings a write error out before the stream is tested.
    if (!(std::ofstream(directory / name) << text << std::flush)) {
      std::cerr << "could not write " << directory / name << "\n";
      return 1;
    }
  }
}
