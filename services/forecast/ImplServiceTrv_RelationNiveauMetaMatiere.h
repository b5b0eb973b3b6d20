#pragma once
// The subject groups shown for a level. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"

class TXiRelationNiveauMetaMatiere;

class TServiceRelationNiveauMetaMatiere final : public TServiceLocal, public IServiceRelationNiveauMetaMatiere {
  MK_CLASSE(TServiceRelationNiveauMetaMatiere);

 public:
  TServiceRelationNiveauMetaMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationNiveauMetaMatiere& ARelationNiveauMetaMatiere, uint32_t& ANumeroCree) override;
  // The level and the subject group must exist (0 refused); the rank and
  // the shown flag keep the table's defaults.
  void AffecterNiveauALaMetaMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere,
                                    uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationNiveauMetaMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationNiveauMetaMatiere& Xi() const;
};
