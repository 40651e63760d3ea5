#pragma once
// The base of the screens' contexts: the framework's standard context, except that commands are started by
// typed signals rather than by events. A derived context maps its signals, commands and mediations in
// MapBindings. Beside it, the base of services that answer through a response signal.
#include <memory>

#include "engine/context/context.h"

namespace com::tessarogames::common {

class BaseContext : public engine::Context {
 public:
  using engine::Context::Context;

 protected:
  // The framework's core set-up, then one shared signal-driven command binder in place of its own.
  void AddCoreComponents() override;
};

enum class ServiceStatus { Success = 0, Fail = 1 };

struct ServiceResponse {
  ServiceStatus status = ServiceStatus::Success;
};

class ServiceResponseSignal : public engine::Signal<ServiceResponse> {};

class IBaseService {
 public:
  virtual ~IBaseService() = default;
  virtual ServiceResponseSignal& serviceResponseSignal() const = 0;
};

namespace v2 {

// Every service starts with a signal of its own, with no listeners.
class BaseService {
 public:
  virtual ~BaseService() = 0;
  std::shared_ptr<ServiceResponseSignal> serviceResponseSignal = std::make_shared<ServiceResponseSignal>();
};

inline BaseService::~BaseService() = default;

}  // namespace v2

}  // namespace com::tessarogames::common
