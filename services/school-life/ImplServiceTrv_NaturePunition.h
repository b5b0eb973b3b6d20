#pragma once
// The natures of punishment, a member of the reasons and natures family
// (ImplServiceTrv_MotifsEtNatures.h). The table protects its built-in
// natures: their label and kind may not change (the whole row may) and they
// may not be deleted. A deletion takes the nature's punishments with it.
// Main thread only.
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "services/school-life/ImplServiceTrv_MotifsEtNatures.h"

class TXiNaturePunition;

class TServiceNaturePunition final : public TServiceMotifOuNature, public IServiceNaturePunition {
  MK_CLASSE(TServiceNaturePunition);

 public:
  TServiceNaturePunition(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeNaturePunition& ANaturePunition, uint32_t& ANumeroCree) override;
  // The table's default row (the user's origin, no template) with the label
  // and the kind.
  void Creer(const Chaine& ALibelle, TypeGenrePunition AGenre, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroNaturePunition, TypeNaturePunition& ANaturePunition) override;
  // Refused on a built-in nature.
  void ModifierLibelle(uint32_t ANumeroNaturePunition, const Chaine& ALibelle) override;
  // 0 removes the template.
  void ModifierLettreType(uint32_t ANumeroNaturePunition, uint32_t ANumeroLettreType) override;
  IPtr<IResultat> ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauNatures, uint32_t ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierSMSType(uint32_t ANumeroNaturePunition, uint32_t ANumeroSMSType) override;
  IPtr<IResultat> ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauNatures, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  // Refused on a built-in nature.
  void ModifierGenre(uint32_t ANumeroNaturePunition, TypeGenrePunition AGenrePunition) override;
  void Supprimer(uint32_t ANumeroNaturePunition) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauNaturesPunition,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiNaturePunition& Xi() const;
};
