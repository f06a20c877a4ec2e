#include "lumetric/Core/LMDoNotDisturbHelper.h"
#include "lumetric/Core/LMPrivateDataSource.h"
#include "lumetric/Core/Utilities.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {
namespace {

using Source = LMPrivateDataSource;
using Text = std::optional<std::string>;

/// A completion that may be null.
template <class... Parameters>
using Block = std::optional<std::function<void(Parameters...)>>;

Dictionary dictionaryOf(const PrivateData& privateData) {
  return {privateData.begin(), privateData.end()};
}

/// Members that are not strings are left out.
PrivateData privateDataOf(const std::optional<Dictionary>& dictionary) {
  PrivateData privateData;
  for (const auto& [key, value] : dictionary.value_or(Dictionary())) {
    if (const auto* text = value.as<std::string>()) {
      privateData.emplace(key, *text);
    }
  }
  return privateData;
}

/// The error travels as its description.
void fetchForKey(Source& source, const std::string& key, const Block<Text, Text>& completion) {
  source.fetchPrivateDataForKey(key, [completion](Text value, std::error_code error) {
    if (completion) {
      (*completion)(std::move(value), error ? Text(error.message()) : std::nullopt);
    }
  });
}

void fetchAll(Source& source, const Block<Dictionary>& completion) {
  source.fetchPrivateData([completion](const PrivateData& privateData) {
    if (completion) {
      (*completion)(dictionaryOf(privateData));
    }
  });
}

void syncAll(Source& source, const std::optional<Dictionary>& values, const Block<>& completion) {
  source.syncPrivateData(privateDataOf(values), completion.value_or(nullptr));
}

void registerPrivateDataClasses(runtime::Registry& registry) {
  using Delegate = LMPrivateDataSourceDelegate;
  using Queue = std::shared_ptr<SerialQueue>;

  registry.add<Delegate>("LMPrivateDataSourceDelegate")
      .method("privateDataChanged:",
              [](Delegate& delegate, const std::optional<Dictionary>& values) {
                delegate.privateDataChanged(privateDataOf(values));
              });

  // A queue is no object of the runtime, so the reference to it travels boxed.
  registry.add<Source>("LMPrivateDataSource")
      .defaultInitializer()
      .method("delegate", &Source::delegate)
      .method("setDelegate:",
              [](Source& source, const std::shared_ptr<Delegate>& delegate) {
                source.setDelegate(delegate);
              })
      .method("workQueue", &Source::workQueue)
      .method("setWorkQueue:",
              [](Source& source, const runtime::Boxed<Queue>& queue) {
                source.setWorkQueue(queue.value);
              })
      .method("fetchPrivateDataForKey:completion:", fetchForKey)
      .method("fetchPrivateData:", fetchAll)
      .method("generatePrivateData",
              [](Source& source) { return dictionaryOf(source.generatePrivateData()); })
      .method("syncPrivateData:toCloudWithCompletion:", syncAll);
}

}  // namespace

void registerUtilityClasses(runtime::Registry& registry) {
  registerPrivateDataClasses(registry);

  registry.add<LMDoNotDisturbHelper>("LMDoNotDisturbHelper")
      .classMethod("fetchCurrentState:", &LMDoNotDisturbHelper::fetchCurrentState);

  registry.add<Utilities>("LMUtilities")
      .defaultInitializer()
      .classMethod("backgroundColorFromThemeIdentifier:",
                   [](const std::string& theme) { return Utilities::backgroundColor(theme); })
      .classMethod("contentTypeFromAssetType:",
                   [](std::int64_t assetType) { return Utilities::contentType(assetType); })
      .classMethod("stringFromUpSellLocation:", &Utilities::stringFromUpSellLocation)
      .classMethod("stringFromUpSellVariant:", &Utilities::stringFromUpSellVariant);
}

}  // namespace lumetric
