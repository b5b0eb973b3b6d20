#pragma once
// TServiceRelationRessourceEleveTrv: the memberships of pupils in classes,
// groups and class parts with their dates (IServiceRelationRessourceEleveTrv,
// plain registration, mask 10). A membership of a group linked to the
// modern-language pillar gives the pupil his modern-language links; a
// membership of a part of a variable-size group partition, made or
// destroyed, is announced to the change notification when one is
// registered. No transaction of its own. The product's service of the
// memberships derives from it and uses these operations. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"

class TXiRelationRessourceEleve;

class TServiceRelationRessourceEleveTrv : public TServiceLocal, public IServiceRelationRessourceEleveTrv {
  MK_CLASSE(TServiceRelationRessourceEleveTrv);

 public:
  TServiceRelationRessourceEleveTrv(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's default row with the five values (the table checks the
  // pupil and the resource), then the cascade of the genre: a group linked
  // to the modern-language pillar through one of its classes of the year
  // gives the pupil his modern-language links; a part of a variable-size
  // group partition is announced. A class membership calls nothing.
  void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
                      TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) override;
  // The given row written over the membership, keeping the membership's
  // ident (EExceptionArticleInexistant when there is none).
  void Modifier(uint32_t ANumeroRelationRessourceEleve, TypeRelationRessourceEleve& ARelationRessourceEleve) override;
  // The membership must exist and be deletable; deleted by the table; a
  // part of a variable-size group partition is announced.
  void Detruire(uint32_t ANumeroRelationRessourceEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TXiRelationRessourceEleve& Xi() const;
  // The table's default row with the five values, created, without any
  // cascade; its number.
  uint32_t CreerLigne(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                      TDateTime ADateDebut, TDateTime ADateFin);

 private:
  // The change notification's code for the variable-size groups' parts.
  void AnnoncerPartieGAEV() const;
};
