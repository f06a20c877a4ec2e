/*
 * Checks what the platform layer learns from its host: language, time zone, network, consent and
 * the address of the bag. Language and zone are steered through environment variables, the network
 * through routing tables in a temporary directory, and the rest through services installed by a
 * ScopedService. The variables belong to the whole process and are not restored, so a test sets
 * those that it reads.
 */
#include <gmock/gmock.h>

#include "Support/CapturedLog.h"
#include "Support/TemporaryHome.h"
#include "lumetric/Platform/Services/Device/Locale.h"
#include "lumetric/Platform/Services/Device/TimeZone.h"
#include "lumetric/Platform/Services/Leaftools/LTBag.h"
#include "lumetric/Platform/Services/Network/Reachability.h"
#include "lumetric/Platform/Services/Vantix/VTXAcknowledgePrivacyTask.h"

namespace lumetric::test {
namespace {

TEST(HostFactsTest, TheLanguageComesFromTheLocalesName) {
  using Case = std::pair<const char*, const char*>;
  // LC_ALL outranks LC_MESSAGES, which outranks LANG. The rounds can therefore steer by
  // LC_MESSAGES, with LANG as the fallback that shows in the last case.
  setenv("LC_ALL", "", 1);
  setenv("LANG", "fr_FR", 1);
  for (const auto& [name, expected] : {Case("pt_BR.UTF-8", "pt/BR"),
                                       Case("de_AT@euro", "de/AT"),
                                       Case("es_419", "es/419"),
                                       Case("eo", "eo/"),
                                       Case("C.UTF-8", "/"),
                                       Case("POSIX", "/"),
                                       Case("/home/ann_B/x", "/"),
                                       Case("", "fr/FR")}) {
    setenv("LC_MESSAGES", name, 1);
    const Language language = currentLanguage();
    // The slash lets one comparison cover both parts: "eo/" is a language without a region, and
    // "/" has neither.
    EXPECT_EQ(language.languageCode.value_or("") + '/' + language.region.value_or(""), expected);
  }
}

TEST(HostFactsTest, TheOffsetFollowsTheZoneAndTheSeason) {
  using namespace std::chrono;
  // POSIX zones count the hours west of Greenwich, so EST5 is five hours behind UTC and IST-5:30
  // is ahead by 5 * 3600 + 1800 = 19800 seconds. The M rules put daylight time between March and
  // November, which makes July four hours behind.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  EXPECT_EQ(secondsFromUTC(sys_days(2026y / January / 1)), -5 * 3600);
  EXPECT_EQ(secondsFromUTC(sys_days(2026y / July / 1)), -4 * 3600);
  setenv("TZ", "IST-5:30", 1);
  EXPECT_EQ(secondsFromUTC(sys_days(2026y / July / 1)), 19800);
}

TEST(HostFactsTest, ThePreferredDefaultRouteDecidesReachability) {
  const TemporaryHome home;
  // Writes both tables anew for each call, so no route is left over from the call before.
  const auto flagsFor = [&](const std::string& ipv4, const std::string& ipv6 = "") {
    const std::string heading = "Iface Destination Gateway Flags RefCnt Use Metric Mask MTU W I\n";
    writeFile(home.path() / "route", heading + ipv4);
    writeFile(home.path() / "ipv6_route", ipv6);
    return RoutingTableReachability(home.path()).flags();
  };
  const std::string neighbours = "eth0\t0001A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  const std::string modem = "wwan0\t00000000\t0100000A\t0003\t0\t0\t1000\t00000000\t0\t0\t0\n";
  const std::string wifi = "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n";
  const std::string anywhere = "00 00 00 00 00 ";

  // Neither route counts: the first leads to a local network only, and the flags of the one on lo
  // lack the lowest bit, for a route that is up, which 00000003 below has.
  EXPECT_EQ(flagsFor(neighbours, anywhere + "ffffffff 1 0 00200200 lo\n"), 0);
  EXPECT_EQ(flagsFor(neighbours + modem), Reachability::reachable | Reachability::cellular);
  // The lower metric is preferred, 600 over 1000, so wifi decides although modem is listed first,
  // and the cellular flag is gone.
  EXPECT_EQ(flagsFor(modem + wifi), Reachability::reachable);
  EXPECT_EQ(flagsFor("", anywhere + "00000400 1 0 00000003 eth0\n"), Reachability::reachable);
  EXPECT_EQ(RoutingTableReachability(home.path() / "none").flags(), 0);
}

TEST(HostFactsTest, OnlyAHostsOwnAnswerPassesForConsent) {
  struct Throwing final : vantix::VTXAcknowledgePrivacyTask {
    bool acknowledgementNeeded(const std::string&) const override { throw std::exception(); }
  };
  const ScopedLog log;
  EXPECT_TRUE(vantix::acknowledgementNeeded("app"));
  // With no service the answer was already true; a service that throws must not turn it into a
  // false.
  const ScopedService<vantix::VTXAcknowledgePrivacyTask, Throwing> task;
  EXPECT_TRUE(vantix::acknowledgementNeeded("app"));
}

TEST(HostFactsTest, TheBagIsHeardExactlyOnceWhateverItDoes) {
  using Behaviour = std::function<void(const Reply<URL>&)>;
  struct Bag final : leaftools::LTBag {
    explicit Bag(Behaviour behaviour) : behave(std::move(behaviour)) {}
    void tallykitURL(Reply<URL> completion) override { behave(completion); }
    Behaviour behave;
  };
  // Joins all the answers into one string, so a second reply that got through would show as
  // "a:1a:2". The string is returned as soon as tallykitURL() is done, so the error for a bag that
  // never replies must have come by then.
  const auto answersOf = [](Behaviour behaviour) {
    const ScopedService<leaftools::LTBag, Bag> bag(std::move(behaviour));
    std::string answers;
    leaftools::tallykitURL([&](const std::optional<URL>& url, std::error_code error) {
      answers += error ? "error" : url.value().absoluteString();
    });
    return answers;
  };
  const auto twice = [](const Reply<URL>& reply) {
    reply(URL::parse("a:1"), {});
    reply(URL::parse("a:2"), {});
  };
  const ScopedLog log;
  EXPECT_EQ(answersOf(twice), "a:1");
  EXPECT_EQ(answersOf([](const Reply<URL>&) {}), "error");
  EXPECT_EQ(answersOf([](const Reply<URL>&) { throw std::exception(); }), "error");
}

}  // namespace
}  // namespace lumetric::test
