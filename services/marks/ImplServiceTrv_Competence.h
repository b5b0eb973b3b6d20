#pragma once
// The competences of the pillar elements: every change to their table goes
// through this service. Plain registration, mask 10; a competence may be
// changed or deleted exactly when its element's pillar may, so the checks
// amount to existence checks.
// The competences of one element keep their orders 1, 2, 3 ... after a
// deletion, and two of them exchange their orders through the parking value
// -1, so that no step gives two competences of an element one order (the
// table keeps that pair unique). A competence moved to an element of
// another pillar carries each pupil's result to the pupil's row for the new
// pillar, level and the same service (created with the old row's level
// when missing). A deletion takes the sub-items, the pupils' results, the
// evaluation links and the evaluations left without any link, in one
// transaction. The services of the dependent rows are those of the
// service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Competence.h"

class TServiceCompetence final : public TServiceLocal, public IServiceCompetence {
  MK_CLASSE(TServiceCompetence);

 public:
  TServiceCompetence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record as it is.
  void CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) override;
  // The table's blank row with the element, order, label, identifier and
  // import flag: neither the element is checked beyond the references nor
  // the others renumbered.
  void Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre, const Chaine& ALibelle,
             const Chaine& AIdCompetence, bool ADepuisXML, uint32_t& ANumeroCree) override;
  // In one transaction: the pupils' results moved when the new element
  // belongs to another pillar, then a copy of the caller's record, given the
  // stored Ident, written (its order taken as it is). A competence or a new
  // element that does not exist: "Article inexistant", nothing written.
  void ModifierSurModele(uint32_t ANumeroCompetence, TypeCompetence& ACompetence) override;
  MK_OPERATIONS_GENEREES(TServiceCompetence);
  // In one transaction, nothing written when either does not exist. A
  // competence exchanged with itself is written three times, unchanged.
  void EchangerOrdre(uint32_t ANumeroCompetenceA, uint32_t ANumeroCompetenceB) override;
  void Supprimer(uint32_t ANumeroCompetence) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCompetence& Xi() const;
  // Each pupil's result on the competence re-attached to his row for the
  // new element's pillar and level.
  void DeplacerResultats(uint32_t ANumeroCompetence, uint32_t ANumeroPilier, uint32_t ANumeroPalier);
  // The evaluation links to the competence, then the evaluations of either
  // kind they leave without any link.
  void SupprimerLiensEvaluations(uint32_t ANumeroCompetence);
  // The competences of the element get the orders 1, 2, 3 ... in their
  // order.
  void Renumeroter(uint32_t ANumeroElement);
};
