#pragma once
// The named runs of places of the timetable grid. Plain registration, mask
// 10. No cascade: a deletion is refused by the table while another row
// refers to the sequence. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Sequence.h"

class TXiSequence;

class TServiceSequence final : public TServiceLocal, public IServiceSequence {
  MK_CLASSE(TServiceSequence);

 public:
  TServiceSequence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TableTrv_Sequence::TypeSequence& ASequence, uint32_t& ANumeroCree) override;
  // The table's defaults with the code, the first place and the length.
  void Creer(const Chaine& ACode, uint32_t APlaceDebut, uint32_t ADuree, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident.
  void Modifier(uint32_t ANumeroSequence, TableTrv_Sequence::TypeSequence& ASequence) override;
  void Supprimer(uint32_t ANumeroSequence) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSequence& Xi() const;
};
