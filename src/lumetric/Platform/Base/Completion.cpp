/*
 * Ends an operation by queuing its callback or fulfilling its promise, whichever it holds.
 */
#include "lumetric/Platform/Base/Completion.h"

#include "lumetric/Platform/Base/Internal/GlobalQueue.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

Completion::Completion(std::promise<void> promise) : promise_(std::move(promise)) {}

void Completion::operator()() noexcept {
  // Each member is emptied before it is used, so a second call, such as the destructor's after an
  // explicit one, finds nothing left to do.
  if (const Task finish = std::exchange(finish_, {})) {
    shielded("a completion", finish);
  }
  if (std::optional<std::promise<void>> promise = std::exchange(promise_, std::nullopt)) {
    promise->set_value();
  }
}

Task Completion::onGlobalQueue(std::function<void()> callback) {
  if (!callback) {
    return {};
  }
  return [callback = std::move(callback)]() mutable { GlobalQueue::async(std::move(callback)); };
}

}  // namespace lumetric
