#pragma once
// The pupils' results of former years (the history rows): created and
// changed field by field, deleted with the detail rows of a summary row,
// and, after a deletion over an array, the former teachers, pupils and
// classes that no row names any more deleted through their own services.
// The services of the rows these results name (classes, pupils, subjects,
// levels, establishments, teachers) call it to keep them in step. A parent
// is named by its ident, not its number. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Historique.h"

class TServiceHistorique final : public TServiceLocal, public IServiceHistorique {
  MK_CLASSE(TServiceHistorique);

 public:
  TServiceHistorique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given; it receives the new row's ident.
  void CreerSurModele(TypeHistorique& AHistorique, uint32_t& ANumeroCree) override;
  // The caller's record, given the stored Ident, replaces the row; "Article
  // inexistant" for an absent row, nothing written.
  void Modifier(uint32_t ANumeroHistorique, TypeHistorique& AHistorique) override;
  // The row made a detail of the row of ident AIdentPere, or a summary row
  // when that is its own ident; an ident that no row holds (0 included) is
  // refused.
  void ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) override;
  // The class, pupil or teacher in the table of its kind (a pupil must be
  // given, a class or teacher may be 0); the subject group; the level.
  void ModifierNumeroClasse(uint32_t ANumeroHistorique, TypeGenreClasseHistorique AGenreClasseHistorique,
                            uint32_t ANumeroClasse) override;
  void ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique, uint32_t ANumeroMetaMatiere) override;
  void ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) override;
  void ModifierNumeroEleve(uint32_t ANumeroHistorique, TypeGenreEleveHistorique AGenreEleveHistorique,
                           uint32_t ANumeroEleve) override;
  void ModifierNumeroProfesseur(uint32_t ANumeroHistorique, TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                uint32_t ANumeroProfesseur) override;
  void ModifierMoyenneEleve(uint32_t ANumeroHistorique, uint16_t AMoyenneEleve) override;
  void ModifierMoyenneClasse(uint32_t ANumeroHistorique, uint16_t AMoyenneClasse) override;
  // In one transaction: a summary row's details (listed first), then the
  // row; a failing detail undoes the whole.
  void Supprimer(uint32_t ANumeroHistorique) override;
  // Each row deleted as above; then, unless the loop was broken off by an
  // exception, the former teachers, pupils and classes no row names any
  // more are deleted through their services, whose failures stay there.
  // The answer is that of the rows' deletions alone.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauHistoriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiHistorique& Xi() const;
  // The former teachers, pupils and classes without any row naming them,
  // deleted.
  void PurgerHistoriquesOrphelins();
};
