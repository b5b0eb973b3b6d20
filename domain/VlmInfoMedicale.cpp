#include "domain/VlmInfoMedicale.h"

#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"

namespace {

// A range scan of the (kind, label) index from the first item of the kind.
TypeListeCardinal InfosMedicalesDeGenre(TypeGenreInfoMedicale AGenre) {
  TypeListeCardinal liste;
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  TXiInfoMedicale* infos = base != nullptr ? base->XiInfoMedicale() : nullptr;
  if (infos == nullptr) return liste;
  TGardeCurseur garde(infos);
  TGestionCourant<TypeInfoMedicale>* curseur = infos->GestionCourant();
  TypeInfoMedicale cle{};
  cle.TypeInfo = AGenre;
  OutilsCurseur::ParcourirIndexDepuisCle<TypeInfoMedicale>(
      curseur, infos->FIndexTypeLibelle, cle, [AGenre](const TypeInfoMedicale& AInfo) { return AInfo.TypeInfo == AGenre; },
      [&](const TypeInfoMedicale& AInfo) {
        if (!AInfo.Libelle.empty()) liste.Ajouter(curseur->NumeroArticleCourant());
        return false;
      });
  return liste;
}

}  // namespace

namespace VlmInfoMedicale {

TypeListeCardinal ListeAllergies() { return InfosMedicalesDeGenre(IFM_Allergie); }

TypeListeCardinal ListeRestrictions() { return InfosMedicalesDeGenre(IFM_Restriction); }

}  // namespace VlmInfoMedicale
