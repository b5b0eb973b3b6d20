#pragma once
// The sub-items of the competences. Plain registration, mask 10; the table
// protects no row, so the checks amount to existence checks. The table keeps
// (competence, order), (label, competence), the reference-file identifier
// and a non-empty code unique: a change that breaks one is its refusal. Two
// sub-items exchange their orders through the parking order -2,147,483,648,
// so that no step gives two sub-items of a competence one order; after a
// deletion the competence's sub-items take the orders 1, 2, 3 ... A
// deletion takes the pupils' results on the sub-item, its evaluation links
// and the evaluations, current or historical, left without any link, in one
// transaction with the renumbering: any failure undoes it all. The services
// of the dependent rows are those of the service's own list. Main thread
// only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SousItem.h"

class TXiSousItem;

class TServiceSousItem final : public TServiceLocal, public IServiceSousItem {
  MK_CLASSE(TServiceSousItem);

 public:
  TServiceSousItem(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record as it is (the table checks it and gives the ident).
  void CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) override;
  // A copy of the caller's record, given the stored row's Ident, written;
  // the caller's record is left as it was. A number of no row has no ident
  // to take: EExceptionArticleInexistant, nothing written.
  void Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) override;
  MK_OPERATIONS_GENEREES(TServiceSousItem);
  // In one transaction, nothing written when either does not exist. A
  // sub-item exchanged with itself keeps its order.
  void EchangerOrdre(uint32_t ANumeroSousItemA, uint32_t ANumeroSousItemB) override;
  void Supprimer(uint32_t ANumeroSousItem) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSousItem& Xi() const;
  // The evaluation links to the sub-item, then the evaluations of either
  // kind they leave without any link.
  void SupprimerLiensEvaluations(uint32_t ANumeroSousItem);
  // The sub-items of the competence, in their order, get the orders 1, 2,
  // 3 ...; written in ascending old order, so that distinct orders of 1 or
  // more never meet the unique key on the way, and any other case is the
  // table's refusal.
  void RenumeroterOrdres(uint32_t ANumeroCompetence);
};
