#pragma once
// A teacher's running sums per group of subjects and level (the averages
// and gaps of his assessments, weighted, and the sum of the weights), kept
// by the assessments' service. Plain registration, mask 10. Its deletion
// array counts each relation deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"

class TXiRelationProfMetaMatiere;

class TServiceRelationProfMetaMatiere final : public TServiceLocal, public IServiceRelationProfMetaMatiere {
  MK_CLASSE(TServiceRelationProfMetaMatiere);

 public:
  TServiceRelationProfMetaMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationProfMetaMatiere& ARelationProfMetaMatiere, uint32_t& ANumeroCree) override;
  // In one transaction: the teacher, the group of subjects and the level
  // must exist (0 refused), then the table's defaults with the three.
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
             uint32_t& ANumeroCree) override;
  // The relation must exist; the whole row written as given, with the
  // stored Ident.
  void Modifier(uint32_t ANumeroRelationProfMetaMatiere, TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationProfMetaMatiere) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsProfMetaMatiere,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfMetaMatiere& Xi() const;
};
