#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Records/LinkActionType.h"

namespace lumetric {

/// The link by which the user arrived, and where it was shown.
struct LinkData {
  std::string previousSectionID;
  std::optional<std::string> previousSectionName{};
  std::optional<std::string> previousContentID{};
  LinkActionType linkActionType;
  std::optional<std::string> previousSeriesID{};
  std::optional<std::string> previousGenreID{};
  std::optional<std::string> previousCollectionID{};
  std::optional<std::string> previousAuthorID{};
  std::optional<std::string> previousFlowcaseID{};
  std::optional<std::string> previousBrickID{};
};

}  // namespace lumetric
