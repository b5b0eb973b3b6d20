#pragma once
// The natures of orientation decisions, a member of the reasons and natures
// family (ImplServiceTrv_MotifsEtNatures.h). The table forbids deleting its
// built-in natures. A deletion clears the nature on the orientations of the
// levels. Main thread only.
#include "services/interfaces/ServiceTrv_Nature.h"
#include "services/school-life/ImplServiceTrv_MotifsEtNatures.h"

class TXiNature;

class TServiceNature final : public TServiceMotifOuNature, public IServiceNature {
  MK_CLASSE(TServiceNature);

 public:
  TServiceNature(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeNature& ANature, uint32_t& ANumeroCree) override;
  // The table's default row (the user's origin) with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroNature, TypeNature& ANature) override;
  void Supprimer(uint32_t ANumeroNature) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauNatures, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiNature& Xi() const;
};
