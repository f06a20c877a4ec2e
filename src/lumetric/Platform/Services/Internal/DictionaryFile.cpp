/*
 * Reads a file and decodes its JSON into a dictionary, turning a missing file into success and
 * undecodable text into `damaged`.
 */
#include "lumetric/Platform/Services/Internal/DictionaryFile.h"

#include <string>

#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Coding/Decoder.h"

namespace lumetric::files {

std::error_code readDictionary(const std::filesystem::path& path, Dictionary& members) {
  members.clear();
  std::string text;
  if (const std::error_code error = read(path, text)) {
    return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
  }
  try {
    const Value tree = coding::parseJSON(text);
    // Assigned only once parsing and decoding have succeeded, so a throw leaves `members` empty,
    // as cleared above.
    members = coding::Decoder(tree).members();
    return {};
  } catch (const CodingError&) {
    return std::make_error_code(damaged);
  }
}

}  // namespace lumetric::files
