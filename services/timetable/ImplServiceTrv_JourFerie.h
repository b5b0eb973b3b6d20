#pragma once
// The holidays and school breaks of a school base: periods from a first to a
// last day with a label. Besides creation, change and deletion, the service
// merges the periods that overlap or follow each other with no school day
// between them (on request at creation, always when both dates change) and
// fits them to the school year's dates. None of its operations opens a
// transaction: a merge or a fitting that fails half-way leaves the rows it
// already wrote. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"

class TServiceJourFerie final : public TServiceLocal, public IServiceJourFerie {
  MK_CLASSE(TServiceJourFerie);

 public:
  TServiceJourFerie(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created; with AAvecRegroupement the merge follows
  // it, and ANumeroCree names the head of its group when it was absorbed.
  void CreerSurModele(TypeJourFerie& AJourFerie, bool AAvecRegroupement, uint32_t& ANumeroCree) override;
  // The table's defaults with the two dates, then as CreerSurModele.
  void Creer(TDateTime ADateDebut, TDateTime ADateFin, bool AAvecRegroupement, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident; no merge.
  void Modifier(uint32_t ANumeroJourFerie, TypeJourFerie& AJourFerie) override;
  MK_OPERATIONS_GENEREES(TServiceJourFerie);
  // Both dates changed, then the merge (the caller is not told when the
  // period was absorbed).
  void ModifierDates(uint32_t ANumeroJourFerie, TDateTime ADateDebut, TDateTime ADateFin) override;
  // The periods fitted to the year's first and last dates, in number order:
  // one wholly outside deleted, else its start raised to the first date,
  // else its end lowered to the last date (one change per period).
  void VerifierPourAnnee() override;
  // The merge alone.
  void Regrouper() override;
  // The periods fitted to the new dates of the current year: one wholly
  // outside deleted, else both ends brought within the dates.
  void MettreAJourSurModificationAnneeScolaireEnCours(TDateTime ADateDebutAnnee, TDateTime ADateFinAnnee) override;
  void Supprimer(uint32_t ANumeroJourFerie) override;
  // SupprimerTableau over every period.
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiJourFerie& Xi() const;
  // Merges the groups of periods that touch; AVue (0: none) follows its
  // period into the head of its group. Answers what AVue became.
  uint32_t Fusionner(uint32_t AVue);
};
