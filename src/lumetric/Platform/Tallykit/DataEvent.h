#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "lumetric/Platform/Base/RequireRTTI.h"
#include "lumetric/Platform/Coding/Encode.h"

namespace lumetric::tallykit {

template <class T>
inline constexpr bool hasNameOfRecord = coding::typeName<T>.ends_with("Data");

/// A data record: a plain struct whose name ends in "Data". Its fields, 32 at most, are strings,
/// signed integers, floats, doubles, Booleans, value enums, plain structs, vectors of these, and
/// optionals of any of them.
template <class T>
concept DataEventType = coding::Aggregate<T> && hasNameOfRecord<T>;

enum class DataEventTrait {
  onlyOnce,  ///< The record leaves with the first event that takes it, even if that fails.
  unique,    ///< The record replaces the earlier pushes of its type.
};

/// The traits of one push: `{}`, `{DataEventTrait::onlyOnce}` and so on.
struct DataEventTraits {
  constexpr DataEventTraits() = default;
  constexpr DataEventTraits(std::initializer_list<DataEventTrait> traits) {
    for (const DataEventTrait trait : traits) {
      (trait == DataEventTrait::onlyOnce ? onlyOnce : unique) = true;
    }
  }

  bool onlyOnce = false;
  bool unique = false;
};

/// A record of any type, which never changes; copies share it. Types are told apart by name, so a
/// script's record and a native one of the same name fill the same property.
class AnyRecord {
 public:
  /// What an `AnyRecord` holds.
  class Content {
   public:
    virtual ~Content() = default;
    [[nodiscard]] virtual std::string_view typeName() const = 0;
    virtual void encode(coding::JSONWriter& writer) const = 0;
    [[nodiscard]] virtual bool isRaw() const { return false; }
  };

  template <DataEventType Record>
  AnyRecord(Record record) : AnyRecord(std::make_shared<const Typed<Record>>(std::move(record))) {}

  explicit AnyRecord(std::shared_ptr<const Content> content)
      : typeName_(content->typeName()), content_(std::move(content)) {}

  [[nodiscard]] std::string_view typeName() const { return typeName_; }

  /// Whether its name and keys were given at run time, as by a script, and are not for the log.
  [[nodiscard]] bool isRaw() const { return content_->isRaw(); }

  /// Throws a `CodingError` for a value that JSON cannot hold.
  void encode(coding::JSONWriter& writer) const { content_->encode(writer); }

  /// The record, if it is a `Record`; otherwise null.
  template <DataEventType Record>
  [[nodiscard]] const Record* as() const {
    const auto* typed = dynamic_cast<const Typed<Record>*>(content_.get());
    return typed ? &typed->record : nullptr;
  }

 private:
  template <class Record>
  struct Typed final : Content {
    explicit Typed(Record value) : record(std::move(value)) {}
    [[nodiscard]] std::string_view typeName() const override { return coding::typeName<Record>; }
    void encode(coding::JSONWriter& writer) const override { coding::encode(writer, record); }

    const Record record;
  };

  std::string_view typeName_;
  std::shared_ptr<const Content> content_;
};

}  // namespace lumetric::tallykit

namespace lumetric {
using tallykit::DataEventTrait;
}
