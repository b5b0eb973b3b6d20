#pragma once
// The links between pupils and their guardians: the legal rank of the
// guardian for the pupil, the kinship, what the guardian receives about the
// pupil and whether he sees the pupil in the parents' web space. Besides
// the rows, two resets recompute the recipient flags and the parents'-space
// access by a fixed rule (a legal guardian 2 living at the legal guardian
// 1's address gets no documents), and the two legal guardians of a pupil
// can swap ranks. The guardians' own flags go through the guardian service
// of the own list. Plain registration, mask 10. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"

class TXiRelationEleveResponsable;

class TServiceRelationEleveResponsable final : public TServiceLocal, public IServiceRelationEleveResponsable {
  MK_CLASSE(TServiceRelationEleveResponsable);

 public:
  TServiceRelationEleveResponsable(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given; the table checks it and gives it its ident.
  void CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) override;
  // Pupil and guardian must exist (0 refused). A legal guardian (rank 1 or
  // 2) sees the pupil in the parents' space; a legal guardian 1 receives
  // the report cards and the pupil's information but not the teachers'.
  // The other flags keep the table's defaults.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t AResponsableLegal,
             uint32_t& ANumeroCree) override;
  // The whole row replaced; the caller's record comes back with the stored
  // ident. No check of modifiability.
  void ModifierSurModele(uint32_t ANumeroRelationEleveResponsable,
                         TypeRelationEleveResponsable& ARelationEleveResponsable) override;

  // The field modifiers. Only the meeting invitations and the guardian
  // check that the table allows the row to change; the kinship must exist
  // or be 0. Each array form counts the links done.
  MK_OPERATIONS_GENEREES(TServiceRelationEleveResponsable);
  IPtr<IResultat> ModifierDestinataireBulletinTableau(TOpenArray<uint32_t> ATableauRelationsEleveResponsable,
                                                      bool ADestinataireBulletin,
                                                      TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDestinataireInfosEleveTableau(TOpenArray<uint32_t> ATableauRelationsEleveResponsable,
                                                        bool ADestinataireInfosEleve,
                                                        TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDestinataireInfosProfesseurTableau(TOpenArray<uint32_t> ATableauRelationsEleveResponsable,
                                                             bool ADestinataireInfosProfesseur,
                                                             TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDestinataireInfosRencontreTableau(TOpenArray<uint32_t> ATableauRelationsEleveResponsable,
                                                            bool ADestinataireInfosRencontre,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) override;
  IPtr<IResultat> ModifierLienParenteTableau(TOpenArray<uint32_t> ATableauRelationsEleveResponsable,
                                             uint32_t ANumeroLienParente, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierResponsableLegalTableau(TOpenArray<uint32_t> ATableauRelationsEleveResponsable,
                                                  uint32_t AResponsableLegal,
                                                  TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierAccesEspaceParentsTableau(TOpenArray<uint32_t> ATableauRelationsEleveResponsable,
                                                    bool AAccesEspaceParents,
                                                    TypeOptionOperationTableau AOption) override;

  // The recipients' reset over every link of the base.
  void ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() override;
  // The same restricted to the legal links of these pupils, or to every
  // link of these guardians. A restriction that names no link changes
  // nothing: only the method without parameter covers the whole base.
  void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
      TOpenArray<uint32_t> ATableauEleves) override;
  void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
      TOpenArray<uint32_t> ATableauResponsables) override;
  // The legal guardians 1, and the legal guardians 2 who stand alone or
  // live elsewhere, see the pupil in the parents' space; nobody else does.
  void ReinitialiserAccesEspaceParents() override;

  // The link must exist (0 refused); no cascade.
  void Supprimer(uint32_t ANumeroRelationEleveResponsable) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsEleveResponsable,
                                   TypeOptionOperationTableau AOption) override;
  // Every field from the parameters, the parents'-space access from the
  // table's defaults; the table checks the references.
  void CreerAvecInfosComplet(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ANumeroLienParente,
                             bool ADestinataireBulletin, bool ADestinataireInfosEleve,
                             bool ADestinataireInfosProfesseur, bool ADestinataireInfosRencontre,
                             uint32_t AResponsableLegal, uint32_t& ANumeroCree) override;
  // The pupil's links of the two legal ranks exchange their ranks: both
  // deleted, then created again with the other's rank (new idents), in one
  // transaction. EExceptionArticleInexistant, nothing changed, when the
  // pupil has no link of one of the ranks.
  void PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                  uint32_t AResponsableLegal2) override;
  // The array form over pupils; it counts no success, so its partial
  // result shows a success count of 0.
  IPtr<IResultat> PermuterResponsablesLegauxDesEleves(TOpenArray<uint32_t> ANumerosEleves,
                                                      uint32_t AResponsableLegal1, uint32_t AResponsableLegal2,
                                                      TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEleveResponsable& Xi() const;
  // The recipients' reset over every link, restricted to the links of
  // ARestriction (and to their guardians) when it is given, even empty.
  void ReinitialiserDestinatairesDesRelations(const TypeEnsembleCardinal* ARestriction);
  // The guardian 2 of a link counts as a guardian 1: the pupil has no
  // guardian 1, or the guardian lives elsewhere than him.
  bool ResponsableSecondCommePremier(const TypeRelationEleveResponsable& ARelation) const;
};
