#pragma once
// The guarded operations of the correctors on the forecast structures, the
// administrative-import mirrors and a few reference tables: each one fetches
// the service from the service list of the current base at every call,
// makes one call and answers True; False when the call raised (the getter's
// "Service non recensé %s" included) or returned an error result, the
// failure's text going to the "DebugME" trace (AppelService.h). Nothing is
// rolled back here: the base stays as the service left it.
// - A creation then makes the new row current in its table's cursor and
//   answers whether that worked.
// - An array operation passes OOT_ContinuerSiErreur and makes no call for
//   an empty array.
// Main thread only; the current base number must be selected first.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "tables/forecast/Type_GenreDureePrev.h"
#include "tables/forecast/Type_GenreStructure.h"

struct TypeAutorisationProfesseur;
struct TypeDuree;
struct TypeEleveGEP;
struct TypeResponsableGEP;
struct TypeServicePrevisionnel;

namespace TraitementsTrv_ProfesseurPrevisionnel {
bool Creer(uint32_t ANumeroAlignementMatiere, uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroProfSouhaite);
bool Supprimer(uint32_t ANumero);
bool InitialiserDuree(uint32_t ANumero, const TypeDuree& ADuree);
}  // namespace TraitementsTrv_ProfesseurPrevisionnel

namespace TraitementsTrv_ProfesseurGEP {
bool Supprimer(uint32_t ANumero, bool ADeleteRelationsGEP);
bool ModifierNom(uint32_t ANumero, const Chaine& ANom);
bool ModifierPrenom(uint32_t ANumero, const Chaine& APrenom);
}  // namespace TraitementsTrv_ProfesseurGEP

namespace TraitementsTrv_ServicePrevisionnel {
bool Supprimer(uint32_t ANumero);
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
bool ModifierSurModele(uint32_t ANumero, TypeServicePrevisionnel& AServicePrevisionnel);
bool ActualisationDuree(uint32_t ANumero, const TypeDuree& ADureeClasse, const TypeDuree& ADureeDedoublee,
                        const TypeDuree& ADureeReduite);
bool CreerAlignement(uint32_t ANumero);
bool SupprimerAlignement(uint32_t ANumero);
bool DetacherDAlignement(uint32_t ANumero, bool AConserverProfesseurs);
bool CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroClassePrev,
                                                bool ADesactive);
bool CreerFilsDePere(uint32_t ANumero, bool ACreationManuelle);
}  // namespace TraitementsTrv_ServicePrevisionnel

namespace TraitementsTrv_RelationMatiereMEF {
bool Supprimer(uint32_t ANumero);
bool ModifierDureeMinimum(uint32_t ANumero, const TypeDuree& ADuree);
bool ModifierDureeMaximum(uint32_t ANumero, const TypeDuree& ADuree);
bool ModifierDureeDedoublee(uint32_t ANumero, const TypeDuree& ADuree);
bool ModifierDureeClasseEtablissement(uint32_t ANumero, const TypeDuree& ADuree);
bool ModifierDureeDedoubleeEtablissement(uint32_t ANumero, const TypeDuree& ADuree);
bool ModifierDureeReduiteEtablissement(uint32_t ANumero, const TypeDuree& ADuree);
bool CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ANumero, TypeGenresDureePrev AGenresDureePrev);
bool ModifierRelationMere(uint32_t ANumero, uint32_t ANumeroRelationMere);
}  // namespace TraitementsTrv_RelationMatiereMEF

namespace TraitementsTrv_RelationRelationsMatiereMEF {
bool Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille);
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_RelationRelationsMatiereMEF

namespace TraitementsTrv_StructurePRV {
bool Supprimer(uint32_t ANumero);
// Links the forecast structure to every subject-MEF relation it covers: the
// relations without mother of the MEF of the structure's level (in the
// order of the MEF's index on the level), with the structure's subject and
// election modality, that the forecast accepts. A refused link is skipped;
// a structure that does not exist links nothing.
void CreerRelationsMatiereMEF(uint32_t ANumeroStructure);
}  // namespace TraitementsTrv_StructurePRV

namespace TraitementsTrv_RelationStructureMatiereMEF {
bool Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation);
bool DetacherStructuresTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_RelationStructureMatiereMEF

namespace TraitementsTrv_RelationProfesseurProfesseurGEP {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_RelationProfesseurProfesseurGEP

namespace TraitementsTrv_ResponsableGEP {
bool Supprimer(uint32_t ANumero);
bool ModifierSurModele(uint32_t ANumero, TypeResponsableGEP& AResponsableGEP);
}  // namespace TraitementsTrv_ResponsableGEP

namespace TraitementsTrv_SalleGEP {
bool Supprimer(uint32_t ANumero);
bool ModifierNom(uint32_t ANumero, const Chaine& ANom);
}  // namespace TraitementsTrv_SalleGEP

namespace TraitementsTrv_RelationServicesPrevisionnels {
bool Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils);
}  // namespace TraitementsTrv_RelationServicesPrevisionnels

namespace TraitementsTrv_StructureClassePrev {
bool Supprimer(uint32_t ANumero);
bool ModifierNombreStructures(uint32_t ANumero, uint32_t ANombreStructures);
}  // namespace TraitementsTrv_StructureClassePrev

namespace TraitementsTrv_RelationDisciplineStructurePRV {
bool Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure, uint32_t ANumeroDiscipline,
           TypeGenreStructure AGenreStructure);
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_RelationDisciplineStructurePRV

namespace TraitementsTrv_AutorisationProfesseur {
bool ModifierSurModele(uint32_t ANumero, TypeAutorisationProfesseur& AAutorisationProfesseur);
}  // namespace TraitementsTrv_AutorisationProfesseur

namespace TraitementsTrv_Civilite {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_Civilite

namespace TraitementsTrv_Competence {
// ANumeroCree: the new competence, 0 when the creation failed.
bool Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre, const Chaine& ALibelle,
           const Chaine& AIdCompetence, bool ADepuisXML, uint32_t& ANumeroCree);
}  // namespace TraitementsTrv_Competence

namespace TraitementsTrv_DivisionGEP {
bool Supprimer(uint32_t ANumero);
bool ModifierNom(uint32_t ANumero, const Chaine& ANom);
}  // namespace TraitementsTrv_DivisionGEP

namespace TraitementsTrv_EleveGEP {
bool Supprimer(uint32_t ANumero);
bool ModifierSurModele(uint32_t ANumero, const TypeEleveGEP& AEleveGEP);
}  // namespace TraitementsTrv_EleveGEP

namespace TraitementsTrv_GroupeGEP {
bool Supprimer(uint32_t ANumero);
bool ModifierNom(uint32_t ANumero, const Chaine& ANom);
}  // namespace TraitementsTrv_GroupeGEP
