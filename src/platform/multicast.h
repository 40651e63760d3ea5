#pragma once
// A multicast event of the platform client. Handlers may be added and removed from any thread: the list is
// replaced whole under a small lock, so a raise works on the list as it stood when it began. Handlers run in
// the order they were added, on the raising thread; a handler's exception stops the raise and reaches the
// raiser. A handler added twice runs twice; Remove takes the id that Add returned.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Orvane {

template <class... A>
class Multicast {
 public:
  using Handler = std::function<void(A...)>;

  Multicast() = default;
  Multicast(const Multicast&) = delete;
  Multicast& operator=(const Multicast&) = delete;

  int Add(Handler handler) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    int id = ++nextId_;
    next->emplace_back(id, std::make_shared<Handler>(std::move(handler)));
    list_ = std::move(next);
    return id;
  }
  // An id that is not there changes nothing.
  void Remove(int id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    list_ = std::move(next);
  }
  int Count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(list_->size());
  }
  bool HasSubscribers() const { return Count() > 0; }

  // Calls the handlers present when the raise begins; nothing at all when there are none.
  void Raise(A... args) const {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = list_;
    }
    for (const auto& entry : *snapshot) (*entry.second)(args...);
  }

 private:
  using List = std::vector<std::pair<int, std::shared_ptr<Handler>>>;
  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_ = std::make_shared<List>();
  int nextId_ = 0;
};

}  // namespace Orvane
