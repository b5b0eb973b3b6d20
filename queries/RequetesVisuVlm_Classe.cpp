#include "queries/RequetesVisuVlm_Classe.h"

#include "tables/structure/TableTrv_Classe.h"

MK_DEFINIR_CLASSE(TRequetesVisuClasse, TRequetesVisu, nullptr)

TRequetesVisuClasse::TRequetesVisuClasse(TXiClasse* AClasses) : FClasses(AClasses) {}

Chaine TRequetesVisuClasse::NomClasseDeNumero(uint32_t ANumeroClasse) const {
  const TypeClasse* classe = RecordSiExiste(*FClasses, ANumeroClasse);
  return classe != nullptr ? NomClasse(*classe) : Chaine();
}

Chaine TRequetesVisuClasse::NomClasse(const TypeClasse& AClasse) const { return AClasse.Nom; }
