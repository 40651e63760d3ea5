#include "server/core/cpu_turns.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace pfserver {
namespace {

// The kernel's struct sched_attr (its first version); the C library declares neither it nor the call.
struct SchedAttr {
  uint32_t size;
  uint32_t policy;
  uint64_t flags;
  int32_t nice;
  uint32_t priority;
  uint64_t runtime;  // for the normal policy: the turn wanted, in nanoseconds
  uint64_t deadline;
  uint64_t period;
};

constexpr uint32_t kSchedNormal = 0;
constexpr int kWorkerNice = 10;

}  // namespace

bool AskShortTurns(std::chrono::microseconds turn) {
#ifdef SYS_sched_setattr
  SchedAttr attr{};
  attr.size = sizeof attr;
  attr.policy = kSchedNormal;
  // The nice value is set along with the turn: keep the thread's own.
  errno = 0;
  int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  attr.nice = errno == 0 ? nice : 0;
  attr.runtime = static_cast<uint64_t>(std::chrono::nanoseconds(turn).count());
  return syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
#else
  (void)turn;
  return false;
#endif
}

bool YieldToLoop() { return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice) == 0; }

}  // namespace pfserver
