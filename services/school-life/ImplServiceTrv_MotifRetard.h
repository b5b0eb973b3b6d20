#pragma once
// The reasons of lateness, a member of the reasons and natures family
// (ImplServiceTrv_MotifsEtNatures.h). The table lets every reason change and
// go. The exemption flag changes the reason alone: a lateness has no count
// to recompute. A deletion clears the reason on the latenesses; the
// administrative form's lateness rows are not touched. Main thread only.
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "services/school-life/ImplServiceTrv_MotifsEtNatures.h"

class TXiMotifRetard;

class TServiceMotifRetard final : public TServiceMotifOuNature, public IServiceMotifRetard {
  MK_CLASSE(TServiceMotifRetard);

 public:
  TServiceMotifRetard(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMotifRetard& AMotifRetard, uint32_t& ANumeroCree) override;
  // The table's default row with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroMotifRetard, TypeMotifRetard& AMotifRetard) override;
  // 0 removes the template.
  void ModifierLettreType(uint32_t ANumeroMotifRetard, uint32_t ANumeroLettreType) override;
  IPtr<IResultat> ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauMotifs, uint32_t ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierSMSType(uint32_t ANumeroMotifRetard, uint32_t ANumeroSMSType) override;
  IPtr<IResultat> ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauMotifs, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  // Asks the table first.
  void ModifierDispense(uint32_t ANumeroMotifRetard, bool ADispense) override;
  void Supprimer(uint32_t ANumeroMotifRetard) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMotifRetard& Xi() const;
};
