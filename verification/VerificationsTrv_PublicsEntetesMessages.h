#pragma once
// The school layer's business checks of the web audiences of news items and
// events, of the main letterhead and of the letters and text messages sent.
// An audience row, a letter or a message that names someone who no longer
// exists is deleted when correcting (TVerificationArticleTrvCorrectionSuppression);
// a base without main letterhead gets one, made or promoted through the
// letterhead service of the base's list. The audience checks are not
// declared for the ordinary verification: only the correction after a load
// runs them (VerificationsApresChargementTrv.h). A check is owned by the
// table verifier it is added to. Main thread only.
#include <cstdint>

#include "tables/communication/Type_InternetPublic.h"
#include "tables/communication/Type_GenreIndividuMessage.h"
#include "verification/VerificationUnitaire.h"

class TAssocParGenreValeurEtTable;
class TXiClientServeur_;

namespace VerificateurTrv_InternetRelationActualitePublic {

// The table the base associates with the kind of public; nil when none (or
// without association).
TXiClientServeur_* TableDeGenre(const TAssocParGenreValeurEtTable* AAssociation, TypeGenreInternetPublic AGenre);

}  // namespace VerificateurTrv_InternetRelationActualitePublic

namespace VerificateurTrv_LettreEnvoyee {

// The table the base associates with the kind of person of a message; nil
// when none, also for a value outside the enumeration.
TXiClientServeur_* TableDeGenre(const TAssocParGenreValeurEtTable* AAssociation, TypeGenreIndividuMessage AGenre);

}  // namespace VerificateurTrv_LettreEnvoyee

// News audience (TXiInternetRelationActualitePublic): "NumeroInternetActualite
// incorrect" when the news item no longer exists.
class TVerificateurInternetActualiteDInternetRelationActualitePublic_
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurInternetActualiteDInternetRelationActualitePublic_);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// "NumeroPublic incorrect" when the member is no article of the table of
// its kind, whatever the kind.
class TVerificateurPublicDInternetRelationActualitePublic_ : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurPublicDInternetRelationActualitePublic_);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Event audience (TXiInternetRelationEvenementPublic): "NumeroInternetEvenement
// incorrect" when the event no longer exists.
class TVerificateurInternetEvenementDInternetRelationEvenementPublic_
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurInternetEvenementDInternetRelationEvenementPublic_);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// "NumeroPublic incorrect" for a class, group, teacher, inspector or staff
// member that no longer exists; guardians, pupils and internship masters
// always pass.
class TVerificateurPublicDInternetRelationEvenementPublic_ : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurPublicDInternetRelationEvenementPublic_);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Text messages sent (TXiSMSEnvoye): a message without target (NumeroCible
// 0) passes both; otherwise "NumeroDestinataire incorrect", resp. "NumeroCible
// incorrect", when that person is no article of the table of its kind (the
// low byte of _GenreDestinataire, resp. _GenreCible).
class TVerificateurDestinataireDeSMSEnvoye : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDestinataireDeSMSEnvoye);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurCibleDeSMSEnvoye : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCibleDeSMSEnvoye);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Letters sent (TXiLettreEnvoyee), the same two checks.
class TVerificateurDestinataireDeLettreEnvoyee : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDestinataireDeLettreEnvoyee);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurCibleDeLettreEnvoyee : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCibleDeLettreEnvoyee);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The letterheads (TXiEntete), once per verification: "Entete principal
// inexistant (Table TXiEntete)" when the main letterhead number names no
// letterhead. The correction makes one: in an empty table a new letterhead
// "Principal" of origin OCE_Pre_Principal (IServiceEnteteCP.CreerSurModele),
// otherwise the first letterhead in ident order given that origin
// (ModifierSurModele); the table then keeps it as its main letterhead and
// the check, tested again, passes. A refusal of the service (or its
// absence from the base's list) is answered in the report and the main
// letterhead stays missing; the table verifier's bound on correction
// passes ends the attempts.
class TVerificateurExistenceEntetePrincipal : public TVerificationTable {
  MK_CLASSE(TVerificateurExistenceEntetePrincipal);

 public:
  void Tester(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Registers the letterhead, letter and message checks under their class
// names (TRegistreVerification), for the declarations that complete the
// common layer's verifiers of those tables.
void EnregistrerVerificationsPublicsEntetesMessages();
