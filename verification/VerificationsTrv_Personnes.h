#pragma once
// The school layer's business checks of the people and of what hangs on
// them: the keys of pupils, teachers and guardians free of outer blanks
// and unique (the shared shape of FormeCleSansEspaces.h, given here how
// each of the three tables finds, writes and deletes a row); pupils (a GEP
// division name that names nothing, overlapping class memberships, an exit
// date before the end of the last class); teachers (an STS number no base
// establishment knows, a namesake among the teachers who left, and the
// constraints article given back by the teachers' service); guardians (an
// SMS flag that is neither 0 nor 1); contact records (referred to by no one
// or by several); built-in civilities held twice; family rows (a family of
// groups or courses only, a link whose family is not its sub-family's).
// Corrections go through the services of the verified base's list; a
// refusal is reported and ends the check on the article, it never ends the
// verification. A check is owned by the table verifier it is added to; the
// corrector by its references. Main thread only.
#include <cstdint>

#include "verification/CorrecteurArticle.h"
#include "verification/VerificationUnitaire.h"

// ---- Pupils (TXiEleve)

// "NomDivisionGEP incorrect pour l'élève numéro <n>" when the pupil names a
// GEP division (not a part) that does not exist; the repair empties the name.
class TVerificateurDivisionGEPDEleve : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurDivisionGEPDEleve);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// Class memberships that overlap, taken in (DateFin, class) order: each
// membership that starts before the end of the one before it is listed with
// that one, a line each (its number, dates and class). Nothing is repaired:
// the correction stops the checks of the article.
class TVerificateurClasseDEleve : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurClasseDEleve);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// An exit date before the end of the pupil's last class of the year (a later
// one is fine). The repair hands the pupil's own exit date to the pupils'
// service, which carries it over to his memberships; a refusal is reported
// with the service's own text and the pupil is left as he was.
class TVerificateurDateSortieEtabDEleve : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurDateSortieEtabDEleve);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// ---- Teachers (TXiProfesseur)

// Reference corrector of NumeroContraintes: the teachers' service gives the
// teacher a new default constraints article.
class TCorrecteurContraintesDeProfesseur : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurContraintesDeProfesseur);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// A NumeroIndividu that no GEP teacher of any base establishment holds; the
// repair empties it (once: a refusal is reported and ends the check).
class TVerificateurNumeroIndividuDeProfesseur : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurNumeroIndividuDeProfesseur);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A teacher who left bears the teacher's names (case and diacritics
// ignored). Reported only.
class TVerificateurUniciteFonctionnelleDeProfesseur : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurUniciteFonctionnelleDeProfesseur);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// ---- Guardians (TXiResponsable)

// The SMS flag of the guardian's contact record holds another byte than 0
// or 1: it becomes True when the record has a mobile number, else False. A
// refused repair is reported and ends the check (the guardian is kept).
class TVerificateurSMSAutorise : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurSMSAutorise);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// ---- Contact records (TXiCoordonnees)

// A contact record belongs to one article of another table. One that nobody
// refers to is deleted; one that several share is reported once and left
// alone (the referring tables must copy it before changing it).
class TVerificateurUnSeulReferencementDeCoordonnees : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurUnSeulReferencementDeCoordonnees);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // Written by the test, read by the correction that follows it.
  uint32_t FNbreReferencants = 0;
};

// ---- Civilities (TXiCivilite)

// The exams have a check of the same name: the civilities' lives in its own
// namespace and is declared as TVerificateurCivilite's.
namespace VerificateurTrv_Civilite {

// A built-in origin (OCC_Pre_Monsieur to OCC_Pre_MonsieurMadame) that more
// than one civility holds: the civility becomes a user civility, so that of
// several, the last one examined keeps the origin.
class TVerificateurDesOriginesCreationsUniques : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurDesOriginesCreationsUniques);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

}  // namespace VerificateurTrv_Civilite

// ---- Families (TXiFamille, TXiRelationFamille)

// A family whose kinds hold none of classes, pupils, subjects, teachers,
// rooms (groups or courses alone) is deleted.
class TVerificateurGenreFamille : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGenreFamille);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A family link whose NumeroFamille is not the family of its sub-family is
// deleted.
class TVerificateurCoherenceFamille : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCoherenceFamille);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Registers the checks above under their class names (the civilities' as
// "TVerificateurCivilite.TVerificateurDesOriginesCreationsUniques"), the
// teachers' constraints corrector (TRegistreVerification), and the key
// shape's parts of the three tables as "Eleve", "Professeur" and
// "Responsable" (TFormeCleSansEspaces).
void EnregistrerVerificationsPersonnes();
