#pragma once
// The school layer's business checks of the class councils' side (the
// persons convened, the unavailabilities of a council and of a participant),
// of the parent meetings and their availabilities, and of the journeys
// between two sites. Council places count from 0 within the council's
// session; meetings count minutes of the day, 1440 meaning not placed. An
// unavailability that runs past its session is cut to it (or deleted when
// nothing of it is inside); overlapping unavailabilities of one council or
// one participant are merged into the first through the unavailability
// services of the verified base; a meeting placed where it cannot be is
// made not placed. A check is owned by the table verifier it is added to.
// Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "platform/Ressources.h"
#include "platform/TableauDynamique.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificationUnitaire.h"

class TListeProxiesServicesInvocables;

// Convocations (TXiConvocationConseil): the kind in its enumeration; a staff
// member convened as other staff who is also the council's president.
class TVerificateurGenreParticipantDeConvocationConseil : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGenreParticipantDeConvocationConseil);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurConvocationDePersonnell : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurConvocationDePersonnell);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The places of an unavailability (of a council, or of a participant)
// must be in order and within the places of its council session. The first
// correction cuts an unavailability that starts inside and ends beyond;
// any other is written back unchanged, fails again and is deleted.
class TVerificationPlacesIndisponibiliteConseil : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificationPlacesIndisponibiliteConseil);

 public:
  // The places of the session, set by the test.
  uint32_t FNbPlacesSession = 0;
};

// The other unavailabilities (of the same council, or of the same
// participant in the same session) that meet this one's, the meeting
// followed from one to the next until nothing more joins. The first
// correction gives this one the merged places and deletes the others; a
// later one stops the article's checks.
class TVerificationDoublonIndisponibiliteConseil : public TVerificationArticleTrv {
  MK_CLASSE(TVerificationDoublonIndisponibiliteConseil);

 public:
  // Set by the test: the merged places and the unavailabilities merged in.
  uint32_t FPlaceDebutMin = 0;
  uint32_t FPlaceFinMax = 0;
  TypeEnsembleCardinal FTableauDisponibilites;
};

// Council unavailabilities (TXiIndisponibiliteConseil).
class TVerificateurPlacesDeIndisponibiliteConseil : public TVerificationPlacesIndisponibiliteConseil {
  MK_CLASSE(TVerificateurPlacesDeIndisponibiliteConseil);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

class TVerificateurDoublonIndisponibiliteConseil : public TVerificationDoublonIndisponibiliteConseil {
  MK_CLASSE(TVerificateurDoublonIndisponibiliteConseil);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Participant unavailabilities (TXiIndisponibiliteParticipantConseil): the
// kind of participant in its enumeration, then the two checks above over the
// session of the row and the participant's unavailabilities in it.
class TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurPlacesDeIndisponibiliteParticipantConseil : public TVerificationPlacesIndisponibiliteConseil {
  MK_CLASSE(TVerificateurPlacesDeIndisponibiliteParticipantConseil);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

class TVerificateurDoublonIndisponibiliteParticipantConseil : public TVerificationDoublonIndisponibiliteConseil {
  MK_CLASSE(TVerificateurDoublonIndisponibiliteParticipantConseil);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Parent meetings (TXiRencontre): a placed meeting must start and end within
// the day and not run past the end of the hour it starts in (corrected to
// not placed); a meeting not placed has the place 1440 (corrected).
class TVerificateurPlaceDeRencontreSiPlace : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurPlaceDeRencontreSiPlace);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

class TVerificateurPlaceDeRencontreSiNonPlace : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurPlaceDeRencontreSiNonPlace);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// Meeting availabilities (TXiDisponibiliteRencontre): the kind of element in
// its enumeration.
class TVerificateurGenreElementDeDisponibiliteRencontre : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGenreElementDeDisponibiliteRencontre);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Journeys (TXiTrajetSite): "NumeroSiteA et NumeroSiteB identiques"
// (standard form) for a journey from a site to itself.
class TVerificateurSiteAEtBDeTrajetSite : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurSiteAEtBDeTrajetSite);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The corrections' calls of the unavailability services of the verified
// base's list (AListe): False when the service is missing or refuses, or,
// for an array (deleted going on after a refusal), answers an error result.
namespace ServiceTrv_IndisponibiliteConseil {

bool ModifierPlacesIndisponibiliteConseil(TListeProxiesServicesInvocables* AListe, uint32_t ANumero,
                                          uint32_t APlaceDebut, uint32_t APlaceFin);
bool SupprimerIndisponibilitesConseil(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros);

}  // namespace ServiceTrv_IndisponibiliteConseil

namespace ServiceTrv_IndisponibiliteParticipantConseil {

bool ModifierPlacesIndisponibiliteParticipant(TListeProxiesServicesInvocables* AListe, uint32_t ANumero,
                                              uint32_t APlaceDebut, uint32_t APlaceFin);
bool SupprimerIndisponibilitesParticipant(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros);

}  // namespace ServiceTrv_IndisponibiliteParticipantConseil

// Registers the checks above under their class names (TRegistreVerification).
void EnregistrerVerificationsConseilsReunions();
