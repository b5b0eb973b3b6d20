#include "platform/SerieVolume.h"

#include <sys/statvfs.h>

#include "platform/CheminsSysteme.h"

uint32_t NumeroSerieVolume(ChaineVue ARacine) {
  struct statvfs volume {};
  if (ARacine.empty() || ::statvfs(CheminNatif(ARacine).c_str(), &volume) != 0) return 0;
  const uint64_t identifiant = volume.f_fsid;
  return static_cast<uint32_t>(identifiant ^ (identifiant >> 32));
}
