#pragma once
// The links of a class with a marking period: the period's weight and
// rounding for the class, the closures of marks, appreciations and B2I
// entries, the report-card layout, the school-life closing date, the
// council date and the publication dates and flags. A new link takes its
// dates from its period. Plain registration, mask 10. The array operations
// with a result count their successes; the four ModifierTableau... are
// plain loops that stop at the first failure, the links before it staying
// changed. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"

class TXiRelationPeriodeNotationClasse;

class TServiceRelationPeriodeNotationClasse final : public TServiceLocal, public IServiceRelationPeriodeNotationClasse {
  MK_CLASSE(TServiceRelationPeriodeNotationClasse);

 public:
  TServiceRelationPeriodeNotationClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse,
                      uint32_t& ANumeroCree) override;
  // The period may be 0, the class may not. A predefined period gives the
  // school-life closing date (the official end of its kind); any period
  // gives the publication dates of the statement (its start) and of the
  // report card (its end).
  void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationPeriodeNotationClasse);
  IPtr<IResultat> ModifierNoteClotureDuTableau(TOpenArray<uint32_t> ATableauRelations, bool ACloturer,
                                               TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierApprClotureDuTableau(TOpenArray<uint32_t> ATableauRelations, bool ACloturer,
                                               TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierB2IClotureDuTableau(TOpenArray<uint32_t> ATableauRelations, bool ACloturer,
                                              TypeOptionOperationTableau AOption) override;
  // The layout must exist (0 refused); a link whose marks or appreciations
  // are closed keeps its layout, without error.
  void ModifierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse, uint32_t ANumeroBulletin) override;
  IPtr<IResultat> ModifierDateClotureVSDuTableau(TOpenArray<uint32_t> ATableauRelations, TDateTime ADateClotureVS,
                                                 TypeOptionOperationTableau AOption) override;
  // Each link with a council date gets it as its closing date; the others
  // are left as they are, and counted as done all the same.
  IPtr<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(TOpenArray<uint32_t> ATableauRelations,
                                                                 TypeOptionOperationTableau AOption) override;
  // AOption is not used (nor in the three others below).
  void ModifierTableauDatePublicationBulletin(TOpenArray<uint32_t> ATableauRelations,
                                              TDateTime ADatePublicationBulletin,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierTableauPublierBulletin(TOpenArray<uint32_t> ATableauRelations, bool ABulletinPublie,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierTableauDatePublicationReleve(TOpenArray<uint32_t> ATableauRelations, TDateTime ADatePublicationReleve,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierTableauPublierReleve(TOpenArray<uint32_t> ATableauRelations, bool ARelevePublie,
                                    TypeOptionOperationTableau AOption) override;
  // In one transaction: the class must be modifiable; without a link of the
  // class and the period nothing changes. Otherwise the link takes the
  // council date, and so does its closing date when ADateClotureVS is set
  // and the closing date lies on the former council date's day.
  void ModifierDateConseilClasse(uint32_t ANumeroClasse, TDateTime ADateConseil, uint32_t ANumeroPeriodeNotation,
                                 bool ADateClotureVS) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationPeriodeNotationClasse) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationPeriodeNotationClasse& Xi() const;
};
