#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/RequireRTTI.h"

namespace lumetric::leafcore {

/// An item of the host's library. The host's own classes derive from this, or from a kind below.
class LibraryContentInfo {
 public:
  virtual ~LibraryContentInfo() = default;
};

class LibraryAudiobookInfo : public LibraryContentInfo {};

class LibraryPDFInfo : public LibraryContentInfo {};

/// The format of a book's file.
enum class BookType { epub, other };

class LibraryBookInfo : public LibraryContentInfo {
 public:
  explicit LibraryBookInfo(BookType type) : type_(type) {}

  [[nodiscard]] BookType type() const { return type_; }

 private:
  BookType type_;
};

}  // namespace lumetric::leafcore
