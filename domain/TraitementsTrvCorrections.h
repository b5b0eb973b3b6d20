#pragma once
// The guarded calls of the corrections run on a product base once it is
// loaded: each fetches its service from the list of the school base object
// of the current base number (AppelService::ListeServicesBaseOuverte), makes
// one call and answers True; False when the call raised (the getter's
// "Service non recensé %s" included), the exception then dropped and its
// text sent to the "DebugME" trace, so that a row whose change fails does
// not stop the correction. Main thread only.
#include <cstdint>

struct TypeSousItem;

namespace TraitementsTrv_Progression {
// The default progressions (IServiceProgression.CreerParDefaut).
bool CreerProgressionsParDefaut();
}  // namespace TraitementsTrv_Progression

namespace TraitementsTrv_RelationExamenScolaireMetaMatiere {
bool SupprimerRelation(uint32_t ANumero);
}  // namespace TraitementsTrv_RelationExamenScolaireMetaMatiere

namespace TraitementsTrv_RelationStageMaitreDeStage {
bool ModifierOrdreHierarchique(uint32_t ANumero, int32_t AOrdre);
}  // namespace TraitementsTrv_RelationStageMaitreDeStage

namespace TraitementsTrv_RelationStageProfesseur {
bool ModifierOrdreHierarchique(uint32_t ANumero, int32_t AOrdre);
}  // namespace TraitementsTrv_RelationStageProfesseur

namespace TraitementsTrv_SousItem {
// The service may write into the record: ARecord receives what it leaves.
bool ModifierSousItem(uint32_t ANumero, TypeSousItem& ARecord);
}  // namespace TraitementsTrv_SousItem
