#pragma once
// The levels a teacher may teach, with an order of preference and a class
// limit; a teacher's default levels are the built-in ones (sixth form to
// final year). Plain registration, mask 10. The array operations count no
// success: their partial results show a success count of 0. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"

class TXiRelationProfNiveau;

class TServiceRelationProfNiveau final : public TServiceLocal, public IServiceRelationProfNiveau {
  MK_CLASSE(TServiceRelationProfNiveau);

 public:
  TServiceRelationProfNiveau(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) override;
  // The table's defaults with the four values.
  void Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, int32_t AOrdre, bool ACreationManuelle,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProfNiveau);
  // The teacher must exist (0 refused); in one transaction, unless he is one
  // of the two built-in teachers, each built-in level he has no relation
  // with yet is given one, generated (not by hand), at the default order.
  void CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationProfNiveau) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfNiveau& Xi() const;
};
