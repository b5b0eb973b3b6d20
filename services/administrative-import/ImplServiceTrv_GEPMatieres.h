#pragma once
// The services of the administrative import's mirror tables over subjects,
// MEF codes, their statistics codes and modalities. As for the other mirror
// tables, a one-field change reads the row (a missing row raises the
// table's missing-article error), sets the field and writes it back, with no
// modifiability check and no transaction; a field that names a row of
// another table is looked up in that table first where said. A deletion
// checks that the row exists, then, in one transaction, detaches or deletes
// what points to the row, through the services of those tables, and deletes
// the row last; any failure rolls all of it back. The modality service also
// copies the import's modalities into the course modalities. Each service
// registers its main interface with the mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_MEFGEP.h"
#include "services/interfaces/ServiceTrv_MEFStat4GEP.h"
#include "services/interfaces/ServiceTrv_MatiereGEP.h"
#include "services/interfaces/ServiceTrv_ModaliteGEP.h"

class TXiMatiereGEP;
class TXiMEFGEP;
class TXiMEFStat4GEP;
class TXiModaliteGEP;

class TServiceMatiereGEP final : public TServiceLocal, public IServiceMatiereGEP {
  MK_CLASSE(TServiceMatiereGEP);

 public:
  TServiceMatiereGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMatiereGEP);
  // The base establishment must exist (0 refused).
  void ModifierEtablissementBase(uint32_t ANumeroMatiereGEP, uint32_t ANumeroEtablissementBase) override;
  // In one transaction: the school subjects' links to the subject deleted
  // (ADeleteRelationGEP) or kept without their import side; the import's
  // pupil options, module subjects and teaching services of the subject
  // deleted; the subject last.
  void Supprimer(uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMatiereGEP& Xi() const;
};

class TServiceMEFGEP final : public TServiceLocal, public IServiceMEFGEP {
  MK_CLASSE(TServiceMEFGEP);

 public:
  TServiceMEFGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMEFGEP& AMEFGEP, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMEFGEP);
  // In one transaction: the school MEF detached; the import's pupils that
  // have the code as this year's MEF, then those that have it as last
  // year's, rewritten without it; the code's division and subject relations
  // deleted; the code last.
  void Supprimer(uint32_t ANumeroMEFGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMEFGEP& Xi() const;
};

class TServiceMEFStat4GEP final : public TServiceLocal, public IServiceMEFStat4GEP {
  MK_CLASSE(TServiceMEFStat4GEP);

 public:
  TServiceMEFStat4GEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMEFStat4GEP& AMEFStat4GEP, uint32_t& ANumeroCree) override;
  // The table's default row with the code.
  void Creer(const Chaine& ACode, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMEFStat4GEP);
  // In one transaction: the MEF codes that have it lose it, then the row.
  void Supprimer(uint32_t ANumeroMEFStat4GEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMEFStat4GEP& Xi() const;
};

class TServiceModaliteGEP final : public TServiceLocal, public IServiceModaliteGEP {
  MK_CLASSE(TServiceModaliteGEP);

 public:
  TServiceModaliteGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeModaliteGEP& AModaliteGEP, uint32_t& ANumeroCree) override;
  // The table's default row with the code.
  void Creer(const Chaine& ACode, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceModaliteGEP);
  // In one transaction: the course modality with an empty code made when
  // there is none; then each import modality, in code order, given to the
  // course modality of its code or made one ("CG" goes to the built-in
  // general-course modality, made when missing). A modality that fails is
  // undone alone, journaled, and left unmarked; the others go on. The ones
  // handled are marked processed, then the course modalities matched with
  // the import's.
  void TransfererVersQeL() override;
  // In one transaction: the course modalities detached, the import's
  // teaching services of the modality deleted, the modality last.
  void Supprimer(uint32_t ANumeroModaliteGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiModaliteGEP& Xi() const;
  // The course modality that the import modality coded "CG" goes to: the
  // table's built-in general-course row, or else its row of that origin, or
  // else one made now.
  uint32_t ModaliteCoursGeneral();
};
