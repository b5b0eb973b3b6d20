#pragma once
// The sorting of classes, pupils, subjects, teachers, groups, rooms and
// courses into the users' sub-families. A link's family is the one of its
// sub-family, and that family must apply to the element's kind: the table
// checks neither. Plain registration, mask 10; no transaction of its own.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"

class TXiRelationFamille;

class TServiceRelationFamille final : public TServiceLocal, public IServiceRelationFamille {
  MK_CLASSE(TServiceRelationFamille);

 public:
  TServiceRelationFamille(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The sub-family's family must exist (EExceptionArticleInexistant, an
  // absent sub-family included) and apply to AGenreFamilleElement
  // (EResultat with TResultatBaseModificationImpossible otherwise); nothing
  // is written before both hold.
  void Creer(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamilleElement, uint32_t ANumeroElement,
             uint32_t& ANumeroCree) override;
  // The whole row replaced, keeping the stored ident.
  void ModifierSurModele(uint32_t ANumeroRelationFamille, TypeRelationFamille& ARelationFamille) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationFamille) override;
  MK_OPERATIONS_GENEREES(TServiceRelationFamille);
  // For each element, on its own: its links of AGenreElements whose
  // sub-family is not in ANumerosSousFamillesALaisser deleted, then one
  // link created per sub-family of ANouveauxNumerosSousFamilles (none is
  // looked for first). A failing element keeps the deletions already made
  // for it; the partial result, over the sub-families, counts nothing.
  IPtr<IResultat> MettreAJourSousFamillesElements(TypeGenreFamille AGenreElements,
                                                  TOpenArray<uint32_t> ANumerosElements,
                                                  TOpenArray<uint32_t> ANouveauxNumerosSousFamilles,
                                                  TOpenArray<uint32_t> ANumerosSousFamillesALaisser,
                                                  TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationFamille& Xi() const;
};
