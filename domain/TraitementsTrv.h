#pragma once
// The client operations on the services of the current base: each one
// fetches the service from the service list of the current base at every
// call, makes one call and answers True; False when the call raised (the
// getter's "Service non recensé %s" included) or returned an error result.
// The failure's text goes to the "DebugME" trace (AppelService.h). Array
// deletions pass OOT_ContinuerSiErreur and make no call for an empty array.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/reference/Type_InformationBase.h"

struct TypeCoordonnees;

namespace TraitementsTrv_AbsenceRessource {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_AbsenceRessource

namespace TraitementsTrv_BasesProfesseurs {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_BasesProfesseurs

namespace TraitementsTrv_Correspondance {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_Correspondance

namespace TraitementsTrv_Dispense {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_Dispense

namespace TraitementsTrv_Evaluation {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_Evaluation

namespace TraitementsTrv_InternetEvenement {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_InternetEvenement

namespace TraitementsTrv_InternetReponseQuest {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_InternetReponseQuest

namespace TraitementsTrv_OffreDeStage {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_OffreDeStage

namespace TraitementsTrv_RelationElevePilierDeCompetence {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_RelationElevePilierDeCompetence

namespace TraitementsTrv_RelationEleveService {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_RelationEleveService

namespace TraitementsTrv_SessionDeStage {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_SessionDeStage

namespace TraitementsTrv_Stage {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_Stage

namespace TraitementsTrv_CahierDeTexte {
// AFichiersExternes: the rows' external files are deleted too.
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros, bool AFichiersExternes);
}  // namespace TraitementsTrv_CahierDeTexte

namespace TraitementsTrv_Etablissement {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_Etablissement

namespace TraitementsTrv_InformationBase {
bool Supprimer(uint32_t ANumero);
// The number created is dropped.
bool Creer(TypeInfoBaseOperation AOperation);
}  // namespace TraitementsTrv_InformationBase

namespace TraitementsTrv_InternetInfosDiverses {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_InternetInfosDiverses

namespace TraitementsTrv_InternetRelationRepasAliment {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_InternetRelationRepasAliment

namespace TraitementsTrv_InternetRepas {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_InternetRepas

namespace TraitementsTrv_JourFerie {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_JourFerie

namespace TraitementsTrv_RelationEtablissementLV1 {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_RelationEtablissementLV1

namespace TraitementsTrv_RelationOrientationEtablissement {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_RelationOrientationEtablissement

namespace TraitementsTrv_RelationPeriodeNotationEleve {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_RelationPeriodeNotationEleve

namespace TraitementsTrv_RelationSpecialiteOption {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_RelationSpecialiteOption

namespace TraitementsTrv_InspecteurPedagogique {
bool ModifierCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
}  // namespace TraitementsTrv_InspecteurPedagogique
namespace TraitementsTrv_Personnel {
bool ModifierAutorisation(uint32_t ANumero, uint32_t ANumeroAutorisation);
bool ModifierCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
}  // namespace TraitementsTrv_Personnel
namespace TraitementsTrv_RelationElevePilierDeCompetence {
// Creates the validation, then puts the cursor of the current base's table
// on it (changes made by a remote call arrive before its reply): True when
// the cursor is on the created row.
bool Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
           uint32_t ANumeroService);
}  // namespace TraitementsTrv_RelationElevePilierDeCompetence
