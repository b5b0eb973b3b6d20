#include "platform/Ressources.h"

#include <atomic>

namespace {
std::atomic<TSourceTraductions> gSource{nullptr};
}

Chaine LoadResString(const TResourceString& AEntree) {
  const TSourceTraductions source = gSource.load(std::memory_order_acquire);
  Chaine texte;
  if (source != nullptr && source(AEntree, texte)) return texte;
  return AEntree.Defaut;
}

void InstallerSourceTraductions(TSourceTraductions ASource) {
  gSource.store(ASource, std::memory_order_release);
}
