#pragma once
// Passwords are kept as scrypt hashes with a random salt per account.
#include <string>
#include <string_view>

namespace pfserver {

std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view stored);

}  // namespace pfserver
