#pragma once
// The orientations a level offers, each with its nature (0: none). Plain
// registration, mask 10; no transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"

class TXiRelationOrientationNiveau;

class TServiceRelationOrientationNiveau final : public TServiceLocal, public IServiceRelationOrientationNiveau {
  MK_CLASSE(TServiceRelationOrientationNiveau);

 public:
  TServiceRelationOrientationNiveau(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The orientation and the level must exist (0 refused), the nature too
  // unless it is 0; then the table's defaults with the three.
  void Creer(uint32_t ANumeroOrientation, uint32_t ANumeroNiveau, uint32_t ANumeroNature,
             uint32_t& ANumeroCree) override;
  // The whole row replaced, keeping the stored ident.
  void Modifier(uint32_t ANumeroRelationOrientationNiveau, TypeRelationOrientationNiveau& ARelation) override;
  // The new nature must exist unless it is 0.
  void ModifierNature(uint32_t ANumeroRelationOrientationNiveau, uint32_t ANumeroNature) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationOrientationNiveau) override;
  // Its partial result counts the links deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationOrientationNiveau,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationOrientationNiveau& Xi() const;
};
