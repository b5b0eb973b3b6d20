#pragma once
// The next year's forecast structures (a subject of a level, its duration,
// its classes and groups): creation from scratch or from a subject-MEF
// relation, one-field changes that check no modifiability, the count of
// classes or groups with, on request, the discipline relations kept in step,
// and the deletion with the structure's discipline relations and links.
// Plain registration, mask 10; its array operations count no success. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"

class TXiStructurePRV;

class TServiceStructurePRV final : public TServiceLocal, public IServiceStructurePRV {
  MK_CLASSE(TServiceStructurePRV);

 public:
  // The sub-subject the reference corrector leaves where the structure's
  // sub-subject went missing.
  static constexpr uint32_t cSousMatiereManquante = 0xFFFFFFF0u;

  TServiceStructurePRV(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeStructurePRV& AStructurePRV, uint32_t& ANumeroCree) override;
  // The table checks the references.
  void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere, uint32_t ANumeroDiscipline,
             uint32_t ANumeroPonderation, const TypeDuree& ADureeMEF, TypeGenreDureePrev AGenreDuree,
             TypeModaliteDElection AModalite, uint32_t& ANumeroCree) override;
  // The relation must exist (0 refused); nothing is created (ANumeroCree 0)
  // when its MEF is missing or has no level. The structure is not linked to
  // the relation.
  void CreerDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                 uint32_t& ANumeroCree) override;
  // The level must exist, 0 accepted.
  void ModifierNiveau(uint32_t ANumeroStructurePRV, uint32_t ANumeroNiveau) override;
  MK_OPERATIONS_GENEREES(TServiceStructurePRV);
  // The sub-subject must exist (0 refused); cSousMatiereManquante stands for
  // the structure's own subject, which is then the one checked and stored.
  void ModifierSousMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroSousMatiere) override;
  // The weighting must exist (0 refused).
  void ModifierPonderation(uint32_t ANumeroStructurePRV, uint32_t ANumeroPonderation) override;
  // The count written and, when asked, the discipline relations brought to
  // it, in one transaction: when one of them cannot be deleted or created,
  // nothing is kept and the change is refused ("Modification impossible").
  void ModifierNombreClasses(uint32_t ANumeroStructurePRV, uint32_t ANombreClasses,
                             bool AActualiserRelationsDiscipline) override;
  void ModifierNombreGroupes(uint32_t ANumeroStructurePRV, uint32_t ANombreGroupes,
                             bool AActualiserRelationsDiscipline) override;
  // The structure must exist (0 refused); its discipline relations and its
  // links go with it, in one transaction.
  void Supprimer(uint32_t ANumeroStructurePRV) override;

  // The structure's discipline relations of each kind brought to its count
  // of classes or groups: the surplus deleted from the last position of
  // the count on, the missing ones created with the discipline of the
  // structure's first subject-MEF link (none without a link). Each deletion
  // or creation that fails is passed over; True when none did (False, and
  // nothing done, for a structure that does not exist).
  bool ActualiserRelationsDiscipline(uint32_t ANumeroStructurePRV);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiStructurePRV& Xi() const;
  // The count (NombreClasses or NombreGroupes, AChamp) changed, then the
  // relations brought to it when asked.
  void ModifierNombre(uint32_t ANumeroStructurePRV, uint32_t TypeStructurePRV::*AChamp, uint32_t ANombre,
                      bool AActualiserRelationsDiscipline);
};
