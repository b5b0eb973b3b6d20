#pragma once
// The names of the timetable grid's sequences, each shown or not on screen
// and in print. Plain registration, mask 10. No cascade: a deletion is
// refused by the table while another row refers to the name. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SequenceGrille.h"

class TXiSequenceGrille;

class TServiceSequenceGrille final : public TServiceLocal, public IServiceSequenceGrille {
  MK_CLASSE(TServiceSequenceGrille);

 public:
  TServiceSequenceGrille(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeSequenceGrille& ASequenceGrille, uint32_t& ANumeroCree) override;
  // The table's defaults with the name and where it is shown.
  void Creer(const Chaine& ANom, bool AAffEcran, bool AAffImpression, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSequenceGrille) override;
  MK_OPERATIONS_GENEREES(TServiceSequenceGrille);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSequenceGrille& Xi() const;
};
