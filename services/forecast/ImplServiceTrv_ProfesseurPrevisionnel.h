#pragma once
// The forecast teacher entries: for a subject alignment of next year's
// forecast, the duration to teach, the teacher wished for and the one the
// distribution proposes. Entries taught together hang under a grouping entry
// (one without alignment) through the grouping links' service; a grouping's
// duration is the sum of its members', so a change of duration climbs to
// every ancestor and sends an unlocked entry back to "not distributed". The
// wished teacher's level and subject links follow the entries: a new entry
// gives him order 1 on its levels and its subject, the last entry gone on a
// level gives him order 2 there; links made by hand are never touched.
// Plain registration, mask 10; the array operations count their successes.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"

class TXiProfesseurPrevisionnel;

class TServiceProfesseurPrevisionnel final : public TServiceLocal, public IServiceProfesseurPrevisionnel {
  MK_CLASSE(TServiceProfesseurPrevisionnel);

 public:
  TServiceProfesseurPrevisionnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel, uint32_t& ANumeroCree) override;
  // The entry of the alignment's subject, with the forecast course's
  // duration and the wished teacher's discipline (without teacher, the one
  // the alignment's services share); in one transaction with the teacher's
  // level and subject links.
  void Creer(uint32_t ANumeroAlignementMatiere, uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroProfSouhaite,
             uint32_t& ANumeroCree) override;
  // The stored ident kept; no check beyond the table's.
  void ModifierSurModele(uint32_t ANumeroProfesseurPrevisionnel,
                         TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) override;
  void ModifierEtatServiceEtProfs(uint32_t ANumeroProfesseurPrevisionnel, TypeEtatServiceRepart AEtatService,
                                  TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite,
                                  uint32_t ANumeroProfPropose) override;
  void ModifierChangementEtatProfPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache,
                                              TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
                                              uint32_t ANumeroProfPropose) override;
  void ModifierChangementEtatProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache,
                                          TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
                                          uint32_t ANumeroProfSouhaite) override;
  MK_OPERATIONS_GENEREES(TServiceProfesseurPrevisionnel);
  // A grouping's proposed teacher goes to its whole group.
  void ModifierProfPropose(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfPropose) override;
  void ModifierProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfSouhaite) override;
  // ADuree added to the entry and to each of its ancestors (a negative sum
  // kept as zero).
  void ModifierDuree(uint32_t ANumeroProfesseurPrevisionnel, const TypeDuree& ADuree) override;
  // The entry's duration set to ADuree, its ancestors changed by as much.
  void InitialiserDuree(uint32_t ANumeroProfesseurPrevisionnel, const TypeDuree& ADuree) override;
  // The two entries put in one group: a grouping is dissolved and its
  // members regrouped one by one; an entry joins the other's group; two
  // entries of no group or of two groups get a new grouping of their own.
  void Regroupement(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfesseurPrevARegrouper) override;
  IPtr<IResultat> ModifierEtatServiceEtProfsTableau(TOpenArray<uint32_t> ATableauArticles,
                                                    TypeEtatServiceRepart AEtatService,
                                                    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite,
                                                    uint32_t ANumeroProfPropose,
                                                    TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierChangementEtatTableauProfPrevisionnel(TOpenArray<uint32_t> ATableauArticles,
                                                                bool AEstRattache, TypeEtatServiceRepart AEtatService,
                                                                TypeCauseEchecRepart ACauseEchec,
                                                                uint32_t ANumeroProfPropose,
                                                                TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierChangementEtatTableauProfSouhaite(TOpenArray<uint32_t> ATableauArticles, bool AEstRattache,
                                                            TypeEtatServiceRepart AEtatService,
                                                            TypeCauseEchecRepart ACauseEchec,
                                                            uint32_t ANumeroProfSouhaite,
                                                            TypeOptionOperationTableau AOption) override;
  // The entry with its grouping links (a grouping's whole subtree); its
  // wished teacher leaves order 1 on the levels no other entry wishes him.
  void Supprimer(uint32_t ANumeroProfesseurPrevisionnel) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiProfesseurPrevisionnel& Xi() const;
  // EExceptionArticleInexistant unless 0 or a teacher.
  void VerifierProfesseur(uint32_t ANumeroProfesseur) const;
  // The entry's father, 0 when it is nobody's child.
  uint32_t PereDe(uint32_t ANumeroProfesseurPrevisionnel) const;
  // The wished teacher's links to the entry's levels (order 1) and subject.
  void LierProfesseurSouhaite(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfSouhaite);
  // A becomes a member of the grouping G, which grows by A's duration; G's
  // state reset, keeping its proposed teacher only when A has the same.
  void RattacherAuGroupe(uint32_t AGroupe, uint32_t ANumero, const TypeProfesseurPrevisionnel& AMembre);

  // True while a grouping's proposed teacher is handed to its descendants:
  // they are all of them at once (the links' whole subtree), so a grouping
  // among them hands nothing further, and links that loop back in a base
  // from outside cannot make the handing endless.
  bool FDiffusionProfPropose = false;
};
