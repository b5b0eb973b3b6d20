#include <cstdio>

#include "foundation/ClasseFinalisable.h"

int main() {
  std::puts("ServeurPublicationWeb");
  ExecuterFinalisations();
  return 0;
}
