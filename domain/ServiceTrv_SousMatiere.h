#pragma once
// The call wrappers of the services of the sub-subjects, of the pupils'
// subjects and of the teacher/meta-subject/level totals (declared with their
// getters in services/interfaces/decl/), and of the subjects' and
// meta-subjects' interfaces (storage/ServiceTrv_Matiere.h,
// storage/ServiceTrv_MetaMatiere.h) on the current base. Each wrapper makes
// one call and answers True (or the number created), or False (0) when the
// call raised or returned an error result (AppelService.h). Main thread
// only.
#include <cstdint>

#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"

struct TypeMetaMatiere;

namespace ServiceTrv_SousMatiere {
// Creates the sub-subject and makes it current; True when it is.
bool CreerSousMatiere(uint32_t ANumeroMatiereMere, const Chaine& ALibelle);
}  // namespace ServiceTrv_SousMatiere

namespace ServiceTrv_RelationMatiereEleve {
bool SupprimerRelation(uint32_t ANumero);
}  // namespace ServiceTrv_RelationMatiereEleve

namespace ServiceTrv_RelationProfMetaMatiere {
// The new relation made current.
bool CreerRelation(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau);
bool ModifierRelation(uint32_t ANumero, TypeRelationProfMetaMatiere& ARelation);
bool SupprimerRelation(uint32_t ANumero);
}  // namespace ServiceTrv_RelationProfMetaMatiere

namespace ServiceTrv_Matiere {
bool SupprimerMatiere(uint32_t ANumeroMatiere);
bool ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const Chaine& ACode, const Chaine& ALibelle);
bool AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere, int32_t ACouleur);
// The subject's number, 0 when the call failed; the new subject is marked
// extracted in the local table (no service call).
uint32_t CreerMatiere(const Chaine& ALibelle, const Chaine& ACode, uint32_t ANumeroMetaMatiere, int32_t ACouleur,
                      bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes);
void MarquerMatiereExtraite(uint32_t ANumeroMatiere);
}  // namespace ServiceTrv_Matiere

namespace ServiceTrv_MetaMatiere {
bool ModifierMetaMatiere(uint32_t ANumero, TypeMetaMatiere& AMetaMatiere, bool AForcer);
bool ModifierPilierDeCompetence(uint32_t ANumero, uint32_t ANumeroPilier);
}  // namespace ServiceTrv_MetaMatiere
