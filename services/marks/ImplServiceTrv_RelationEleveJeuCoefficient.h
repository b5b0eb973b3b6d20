#pragma once
// The coefficient set a pupil's marks are weighted with in a grading
// period: at most one per pupil and period. Setting a pupil's set creates,
// replaces or (set 0) deletes his link for the period, one pupil or many.
// Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"

class TXiRelationEleveJeuCoefficient;

class TServiceRelationEleveJeuCoefficient final : public TServiceLocal, public IServiceRelationEleveJeuCoefficient {
  MK_CLASSE(TServiceRelationEleveJeuCoefficient);

 public:
  TServiceRelationEleveJeuCoefficient(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Pupil, set and period must exist (0 refused each).
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriodeNotation,
             uint32_t& ANumeroCree) override;
  // The row replaced by the record, which receives the stored Ident.
  void Modifier(uint32_t ANumeroRelationEleveJeuCoefficient,
                TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) override;
  // The pupil's link for the period: created when he has none (Creer's
  // checks: set 0 is refused then), deleted for set 0, else rewritten from
  // the table's defaults with the pupil, the set (which must exist) and the
  // period.
  void ModifierJeuCoefficientEleve(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient,
                                   uint32_t ANumeroPeriodeNotation) override;
  // The same for each pupil; failures are reported against the pupils.
  IPtr<IResultat> ModifierJeuCoefficientTableauEleves(TOpenArray<uint32_t> ATableauEleves,
                                                      uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriodeNotation,
                                                      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationEleveJeuCoefficient) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsEleveJeuCoefficient,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEleveJeuCoefficient& Xi() const;
};
