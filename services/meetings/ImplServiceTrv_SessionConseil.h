#pragma once
// The class-council sessions: creation, one-field changes, duplication and
// deletion, and the treatments that follow a change of a session's dates,
// of its daily span or of the school year. Those move, in one transaction
// each, the session's councils (through their service), their courses, and
// the unavailabilities of the councils and of the participants, which are
// counted in session places (day x DureeParJour + place in the day, days
// counted in open days of the timetable grid from DateDebut). Plain
// registration, mask 10; its array operations count no success. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SessionConseil.h"

class TXiSessionConseil;

class TServiceSessionConseil final : public TServiceLocal, public IServiceSessionConseil {
  MK_CLASSE(TServiceSessionConseil);

 public:
  // The place of a council course that is not placed.
  static constexpr uint32_t cPlaceNonPlacee = 65535;

  TServiceSessionConseil(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeSessionConseil& ASessionConseil, uint32_t& ANumeroCree) override;
  // The table's blank record with the given fields.
  void Creer(const Chaine& ALibelle, TDateTime ADateDebut, TDateTime ADateFin, uint32_t APlaceRelativeAQeL,
             uint32_t APlacesParSequence, uint32_t ADureeParJour, uint32_t AJoursDansSession,
             uint32_t APlacesDansSession, uint32_t& ANumeroCree) override;
  // The stored Ident is kept.
  void ModifierSurModele(uint32_t ANumeroSessionConseil, TypeSessionConseil& ASessionConseil) override;
  MK_OPERATIONS_GENEREES(TServiceSessionConseil);
  // The dates alone: nothing else follows them (TraiterSurModificationPlageDates
  // moves what hangs off the session).
  void ModifierDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin) override;
  void ModifierJoursEtPlaces(uint32_t ANumeroSessionConseil, uint32_t AJoursDansSession,
                             uint32_t APlacesDansSession) override;
  // The period must exist (0 passes the check; the table then refuses it).
  void ModifierPeriodeNotation(uint32_t ANumeroSessionConseil, uint32_t ANumeroPeriodeNotation) override;

  // The session moved to [ADateDebut, ADateFin], in one transaction: the
  // councils placed outside the new dates unplaced (the locked ones too
  // with ASansVerificationVerrouillage), the councils told the signed shifts
  // of both ends in open days, the participants' unavailabilities moved by
  // the start shift and clipped to the new session (deleted when nothing is
  // left), then the dates, days and places written.
  void TraiterSurModificationPlageDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin,
                                        bool ASansVerificationVerrouillage) override;
  // The session's day now from ANouvellePlaceDebut to ANouvellePlaceFin in
  // a grid of ANouvellePlaceParSequence places per sequence, in one
  // transaction: each council course keeps its day and its place in the
  // day (moved by the start's shift), is set to place when it no longer
  // fits and has its duration cut to the new span; each unavailability is
  // rebuilt day by day in the new span. A span whose end is before its
  // start is refused ("Contexte d'appel incorrect"), nothing changed. The
  // session's own record is not written.
  void TraiterSurModificationPlageHoraire(uint32_t ANumeroSessionConseil, uint32_t ANouvellePlaceDebut,
                                          uint32_t ANouvellePlaceFin, uint32_t ANouvellePlaceParSequence) override;
  IPtr<IResultat> TraiterTableauSurModificationPlageHoraire(TOpenArray<uint32_t> ATableauSessionConseil,
                                                            uint32_t ANouvellePlaceDebut, uint32_t ANouvellePlaceFin,
                                                            uint32_t ANouvellePlaceParSequence,
                                                            TypeOptionOperationTableau AOption) override;
  // The session carried into the new school year (first date of the year
  // settings against AAnciennePremiereDate), in one transaction: deleted
  // without AConserverLesConseils, or when its moved first date is not
  // before its moved last date (cut to the year's last date); otherwise
  // moved, its length in open days kept, its councils told, and the
  // participants' unavailabilities past its places deleted or cut.
  void TraiterSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil, bool AConserverLesConseils,
                                         bool ADepositionnerLesConseils, TDateTime AAnciennePremiereDate) override;
  IPtr<IResultat> TraiterTableauSurChangementAnneeScolaire(TOpenArray<uint32_t> ATableauSessionConseil,
                                                           bool AConserverLesConseils, bool ADepositionnerLesConseils,
                                                           TDateTime AAnciennePremiereDate,
                                                           TypeOptionOperationTableau AOption) override;
  // The dates of ASessionConseil (locked councils kept), the span
  // [APlaceDebut, APlaceFin] in its places per sequence, then its record,
  // in one transaction. A negative place is refused as an inverted span.
  void TraiterSurModification(uint32_t ANumeroSessionConseil, const TypeSessionConseil& ASessionConseil,
                              int32_t APlaceDebut, int32_t APlaceFin) override;
  // A copy of the session from ANouvelleDate over as many open days, with
  // its hindering courses, its times, its councils and, unless
  // ASupprimerIndispos or the new first date falls on another week day,
  // its participants' unavailabilities; in one transaction.
  void Dupliquer(uint32_t ANumeroSessionConseil, const Chaine& ANouveauLibelle, TDateTime ANouvelleDate,
                 bool ASupprimerIndispos, bool ADepositionnerConseils, uint32_t& ANoSessionCree) override;
  // The session must exist (0 refused); its councils, hindering courses,
  // times and participants' unavailabilities go with it, in one
  // transaction.
  void Supprimer(uint32_t ANumeroSessionConseil) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSessionConseil& Xi() const;
};
