#pragma once
// The reasons for which pupils leave the school, a member of the reasons
// and natures family (ImplServiceTrv_MotifsEtNatures.h). The table has no
// built-in row and checks no change. A deletion clears the reason on the
// pupils and on the administrative import's pupils. Main thread only.
#include "services/interfaces/ServiceTrv_MotifDeSortie.h"
#include "services/school-life/ImplServiceTrv_MotifsEtNatures.h"

class TXiMotifDeSortie;

class TServiceMotifDeSortie final : public TServiceMotifOuNature, public IServiceMotifDeSortie {
  MK_CLASSE(TServiceMotifDeSortie);

 public:
  TServiceMotifDeSortie(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMotifDeSortie& AMotifDeSortie, uint32_t& ANumeroCree) override;
  // The table's default row with the long label (the table refuses a long
  // label already taken).
  void Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMotifDeSortie);
  void Supprimer(uint32_t ANumeroMotifDeSortie) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMotifDeSortie& Xi() const;
};
