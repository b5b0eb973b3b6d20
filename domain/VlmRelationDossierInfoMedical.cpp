#include "domain/VlmRelationDossierInfoMedical.h"

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

namespace VlmRelationDossierInfoMedical {

bool ExisteRelation(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale) {
  if (ANumeroDossierMedical == 0 || ANumeroInfoMedicale == 0) return false;
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  TXiRelationDossierInfoMedical* relations = base != nullptr ? base->XiRelationDossierInfoMedical() : nullptr;
  if (relations == nullptr) return false;
  TGardeCurseur garde(relations);
  TGestionCourant<TypeRelationDossierInfoMedical>* curseur = relations->GestionCourant();
  curseur->Contenu = TypeRelationDossierInfoMedical{};
  curseur->Contenu.NumeroDossierMedical = ANumeroDossierMedical;
  curseur->Contenu.NumeroInfoMedicale = ANumeroInfoMedicale;
  curseur->Chercher(relations->FIndexDossierInfo);
  return DernierResultat() == 1;
}

}  // namespace VlmRelationDossierInfoMedical
