#pragma once
// The elements of the competence pillars at each level: every change to
// their table goes through this service. Plain registration, mask 10; an
// element may be changed or deleted exactly when its pillar may, so the
// checks amount to existence checks.
// The elements of one pillar and level keep their orders 1, 2, 3 ... after
// a deletion, and two of them exchange their orders through the parking
// value -1 (the table keeps (pillar, level, order) unique). A change of
// level keeps the element's order and renumbers neither level. A deletion
// takes the element's competences (each with its own cascade) and the
// pupils' results on it, in one transaction, through the services of the
// service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"

class TServiceElementPilierDeCompetence final : public TServiceLocal, public IServiceElementPilierDeCompetence {
  MK_CLASSE(TServiceElementPilierDeCompetence);

 public:
  TServiceElementPilierDeCompetence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record as it is.
  void CreerSurModele(TypeElementPilierDeCompetence& AElementPilierDeCompetence, uint32_t& ANumeroCree) override;
  // The table's blank row with the pillar, level, order, label, code and
  // import flag; nothing renumbered.
  void Creer(uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier, int32_t AOrdre, const Chaine& ALibelle,
             const Chaine& ACodeReference, bool ADepuisXML, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceElementPilierDeCompetence);
  // In one transaction, nothing written when either does not exist.
  void EchangerOrdre(uint32_t ANumeroElementPilierA, uint32_t ANumeroElementPilierB) override;
  void Supprimer(uint32_t ANumeroElementPilierDeCompetence) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauElementsPilierDeCompetence,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiElementPilierDeCompetence& Xi() const;
  // The elements of the pillar at the level get the orders 1, 2, 3 ... in
  // their order.
  void Renumeroter(uint32_t ANumeroPilier, uint32_t ANumeroPalier);
};
