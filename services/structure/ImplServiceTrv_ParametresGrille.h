#pragma once
// The grid settings service: IServiceParametresGrille over the school base's
// timetable grid block. Most methods forward to the block's setter (the
// settings services' frame, ImplServiceTrv_Parametres.h: plain registration,
// mask 10, no parameter translated). Three keep the grid coherent with its
// other settings and with the courses, each in one transaction of the base
// (a failure part-way leaves the grid and the courses as they were):
// - freeing a half-day deletes the courses of the current base that meet it;
// - opening or closing a day moves the free half-days with their week days;
// - a new first day of the week rotates the open days and the free
//   half-days, and may move the year's dated data to the new week origin.
// Main thread only.
#include "services/interfaces/ServiceTrv_ParametresGrille.h"
#include "services/structure/ImplServiceTrv_Parametres.h"

class TParametresGrille;

class TServiceParametresGrille final : public TServiceLocal, public IServiceParametresGrille {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresGrille, TParametresGrille)
  // Day rank AIndiceJour (0..6, another raises EArgumentInvalide and changes
  // nothing) opened or closed; when its flag changes, the two rows of free
  // half-days are rebuilt so that each flag stays with its week day (the
  // opened day's rank not free, the last rank cleared on closing) and all
  // fourteen written through ModifierJoursLibres, which deletes the courses
  // of a half-day that becomes free.
  void ModifierJourOuvre(uint32_t AIndiceJour, bool AEstOuvre) override;
  void ModifierPlacesParSequence(uint32_t AValeur) override;
  void ModifierSequencesParJour(uint32_t AValeur) override;
  // In days.
  void ModifierDureeSequence(double AValeur) override;
  // AValeur 1 (Sunday) .. 7 (Saturday); another raises EArgumentInvalide and
  // changes nothing. The open days and the free half-days rotate so that
  // each flag stays with its week day (no course deleted); with
  // AAvecMiseAjourBase, RecalerAnnee follows.
  void ModifierPremierJourSemaine(uint32_t AValeur, bool AAvecMiseAjourBase) override;
  void ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) override;
  void ModifierDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur) override;
  void ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) override;
  void MettreDemiPensionServicesInactifFrom(uint32_t AService) override;
  void ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) override;
  void ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) override;
  void ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) override;
  void ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) override;
  void ModifierJourneeContinue(bool AValeur) override;
  void ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) override;
  void ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t AValeur) override;
  // The block's flag of half-day ADemiJour of open-day position AJour; when
  // that position is an open day and the half-day is now free, every course
  // of the current base meeting its places is deleted through the course
  // service (locked ones and those of closed weeks too); a deletion that
  // fails leaves its course and the others still go. A half-day without
  // places (the split at 0 or at the day's end) deletes nothing.
  void ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AVAleur) override;
  void ModifierAvecHeuresPleinesApresMidi(bool AValeur) override;
  void ModifierGrilleImposeeparQEL(bool AValeur) override;
  void ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) override;

  // When the first day of the grid week holding the year's first date is no
  // longer the year's week origin, the year is moved there:
  // IServiceParametresAnnee.AffecterPremiereDate (base object's list) with
  // the current first date, the last date following when a whole year from
  // the new origin fits before the end of the last week, and AForcer.
  void RecalerAnnee();

 private:
  // The courses of the free half-day deleted, as ModifierJoursLibres says.
  void SupprimerCoursSiLibre(TypeDemiJournee ADemiJour, uint32_t AJour);
};
