#pragma once
// The automatic reading of generated timetables, whose settings the
// automatic-task block keeps (TypeParametresLectureAutoQeL), changed through
// IServiceParametresImportQel: each method copies the block's settings,
// changes one member and writes them back whole. No transaction. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ParametresImportQel.h"

class TServiceParametresImportQel final : public TServiceLocal, public IServiceParametresImportQel {
  MK_CLASSE(TServiceParametresImportQel);

 public:
  TServiceParametresImportQel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) override;
  void ModifierHeureImport(TDateTime AHeureImport) override;
  void ModifierIntervalleDImport(uint32_t AIntervalleDImport) override;
  void ModifierRepertoireDeLecture(const Chaine& ARepertoireDeLecture) override;
  // Index 0 to 7; another raises EArgumentInvalide and changes nothing.
  void ModifierDateGenerationQeL(TDateTime ADateGenerationQeL, uint32_t AIndice) override;
  void ModifierDateTimeProchainImportAutoQeL(TDateTime ADateTimeProchainImportAutoQeL) override;
  // A kind already in the set leaves it as it was.
  void AjouterMessageDAlerteImportAutoQeL(TypeMessageAlerteImportAutoQeL AMessageDAlerte) override;
  void ViderMessagesDAlerteImportAutoQeL() override;
  void ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) override;
  void ModifierIgnorerGAEV(bool AIgnorerGAEV) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The block's settings, changed by AChangement, written back.
  template <class TChangement>
  void Changer(TChangement&& AChangement);
};
