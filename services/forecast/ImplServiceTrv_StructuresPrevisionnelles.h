#pragma once
// The services that own the structure of next year's forecast: its classes,
// its courses (a forecast service's or an alignment's weekly durations cut
// into lessons), its alignments (forecast services taught at the same time)
// and the subjects of each alignment. The forecast services and forecast
// teachers have services of their own, reached through the service's list
// like every other: each nested call runs its own checks. An operation that
// changes more than one row does it in one transaction, rolled back whole
// on any failure. Each service registers its interface with the mask 10.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"

class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiClassePrev;
class TXiCoursPrevisionnel;

class TServiceClassePrev final : public TServiceLocal, public IServiceClassePrev {
  MK_CLASSE(TServiceClassePrev);

 public:
  TServiceClassePrev(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeClassePrev& AClassePrev, uint32_t& ANumeroCree) override;
  // The table's defaults with the name.
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceClassePrev);
  // The level must exist (0: none) and the class be modifiable. In one
  // transaction the class is written with the level; when the level
  // changed, each forecast service of the class is taken out of its
  // alignment (its teachers not kept), and its course, when it has one of
  // another level, is given the new level.
  void ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) override;
  // In one transaction, each class in table order (the empty class and the
  // classes whose name a forecast class already has left out) gives a
  // forecast class of its name and level, and each of its modules a module
  // link of that forecast class with the class's headcount (0 when the
  // headcount holds the all-bits-set value).
  void CreerAPartirDesClasses() override;
  // The class must be deletable; in one transaction its module links, then
  // its forecast services, then the row.
  void Supprimer(uint32_t ANumeroClassePrev) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiClassePrev& Xi() const;
};

class TServiceCoursPrevisionnel final : public TServiceLocal, public IServiceCoursPrevisionnel {
  MK_CLASSE(TServiceCoursPrevisionnel);

 public:
  TServiceCoursPrevisionnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeCoursPrevisionnel& ACoursPrevisionnel, uint32_t& ANumeroCree) override;
  // The table's defaults with the three numbers, no composition.
  void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroService, uint32_t ANumeroAlignement,
             uint32_t& ANumeroCree) override;
  // The course of a forecast service that has durations of its own (not a
  // father, a positive total): with an alignment, the alignment's course
  // at the level its forecast classes share; without, the service's course
  // at its forecast class's level. Its compositions are those of the
  // reduced, the split, then the whole-class duration. A service without
  // durations gives no course (ANumeroCree 0).
  void CreerPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement, uint32_t& ANumeroCree) override;
  // The stored Ident kept, the record replaces the row.
  void ModifierSurModele(uint32_t ANumeroCoursPrevisionnel, TypeCoursPrevisionnel& ACoursPrevisionnel) override;
  // The level must exist (0: none).
  void ModifierNiveau(uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau) override;
  MK_OPERATIONS_GENEREES(TServiceCoursPrevisionnel);
  // The course's compositions made again from the three durations.
  void ReInitialiserSuivantDuree(uint32_t ANumeroCoursPrevisionnel, const TypeDuree& ADureeClasse,
                                 const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite) override;
  // The course must exist; nothing refers to it.
  void Supprimer(uint32_t ANumeroCoursPrevisionnel) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCoursPrevisionnel& Xi() const;
  // The compositions of the three durations, merged into ACours's emptied
  // list: the reduced, the split (its lessons split), the whole class.
  void Composer(const TypeDuree& ADureeClasse, const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite,
                TypeCoursPrevisionnel& ACours) const;
};

class TServiceAlignementPrevisionnel final : public TServiceLocal, public IServiceAlignementPrevisionnel {
  MK_CLASSE(TServiceAlignementPrevisionnel);

 public:
  TServiceAlignementPrevisionnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeAlignementPrevisionnel& AAlignementPrevisionnel, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, int32_t ACouleur, uint32_t& ANumeroCree) override;
  // The subject must exist (0 refused).
  void ModifierMatiere(uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroMatiere) override;
  IPtr<IResultat> ModifierMatiereTableau(TOpenArray<uint32_t> ATableauAlignementsPrevisionnel, uint32_t ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  MK_OPERATIONS_GENEREES(TServiceAlignementPrevisionnel);
  // The source's subjects, forecast teachers and services go to the
  // target, in one transaction: each subject of the source finds (or gets)
  // its row in the target; that row's teachers are made again, as many
  // without wished teacher as the larger count of either side, then one
  // per distinct wished teacher of both; the source's services move to it.
  // The source's course and the source go; the target's course takes the
  // level its classes share, the target the subject and colour. The target
  // must exist (0 allowed), the subject too (0 refused), and both courses
  // (checked before anything changes).
  void RegrouperAvecCible(uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroAlignementsPrevisionnelCible,
                          uint32_t ANumeroMatiere, int32_t ACouleur) override;
  IPtr<IResultat> RegrouperTableauAvecCible(TOpenArray<uint32_t> ATableauAlignementsPrevisionnel,
                                            uint32_t ANumeroAlignementPrevisionnelCible, uint32_t ANumeroMatiere,
                                            int32_t ACouleur, TypeOptionOperationTableau AOption) override;
  // The alignment must exist; in one transaction its subjects, then its
  // courses, then the row.
  void Supprimer(uint32_t ANumeroAlignementPrevisionnel) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAlignementPrevisionnel& Xi() const;
};

class TServiceAlignementMatierePrevisionnel final : public TServiceLocal, public IServiceAlignementMatierePrevisionnel {
  MK_CLASSE(TServiceAlignementMatierePrevisionnel);

 public:
  TServiceAlignementMatierePrevisionnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel, uint32_t& ANumeroCree) override;
  // The record's references are checked first, then the stored Ident kept
  // and the record written.
  void ModifierSurModele(uint32_t ANumeroAlignementMatierePrevisionnel,
                         TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) override;
  // The row must exist; in one transaction its forecast services leave the
  // alignment, its forecast teachers are deleted, then the row.
  void Supprimer(uint32_t ANumeroAlignementMatierePrevisionnel) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauAlignementsMatierePrevisionnel,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAlignementMatierePrevisionnel& Xi() const;
};
