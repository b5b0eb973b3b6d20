#pragma once
// The school layer's business checks of the absences of resources, their
// reasons, the replacement requests of cancelled courses and the weekly
// availabilities of teachers, classes, rooms and courses. An absence that
// ends before it starts, a request outside the weeks its cancellation
// cancels and an availability out of the grid or of the year are deleted
// when correcting; a reason that gives a status to classes and none to their
// parts or groups gives them the class's; an availability's weeks beyond 52
// are dropped; of two availabilities equal in all but their number, the
// later ones go through the availability service of the verified base. A
// check is owned by the table verifier it is added to. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "platform/Ressources.h"
#include "platform/TableauDynamique.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificationUnitaire.h"

class TListeProxiesServicesInvocables;

// Resource absences (TXiAbsenceRessource): "Place début > place fin pour
// absence" (standard form) when PlaceFin is below PlaceDebut.
class TVerificateurDatesDAbsenceRessource : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDatesDAbsenceRessource);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Reasons of absence (TXiMotifAbsenceRessource): a reason that gives classes
// a status must give one to class parts and groups too; the correction gives
// them the class's.
class TVerificateurStatutMotifDeMotifAbsence : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurStatutMotifDeMotifAbsence);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// Replacement requests (TXiInfosDemandeRemplacement): the week asked must be
// one of weeks 1 to 52 that the cancellation cancels (none when it is gone).
class TVerificateurSemaineInfosDemandeRemplacement : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurSemaineInfosDemandeRemplacement);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Availabilities (TXiDisponibilite), in the order of their declaration: the
// kind of article and of availability in their enumerations, both places
// below the grid's not-placed place (the places of the week) and in order,
// the weeks within 1 to 52 (corrected) and meeting the year's weeks.
class TVerificateurGenreArticleDeDisponibilite : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGenreArticleDeDisponibilite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurGenreDisponibiliteDeDisponibilite : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGenreDisponibiliteDeDisponibilite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurPlaceDebutDeDisponibilite : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurPlaceDebutDeDisponibilite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurPlaceFinDeDisponibilite : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurPlaceFinDeDisponibilite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurPlacesDebutEtFinDeDisponibilite : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurPlacesDebutEtFinDeDisponibilite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Bit 0 or a bit of weeks 53 to 63 set: the correction keeps weeks 1 to 52.
class TVerificateurDomaineInf52Disponibilite : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurDomaineInf52Disponibilite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

class TVerificateurDomaineDisponibilite : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDomaineDisponibilite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The other availabilities of the same article, kind, places and weeks (1 to
// 52). The first correction deletes them through the availability service
// of the verified base and tests the article again; a later one stops the
// article's checks and deletes the article itself.
class TVerificateurDoublonDisponibilite : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurDoublonDisponibilite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  // Fills FTableauDoublons with the duplicates of the availability; answers
  // whether there is one.
  bool ChercherDoublons(uint32_t ANumeroDisponibilite);

  // Found by the test, read by the correction of the same availability.
  TypeEnsembleCardinal FTableauDoublons;
};

// An availability of a course that is a child course.
class TVerificateurDisponibiliteCoursFils : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDisponibiliteCoursFils);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

namespace VerificateurTrv_MotifAbsenceRessource {

// Runs the status check alone over the reasons of the base (the one-off
// correction of the table verifier, options 13); its report goes under
// AErreurMere.
void VerifierStatutMotifClasseDeMotifAbsence(TBaseXiTrv* ABaseXi, IPtr<IErreur>& AErreurMere);

}  // namespace VerificateurTrv_MotifAbsenceRessource

// The corrections' calls of IServiceDisponibilite of the verified base's list
// (AListe): False when the service is missing or refuses, or, for the
// array, answers an error result.
namespace ServiceTrv_Disponibilite {

bool SupprimerDisponibilite(TListeProxiesServicesInvocables* AListe, uint32_t ANumeroDisponibilite);
// The whole array, going on after a refusal (OOT_ContinuerSiErreur).
bool SupprimerDisponibilites(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ADisponibilites);

}  // namespace ServiceTrv_Disponibilite

namespace VerificateurTrv_Disponibilite {

// Deletes the availability: "Suppression de la disponibilité numéro %d", or
// "Suppression impossible de la disponibilité numéro %d".
void SupprimerDisponibiliteAvecMessage(TListeProxiesServicesInvocables* AListe, uint32_t ANumeroDisponibilite,
                                       IPtr<IErreur>& AErreur);

}  // namespace VerificateurTrv_Disponibilite

// Registers the checks above under their class names (TRegistreVerification).
void EnregistrerVerificationsDisponibilites();
// That, and the checks of the councils and meetings
// (VerificationsTrv_ConseilsReunions.h) and of the constraints, rooms and
// memberships (VerificationsTrv_ContraintesSalles.h), as the program's start
// needs them.
void EnregistrerVerificationsRessourcesConseilsSalles();
