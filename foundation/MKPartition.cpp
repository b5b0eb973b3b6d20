#include "foundation/MKPartition.h"

#include "platform/SerieVolume.h"
#include "platform/Volumes.h"

MK_DEFINIR_CLASSE(TMKPartition, TClasseNonInstanciable, nullptr)

bool TMKPartition::EstDisqueDistant(const Chaine& ADossier) {
  if (ADossier.empty()) return false;
  const uint32_t type = GetDriveType(ADossier);
  return type == DRIVE_REMOTE || type == DRIVE_NO_ROOT_DIR;
}

uint32_t TMKPartition::GetVolumeInformation(const Chaine& AChemin) {
  if (AChemin.empty()) return 0;
  const Chaine racine = PointDeMontage(AChemin);
  if (GetDriveType(racine) != DRIVE_FIXED) return 0;
  return NumeroSerieVolume(racine);
}
