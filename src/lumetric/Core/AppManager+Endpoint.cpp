#include <array>

#include "lumetric/Core/AppManager.h"
#include "lumetric/Core/Logger.h"
#include "lumetric/Platform/Base/UserDefaults.h"
#include "lumetric/Platform/Services/Leaftools/LTBag.h"

namespace lumetric {
namespace {

constexpr std::string_view lastURLKey = "kLMlastAnalyticsURL";

struct UploadEnvironment {
  std::string_view setting;
  const char* address;  // Null where the configuration bag has to be asked.
  const char* endpointName;
};

UploadEnvironment environment(const std::optional<std::string>& group) {
  // The collector knows only two environments by a name of their own.
  const std::array<UploadEnvironment, 5> deployments{{
      {"dev", kLMDevServerStringURL, "readery-dev"},
      {"qa", kLMQAServerStringURL, "readery-qa"},
      {"test", kLMTestServerStringURL, "readery-bag"},
      {"staging", kLMStagingServerStringURL, "readery-bag"},
      {"prod", kLMProdServerStringURL, "readery-bag"},
  }};
  const std::optional<std::string> setting = UserDefaults::suite(group).string(kLMEnvironment);
  for (const UploadEnvironment& deployment : deployments) {
    if (setting == deployment.setting) {
      return deployment;
    }
  }
  return {"", nullptr, "readery-bag"};
}

}  // namespace

/// Finds the address and remembers it, and then flushes, with or without one.
void AppManager::setupUploadTarget(Place place, Completion completion, Asker asker) {
  const Target target = target_.get();
  const auto conclude = [self = shared_from_this(),
                         place,
                         asker,
                         startNumber = target.startNumber,
                         completion = std::make_shared<Completion>(std::move(completion))](
                            const std::optional<URL>& url, std::error_code error) {
    if (url && !error) {
      self->storeUploadTarget(*url, startNumber);
    } else {
      Logger::appManager().error("No URL found for Upload Session Processor: %s", error.message());
    }
    self->flushQueue(place, std::move(*completion), asker);
  };

  if (target.url) {
    conclude(target.url, {});
  } else if (const char* address = environment(target.applicationGroupIdentifier).address) {
    conclude(URL::parse(address), {});
  } else {
    leaftools::tallykitURL(conclude);
  }
}

void AppManager::storeUploadTarget(const URL& url, std::uint64_t startNumber) {
  // A slow answer must not undo what a later start has found.
  const bool isWanted = target_.withLock([&](Target& target) {
    if (target.startNumber == startNumber) {
      target.url = url;
    }
    return target.startNumber == startNumber;
  });
  if (isWanted) {
    UserDefaults::standard().set(lastURLKey, url);
  }
}

URL AppManager::url() const {
  if (std::optional<URL> resolved = target_.get().url) {
    return *std::move(resolved);
  }
  // The build has checked the form of the production address.
  return UserDefaults::standard()
      .url(lastURLKey)
      .value_or(URL::parse(kLMProdServerStringURL).value());
}

std::string AppManager::name() const {
  return environment(applicationGroupIdentifier()).endpointName;
}

std::optional<std::string> AppManager::sharedContainerIdentifier() const {
  return applicationGroupIdentifier();
}

}  // namespace lumetric
