#include "domain/TraitementsTrvCorrections.h"

#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace TraitementsTrv_Progression {
bool CreerProgressionsParDefaut() {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceTrv_Progression::ServiceProgression,
                               u"TraitementsTrv_Progression.CreerProgressionsParDefaut",
                               [](IServiceProgression& S) { S.CreerParDefaut(); });
}
}  // namespace TraitementsTrv_Progression

namespace TraitementsTrv_RelationExamenScolaireMetaMatiere {
bool SupprimerRelation(uint32_t ANumero) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(),
                               ServiceTrv_RelationExamenScolaireMetaMatiere::ServiceRelationExamenScolaireMetaMatiere,
                               u"TraitementsTrv_RelationExamenScolaireMetaMatiere.SupprimerRelation",
                               [ANumero](IServiceRelationExamenScolaireMetaMatiere& S) { S.Supprimer(ANumero); });
}
}  // namespace TraitementsTrv_RelationExamenScolaireMetaMatiere

namespace TraitementsTrv_RelationStageMaitreDeStage {
bool ModifierOrdreHierarchique(uint32_t ANumero, int32_t AOrdre) {
  return AppelService::Appeler(
      AppelService::ListeServicesBaseOuverte(),
      ServiceTrv_RelationStageMaitreDeStage::ServiceRelationStageMaitreDeStage,
      u"TraitementsTrv_RelationStageMaitreDeStage.ModifierOrdreHierarchique",
      [&](IServiceRelationStageMaitreDeStage& S) { S.ModifierOrdreHierarchique(ANumero, AOrdre); });
}
}  // namespace TraitementsTrv_RelationStageMaitreDeStage

namespace TraitementsTrv_RelationStageProfesseur {
bool ModifierOrdreHierarchique(uint32_t ANumero, int32_t AOrdre) {
  return AppelService::Appeler(
      AppelService::ListeServicesBaseOuverte(), ServiceTrv_RelationStageProfesseur::ServiceRelationStageProfesseur,
      u"TraitementsTrv_RelationStageProfesseur.ModifierOrdreHierarchique",
      [&](IServiceRelationStageProfesseur& S) { S.ModifierOrdreHierarchique(ANumero, AOrdre); });
}
}  // namespace TraitementsTrv_RelationStageProfesseur

namespace TraitementsTrv_SousItem {
bool ModifierSousItem(uint32_t ANumero, TypeSousItem& ARecord) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceTrv_SousItem::ServiceSousItem,
                               u"TraitementsTrv_SousItem.ModifierSousItem",
                               [&](IServiceSousItem& S) { S.Modifier(ANumero, ARecord); });
}
}  // namespace TraitementsTrv_SousItem
