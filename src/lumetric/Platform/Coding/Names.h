#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <array>
#include <cstddef>
#include <string_view>

// The vocabulary's names are read from its declarations. A function template's signature, as the
// compiler prints it, ends in the template's argument; with a type, an enum case or the address of
// a field as that argument, its last word is the name.
namespace lumetric::coding {
namespace detail {

template <auto Value>
constexpr const char* signatureForValue() {
  return __PRETTY_FUNCTION__;
}

template <class Type>
constexpr const char* signatureForType() {
  return __PRETTY_FUNCTION__;
}

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool isCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

constexpr bool isPlain(char c) {
  return isDigit(c) || isCapital(c) || (c >= 'a' && c <= 'z') || c == '_';
}

constexpr bool isPlain(std::string_view word) {
  for (const char c : word) {
    if (!isPlain(c)) {
      return false;
    }
  }
  return !word.empty();
}

/// Compilers take more than the plain characters in an identifier, and may print them as escapes.
constexpr bool isWordCharacter(char c) {
  return isPlain(c) || c == '$' || c == '\\' || static_cast<unsigned char>(c) >= 0x80;
}

/// Without the trailing underscore that sets a name apart from a keyword.
constexpr std::string_view lastWord(std::string_view signature) {
  std::size_t end = signature.size();
  while (!isWordCharacter(signature[end - 1])) {
    --end;
  }
  std::size_t begin = end;
  while (isWordCharacter(signature[begin - 1])) {
    --begin;
  }
  return signature.substr(begin, end - begin - (signature[end - 1] == '_' ? 1 : 0));
}

/// A copy, so that the whole signature need not be kept in the binary.
template <const char* (*Signature)()>
inline constexpr auto lastWordCopy = [] {
  constexpr std::string_view word = lastWord(Signature());
  static_assert(isPlain(word), "A name on the wire has only ASCII letters, digits and underscores");
  std::array<char, word.size()> copy{};
  word.copy(copy.data(), copy.size());
  return copy;
}();

template <const char* (*Signature)()>
inline constexpr std::string_view nameIn{lastWordCopy<Signature>.data(),
                                         lastWordCopy<Signature>.size()};

constexpr bool areDistinct(const auto& names) {
  for (std::size_t index = 0; index < names.size(); ++index) {
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
      if (names[earlier] == names[index]) {
        return false;
      }
    }
  }
  return true;
}

/// The names of an enum's cases, or of the fields at these addresses.
template <auto... Values>
constexpr auto namesOf() {
  constexpr std::array<std::string_view, sizeof...(Values)> names{
      nameIn<signatureForValue<Values>>...};
  static_assert(areDistinct(names), "Without a trailing underscore, two have the same name");
  return names;
}

template <class Type>
constexpr std::string_view nameOfType() {
  static_assert(!std::string_view(signatureForType<Type>()).ends_with(">]"),
                "An instance of a template has no name of its own on the wire");
  return nameIn<signatureForType<Type>>;
}

}  // namespace detail

/// The name of a class or an enum, without its namespace.
template <class Type>
inline constexpr std::string_view typeName = detail::nameOfType<Type>();

/// Whether `name` is `type` with its first letter in lower case.
constexpr bool isNamedAfter(std::string_view name, std::string_view type) {
  return detail::isCapital(type.front()) && name.front() == type.front() - 'A' + 'a' &&
         name.substr(1) == type.substr(1);
}

}  // namespace lumetric::coding
