/*
 * Makes text fit to stand inside a JSON string. `needsEscaping` is a quick test by table;
 * `escaped` does the work, sending ASCII bytes to `appendASCII` and the rest to `appendMultibyte`,
 * which checks the UTF-8.
 */
#include "lumetric/Platform/Coding/Internal/Escaping.h"

#include <algorithm>
#include <array>

namespace lumetric::coding {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Bytes from 0x80 up stay false, so text with anything beyond ASCII goes through the full check,
// even if it turns out well-formed.
constexpr auto isPlain = [] {
  std::array<bool, 256> plain{};
  for (std::size_t byte = ' '; byte < 0x80; ++byte) {
    plain[byte] = byte != '"' && byte != '\\';
  }
  return plain;
}();

/// The well-formed sequences of UTF-8, from table 3-7 of the Unicode standard. The bounds on the
/// second byte exclude overlong forms, surrogates and everything past U+10FFFF.
struct Sequence {
  unsigned char firstLead, lastLead, lowestSecond, highestSecond, length;
};

constexpr std::array<Sequence, 8> sequences{{
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
}};

bool isBetween(unsigned char byte, unsigned char lowest, unsigned char highest) {
  return byte >= lowest && byte <= highest;
}

/// Appends the character that `text` begins with, which is not ASCII; returns the bytes it took.
std::size_t appendMultibyte(std::string& output, std::string_view text) {
  const auto* sequence = std::find_if(sequences.begin(), sequences.end(), [&](Sequence each) {
    return isBetween(text[0], each.firstLead, each.lastLead);
  });
  // The size is tested before `text[1]` is read. Only the lead byte is consumed on failure, so the
  // byte after it is looked at afresh as a possible start.
  if (sequence == sequences.end() || text.size() == 1 ||
      !isBetween(text[1], sequence->lowestSecond, sequence->highestSecond)) {
    output.append(replacementCharacter);
    return 1;
  }

  // Two bytes have passed by now. For E2 82 41 the loop stops at 41, which is no continuation
  // byte: E2 82 becomes one replacement character, and 41 is then read as the letter A.
  std::size_t length = 2;
  while (length < sequence->length && length < text.size() && isBetween(text[length], 0x80, 0xBF)) {
    ++length;
  }
  output.append(length == sequence->length ? text.substr(0, length) : replacementCharacter);
  return length;
}

void appendASCII(std::string& output, unsigned char byte) {
  constexpr std::string_view special = "\"\\\b\f\n\r\t";
  constexpr std::string_view letters = "\"\\bfnrt";
  constexpr std::string_view hexDigits = "0123456789abcdef";

  if (isPlain[byte]) {
    // The two strings run in parallel: a newline is at index 4 of `special`, and index 4 of
    // `letters` is `n`.
    output += static_cast<char>(byte);
  } else if (const auto index = special.find(static_cast<char>(byte)); index < special.size()) {
    output += {'\\', letters[index]};
  } else {
    output += {'\\', 'u', '0', '0', hexDigits[byte / 16], hexDigits[byte % 16]};
  }
}

}  // namespace

bool needsEscaping(std::string_view text) {
  // Taking each character as an unsigned char keeps the table index between 0 and 255.
  return !std::all_of(text.begin(), text.end(), [](unsigned char byte) { return isPlain[byte]; });
}

std::string escaped(std::string_view text) {
  std::string output;
  output.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte < 0x80) {
      appendASCII(output, byte);
      text.remove_prefix(1);
    } else {
      // At least one byte is taken each time, so the loop ends.
      text.remove_prefix(appendMultibyte(output, text));
    }
  }
  return output;
}

}  // namespace lumetric::coding
