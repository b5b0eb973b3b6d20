#pragma once
// The subjects of a parents' meeting: the subject set for the meeting and
// the one a user chose in its place (the empty subject when the relation
// must show none). The meeting service and the generation change them only
// here; the subjects' service has them cleaned before a subject goes,
// in one transaction. Plain registration, mask 10. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"

class TXiRelationRencontreMatiere;

class TServiceRelationRencontreMatiere final : public TServiceLocal, public IServiceRelationRencontreMatiere {
  MK_CLASSE(TServiceRelationRencontreMatiere);

 public:
  TServiceRelationRencontreMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given; the table checks its references.
  void CreerSurModele(TypeRelationRencontreMatiere& ARelationRencontreMatiere, uint32_t& ANumeroCree) override;
  // The meeting and the subject, no user subject; the table checks them
  // (and refuses a subject the meeting already has).
  void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  // The destination meeting, then the relation, must exist (0 refused); a
  // copy of the relation for that meeting is created (its number is not
  // answered).
  void Dupliquer(uint32_t ANumeroRelationRencontreMatiere, uint32_t ANumeroRencontreDest) override;
  // The relation checked as modifiable, the subject as existing (0
  // accepted); nothing is written when the value is the current one.
  void ModifierMatiere(uint32_t ANumeroRelationRencontreMatiere, uint32_t ANumeroMatiere) override;
  void ModifierMatiereUtilisateur(uint32_t ANumeroRelationRencontreMatiere,
                                  uint32_t ANumeroMatiereUtilisateur) override;
  IPtr<IResultat> ModifierMatiereUtilisateurTableau(TOpenArray<uint32_t> ATableauRelationsRencontreMatiere,
                                                    uint32_t ANumeroMatiereUtilisateur,
                                                    TypeOptionOperationTableau AOption) override;
  // The relation checked as deletable, then deleted; no cascade.
  void Supprimer(uint32_t ANumeroRelationRencontreMatiere) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsRencontreMatiere,
                                   TypeOptionOperationTableau AOption) override;
  // Before the subject goes, in one transaction (a failure undoes every
  // relation changed): a relation having it as subject keeps a user
  // subject it has (its subject becomes 0) and goes otherwise; then a
  // relation having it as user subject shows no subject (the empty
  // subject) when it has a subject of its own and goes otherwise. The
  // subject must be one the subjects' table lets go: 0, a missing subject
  // or a built-in one is refused before anything changes.
  void NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationRencontreMatiere& Xi() const;
  // The guarded change of one of the two subject fields.
  void ModificationMatiere(uint32_t ANumeroRelation, uint32_t TypeRelationRencontreMatiere::*AChamp,
                           uint32_t ANumeroMatiere);
};
