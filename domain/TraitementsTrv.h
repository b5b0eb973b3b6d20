#pragma once
// The client operations on the services of the current base: each one
// fetches the service from the service list of the current base at every
// call, makes one call and answers True; False when the call raised (the
// getter's "Service non recensé %s" included) or returned an error result.
// The failure's text goes to the "DebugME" trace (AppelService.h). Array
// deletions pass OOT_ContinuerSiErreur and make no call for an empty array.
// Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "tables/common/Type_InformationBase.h"

struct TypeCoordonnees;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;
struct TypeRelationPartiesDeClasse;
struct TypeVersion;

namespace TraitementsTrv_AbsenceRessource {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_AbsenceRessource

namespace TraitementsTrv_Appreciation {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_Appreciation

namespace TraitementsTrv_InternetRelationActualitePublic {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_InternetRelationActualitePublic

namespace TraitementsTrv_InternetRelationEvenementPublic {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_InternetRelationEvenementPublic

namespace TraitementsTrv_MotifAbsenceRessource {
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_MotifAbsenceRessource

namespace TraitementsTrv_LettreEnvoyee {
// Every letter sent (OOT_ContinuerSiErreur); False on an error result too.
bool SupprimerToutes();
}  // namespace TraitementsTrv_LettreEnvoyee

namespace TraitementsTrv_OrientationEleve {
bool Supprimer(uint32_t ANumero);
}  // namespace TraitementsTrv_OrientationEleve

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
// A row of the table's defaults for the operation, without result or
// complement, recording AVersion (its first four numbers and its
// application's name); created as it is (AVraimentSurModele False), the
// number dropped.
bool CreerAvecVersion(TypeInfoBaseOperation AOperation, const TypeVersion& AVersion);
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

// The scrambled logins and passwords go as their hexadecimal characters
// (136 for a login, 56 for a password), never unscrambled here.
namespace TraitementsTrv_InspecteurPedagogique {
bool ModifierCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
bool ModifierLoginCAS(uint32_t ANumero, const TypeLoginCrypte& ALogin);
}  // namespace TraitementsTrv_InspecteurPedagogique
namespace TraitementsTrv_Personnel {
bool ModifierAutorisation(uint32_t ANumero, uint32_t ANumeroAutorisation);
bool ModifierCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
bool ModifierLoginInternet(uint32_t ANumero, const TypeLoginCrypte& ALogin);
// AMasquerLeMot: the word is not to be shown again.
bool ModifierMotDePasseInternet(uint32_t ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerLeMot);
bool ModifierLoginCAS(uint32_t ANumero, const TypeLoginCrypte& ALogin);
}  // namespace TraitementsTrv_Personnel
namespace TraitementsTrv_RelationElevePilierDeCompetence {
// Creates the validation, then puts the cursor of the current base's table
// on it (changes made by a remote call arrive before its reply): True when
// the cursor is on the created row.
bool Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
           uint32_t ANumeroService);
}  // namespace TraitementsTrv_RelationElevePilierDeCompetence

namespace TraitementsVlm_ParametresTemps {
// Moves the school year's first date of the base ANumeroBase (not the
// current one) through its own service list, AForcer False: True unless the
// call raised or returned an error result.
bool AffecterPremiereDate(int32_t ANumeroBase, TDateTime APremiereDate, bool AffecterDerniereDate,
                          bool AForcerAnneeScolaire, bool APourConstructionBaseExemple);
}  // namespace TraitementsVlm_ParametresTemps

namespace TraitementsTrv_RelationNiveauMetaMatiere {
// Adds to AEnsemble the meta-subjects shown for the level (its relations
// whose EstAffiche is set); reads the current base only, moves no cursor.
void MetaMatieresAffichees(uint32_t ANumeroNiveau, TypeEnsembleCardinal& AEnsemble);
}  // namespace TraitementsTrv_RelationNiveauMetaMatiere

namespace TraitementsVlm_Fichier {
// The base-file managers' text hook: always the empty text.
Chaine TexteVide(const Chaine& ATexte);
}  // namespace TraitementsVlm_Fichier

// The corrections that the verification of a loaded base applies to groups
// and to class parts go through these, on the list of the school base of the
// current base number, so that a correction that fails for one row does not
// stop the others: False (or 0) when the getter or the call raised, the
// failure's text on the trace.
namespace TraitementsTrv_Groupe {
bool SupprimerRelationGroupeComposante(uint32_t ANumero);
}  // namespace TraitementsTrv_Groupe

// The availabilities of a resource or course, on the list of the school base
// of the current base number: never raises.
namespace TraitementsTrv_Disponibilite {
bool SupprimerDisponibilite(uint32_t ANumero);
// OOT_ContinuerSiErreur; True for an empty array without a call.
bool SupprimerDisponibilites(TOpenArray<uint32_t> ANumeros);
}  // namespace TraitementsTrv_Disponibilite

namespace TraitementsTrv_RelationPartiesDeClasse {
// The new link's number; 0 when it could not be made.
uint32_t CreerRelation(TypeRelationPartiesDeClasse& ARelation);
bool SupprimerRelation(uint32_t ANumero);
bool ModifierObligatoire(uint32_t ANumero, bool AObligatoire);
bool ModifierCreationManuelle(uint32_t ANumero, bool ACreationManuelle);
bool LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire, bool ACreationManuelle);
}  // namespace TraitementsTrv_RelationPartiesDeClasse
