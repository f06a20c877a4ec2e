/*
 * Carries counts of a user's events, with the times and errors of syncing from and to the cloud,
 * and converts them to the native record.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

#include "lumetric/Records/Session/UserEventStorageData.h"

namespace lumetric {

/// `LMUserEventStorageData`: the bridge of `UserEventStorageData`, whose last field has another
/// name there.
struct BridgedUserEventStorageData {
  // The order of these fields matters: the conversion hands them to `UserEventStorageData` by
  // position, so two counts swapped here would still compile and land in each other's place.
  std::optional<std::int64_t> productCardViewCount{};
  std::optional<std::int64_t> readingSampleCount{};
  std::optional<std::int64_t> previewAudiobookCount{};
  std::optional<std::int64_t> readCount{};
  std::optional<std::int64_t> playCount{};
  std::optional<std::int64_t> addToWantToReadCount{};
  std::optional<std::int64_t> sampleDevidDownloadedCount{};
  std::optional<std::int64_t> ratedBookCount{};
  std::optional<std::int64_t> likedCount{};
  std::optional<std::int64_t> shareCount{};
  std::optional<std::int64_t> totalContentExposedCount{};
  std::optional<std::int64_t> unLikedEventCount{};
  std::optional<std::int64_t> hiddenEventCount{};
  std::optional<std::int64_t> removefromWTRCount{};
  std::optional<std::int64_t> deleteSampleCount{};
  // Absent is distinct from 0, so a sync time that was not given is not taken for a time of 0.
  std::optional<std::int64_t> lastSyncFromCloudTimestamp{};
  std::optional<std::string> lastSyncFromCloudError{};
  std::optional<std::int64_t> lastSyncErrorFromCloudTimestamp{};
  std::optional<std::int64_t> lastSyncToCloudTimestamp{};
  std::optional<std::string> lastSyncToCloudError{};
  std::optional<std::int64_t> lastSyncErrorToCloudTimestamp{};

  [[nodiscard]] UserEventStorageData nativeValue() const;
};

}  // namespace lumetric
