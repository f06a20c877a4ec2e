# What an application decides when it builds the library. Override with -D<NAME>=<value>.

set(LUMETRIC_APPLICATION_GROUP "group.org.example.readery" CACHE STRING
    "The group in whose user defaults the main application keeps its reading-goals setting")

set(LUMETRIC_LOG_SUBSYSTEM "org.example.readery" CACHE STRING
    "The log's subsystem name: the bundle identifier of the main application")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/lumetric/BuildSettings.h @ONLY)
