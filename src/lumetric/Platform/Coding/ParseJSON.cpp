#include <nlohmann/json.hpp>

#include <limits>

#include "lumetric/Platform/Coding/Decoder.h"

namespace lumetric::coding {
namespace {

using nlohmann::json;

/// A `Value` is built, copied and destroyed recursively, so its depth has to be bounded.
constexpr int deepestNesting = 256;

[[noreturn]] void reject(std::string_view detail) {
  throw CodingError(CodingError::Kind::dataCorrupted, {}, detail);
}

Value convert(json& node, int depth) {
  if (depth > deepestNesting) {
    reject("the text nests too deeply");
  }
  switch (node.type()) {
    case json::value_t::boolean:
      return node.get<bool>();
    case json::value_t::number_integer:
      return node.get<std::int64_t>();
    case json::value_t::number_unsigned:
      if (std::in_range<std::int64_t>(node.get<std::uint64_t>())) {
        return node.get<std::int64_t>();
      }
      return node.get<double>();
    case json::value_t::number_float:
      return node.get<double>();
    case json::value_t::string:
      return std::move(node.get_ref<std::string&>());
    case json::value_t::array: {
      Array elements;
      for (json& element : node) {
        elements.push_back(convert(element, depth + 1));
      }
      return elements;
    }
    case json::value_t::object: {
      Dictionary members;
      for (auto& [key, member] : node.get_ref<json::object_t&>()) {
        members.emplace(key, convert(member, depth + 1));
      }
      return members;
    }
    default:
      return {};
  }
}

}  // namespace

Value parseJSON(std::string_view text) {
  json tree = json::parse(text, nullptr, /*allow_exceptions=*/false);
  // The parser takes a zero byte for the end of the text, and would overlook what follows it.
  if (tree.is_discarded() || text.find('\0') != std::string_view::npos) {
    reject("the text is not JSON");
  }
  return convert(tree, 0);
}

}  // namespace lumetric::coding
