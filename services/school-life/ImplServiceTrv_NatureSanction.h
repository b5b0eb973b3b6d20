#pragma once
// The natures of sanction, a member of the reasons and natures family
// (ImplServiceTrv_MotifsEtNatures.h). The table protects its built-in
// natures: their label and kind may not change (the whole row may) and they
// may not be deleted. A deletion takes the nature's sanctions with it.
// Main thread only.
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "services/school-life/ImplServiceTrv_MotifsEtNatures.h"

class TXiNatureSanction;

class TServiceNatureSanction final : public TServiceMotifOuNature, public IServiceNatureSanction {
  MK_CLASSE(TServiceNatureSanction);

 public:
  TServiceNatureSanction(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeNatureSanction& ANatureSanction, uint32_t& ANumeroCree) override;
  // The table's default row (the user's origin, no template) with the label
  // and the kind.
  void Creer(const Chaine& ALibelle, TypeGenreSanction AGenre, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroNatureSanction, TypeNatureSanction& ANatureSanction) override;
  // Refused on a built-in nature.
  void ModifierLibelle(uint32_t ANumeroNatureSanction, const Chaine& ALibelle) override;
  // 0 removes the template.
  void ModifierLettreType(uint32_t ANumeroNatureSanction, uint32_t ANumeroLettreType) override;
  IPtr<IResultat> ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauNatures, uint32_t ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierSMSType(uint32_t ANumeroNatureSanction, uint32_t ANumeroSMSType) override;
  IPtr<IResultat> ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauNatures, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  // Refused on a built-in nature.
  void ModifierGenre(uint32_t ANumeroNatureSanction, TypeGenreSanction AGenreSanction) override;
  void Supprimer(uint32_t ANumeroNatureSanction) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauNaturesSanction,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiNatureSanction& Xi() const;
};
