#pragma once
// The composition of the administrative import's divisions and groups: a
// division and one of its parts (tgr_ClassePartie, whose "group" side is a
// division), or a group and a division that composes it
// (tgr_GroupeComposante). Plain registration, mask 10. The array operation
// counts no success: its partial result shows a success count of 0. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationGroupeDivisionGEP.h"

class TXiRelationGroupeDivisionGEP;

class TServiceRelationGroupeDivisionGEP final : public TServiceLocal, public IServiceRelationGroupeDivisionGEP {
  MK_CLASSE(TServiceRelationGroupeDivisionGEP);

 public:
  TServiceRelationGroupeDivisionGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP, uint32_t& ANumeroCree) override;
  // The table's defaults with the kind and the division; the "group" side
  // is ANumeroGroupe for a group's composition and
  // ANumeroDivisionSiPasGroupe for a division's part (the other number is
  // ignored). The table's checks only.
  void Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP, uint32_t ANumeroGroupe,
             uint32_t ANumeroDivisionSiPasGroupe, uint32_t ANumeroDivision, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsGroupeDivisionGEP,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationGroupeDivisionGEP& Xi() const;
};
