# What an application decides when it builds the library. Override with -D<NAME>=<value>.

set(LUMETRIC_APPLICATION_GROUP "group.org.example.readery" CACHE STRING
    "The group in whose user defaults the main application keeps its reading-goals setting")

set(LUMETRIC_LOG_SUBSYSTEM "org.example.readery" CACHE STRING
    "The log's subsystem name: the bundle identifier of the main application")

# Referring applications. Only those with the vendor's prefix are reported by name, and the four
# below it decide a session's start method.
set(LUMETRIC_VENDOR_BUNDLE_PREFIX "org.example." CACHE STRING
    "The vendor's reverse domain name, with a dot after it")
set(LUMETRIC_NOTIFICATION_EXTENSION "org.example.readery.notification-content" CACHE STRING
    "The bundle identifier of the application's notification-content extension")
set(LUMETRIC_BOOK_ASSET_SERVICE "org.example.book-assets" CACHE STRING
    "The bundle identifier of the platform's book-asset service")
set(LUMETRIC_PRODUCT_PAGE_EXTENSION "org.example.readery.product-page" CACHE STRING
    "The bundle identifier of the application's product-page extension")
set(LUMETRIC_WIDGET_EXTENSION "org.example.readery.widget" CACHE STRING
    "The bundle identifier of the application's widget extension")

# The collectors of the five deployments: LUMETRIC_DEV_SERVER and so on. No name under .invalid
# resolves, so a build that sets none of them sends nothing there.
foreach(environment dev qa test staging prod)
  string(TOUPPER LUMETRIC_${environment}_SERVER setting)
  set(${setting} "${environment}.analytics.invalid" CACHE STRING
      "The collector of the environment '${environment}': a host name, perhaps with a port")
  if(NOT ${setting} MATCHES "^[A-Za-z0-9.-]+(:[0-9]+)?$")
    message(FATAL_ERROR "${setting} must be a host name, perhaps with a port")
  endif()
  set(${setting}_URL "https://${${setting}}/analyticseventsv2/async")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/lumetric/BuildSettings.h @ONLY)
