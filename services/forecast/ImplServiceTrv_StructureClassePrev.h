#pragma once
// The class structures of the forecast: the teaching groups one need of a
// forecast service calls for, per discipline and kind of duration, tied to
// the forecast services they serve by their links. A structure tied to
// several services is a grouping, taught together; grouping and ungrouping
// also keep the subject alignments of the services concerned in step.
// Plain registration, mask 10. The links, the forecast services and the
// alignments are changed through their own services; the methods that
// change more than one row run in one transaction each. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "platform/Ressources.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"

class TXiStructureClassePrev;

// EArgumentInvalide's messages of the groupings, and
// EOperationNonApplicable's when the grouped services have no alignment to
// gather.
extern const TResourceString rsStructureClassePrevNonRegroupables;
extern const TResourceString rsStructureClassePrevPasUnRegroupement;
extern const TResourceString rsStructureClassePrevAlignementImpossible;

class TServiceStructureClassePrev final : public TServiceLocal, public IServiceStructureClassePrev {
  MK_CLASSE(TServiceStructureClassePrev);

 public:
  TServiceStructureClassePrev(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The number of groups a structure made from a forecast service asks:
  // the bit pattern of -101, which lets the count be computed later.
  static constexpr uint32_t cNombreStructuresACalculer = static_cast<uint32_t>(-101);

  // The row as given (the table checks its discipline).
  void CreerSurModele(TypeStructureClassePrev& AStructureClassePrev, uint32_t& ANumeroCree) override;
  // The table's defaults with the discipline and the kind; a split class is
  // always two groups, whatever is asked.
  void Creer(uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree, uint32_t ANombreStructures,
             uint32_t& ANumeroCree) override;
  // One field read, set and written back, without modifiability check.
  MK_OPERATIONS_GENEREES(TServiceStructureClassePrev);
  IPtr<IResultat> ModifierDisciplineTableau(TOpenArray<uint32_t> ATableauStructuresClassePrev,
                                            uint32_t ANumeroDiscipline, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierNombreStructuresTableau(TOpenArray<uint32_t> ATableauStructuresClassePrev,
                                                  uint32_t ANombreStructures,
                                                  TypeOptionOperationTableau AOption) override;
  // For each kind asked (whole class, split, reduced) whose duration the
  // service has, unless the service is deactivated: a structure of the
  // service's discipline tied to the service. The service must exist.
  void CreerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev, TypeGenresDureePrev AGenresDureePrev) override;
  // The structures (at least two, each groupable with the first) become the
  // first, tied to every service of the others, which go; the alignments of
  // the sons of the grouped services are gathered into one.
  void Regrouper(TOpenArray<uint32_t> ATableauStructuresClassePrev, uint32_t& ANumeroStructure) override;
  // The grouping goes; each of its services gets back a structure of its
  // own of the grouping's kind, and the sons' alignments are detached.
  void SupprimerLeRegroupement(uint32_t ANumeroStructureClassePrev) override;
  // The service's structures of the kinds asked: a grouping loses the
  // service's tie only, a structure of the service alone goes.
  void SupprimerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                             TypeGenresDureePrev AGenresDureePrev) override;
  // The structure's ties, then the structure (0 refused).
  void Supprimer(uint32_t ANumeroStructureClassePrev) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiStructureClassePrev& Xi() const;
  // The sons of AService to realign with a grouping: those not made by
  // hand, or the only one, added to AServices.
  void AjouterFilsARealigner(uint32_t AService, TypeEnsembleCardinal& AServices) const;
};
