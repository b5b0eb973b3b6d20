#pragma once
// The medical information (vaccinations, allergies, diets...) of the
// pupils' medical files, once per pair, each with a reminder date. The
// creation checks both numbers itself; the array creation links a list of
// items to one file, each item standing on its own. Plain registration,
// mask 10. No method opens a transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"

class TXiRelationDossierInfoMedical;

class TServiceRelationDossierInfoMedical final : public TServiceLocal, public IServiceRelationDossierInfoMedical {
  MK_CLASSE(TServiceRelationDossierInfoMedical);

 public:
  TServiceRelationDossierInfoMedical(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeRelationDossierInfoMedical& ARelationDossierInfoMedical, uint32_t& ANumeroCree) override;
  // EExceptionArticleInexistant for a missing file or item (0 refused for
  // both), before anything; then the table's defaults with both numbers
  // (the table refuses a pair already linked).
  void Creer(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationDossierInfoMedical);
  // EExceptionArticleInexistant for a missing file (0 refused), before
  // anything; then Creer for each item, first to last, in a partial result
  // of the creation kind over the items' table whose successes are counted.
  IPtr<IResultat> CreerTableau(uint32_t ANumeroDossierMedical, TOpenArray<uint32_t> ATableauInfoMedicale,
                               TypeOptionOperationTableau AOption) override;
  // EExceptionArticleInexistant for a missing link (0 included), then the
  // row deleted.
  void Supprimer(uint32_t ANumeroRelationDossierInfoMedical) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsDossierInfoMedical,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationDossierInfoMedical& Xi() const;
};
