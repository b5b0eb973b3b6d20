#include "tables/forecast/Type_AvisOrientation.h"

#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesEnseignement.h"

Chaine LibellesAvisOrientation(TypeAvisOrientation AAvis) {
  switch (AAvis) {
    case AVO_Aucun:
      return LoadResString(rsAvisOrientationAucun);
    case AVO_Favorable:
      return LoadResString(rsAvisOrientationFavorable);
    case AVO_Reserve:
      return LoadResString(rsAvisOrientationReserve);
    case AVO_Defavorable:
      return LoadResString(rsAvisOrientationDefavorable);
    case AVO_TresFavorable:
      return LoadResString(rsAvisOrientationTresFavorable);
  }
  return Chaine();
}

Chaine LibellesCourtsAvisOrientation(TypeAvisOrientation AAvis) {
  switch (AAvis) {
    case AVO_Aucun:
      return Chaine();
    case AVO_Favorable:
      return LoadResString(rsAvisOrientationCourtFavorable);
    case AVO_Reserve:
      return LoadResString(rsAvisOrientationCourtReserve);
    case AVO_Defavorable:
      return LoadResString(rsAvisOrientationCourtDefavorable);
    case AVO_TresFavorable:
      return LoadResString(rsAvisOrientationCourtTresFavorable);
  }
  return Chaine();
}
