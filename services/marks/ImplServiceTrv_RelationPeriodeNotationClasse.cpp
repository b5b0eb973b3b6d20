#include "services/marks/ImplServiceTrv_RelationPeriodeNotationClasse.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationPeriodeNotationClasse, IServiceRelationPeriodeNotationClasse,
                         DescriptionServiceRelationPeriodeNotationClasse, cMasqueClientsTrvEtVlm)

namespace {

using TRelationClassePeriode = TypeRelationPeriodeNotationClasse;

// The single change run on each link, first to last, without partial
// result: the first failure reaches the caller, the links before it staying
// changed and those after it untried.
template <class TChangement>
void ChangerChaqueRelationClassePeriode(TOpenArray<uint32_t> ARelations, TChangement&& AChangement) {
  for (const uint32_t relation : ARelations) AChangement(relation);
}

}  // namespace

TXiRelationPeriodeNotationClasse& TServiceRelationPeriodeNotationClasse::Xi() const {
  return *BaseTrv().XiRelationPeriodeNotationClasse();
}

void TServiceRelationPeriodeNotationClasse::CreerSurModele(TRelationClassePeriode& ARelationPeriodeNotationClasse,
                                                           uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationPeriodeNotationClasse);
}

void TServiceRelationPeriodeNotationClasse::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
                                                  uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  TXiPeriodeNotation& periodes = *base.XiPeriodeNotation();
  periodes.VerifierArticleExiste(ANumeroPeriodeNotation, true);
  base.XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TRelationClassePeriode& ARelation) {
    ARelation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    ARelation.NumeroClasse = ANumeroClasse;
    if (!periodes.ArticleExiste(ANumeroPeriodeNotation)) return;
    if (periodes.EstPeriodePredefinie(ANumeroPeriodeNotation))
      // The kinds of period and the official periods of the year share
      // their order, trimesters to the whole year.
      ARelation.DateClotureVS = base.ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(
          static_cast<TypePeriodeNotationOfficielle>(periodes.GenrePeriodeNotation(ANumeroPeriodeNotation)));
    ARelation.DatePublicationReleve = periodes.DateDebutPeriode(ANumeroPeriodeNotation);
    ARelation.DatePublicationBulletin = periodes.DateFinPeriode(ANumeroPeriodeNotation);
  });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierNoteClotureDuTableau(
    TOpenArray<uint32_t> ATableauRelations, bool ACloturer, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { ModifierNoteCloture(ANumero, ACloturer); });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierApprClotureDuTableau(
    TOpenArray<uint32_t> ATableauRelations, bool ACloturer, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { ModifierApprCloture(ANumero, ACloturer); });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierB2IClotureDuTableau(
    TOpenArray<uint32_t> ATableauRelations, bool ACloturer, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { ModifierB2ICloture(ANumero, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                             uint32_t ANumeroBulletin) {
  BaseTrv().XiBulletin()->VerifierArticleExiste(ANumeroBulletin, false);
  TRelationClassePeriode relation;
  Xi().LireArticle(ANumeroRelationPeriodeNotationClasse, relation);
  // Closed marks or appreciations were printed with the layout they had.
  if (relation.NoteCloturee || relation.AppCloturee) return;
  relation.NumeroBulletin = ANumeroBulletin;
  Ecriture(Xi(), ANumeroRelationPeriodeNotationClasse, relation);
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableau(
    TOpenArray<uint32_t> ATableauRelations, TDateTime ADateClotureVS, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { ModifierDateClotureVS(ANumero, ADateClotureVS); });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableauParLaDateConseil(
    TOpenArray<uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) {
                            TRelationClassePeriode relation;
                            Xi().LireArticle(ANumero, relation);
                            if (relation.DateConseilSaisie > 0)
                              ModifierDateClotureVS(ANumero, relation.DateConseilSaisie);
                          });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationBulletin(
    TOpenArray<uint32_t> ATableauRelations, TDateTime ADatePublicationBulletin, TypeOptionOperationTableau) {
  ChangerChaqueRelationClassePeriode(
      ATableauRelations, [&](uint32_t ANumero) { ModifierDateBulletin(ANumero, ADatePublicationBulletin); });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauPublierBulletin(TOpenArray<uint32_t> ATableauRelations,
                                                                           bool ABulletinPublie,
                                                                           TypeOptionOperationTableau) {
  ChangerChaqueRelationClassePeriode(ATableauRelations,
                                     [&](uint32_t ANumero) { ModifierPublierBulletin(ANumero, ABulletinPublie); });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationReleve(TOpenArray<uint32_t> ATableauRelations,
                                                                                 TDateTime ADatePublicationReleve,
                                                                                 TypeOptionOperationTableau) {
  ChangerChaqueRelationClassePeriode(ATableauRelations,
                                     [&](uint32_t ANumero) { ModifierDateReleve(ANumero, ADatePublicationReleve); });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauPublierReleve(TOpenArray<uint32_t> ATableauRelations,
                                                                         bool ARelevePublie,
                                                                         TypeOptionOperationTableau) {
  ChangerChaqueRelationClassePeriode(ATableauRelations,
                                     [&](uint32_t ANumero) { ModifierPublierReleve(ANumero, ARelevePublie); });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateConseilClasse(uint32_t ANumeroClasse, TDateTime ADateConseil,
                                                                      uint32_t ANumeroPeriodeNotation,
                                                                      bool ADateClotureVS) {
  DansTransaction([&] {
    VerifierArticleModifiable(BaseTrv().XiClasse(), ANumeroClasse);
    const uint32_t numero = Xi().NumeroRelation(ANumeroClasse, ANumeroPeriodeNotation);
    if (numero == 0) return;
    TRelationClassePeriode relation;
    Xi().LireArticle(numero, relation);
    // A closing date that was set on the council's day (whatever its time)
    // follows the council.
    if (ADateClotureVS && std::trunc(relation.DateClotureVS) == relation.DateConseilSaisie)
      relation.DateClotureVS = ADateConseil;
    relation.DateConseilSaisie = ADateConseil;
    Ecriture(Xi(), numero, relation);
  });
}

void TServiceRelationPeriodeNotationClasse::Supprimer(uint32_t ANumeroRelationPeriodeNotationClasse) {
  Suppression(Xi(), ANumeroRelationPeriodeNotationClasse, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse_Operations.inc"
