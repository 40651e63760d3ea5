#include <cstdio>

int main(int argc, char** argv) {
  std::puts("pitchfall " PF_VERSION);
  return 0;
}
