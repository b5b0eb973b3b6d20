#pragma once
// The assessments: their creation, the changes of their settings, their
// deletion, and the two computations the averages rely on: an assessment's
// mean and spreads from its pupils' marks, and the running sums of the
// teacher link (teacher, meta-subject, level) that every assessment with a
// numeric mean feeds, moved incrementally when its mean, spreads or
// coefficient change. Plain registration, mask 10. The marks, the
// assessment-service links and the teacher links are changed through their
// own services; the mark and link services call back the computation.
// Main thread only.
#include <cstdint>
#include <map>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Devoir.h"

class TServiceDevoir final : public TServiceLocal, public IServiceDevoir {
  MK_CLASSE(TServiceDevoir);

 public:
  TServiceDevoir(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as it is: no default, no check.
  void CreerSurModele(TypeDevoir& ADevoir, uint32_t& ANumeroCree) override;
  // The service must exist (0 refused); the table's defaults, the given
  // values, the creation instant made unique within the service. No link.
  void CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                   bool AFacultatif, bool ABonus, const Chaine& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                   TDateTime ADatePublication, uint32_t& ANumeroCree) override;
  // CreerSimple, the first ANombreServices links, then the computation; one
  // transaction. A count beyond any of the three arrays is refused
  // ("Contexte d'appel incorrect") before anything is created.
  void Creer(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
             bool ABonus, const Chaine& ACommentaire, uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication,
             uint32_t ANombreServices, TOpenArray<uint32_t> ATableauServices,
             TOpenArray<uint32_t> ATableauPeriodesNotation1, TOpenArray<uint32_t> ATableauPeriodesNotation2,
             uint32_t& ANumeroCree) override;
  // The caller's record, given the stored Ident and DateCreation, replaces
  // the row; nothing is recomputed.
  void Modifier(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) override;
  // The links, the mean and the sums stay as they are.
  void ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) override;
  // A publication date earlier than the new date follows it.
  void ModifierDate(uint32_t ANumeroDevoir, TDateTime ADate) override;
  MK_OPERATIONS_GENEREES(TServiceDevoir);
  // Nothing, silently, on an assessment that may not be modified; otherwise
  // its contribution to the teacher link's sums moves to the new weight.
  void ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) override;
  // The numeric marks above the new scale are lowered to it; the mean is
  // not recomputed.
  void ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) override;
  void ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) override;
  // The main or secondary period of each of the assessment's links; nothing
  // on a locked assessment.
  void ModifierPeriode(uint32_t ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                       uint32_t ANumeroPeriodeNotation) override;
  IPtr<IResultat> ModifierPeriodeTableau(TOpenArray<uint32_t> ATableauDevoirs, bool AEstPeriodeNotationPrincipale,
                                         uint32_t ANumeroPeriodeNotation, TypeOptionOperationTableau AOption) override;
  // The steps one after the other, each on its own (not atomic): the
  // coefficient before the lock.
  void ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const Chaine& ACommentaire, uint16_t ABareme,
                           bool ARamenerSur20, TDateTime ADatePublication, TOpenArray<uint32_t> ATableauServices,
                           TOpenArray<uint32_t> ATableauPeriodesNotation1,
                           TOpenArray<uint32_t> ATableauPeriodesNotation2) override;
  // The mean and spreads from the marks, on the assessment's own scale,
  // then the teacher link's sums moved; one transaction. The mean of an
  // assessment this service is deleting is kept aside, not written.
  void CalculerMoyenneEtEcartType(uint32_t ANumeroDevoir) override;
  // The links (whose service deletes the class's marks and recomputes),
  // the remaining marks, the row; one transaction. The recomputations it
  // calls for move the sums as usual, but leave the row, which goes, as it
  // was: it is deleted without being changed first.
  void Supprimer(uint32_t ANumeroDevoir) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDevoir& Xi() const;
  // The teacher link of the assessment's first service (the smallest
  // service number among its links), created when the service has none;
  // 0 without a link or when that service is gone.
  uint32_t NumeroRelationProfMetaMatiereDeDevoir(uint32_t ANumeroDevoir);
  // That service has no teacher, no meta-subject or no level: no teacher
  // link can hold its sums, and its assessments' means are written without
  // them, rather than refused for want of a row no one can make. An
  // assessment without any service link is not one of them.
  bool SansRelationProfPossible(uint32_t ANumeroDevoir);
  // The assessment as the computation sees it: the record kept aside while
  // it is being deleted, else its row.
  TypeDevoir LireDevoir(uint32_t ANumeroDevoir) const;

  // The assessments being deleted, by number, with their mean and spreads
  // as the computations left them.
  std::map<uint32_t, TypeDevoir> FEnSuppression;
};
