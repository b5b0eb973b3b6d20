#include "domain/VlmOrientationEleve.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace VlmOrientationEleve {

bool AccederOrientationEleve(uint32_t ANumeroEleve, uint32_t AOrdre, TypeGenreOrientation AGenre) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiOrientationEleve() == nullptr) return false;
  TXiOrientationEleve* orientations = base->XiOrientationEleve();
  TGestionCourant<TypeOrientationEleve>* curseur = orientations->GestionCourant();
  curseur->Contenu.NumeroEleve = ANumeroEleve;
  curseur->Contenu.GenreOrientation = AGenre;
  curseur->Contenu.Ordre = AOrdre;
  curseur->Chercher(orientations->FIndexEleveGenreOrdre);
  if (DernierResultat() == 1) return true;
  curseur->Acceder(0);
  return false;
}

bool EstPeriodeDuGenreOrientation(uint32_t ANumeroPeriode, TypeGenreOrientation AGenre) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiPeriodeNotation() == nullptr) return false;
  TXiPeriodeNotation* periodes = base->XiPeriodeNotation();
  TypePeriodeDeNotation infos;
  {
    TGardeCurseur garde(periodes);
    periodes->GestionCourant()->Acceder(ANumeroPeriode);
    infos = periodes->GestionCourant()->Contenu.InfosPeriodeNotation;
  }
  const bool trimestrielle = infos.GenreNotation == TypeGenreNotation::Trimestrielle;
  const bool semestrielle = infos.GenreNotation == TypeGenreNotation::Semestrielle;
  switch (AGenre) {
    case CO_DemandeFamilleT2:
    case CO_AvisConseil:
      return (trimestrielle && infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2) ||
             (semestrielle && infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1);
    case CO_DemandeFamilleT3:
    case CO_DecisionConseil:
      return (trimestrielle && infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3) ||
             (semestrielle && infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre2) ||
             infos.GenreNotation == TypeGenreNotation::Annuelle;
    default:
      return false;
  }
}

}  // namespace VlmOrientationEleve
