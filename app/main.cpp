#include <cstdio>

int main() {
  std::puts("ServeurPublicationWeb");
  return 0;
}
