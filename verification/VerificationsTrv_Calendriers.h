#pragma once
// The school layer's business checks of the calendar side of the year and
// of the yearly histories: every calendar holds its whole-year links; a
// calendar period belongs to a calendar and lies in the school year; a
// public holiday lies in the year and ends after it starts; an alternance
// has a numerator, weeks and a fortnight choice that agree with the year
// and its periods; every link (alternance, period, calendar) has its twin
// for the default alternance; a history row is a father exactly when it is
// its own father. Each is registered by its class name for the
// declarations (VerificateursBase.decl).
//
// The repairs that go through services (whole-year links, default twins,
// history rows) call those of the verified base's list, given explicitly:
// never a program-wide current base. A refused call is an answer (False),
// not the end of the verification. A check is owned by the table verifier
// it is added to. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/Domaine.h"
#include "tables/types/Type_FrequencePlace.h"
#include "tables/types/Type_Note.h"
#include "verification/VerificationUnitaire.h"

enum TypeOrigineCreationRAPCC : uint8_t;
class TAssociationCardinalDomaine;
class TBaseXi;
class TBaseXiTrv;
class TRequetesCalculMoyenne;

// Calendars (TXiCalendrier): the default alternance, and each predefined
// fortnight or weekly alternance whose weeks are none or all, linked to the
// whole-year period in the calendar. The first correction asks the link
// service for the calendar's whole-year links and tests again; a later one
// stops, "Creation impossible" when they are still missing.
class TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  static bool RelationsAnneeCompletePresentes(TBaseXiTrv* ABase, uint32_t ACalendrier);
};

namespace VerificateurTrv_Calendrier {

// The one-off correction of the calendars' whole-year links, under AErreurMere.
void VerifierRelationsOKAvecAnneeComplete(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere);

}  // namespace VerificateurTrv_Calendrier

// Calendar periods (TXiPeriodeCalendrier), the whole-year period exempt:
// held by no calendar; weeks outside the school year. Corrections delete.
class TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Public holidays (TXiJourFerie): start and end within the 365 days from the
// year's first date, start not after end. Corrections delete.
class TVerificateurDateDebutDeJourFerie : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDateDebutDeJourFerie);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurDateFinDeJourFerie : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDateFinDeJourFerie);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurDateDebutEtFinDeJourFerie : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDateDebutEtFinDeJourFerie);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Accepts every holiday; keeps the cancellations under holidays it is given
// room for, made on its first test.
class TVerificateurPasDAmenagementsALaSemaineSousJourFerie : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurPasDAmenagementsALaSemaineSousJourFerie);

 public:
  TVerificateurPasDAmenagementsALaSemaineSousJourFerie();
  ~TVerificateurPasDAmenagementsALaSemaineSousJourFerie() override;
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  std::unique_ptr<TAssociationCardinalDomaine> FAnnulationsSousFerie;
};

namespace VerificateurTrv_JourFerie {

// The one-off correction of the holidays outside the school year (start,
// end), under AErreurMere.
void VerifierJoursFeriesDansAnneeScolaire(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere);

}  // namespace VerificateurTrv_JourFerie

// Alternances (TXiAlternance): a numerator above the year's number of
// weeks; weeks other than those of its periods (none without a code); a
// fortnight choice other than the one its origin and its whole-year link
// give. Each repair writes the expected value.
class TVerificateurNumerateurAlternance : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurNumerateurAlternance);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

class TVerificateurDomaineAlternance : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurDomaineAlternance);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;

  // The weeks the last test expected.
  TypeDomaine FDomaineAlternance;
};

class TVerificateurChoixFrequenceAlternance : public TVerificationArticleTrvCorrectionModificationAvecNumero {
  MK_CLASSE(TVerificateurChoixFrequenceAlternance);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;

  // Whether the last test found the alternance tied to the whole year.
  bool FAlternanceLieeAAnnee = false;

 private:
  // Whether the alternance is one of the fortnight ones (Q, Q1, Q2) and,
  // then, linked to the whole-year period with calendar 0.
  bool EstLieeAAnnee(uint32_t AAlternance) const;
  // The choice expected of the alternance given that link.
  TypeChoixFrequencePlace ChoixAttendu(uint32_t AAlternance, bool ALiee) const;
};

// The text of a fortnight choice: "[" + the names of its members ("H",
// "Qz1", "Qz2") in ascending order joined by "," + "]".
Chaine TexteChoixFrequence(TypeChoixFrequencePlace AChoix);

// Links (alternance, period, calendar): the default alternance must link
// the period in the calendar too. The first correction creates that twin
// and tests again; a later one stops and deletes the link.
class TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

namespace VerificateurTrv_RelationAlternancePeriodeCalendrierCalendrier {

// Creates the link through the link service of ABaseXi's list; False when
// the service refuses, else whether the new link is an article of the table.
bool CreerRelationAlternanceParDefaut(TBaseXi* ABaseXi, TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance,
                                      uint32_t APeriode, uint32_t ACalendrier);
// Deletes the link through that service; False when it refuses.
bool SupprimerRelationAlternance(TBaseXi* ABaseXi, uint32_t ARelation);
// The same, answering "Suppression de la RelationAlternancePeriodeCalendrier
// numéro %d" or "Suppression impossible pour la RelationAlternancePeriodeCalendrier
// numéro %d".
bool SupprimerRelationAlternanceAvecMessage(TBaseXi* ABaseXi, uint32_t ARelation, IPtr<IErreur>& AErreur);

}  // namespace VerificateurTrv_RelationAlternancePeriodeCalendrierCalendrier

// History rows (TXiHistorique): a father is its own father; any other row is
// neither its own father nor the father of a row. The first correction
// attaches the row and its rows to the first father of the same year,
// level, pupil and subject (through IServiceHistorique of the verified
// base), merging their averages into the father's; the row is tested
// again, and when it still fails it is reported once and the verification
// goes on with the next row.
class TVerificateurEstPereHistorique : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurEstPereHistorique);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // The weighted average of two marks, each coefficient a mark value (256
  // is a weight of 1), on the default scale.
  static TypeNote MoyennePonderee(const TRequetesCalculMoyenne& ARequetes, TypeNote ANote1, TypeNote ACoefficient1,
                                  TypeNote ANote2, TypeNote ACoefficient2);
};

namespace ServiceTrv_HistoriqueVerification {

// IServiceHistorique.Modifier and .ModifierIdentPere of ABaseXi's list;
// False when the service refuses.
bool ModifierHistorique(TBaseXi* ABaseXi, uint32_t AHistorique, const void* AHistoriqueRecord);
bool ModifierIdentPereHistorique(TBaseXi* ABaseXi, uint32_t AHistorique, uint32_t AIdentPere);

}  // namespace ServiceTrv_HistoriqueVerification

// Registers the checks above under their class names (TRegistreVerification).
void EnregistrerVerificationsCalendriers();
