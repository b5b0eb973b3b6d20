#pragma once
// The subjects of the classes with their weights. The links can be rebuilt
// from the timetable: each course taught normally gives its classes (and
// the classes of its class parts) the subjects it teaches them, the links
// already there left as they are. Plain registration, mask 10; its array
// deletion counts no success. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationClasseMatiere.h"

class TXiRelationClasseMatiere;

class TServiceRelationClasseMatiere final : public TServiceLocal, public IServiceRelationClasseMatiere {
  MK_CLASSE(TServiceRelationClasseMatiere);

 public:
  TServiceRelationClasseMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeRelationClasseMatiere& ARelationClasseMatiere, uint32_t& ANumeroCree) override;
  // The table checks the class and the subject.
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere, uint32_t APoids, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationClasseMatiere);
  // The class must exist (0 refused); each subject not yet linked to it is,
  // with weight 1. A subject that cannot be linked does not stop the
  // others: its failure goes to the event journal.
  void Construire(uint32_t ANumeroClasse, TOpenArray<uint32_t> ATableauMatieres) override;
  void CreerParDefautSelonCours() override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationClasseMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationClasseMatiere& Xi() const;
};
