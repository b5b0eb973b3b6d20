#pragma once
// The resources (teachers, groups, classes, class parts, rooms) a staff
// member is in charge of, each named by its genre and its number in the
// table of that genre. Plain registration, mask 10. The attachment makes a
// member's resources of one genre the given ones; it and the array deletion
// count the elements done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"

class TXiRelationPersonnelRessource;

class TServiceRelationPersonnelRessource final : public TServiceLocal, public IServiceRelationPersonnelRessource {
  MK_CLASSE(TServiceRelationPersonnelRessource);

 public:
  TServiceRelationPersonnelRessource(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the member, the genre and the resource (the
  // table checks both ends and the triple).
  void Creer(uint32_t ANumeroPersonnel, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
             uint32_t& ANumeroCree) override;
  // One partial result (modification kind) over the relations: each given
  // resource not yet linked to the member created, ascending, a failure
  // recorded under the resource's number; then each resource of the genre
  // linked to him but not given has its relation deleted, ascending, a
  // failure recorded under the relation's number. The resources both
  // linked and given are left alone and not counted.
  IPtr<IResultat> AffecterLesResourcesAuPersonnel(TOpenArray<uint32_t> ATableauRessources,
                                                  TypeGenreRessource AGenreRessource, uint32_t ANumeroPersonnel,
                                                  TypeOptionOperationTableau AOption) override;
  // The relation must exist (0 refused) and may be deleted.
  void Supprimer(uint32_t ANumeroRelationPersonnelRessource) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsPersonnelRessource,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationPersonnelRessource& Xi() const;
};
