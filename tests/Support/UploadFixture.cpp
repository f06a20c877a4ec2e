#include "Support/UploadFixture.h"

#include <numeric>

namespace lumetric::test {

Numbers numbers(std::int64_t first, std::int64_t end) {
  Numbers all(static_cast<std::size_t>(end - first));
  std::iota(all.begin(), all.end(), first);
  return all;
}

Numbers numbersIn(const std::string& batch) {
  Numbers found;
  const auto parsed = nlohmann::json::parse(batch);
  for (const auto& event : parsed.at("events")) {
    found.push_back(event.at("data").at("countData").at("number"));
  }
  return found;
}

Numbers numbersAt(const collector::Collector& collector) {
  Numbers all;
  for (const std::string& batch : collector.batches()) {
    const Numbers some = numbersIn(batch);
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

void UploadFixture::retry(const UploadHost& host) {
  clock->advance(std::chrono::minutes(10));
  host.flush();
}

nlohmann::json UploadFixture::batch(std::size_t index) const {
  return nlohmann::json::parse(server.batches().at(index));
}

}  // namespace lumetric::test
