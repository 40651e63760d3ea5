#include "app/options.h"

int main(int argc, char** argv) {
  auto parsed = app::ParseOptions(argc, argv, false);
  if (!parsed.options) return parsed.exitCode;
  return 0;
}
