#pragma once
// The symptoms recorded on pupils' visits to the infirmary. Plain
// registration, mask 10. The table protects its seven built-in symptoms:
// they may be neither renamed nor deleted (TResultatBaseArticleParDefaut).
// A deleted symptom is first taken off its visits by their service, in one
// transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SymptomeMedical.h"

class TXiSymptomeMedical;

class TServiceSymptomeMedical final : public TServiceLocal, public IServiceSymptomeMedical {
  MK_CLASSE(TServiceSymptomeMedical);

 public:
  TServiceSymptomeMedical(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeSymptomeMedical& ASymptomeMedical, uint32_t& ANumeroCree) override;
  // The table's defaults (a symptom of the school's own) with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSymptomeMedical);
  // The symptom must exist and be the school's own; then in one transaction:
  // each visit of the symptom given none by the visits' service, and the row
  // deleted. Any failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSymptomeMedical) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSymptomeMedical& Xi() const;
};
