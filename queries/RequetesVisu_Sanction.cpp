#include "queries/RequetesVisu_Sanction.h"

#include "queries/OutilsVieScolaire.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Sanction.h"

MK_DEFINIR_CLASSE(TRequetesVisuSanction, TRequetesVisu, nullptr)

TRequetesVisuSanction::TRequetesVisuSanction(TXiNatureSanction* ANaturesSanction, TXiSanction* ASanctions,
                                             TRequetesVisuPersonnel* ARequetesVisuPersonnel)
    : FNaturesSanction(ANaturesSanction), FSanctions(ASanctions), FRequetesVisuPersonnel(ARequetesVisuPersonnel) {}

Chaine TRequetesVisuSanction::CommentaireSanction(uint32_t ASanction, bool AUneLigne) {
  const TypeSanction* sanction = RecordSiExiste(*FSanctions, ASanction);
  if (sanction == nullptr) return {};
  return AUneLigne ? vie_scolaire::SurUneLigne(sanction->Commentaire) : sanction->Commentaire;
}

Chaine TRequetesVisuSanction::DateDemandeSanction(uint32_t ASanction) {
  const TypeSanction* sanction = RecordSiExiste(*FSanctions, ASanction);
  return sanction != nullptr ? DateToStr(sanction->DateDemande) : Chaine();
}

Chaine TRequetesVisuSanction::NatureSanction(uint32_t ASanction) {
  const TypeSanction* sanction = RecordSiExiste(*FSanctions, ASanction);
  Chaine libelle;
  if (sanction != nullptr) FNaturesSanction->LibelleDeNature(sanction->NumeroNatureSanction, libelle);
  return libelle;
}
