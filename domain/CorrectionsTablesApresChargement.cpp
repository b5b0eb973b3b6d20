#include "domain/CorrectionsTablesApresChargement.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/DevoirsDuService.h"
#include "domain/RessourcesCorrections.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmSituation.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "storage/ServiceTrv_Bulletin.h"
#include "tables/teaching/TableTrv_Bulletin.h"

namespace ServiceTrv_Bulletin {

void ConvertirIntitulesAFPS(const TypeVersion& AVersion) {
  if (!Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 8})))
    return;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiBulletin() == nullptr) return;
  const Chaine ancien = LoadResString(rsCorrectionsIntituleAFPSAncien);
  TDynArray<uint32_t> numeros;
  base->XiBulletin()->GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    TypeBulletin bulletin;
    if (!base->XiBulletin()->TryLireArticle(numero, bulletin) || bulletin.AFPS.IntituleBulletin != ancien) continue;
    bulletin.AFPS.IntituleBulletin = LoadResString(rsCorrectionsIntituleAFPSNouveau);
    AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceTrv_Bulletin::ServiceBulletin,
                          u"ServiceTrv_Bulletin.Modifier", [&](IServiceBulletin& S) { S.Modifier(numero, bulletin); });
  }
}

}  // namespace ServiceTrv_Bulletin

namespace VlmRelationMatiereEleve {

void ConvertirRelationsApresChargement() {
  if (VlmSituation::BaseCouranteEnConversion()) TRelationMatiereEleve::SupprimerRelationsInvalides();
}

}  // namespace VlmRelationMatiereEleve

namespace ServiceTrv_SousMatiere {

void ConvertirDevoirsApresChargement() { ReparerRelationsDevoirService(); }

}  // namespace ServiceTrv_SousMatiere

namespace ServiceTrv_ParametresGrille {

void CorrigerApresChargement() {}

}  // namespace ServiceTrv_ParametresGrille
