#pragma once
// The calendar periods: named sets of school weeks, each in one or more
// calendars, tied to the alternations by the links (alternation, period,
// calendar). The service keeps the three tables consistent when a period is
// created, deleted, given another alternation or other weeks; keeps the
// weekly calendar's periods in step with the year's holidays and
// frequencies; generates a calendar's periods and alternations from its
// model; renumbers the periods' and alternations' weeks when the school
// year's bounds move, and adapts or clears the calendars when a new year
// starts. The other tables change through their own services, reached
// through the list at each call. Plain registration, mask 10. Main thread
// only.
//
// Two sources: ImplServiceTrv_PeriodeCalendrier.cpp (the plain operations,
// the cascades, the alternations and the weekly calendar) and
// ImplServiceTrv_PeriodeCalendrierModeles.cpp (the models' generators and
// the school-year updates).
#include <cstdint>
#include <set>
#include <vector>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;

class TServicePeriodeCalendrier final : public TServiceLocal, public IServicePeriodeCalendrier {
  MK_CLASSE(TServicePeriodeCalendrier);

 public:
  TServicePeriodeCalendrier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- The plain operations, the cascades, the alternations
  void CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier,
                      uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const Chaine& ALibelle,
             const TypeDomaine& ADomainePeriodeCalendrier, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServicePeriodeCalendrier);
  void ModifierAlternance(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroAlternance) override;
  void DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrierDeReference) override;
  void MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) override;
  void ActualiserCouleurSurModificationCouleurFrequence(uint32_t ANumeroPeriodeCalendrier,
                                                        const TypeDomaine& ADomaineFrequence, int32_t AAncienneCouleur,
                                                        int32_t ANouvelleCouleur) override;
  void ModifierDomaineAvecModificationAlternances(uint32_t ANumeroPeriodeCalendrier,
                                                  const TypeDomaine& ADomainePeriodeCalendrier) override;
  IPtr<IResultat> ActualiserCouleurSurModificationCouleurFrequenceTableau(
      TOpenArray<uint32_t> ATableauPeriodesCalendrier, const TypeDomaine& ADomaineFrequence, int32_t AAncienneCouleur,
      int32_t ANouvelleCouleur, TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroPeriodeCalendrier) override;

  // ---- The models and the school year
  void CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier, uint32_t ANumeroCalendrier, TDateTime APremiereDate,
                           TDateTime ADerniereDate, const TDomaineDynArray& ADomainesFrequences) override;
  void MettreAJourSurModificationAnneeScolaireEnCours(int32_t ASemaineDebutAnnee, int32_t ASemaineFinAnnee,
                                                      int32_t AAncienneSemaineFinAnnee,
                                                      TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate,
                                                      const TDomaineDynArray& ADomainesFrequences) override;
  void MettreAJourSurChangementAnneeScolaire(bool AConserverLesPeriodes, uint32_t ANombreSemaines,
                                             uint32_t AAncienNombreSemaines, TDateTime ANouvellePremiereDate,
                                             TDateTime ANouvelleDerniereDate,
                                             const TDomaineDynArray& ADomainesFrequences) override;

  // ---- Shared by both sources
  // The courses of calendar ACalendrier whose potential domain is ADomaine
  // and that follow AAncienne given ANouvelle over every week, in one call
  // of the course API (its refusals are not looked at).
  void ReporterAlternanceDesCours(uint32_t ACalendrier, const TypeDomaine& ADomaine, uint32_t AAncienne,
                                  uint32_t ANouvelle);
  // A predefined alternation H, Q, Q1 or Q2 left with no week gets every
  // week back, its frequencies and its links to the full-year period in
  // calendar 0 and in every calendar.
  void RetablirAlternancePredefinie(uint32_t AAlternance);
  IPtr<IResultat> RetablirAlternancePredefinieTableau(TOpenArray<uint32_t> AAlternances,
                                                      TypeOptionOperationTableau AOption);
  // The courses on the empty alternation, every week, automatic alternation,
  // whose week kind is the predefined alternation's frequencies, given it.
  void ReaffecterCoursAlternanceAutomatique(uint32_t AAlternance);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPeriodeCalendrier& Xi() const;

  // ---- Private helpers of ImplServiceTrv_PeriodeCalendrier.cpp
  TXiRelationAlternancePeriodeCalendrierCalendrier& Relations() const;
  // The alternation predefined for OCA_Vide.
  uint32_t AlternanceVide() const;
  // The calendars in rank order.
  std::vector<uint32_t> CalendriersParRang() const;
  // The colour the year gives a fortnight (QZ1 or QZ2).
  int32_t CouleurFrequence(TypeFrequencePlace AFrequence) const;
  // What the weekly calendar's period and alternation of a week hold as
  // generated: a holiday week "Semaine fériée n", "F", red, code "F" + n,
  // numerator 0; another "Semaine n", n, the colour of its fortnight among
  // AQuinzaine1 and AQuinzaine2 (red in neither), code n, numerator 1. The
  // abbreviation is also the root name.
  struct TSemaineGeneree {
    Chaine Libelle;
    Chaine Abreviation;
    int32_t Couleur;
    Chaine Code;
    uint32_t Numerateur;
  };
  TSemaineGeneree SemaineGeneree(uint32_t ASemaine, bool AFeriee, const TypeDomaine& AQuinzaine1,
                                 const TypeDomaine& AQuinzaine2) const;
  // In one transaction: the row created as given and, for a calendar other
  // than 0, its link to the empty alternation in that calendar.
  void CreerAvecLienVide(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree);
  // The links deleted through their service (nothing for none).
  void SupprimerLiens(TOpenArray<uint32_t> ALiens);
  // One calendar's turn of ModifierAlternance; ADejaFaits are the
  // calendars in which this call already gave the period AAlternance.
  void ModifierAlternanceDansCalendrier(uint32_t APeriode, uint32_t ACalendrier, uint32_t AAlternance,
                                        const std::vector<uint32_t>& ADejaFaits);
  // One link's turn of ModifierDomaineAvecModificationAlternances.
  void AjusterAlternanceDeLien(uint32_t ALien, const TypeDomaine& AAncien, const TypeDomaine& ANouveau);

  // ---- Private helpers of ImplServiceTrv_PeriodeCalendrierModeles.cpp
  // The predefined alternation of AOrigine (1 to 13; for OCA_Expl_Hebdo the
  // alternation of code ACode) given AChoix and, with AAvecDomaine, ADomaine
  // (its links to periods of other weeks then go, their courses to the
  // empty alternation); created with all five values when there is none,
  // so an existing one keeps its numerator. Another alternation that holds
  // ACode first takes a new code, and is the one used only when none is
  // free.
  void ObtenirAlternancePredefinie(TypeOrigineCreationAlternance AOrigine, const Chaine& ACode,
                                   uint32_t& AAlternance, bool AAvecDomaine, const TypeDomaine& ADomaine,
                                   TypeChoixFrequencePlace AChoix, uint32_t ANumerateur);
  // AAlternance given the first free code among ACode and each renaming
  // letter (appended to a code of at most two characters, in place of the
  // first character of a longer one); False when every code is held.
  bool RenommerAlternance(uint32_t AAlternance, const Chaine& ACode);
  // The period of those weeks and that name, given the other values, or
  // created in ACalendrier (linked to the empty alternation) with them.
  void ObtenirPeriode(TypeOrigineCreationPeriodeCalendrier AOrigine, const Chaine& ALibelle, uint32_t& APeriode,
                      const Chaine& ALibelleRacine, int32_t ACouleur, const Chaine& AAbreviation,
                      uint32_t ACalendrier, const TypeDomaine& ADomaine);
  // The period in ACalendrier (through the empty alternation when it is
  // not there yet), then given AAlternance.
  void LierPeriodeEtAlternance(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t ACalendrier,
                               uint32_t APeriode);
  // The models' generators, between the two dates of the year.
  void CreerPeriodesTrimestrielles(uint32_t ACalendrier, TDateTime APremiereDate, TDateTime ADerniereDate);
  void CreerPeriodesSemestrielles(uint32_t ACalendrier, TDateTime APremiereDate, TDateTime ADerniereDate);
  void CreerPeriodesHebdomadaires(uint32_t ACalendrier, TDateTime APremiereDate, TDateTime ADerniereDate,
                                  const TDomaineDynArray& ADomainesFrequences);
  // The weekly calendar, when there is one, rebuilt over the whole weeks
  // that hold the two dates.
  void ReinitialiserCalendrierHebdomadaire(TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate,
                                           const TDomaineDynArray& ADomainesFrequences);
  // Each calendar (by rank; the weekly model's left out on demand) with
  // fewer than three periods, the full-year period counted, loses its
  // periods other than the full-year period.
  void DetacherPeriodesDesPetitsCalendriers(bool ASaufHebdomadaires);
  // The weeks of a period renumbered for the new bounds of the year (the
  // period deleted when none is left), unless the weekly calendar holds it.
  // False, nothing done, when its new weeks and name are still those of a
  // period of AEnAttente (one still to be renumbered): the write would be
  // refused by the periods' unique key only until that one has moved.
  // Without AEnAttente the write is made whatever it meets.
  bool DecalerPeriode(uint32_t APeriode, int32_t ADecalage, int32_t ANouvelleDerniereSemaine,
                      int32_t AAncienNbSemaines, const std::set<uint32_t>* AEnAttente);
  // Every period of APeriodes through DecalerPeriode, in their order; those
  // that wait for another are tried again after the others, pass after
  // pass, as long as a pass moves one. A period that meets one that has
  // moved, or will not, is written and gets the table's refusal, as do
  // periods left waiting only for one another.
  void DecalerPeriodes(const std::vector<uint32_t>& APeriodes, int32_t ADecalage,
                       int32_t ANouvelleDerniereSemaine, int32_t AAncienNbSemaines);
  // The same for an alternation, from its weeks as they were before any
  // period moved (ADomaineAvant): the deletion of a period recomputes its
  // alternations' weeks from periods already renumbered.
  void DecalerAlternance(uint32_t AAlternance, const TypeDomaine& ADomaineAvant, int32_t ADecalage,
                         int32_t ANouvelleDerniereSemaine, int32_t AAncienNbSemaines);
  // A period kept into a new year of ANombreSemaines weeks: reopened, cut
  // to the new year or deleted when it starts after it, stretched to the
  // new end when it ran to the old one.
  void AdapterPeriodeAuChangementAnnee(uint32_t APeriode, bool AConserver, uint32_t AAncienNombreSemaines,
                                       uint32_t ANombreSemaines);
};
