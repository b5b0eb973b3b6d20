#pragma once
// The reasons of the pupils' absences, a member of the reasons and natures
// family (ImplServiceTrv_MotifsEtNatures.h). The table protects none of its
// rows. The exemption flag changes how the reason's absences count on the
// report card: setting or clearing it recounts each of them, in one
// transaction. A deletion clears the reason on the pupils' absences, on the
// administrative form's absences (not its latenesses) and on the boarding
// absences. Main thread only.
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "services/school-life/ImplServiceTrv_MotifsEtNatures.h"

class TXiMotifAbsenceEleve;

class TServiceMotifAbsenceEleve final : public TServiceMotifOuNature, public IServiceMotifAbsenceEleve {
  MK_CLASSE(TServiceMotifAbsenceEleve);

 public:
  TServiceMotifAbsenceEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMotifAbsenceEleve& AMotifAbsenceEleve, uint32_t& ANumeroCree) override;
  // The table's default row with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroMotifAbsenceEleve, TypeMotifAbsenceEleve& AMotifAbsenceEleve) override;
  // 0 removes the template.
  void ModifierLettreType(uint32_t ANumeroMotifAbsenceEleve, uint32_t ANumeroLettreType) override;
  IPtr<IResultat> ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauMotifs, uint32_t ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  // The flag set, then each absence of the reason, in ascending number
  // order, given its report-card count anew (0 while the reason exempts) by
  // the absences' service; one transaction.
  void ModifierDispense(uint32_t ANumeroMotifAbsenceEleve, bool ADispense) override;
  void ModifierSMSType(uint32_t ANumeroMotifAbsenceEleve, uint32_t ANumeroSMSType) override;
  IPtr<IResultat> ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauMotifs, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroMotifAbsenceEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMotifAbsenceEleve& Xi() const;
};
