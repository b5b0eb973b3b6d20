#include "queries/Requetes_Matiere.h"

#include "tables/structure/TableTrv_Matiere.h"

MK_DEFINIR_CLASSE(TRequetesMatiere, TRequetesVisu, nullptr)

TRequetesMatiere::TRequetesMatiere(TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres)
    : FMatieres(AMatieres), FMetaMatieres(AMetaMatieres) {}

Chaine TRequetesMatiere::LibelleMatiere(uint32_t ANumeroMatiere) const { return FMatieres->GetLibelle(ANumeroMatiere); }

int32_t TRequetesMatiere::CouleurMatiere(uint32_t ANumeroMatiere) const {
  return FMatieres->GetCouleur(ANumeroMatiere);
}
