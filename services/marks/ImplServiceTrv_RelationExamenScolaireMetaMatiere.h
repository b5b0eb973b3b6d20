#pragma once
// The papers of the school exams: a subject group of the exam, its rank,
// paper code and coefficient, whether it is optional or left out of the
// computation. A paper added again with the same values is not written
// again. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"

class TXiRelationExamenScolaireMetaMatiere;

class TServiceRelationExamenScolaireMetaMatiere final : public TServiceLocal,
                                                        public IServiceRelationExamenScolaireMetaMatiere {
  MK_CLASSE(TServiceRelationExamenScolaireMetaMatiere);

 public:
  TServiceRelationExamenScolaireMetaMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                            TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere,
                      uint32_t& ANumeroCree) override;
  // The subject group and the exam must exist (0 refused). The exam's
  // paper of that group takes the five values, written only when one
  // differs (ANumeroCree unwritten); without one, a paper is created with
  // them and ANumeroCree receives it.
  void AjouterMetaMatiereALExamenScolaire(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire, uint32_t AOrdre,
                                          const Chaine& ACodeEpreuve, uint16_t ACoefficient, bool ANonCalculee,
                                          bool AFacultatif, uint32_t& ANumeroCree) override;
  // The whole row replaced by the caller's, which receives the stored
  // ident; the row must be modifiable.
  void Modifier(uint32_t ANumeroRelationExamenScolaireMetaMatiere,
                TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere) override;
  // The paper must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationExamenScolaireMetaMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationExamenScolaireMetaMatiere& Xi() const;
};
