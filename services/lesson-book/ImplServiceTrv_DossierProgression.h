#pragma once
// The folders of the teachers' progressions: root folders ordered 1, 2, 3
// … in their progression, sub-folders (order 0) hung under one parent by a
// tree link, and in every folder lesson contents and homework. Creation at
// the root or under a parent, the default pair of a new progression, the
// copy of a folder with its whole subtree (contents and homework copied by
// their own services, their documents shared), the reordering of the root
// folders, the conversions between root folder and sub-folder, the
// deletion of a folder with its subtree and elements, and the import of an
// official programme from "Programmes.xml" beside the program.
//
// The root folders keep the orders 1 to n after every deletion or
// conversion of one of them, and after a reordering that keeps the
// continuity (an order outside 1 to n then puts the folder first or last).
// A folder is never hung under itself, one of its own sub-folders or a
// folder of another progression ("Modification impossible"): the copy and
// the deletion walk the tree. SupprimerTableau deletes folder after folder,
// each in its own transaction, stops at the first failure and raises it,
// and answers nil. Registered with mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"

class TXiDossierProgression;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;
class TNoeudXml;

class TServiceDossierProgression final : public TServiceLocal, public IServiceDossierProgression {
  MK_CLASSE(TServiceDossierProgression);

 public:
  TServiceDossierProgression(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeDossierProgression& ADossierProgression, uint32_t& ANumeroCree) override;
  // A folder with that order; no other order moves.
  void Creer(uint32_t ANumeroProgression, const Chaine& ATitre, int32_t AOrdre, uint32_t& ANumeroCree) override;
  // A sub-folder (order 0), last child of its parent.
  void CreerDePere(uint32_t ANumeroProgression, const Chaine& ATitre, uint32_t ANumeroDossierPere,
                   uint32_t& ANumeroCree) override;
  // "Dossier 1" and "Dossier 2" after the last root folder, each with one
  // content ("Contenu 1", "Contenu 2").
  void CreerParDefaut(uint32_t ANumeroProgression) override;
  // The folder and its subtree into the progression: under the parent, or
  // at the root with the source's order as it is.
  void CopierSurProgression(uint32_t ANumeroDossier, uint32_t ANumeroDossierPere, uint32_t ANumeroProgression,
                            uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceDossierProgression);
  void ModifierOrdre(uint32_t ANumeroDossierProgression, int32_t AOrdre, bool AGestionContinuiteOrdre) override;
  // A sub-folder becomes the last root folder; a root folder stays as it is.
  void ConvertirDeSousDossierEnDossier(uint32_t ANumeroDossierProgression) override;
  // A root folder goes under the parent; the following root folders move
  // up one. A sub-folder stays where it is.
  void ConvertirDeDossierEnSousDossier(uint32_t ANumeroDossierProgression, uint32_t ANumeroDossierPere) override;
  void Supprimer(uint32_t ANumeroDossierProgression, bool ASuppressionFichierExterne) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauDossiersProgression, bool ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;
  // The programmes file's subjects of the level, in file order; empty
  // when the file cannot be read.
  TStringMatiereProgrammeDynArray ListeMatieres(uint32_t ANumeroNiveau) override;
  // The programmes file's levels that the school base has, in file order.
  TStringDynArray ListeNiveaux() override;
  // The subject's programme as a new last root folder of the progression:
  // its chapters, their parts (a part without label is its chapter) and
  // one content per notion (or per sub-notion of a notion that has some).
  // Nothing for an unknown progression, subject or file.
  void AjouterProgramme(uint32_t ANumeroProgression, uint32_t ANiveau, const Chaine& AStrMatiereXML) override;

  // The programmes file read by the programme operations (by default the
  // one beside the program).
  void SetFichierProgrammes(const Chaine& AFichier) { FFichierProgrammes = AFichier; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  struct TArbre;

  TXiDossierProgression& Xi() const;
  TXiRelationDossierProgression& Relations() const;
  TXiRelationDossierProgressionElement& Elements() const;
  uint32_t CreerDossier(uint32_t ANumeroProgression, const Chaine& ATitre, int32_t AOrdre);
  uint32_t CreerSousDossier(uint32_t ANumeroProgression, const Chaine& ATitre, uint32_t ANumeroDossierPere);
  // The order written as it is, checked as modifiable; nothing when equal.
  void PoserOrdre(uint32_t ANumeroDossier, int32_t AOrdre);
  // The root folders of the progression from order AOrdre on move up one.
  void FermerTrou(uint32_t ANumeroProgression, int32_t AOrdre);
  // The folder's subtree as it is before anything is created.
  TArbre Arbre(uint32_t ANumeroDossier);
  uint32_t CopierArbre(const TArbre& AArbre, uint32_t ANumeroDossierPere, uint32_t ANumeroProgression);
  void ImporterContenu(uint32_t ANumeroDossier, const TNoeudXml& ANoeud);
  Chaine LibelleNiveau(uint32_t ANumeroNiveau) const;

  Chaine FFichierProgrammes;
};
