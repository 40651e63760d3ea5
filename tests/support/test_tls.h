#pragma once
// Certificates for TLS tests, made at run time: a throwaway certificate authority and server certificates it
// signs.
#include <memory>
#include <string>
#include <vector>

namespace pf::test {

struct Certificate {
  std::string certPem;
  std::string keyPem;
};

class TestCa {
 public:
  TestCa();
  ~TestCa();
  TestCa(const TestCa&) = delete;
  TestCa& operator=(const TestCa&) = delete;

  // A server certificate for `names`: host names, or IP addresses such as "127.0.0.1".
  Certificate Issue(const std::vector<std::string>& names) const;
  // For "localhost" and 127.0.0.1, what loopback tests connect to.
  Certificate IssueForLoopback() const { return Issue({"localhost", "127.0.0.1"}); }
  // The CA certificate as a PEM file, for clients' CA-file options; removed with this object.
  const std::string& CaFile() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pf::test
