#pragma once

#include <array>
#include <string>

#include <lumetric/Bridge/BridgedContentData.h>
#include <lumetric/Core/LMTracker.h>

// What the user does during the session. Each scene reports through a tracker of its own, which it
// chains from the application's.
namespace reader::scenes {

void searchAndScrollAShelf(const lumetric::LMTracker& application);
void viewAndBuyABook(const lumetric::LMTracker& application);
void addABookToACollection(const lumetric::LMTracker& application);
void readABook(const lumetric::LMTracker& application);
void playAnAudiobook(const lumetric::LMTracker& application);

inline constexpr std::array all{
    &searchAndScrollAShelf, &viewAndBuyABook, &addABookToACollection, &readABook, &playAnAudiobook};

/// The book that the user finds, buys and reads.
inline const std::string bookID = "1234567";

/// One of the store's titles, with the user's pseudonyms for it.
lumetric::BridgedContentData title(
    const lumetric::LMTracker& tracker,
    const std::string& id,
    lumetric::BridgedContentType type = lumetric::BridgedContentType::book);

}  // namespace reader::scenes
