#pragma once

#include <string>
#include <vector>

namespace reader {

/// Prints the request bodies that the collector at `url` has accepted, one record to a line.
void printBatches(const std::string& url, const std::vector<std::string>& batches);

}  // namespace reader
