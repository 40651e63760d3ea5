#pragma once
// What the command line decides about one run of the server.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pfserver {

struct ServerOptions {
  uint16_t port = 4000;
  std::filesystem::path dataDir;          // the database and the signing key
  std::filesystem::path contentDir;       // cards, catalogs, rewards: the *.json files
  std::optional<uint64_t> seed;           // fixes every random choice of matches and bots
  double speed = 1.0;                     // game timers run this many times faster
  bool bots = true;                       // a computer opponent fills a random match nobody else takes
  bool testIdentity = true;               // accept the local test identity at the Google sign-in
  std::filesystem::path identityKeyFile;  // its key; empty: identity.key in the data folder
  bool signInLimits = true;               // rate limits of sign-up and login (off for load tests only)
  size_t maxGames = 2000;            // rooms and matches at once, the finished ones kept a while included
  size_t maxOpenGamesPerPlayer = 3;  // rooms and matches one player may have under way
  size_t maxConnections = 8000;      // HTTP and WebSocket, lowered to fit the open-file limit
  size_t maxSockets = 4000;          // WebSockets among them
  std::vector<std::string> faults;   // "PATH=KIND" switches for tests (server/faults/faults.h)
  std::filesystem::path faultFile;   // more of them, one a line, read again when the file changes
};

}  // namespace pfserver
