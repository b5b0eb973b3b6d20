#pragma once
// The marks that the pupils obtain in the assessments, each change in one
// transaction with, when the caller asks, the recomputation of the
// assessment's average and spreads by the assessments' service (reached
// through the base's list of services): a refused recomputation undoes the
// mark's change too. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"

class TXiNoteDEleve;

class TServiceNoteDEleve final : public TServiceLocal, public IServiceNoteDEleve {
  MK_CLASSE(TServiceNoteDEleve);

 public:
  TServiceNoteDEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The pupil and the assessment must exist (EExceptionArticleInexistant,
  // 0 refused, before anything changes); the table's defaults with the
  // three values, created (a second mark of the pupil on the assessment is
  // the table's refusal); with AMAJDevoir the assessment is recomputed.
  void Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool AMAJDevoir,
             uint32_t& ANumeroCree) override;
  // The mark read (EExceptionArticleInexistant), its value set, written;
  // with AMAJDevoir its assessment is recomputed.
  void ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool AMAJDevoir) override;
  // The mark must exist (0 refused); its assessment is read before the row
  // goes, and recomputed after with AAvecMAJDevoir.
  void Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiNoteDEleve& Xi() const;
  void RecalculerDevoir(uint32_t ANumeroDevoir) const;
};
