#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Support/ControllerFixture.h"
#include "Support/SlowStore.h"

namespace lumetric::test {

/// A host that makes random calls, with hardly a wait between them, and notes what it knew at each.
/// It makes them on one thread, but for the races of two threads to start a session.
/// Its events give their number as the `supplementalContentCount` of one and the same content, and
/// its nth refresh sets the user experience "refresh_n".
class RandomHost : public ControllerFixture {
 protected:
  struct Report {
    int session = 0;  ///< Counted from 1; 0 if it held no assertion.
    int refreshesBeforeSession = 0;
    int refreshes = 0;
    bool hadContext = false;  ///< If it is false, the context may have been there all the same.
    std::string pseudonym{};
    std::string referral{};  ///< The address that was waiting for an event.
    bool carriesCampaign = false;
  };

  /// A slow store answers a session's fetch only some calls later.
  explicit RandomHost(bool isStoreSlow);

  /// Consent is given at some point, and the last session has ended when it returns.
  void play(unsigned seed);

  std::vector<Report> reports;
  std::set<int> sessionsWithAReset;
  std::map<std::string, std::size_t> reportsBeforeUser = {{"old", 0}};

 private:
  void report();
  void take();
  void race();
  void release();
  void refresh();
  void refer();
  void reset();
  void resetElsewhere();
  void flush();
  void catchUp();

  /// Before and after the first assertion of a session.
  void prepareForSession();
  void noteSessionStart();

  /// The next event of the session takes what was waiting for one.
  void noteEvent();

  const bool isStoreSlow_;
  ScopedService<shelfbase::SHBUserDataManager, SlowStore> store_;
  std::vector<std::shared_ptr<leaftools::LTAssertion>> assertions_;
  std::shared_ptr<std::atomic<bool>> hasContext_;
  Report next_;
  int calls_ = 0;
  bool hasCampaign_ = false;
  bool isResetUnreported_ = false;
};

}  // namespace lumetric::test
