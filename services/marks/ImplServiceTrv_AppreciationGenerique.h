#pragma once
// The ready-made appreciation texts of a family, a teacher's own or shared
// (teacher 0), that teachers pick from. Nothing cascades: a deletion takes
// the row alone, whatever its force flag says. No operation checks
// modifiability or opens a transaction. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"

class TServiceAppreciationGenerique final : public TServiceLocal, public IServiceAppreciationGenerique {
  MK_CLASSE(TServiceAppreciationGenerique);

 public:
  TServiceAppreciationGenerique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeAppreciationGenerique& AAppreciationGenerique, uint32_t& ANumeroCree) override;
  // The family must exist; the teacher may be 0.
  void Creer(uint32_t ANumeroFamilleGenerique, const Chaine& ALibelle, uint32_t ANumeroProfesseur,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceAppreciationGenerique);
  // AForcerSiParDefaut changes nothing: no ready-made text is protected.
  void Supprimer(uint32_t ANumeroAppreciationGenerique, bool AForcerSiParDefaut) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauAppreciationGeneriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAppreciationGenerique& Xi() const;
};
