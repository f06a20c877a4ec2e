#include "Demo/Printing.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace reader {
namespace {

using JSON = nlohmann::ordered_json;

void printRecords(const JSON& records) {
  for (const auto& record : records.items()) {
    std::cout << "  " << record.key() << ' ' << record.value() << '\n';
  }
}

}  // namespace

void printBatches(const std::string& url, const std::vector<std::string>& batches) {
  std::cout << "The collector at " << url << " has received:\n";

  JSON session;
  for (const std::string& body : batches) {
    const JSON batch = JSON::parse(body);
    if (batch.at("sessionID") != session) {
      session = batch.at("sessionID");
      std::cout << "\nSession " << session.get<std::string>() << '\n';
      printRecords(batch.at("sessionData"));
    }
    for (const JSON& event : batch.at("events")) {
      std::cout << '\n' << event.at("name").get<std::string>() << '\n';
      printRecords(event.at("data"));
      printRecords(event.value("sessionData", JSON::object()));
    }
  }
}

}  // namespace reader
