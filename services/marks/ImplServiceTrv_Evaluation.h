#pragma once
// The competence evaluations of the current year: every change to their
// table goes through this service. Plain registration, mask 10. The table
// lets every row be changed and deleted, so the checks amount to existence
// checks. A new evaluation never shares its GUID with another. Setting the
// acquired-by-default flag gives the pupils concerned the acquired level
// where they have no result yet, through the sub-item links' service; a
// deletion takes the evaluation's sub-item links (and with them the pupils'
// results) first, in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"

class TServiceEvaluation final : public TServiceLocal, public IServiceEvaluation {
  MK_CLASSE(TServiceEvaluation);

 public:
  TServiceEvaluation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record as it is.
  void CreerSurModele(TypeEvaluation& AEvaluation, uint32_t& ANumeroCree) override;
  // The table's blank row (a fresh GUID) with the owner, the service and
  // the label; the GUID drawn again while another evaluation holds it.
  // Neither the owner nor the service is checked beyond the references.
  void CreerDeProfesseur(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, uint32_t ANumeroService,
                         const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The same with the resource and the subject; no service.
  void CreerDePersonnel(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, TypeGenreRessource AGenreRessource,
                        uint32_t ANumeroRessource, uint32_t ANumeroMatiere, const Chaine& ALibelle,
                        uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceEvaluation);
  // Only a change to True completes the pupils' results; False, or True
  // again, changes the flag alone.
  void ModifierAcquiseParDefaut(uint32_t ANumeroEvaluation, bool AAcquiseParDefaut) override;
  // Only a staff member's evaluation takes the language service; any other
  // is left as it is.
  void ModifierServiceLVE(uint32_t ANumeroEvaluation, uint32_t ANumeroServiceLVE) override;
  // Its sub-item links all at once (one refused undoes the deletion), then
  // the evaluation.
  void Supprimer(uint32_t ANumeroEvaluation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEvaluation& Xi() const;
  template <class TRemplir>
  uint32_t CreerAvecGUIDUnique(TRemplir&& ARemplir);
};
