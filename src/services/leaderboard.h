#pragma once
// The outside leaderboard service: post a player's score, read the player's own entry and the top of a
// board. The local implementation keeps boards in a JSON file in the data folder, seeded with local test
// players; nothing leaves the machine, and screens say so (Notice). Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct LeaderboardScore {
  std::string playerId;
  std::string playerName;
  long long value = 0;
  int rank = 0;  // 1 for the best
};

enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };
enum class LeaderboardCollection { Public, Social };

class Leaderboard {
 public:
  virtual ~Leaderboard() = default;
  // Who is playing; scores are posted for them.
  virtual void SetPlayer(std::string_view playerId, std::string_view playerName) = 0;
  virtual void SubmitScore(std::string_view boardId, long long score, std::function<void(bool)> done) = 0;
  virtual void LoadPlayerScore(std::string_view boardId,
                               std::function<void(std::optional<LeaderboardScore>)> done) = 0;
  virtual void LoadScores(std::string_view boardId, LeaderboardTimeSpan span,
                          LeaderboardCollection collection, int count,
                          std::function<void(std::vector<LeaderboardScore>)> done) = 0;
  virtual std::string Notice() const = 0;

  static Leaderboard* Current();
  static void Install(Leaderboard* service);
};

// Each player keeps their best score; equal scores rank by who got there first. Every time span shows the
// all-time board, and the social collection is everyone.
class LocalLeaderboard final : public Leaderboard {
 public:
  static constexpr std::string_view kLocalNotice = "Local test leaderboard: scores stay on this device.";
  explicit LocalLeaderboard(std::filesystem::path file);
  void SetPlayer(std::string_view playerId, std::string_view playerName) override;
  void SubmitScore(std::string_view boardId, long long score, std::function<void(bool)> done) override;
  void LoadPlayerScore(std::string_view boardId,
                       std::function<void(std::optional<LeaderboardScore>)> done) override;
  void LoadScores(std::string_view boardId, LeaderboardTimeSpan span, LeaderboardCollection collection,
                  int count, std::function<void(std::vector<LeaderboardScore>)> done) override;
  std::string Notice() const override { return std::string(kLocalNotice); }

 private:
  struct Entry {
    std::string playerId;
    std::string playerName;
    long long value = 0;
  };
  std::vector<Entry>& Board(std::string_view boardId);
  std::vector<LeaderboardScore> Ranked(std::string_view boardId);
  void Load();
  bool Save();
  std::filesystem::path file_;
  std::map<std::string, std::vector<Entry>, std::less<>> boards_;
  std::string playerId_, playerName_;
};

}  // namespace services
