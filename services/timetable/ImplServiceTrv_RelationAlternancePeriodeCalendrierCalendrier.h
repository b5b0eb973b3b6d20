#pragma once
// The links (alternation, period, calendar; calendar 0 for none) that make
// each alternation out of calendar periods. After every deletion the
// alternation's weeks are recomputed from the periods it keeps (through the
// alternations' service); a deletion that leaves an alternation with a
// single period in a calendar, which another alternation already stands for
// there alone, also drops that last link, so that a period alone in a
// calendar answers to one alternation. The service also puts a calendar's
// whole-year links in place, detaches a period from a calendar (deleting
// the period itself, through the periods' service, when no other calendar
// has it) and replaces a period by another in a calendar. Plain
// registration, mask 10. The methods that change several rows do it in one
// transaction; the creation and the modifications open none. Main thread
// only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

class TXiRelationAlternancePeriodeCalendrierCalendrier;

class TServiceRelationAlternancePeriodeCalendrierCalendrier final
    : public TServiceLocal,
      public IServiceRelationAlternancePeriodeCalendrierCalendrier {
  MK_CLASSE(TServiceRelationAlternancePeriodeCalendrierCalendrier);

 public:
  TServiceRelationAlternancePeriodeCalendrierCalendrier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                        TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeRelationAlternancePeriodeCalendrierCalendrier& ARelationAlternancePeriodeCalendrierCalendrier,
                      uint32_t& ANumeroCree) override;
  // The table's defaults with the four values; the table checks the
  // references and the unique triple.
  void Creer(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier,
             uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override;
  // EExceptionArticleInexistant for a missing period (0 refused), then the
  // link checked as modifiable and given the period.
  void ModifierPeriodeCalendrier(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier,
                                 uint32_t ANumeroPeriodeCalendrier) override;
  IPtr<IResultat> ModifierPeriodeCalendrierTableau(TOpenArray<uint32_t> ATableauRelations,
                                                   uint32_t ANumeroPeriodeCalendrier,
                                                   TypeOptionOperationTableau AOption) override;
  // EExceptionArticleInexistant for a missing calendar (0 accepted: the
  // links of no calendar). Then, in one transaction, over the full-year
  // period: the empty alternation's link when missing (of origin
  // OCRAPCC_Vide for calendar 0, OCRAPCC_Pre_AltVidePeAnnuelle otherwise),
  // and the link of each predefined H, Q, Q1, Q2 alternation that exists,
  // whose weeks are none or all of 1 to 52 and that has none yet. A second
  // run creates nothing.
  void CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) override;
  // EExceptionArticleInexistant for a missing calendar or period (0 refused
  // for both), before anything. Then, in one transaction, when the period
  // has links in the calendar: the period itself deleted (periods' service)
  // when the calendar is the only one it is linked to, else its links in
  // the calendar deleted, each on its own (a refused one stays).
  void DetacherPeriodeCalendrierDuCalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) override;
  // In one transaction: the links of the old period in the calendar moved
  // to the new one (each on its own: one whose triple already exists stays),
  // the old period detached from the calendar (through a link of the empty
  // alternation made for that), then the empty alternation's link over the
  // new period. When that link already exists the table refuses it and the
  // whole replacement is undone.
  void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(uint32_t ANumeroPeriodeARemplacer,
                                                                  uint32_t ANumeroCalendrier,
                                                                  uint32_t ANumeroPeriodeRemplacante) override;
  // EExceptionArticleInexistant for a missing link (0 included), EResultat
  // with the default-article refusal for the built-in empty link, before
  // anything. Then, in one transaction: the link deleted; when its
  // alternation is not the empty one and keeps a single link in the
  // calendar, that last link deleted too if another alternation (not the
  // empty one) has that period alone in the calendar; then the
  // alternation's weeks set to the union of its remaining periods' (none
  // for the empty alternation). Any failure undoes everything.
  void Supprimer(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationAlternancePeriodeCalendrierCalendrier& Xi() const;
  uint32_t AlternanceVide() const;
  // After a link of AAlternance in ACalendrier went: its last link there,
  // when it keeps one only and another alternation has that period alone
  // in the calendar.
  void SupprimerDernierLienRedondant(uint32_t AAlternance, uint32_t ACalendrier);
};
