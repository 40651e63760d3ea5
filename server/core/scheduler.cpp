/*
 * Runs callbacks after a delay in game time, either when a test steps the clock or from Asio
 * timers scaled by a speed. Both schedulers number their timers from 1 and drop a timer's entry
 * before calling it, so a callback may schedule more or cancel its own id without harm. TimerGroup
 * sits on top of either one and remembers the ids still pending for one owner.
 */
#include "server/core/scheduler.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <unordered_map>

namespace pfserver {

Scheduler::TimerId ManualScheduler::After(int64_t delayMs, std::function<void()> callback) {
  TimerId id = next_++;
  int64_t due = now_ + std::max<int64_t>(0, delayMs);
  // Equal due times are ordered by id, so timers run in the order they were scheduled.
  timers_.emplace(Key{due, id}, std::move(callback));
  dueOf_[id] = due;
  return id;
}

void ManualScheduler::Cancel(TimerId id) {
  auto it = dueOf_.find(id);
  if (it == dueOf_.end()) return;
  timers_.erase(Key{it->second, id});
  dueOf_.erase(it);
}

void ManualScheduler::Advance(int64_t ms) {
  int64_t end = now_ + ms;
  // The first timer is looked up afresh each round, since callbacks change the map. In
  // Advance(100) from 0, a timer due at 30 that schedules another 50 ahead sees that one run at
  // 80, in the same call.
  while (!timers_.empty() && timers_.begin()->first.due <= end) {
    auto node = timers_.extract(timers_.begin());
    dueOf_.erase(node.key().id);
    // The clock stands at the timer's own due time during its callback, so delays asked for there
    // count from that moment.
    now_ = node.key().due;
    node.mapped()();
  }
  now_ = end;
}

struct AsioScheduler::Impl {
  boost::asio::io_context& io;
  double speed;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  TimerId next = 1;
  std::unordered_map<TimerId, std::unique_ptr<boost::asio::steady_timer>> timers;
};

AsioScheduler::AsioScheduler(boost::asio::io_context& io, double speed)
    : impl_(std::make_unique<Impl>(Impl{io, speed > 0 ? speed : 1.0})) {}

AsioScheduler::~AsioScheduler() { CancelAll(); }

int64_t AsioScheduler::NowMs() const {
  auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - impl_->start);
  return static_cast<int64_t>(elapsed.count() * impl_->speed);
}

Scheduler::TimerId AsioScheduler::After(int64_t delayMs, std::function<void()> callback) {
  TimerId id = impl_->next++;
  auto timer = std::make_unique<boost::asio::steady_timer>(impl_->io);
  // Game milliseconds become real microseconds: 1000 ms at speed 10 is 1000 * 1000 / 10 = 100000,
  // a tenth of a second.
  auto real =
      std::chrono::microseconds(static_cast<int64_t>(std::max<int64_t>(0, delayMs) * 1000 / impl_->speed));
  timer->expires_after(real);
  Impl* impl = impl_.get();
  timer->async_wait([impl, id, callback = std::move(callback)](const boost::system::error_code& ec) {
    // A cancelled wait ends with an error code.
    if (ec) return;
    auto it = impl->timers.find(id);
    // Cancel can't recall a handler already queued with success; the missing entry stops it here.
    if (it == impl->timers.end()) return;
    // The timer object must outlive this handler's return, so it is released only afterwards.
    auto keep = std::move(it->second);
    impl->timers.erase(it);
    callback();
  });
  impl_->timers.emplace(id, std::move(timer));
  return id;
}

void AsioScheduler::Cancel(TimerId id) {
  auto it = impl_->timers.find(id);
  if (it == impl_->timers.end()) return;
  it->second->cancel();
  impl_->timers.erase(it);
}

void AsioScheduler::CancelAll() {
  for (auto& [id, timer] : impl_->timers) timer->cancel();
  impl_->timers.clear();
}

Scheduler::TimerId TimerGroup::After(int64_t delayMs, std::function<void()> callback) {
  // The id is known only after scheduling, so the callback finds it through a shared cell.
  auto cell = std::make_shared<Scheduler::TimerId>(0);
  auto id = scheduler_.After(delayMs, [this, cell, callback = std::move(callback)] {
    // The id goes first, and nothing touches the group after the callback.
    ids_.erase(*cell);
    callback();
  });
  *cell = id;
  // This relies on After not running the callback itself: the cell would still hold 0, and a spent
  // id would stay in the set.
  ids_.insert(id);
  return id;
}

void TimerGroup::Cancel(Scheduler::TimerId id) {
  if (ids_.erase(id) > 0) scheduler_.Cancel(id);
}

void TimerGroup::CancelAll() {
  for (auto id : ids_) scheduler_.Cancel(id);
  ids_.clear();
}

}  // namespace pfserver
