/*
 * Keeps boards in memory, loaded once at construction and written back whole after each submitted
 * score. Every read goes through a ranked copy, so the stored order stays the order in which
 * scores were reached, and that order settles ties. A board is filled with test rivals the first
 * time it is asked for, by a read as well as by a submission. Callbacks run before the call
 * returns.
 */
#include "services/leaderboard.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/storage/files.h"

namespace services {
namespace {

std::atomic<Leaderboard*> current{nullptr};

struct StoredEntry {
  std::string playerId;
  std::string playerName;
  long long value = 0;
};
PF_RECORD(StoredEntry, playerId, playerName, value)

// Rivals on a fresh board, so that a player sees where they stand.
std::vector<StoredEntry> Seed() {
  return {{"local-bot-1", "Floodlight Fred (test)", 180},
          {"local-bot-2", "Yorker Yasmin (test)", 140},
          {"local-bot-3", "Sweep Sam (test)", 95}};
}

}  // namespace

Leaderboard* Leaderboard::Current() { return current.load(); }
void Leaderboard::Install(Leaderboard* service) { current = service; }

LocalLeaderboard::LocalLeaderboard(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void LocalLeaderboard::Load() {
  try {
    auto text = engine::ReadWholeFile(file_);
    if (!text) return;
    for (auto& [board, entries] :
         engine::json::FromJson<std::map<std::string, std::vector<StoredEntry>>>(*text))
      for (auto& e : entries) boards_[board].push_back({e.playerId, e.playerName, e.value});
  } catch (const std::exception& e) {
    // The damaged file is handed over to be set aside before a later Save writes to the same path.
    // Boards read before the error are dropped too, so no half-loaded state remains.
    engine::SetAsideDamagedFile(file_, e.what());
    boards_.clear();
  }
}

bool LocalLeaderboard::Save() {
  // All boards go out, not just the changed one, since the file is replaced as a whole. Seeded
  // rivals are saved along with the players, so a reloaded board isn't seeded again.
  std::map<std::string, std::vector<StoredEntry>> out;
  for (auto& [board, entries] : boards_)
    for (auto& e : entries) out[board].push_back({e.playerId, e.playerName, e.value});
  try {
    engine::WriteFileAtomically(file_, engine::json::ToJson(out));
    return true;
  } catch (const std::exception& e) {
    engine::log::Warn("leaderboard not saved: {}", e.what());
    return false;
  }
}

std::vector<LocalLeaderboard::Entry>& LocalLeaderboard::Board(std::string_view boardId) {
  auto it = boards_.find(boardId);
  if (it != boards_.end()) return it->second;
  // The new board exists only in memory until the next Save. The reference stays valid when other
  // boards are added, because a map doesn't move its elements.
  auto& board = boards_[std::string(boardId)];
  for (auto& e : Seed()) board.push_back({e.playerId, e.playerName, e.value});
  return board;
}

void LocalLeaderboard::SetPlayer(std::string_view playerId, std::string_view playerName) {
  playerId_ = playerId;
  playerName_ = playerName;
}

// Reports false without a player, and also when saving fails; in that second case the score still
// counts in memory and goes out with the next successful Save.
void LocalLeaderboard::SubmitScore(std::string_view boardId, long long score,
                                   std::function<void(bool)> done) {
  if (playerId_.empty()) {
    if (done) done(false);
    return;
  }
  auto& board = Board(boardId);
  auto it = std::find_if(board.begin(), board.end(), [&](const Entry& e) { return e.playerId == playerId_; });
  if (it == board.end()) {
    board.push_back({playerId_, playerName_, score});
  } else {
    it->playerName = playerName_;
    // Only a better score replaces the one kept; it goes to the end of its equals.
    if (score > it->value) {
      Entry moved{playerId_, playerName_, score};
      board.erase(it);
      board.push_back(moved);
    }
  }
  bool saved = Save();
  if (done) done(saved);
}

std::vector<LeaderboardScore> LocalLeaderboard::Ranked(std::string_view boardId) {
  std::vector<Entry> entries = Board(boardId);
  // The sort must be stable to keep ties in order of arrival. A player who submits 180 to a fresh
  // board stands behind the seeded 180 and gets rank 2, not a shared rank 1.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.value > b.value; });
  std::vector<LeaderboardScore> out;
  for (std::size_t i = 0; i < entries.size(); ++i)
    out.push_back({entries[i].playerId, entries[i].playerName, entries[i].value, static_cast<int>(i + 1)});
  return out;
}

void LocalLeaderboard::LoadPlayerScore(std::string_view boardId,
                                       std::function<void(std::optional<LeaderboardScore>)> done) {
  std::optional<LeaderboardScore> mine;
  for (auto& s : Ranked(boardId))
    if (s.playerId == playerId_) mine = s;
  if (done) done(mine);
}

void LocalLeaderboard::LoadScores(std::string_view boardId, LeaderboardTimeSpan, LeaderboardCollection,
                                  int count, std::function<void(std::vector<LeaderboardScore>)> done) {
  auto ranked = Ranked(boardId);
  // A negative count means the whole board, and 0 gives an empty list.
  if (count >= 0 && static_cast<int>(ranked.size()) > count) ranked.resize(static_cast<std::size_t>(count));
  if (done) done(ranked);
}

}  // namespace services
