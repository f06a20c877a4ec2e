/*
 * Answers both questions with `no_such_device` and no value until a host installs a modem service;
 * the slot's default is the base class, so these answers are the default.
 */
#include "lumetric/Platform/Services/Network/Telephony.h"

#include "lumetric/Platform/Base/Internal/DefaultService.h"

namespace lumetric {

Telephony::Answer Telephony::currentDataServiceDescriptor() const {
  return {.error = std::make_error_code(std::errc::no_such_device)};
}

Telephony::Answer Telephony::currentRadioAccessTechnology(const std::string& /*descriptor*/) const {
  return {.error = std::make_error_code(std::errc::no_such_device)};
}

services::Slot<Telephony>& Telephony::slot() {
  return services::slotWithDefault<Telephony>();
}

}  // namespace lumetric
