#pragma once
// The guardians read from the administrative import: their rows as the
// import gives them (the address held in the row itself), changed field by
// field, and deleted with their pupils' relations left in place without
// guardian. The service answers in this program only: registered
// local-only, never announced, a remote call refused. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"

class TXiResponsableGEP;

class TServiceResponsableGEP final : public TServiceLocal, public IServiceResponsableGEP {
  MK_CLASSE(TServiceResponsableGEP);

 public:
  TServiceResponsableGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeResponsableGEP& AResponsableGEP, uint32_t& ANumeroCree) override;
  // The row replaced by the record; a number without row raises and
  // writes nothing.
  void ModifierSurModele(uint32_t ANumeroResponsableGEP, TypeResponsableGEP& AResponsableGEP) override;
  void ModifierAdresse1(uint32_t ANumeroResponsableGEP, const Chaine& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroResponsableGEP, const Chaine& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroResponsableGEP, const Chaine& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroResponsableGEP, const Chaine& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroResponsableGEP, const Chaine& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroResponsableGEP, const Chaine& AVille) override;
  void ModifierDepartement(uint32_t ANumeroResponsableGEP, const Chaine& ADepartement) override;
  // The reference modifiers check the number first (0: none).
  void ModifierPays(uint32_t ANumeroResponsableGEP, uint32_t ANumeroPays) override;
  void ModifierProfession(uint32_t ANumeroResponsableGEP, uint32_t ANumeroProfession) override;
  IPtr<IResultat> ModifierProfessionTableau(TOpenArray<uint32_t> ATableauResponsablesGEP, uint32_t ANumeroProfession,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierSituation(uint32_t ANumeroResponsableGEP, uint32_t ANumeroSituation) override;
  IPtr<IResultat> ModifierSituationTableau(TOpenArray<uint32_t> ATableauResponsablesGEP, uint32_t ANumeroSituation,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierEmail(uint32_t ANumeroResponsableGEP, const Chaine& AEmail) override;
  void ModifierTelephone(uint32_t ANumeroResponsableGEP, const Chaine& ATelephone) override;
  void ModifierTelephonePortable(uint32_t ANumeroResponsableGEP, const Chaine& ATelephonePortable) override;
  void ModifierAutreTelephone(uint32_t ANumeroResponsableGEP, const Chaine& AAutreTelephone) override;
  void ModifierCivilite(uint32_t ANumeroResponsableGEP, uint32_t ANumeroCivilite) override;
  IPtr<IResultat> ModifierCiviliteTableau(TOpenArray<uint32_t> ATableauResponsablesGEP, uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierAvecSMS(uint32_t ANumeroResponsableGEP, bool AAvecSMS) override;
  void ModifierAdressePrivee(uint32_t ANumeroResponsableGEP, bool AAdressePrivee) override;
  void ModifierIdPrv(uint32_t ANumeroResponsableGEP, uint32_t AIdPrv) override;
  // In one transaction: the relations of import pupils to this guardian
  // detached (guardian 0), then the row deleted.
  void Supprimer(uint32_t ANumeroResponsableGEP) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauResponsablesGEP,
                                   TypeOptionOperationTableau AOption) override;
  // Every row, in ascending number order.
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiResponsableGEP& Xi() const;
};
