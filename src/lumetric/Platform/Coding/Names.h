#pragma once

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

constexpr bool isWordCharacter(char c) {
  return isDigit(c) || isCapital(c) || (c >= 'a' && c <= 'z') || c == '_';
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
  std::array<char, word.size()> copy{};
  word.copy(copy.data(), copy.size());
  return copy;
}();

template <const char* (*Signature)()>
inline constexpr std::string_view nameIn{lastWordCopy<Signature>.data(),
                                         lastWordCopy<Signature>.size()};

}  // namespace detail

/// The name of a class or an enum, without its namespace.
template <class Type>
inline constexpr std::string_view typeName = detail::nameIn<detail::signatureForType<Type>>;

/// Whether `name` is `type` with its first letter in lower case.
constexpr bool isNamedAfter(std::string_view name, std::string_view type) {
  return detail::isCapital(type.front()) && name.front() == type.front() - 'A' + 'a' &&
         name.substr(1) == type.substr(1);
}

}  // namespace lumetric::coding
