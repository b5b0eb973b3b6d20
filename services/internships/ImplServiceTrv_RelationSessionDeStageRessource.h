#pragma once
// The resources (classes, groups) to which an internship session applies.
// Unlinking a resource takes with it the session's internships of its
// pupils that began in an earlier school year, and is refused while one of
// them lies in the current year. Plain registration, mask 10. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"

class TXiRelationSessionDeStageRessource;

class TServiceRelationSessionDeStageRessource final : public TServiceLocal,
                                                      public IServiceRelationSessionDeStageRessource {
  MK_CLASSE(TServiceRelationSessionDeStageRessource);

 public:
  TServiceRelationSessionDeStageRessource(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table's checks only).
  void CreerSurModele(TypeRelationSessionDeStageRessource& ARelationSessionDeStageRessource,
                      uint32_t& ANumeroCree) override;
  // The table's defaults with the three fields (the table's checks only).
  void Creer(uint32_t ANumeroSessionDeStage, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
             uint32_t& ANumeroCree) override;
  // Creer for each resource in order; a resource the table refuses is
  // skipped. AOption is not read and the answer is always nil.
  IPtr<IResultat> CreerTableau(uint32_t ANumeroSessionDeStage, TypeGenreRessource AGenreRessource,
                               TOpenArray<uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override;
  // In one transaction: "Suppression impossible" when the link cannot be
  // read or when the session still has an internship of one of the
  // resource's pupils in the current school year; otherwise the session's
  // internships of those pupils that began before the year are deleted by
  // their service, then the link.
  void Supprimer(uint32_t ANumeroRelationSessionDeStageRessource) override;
  // Its partial result counts the links deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsSessionDeStageRessource,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationSessionDeStageRessource& Xi() const;
};
