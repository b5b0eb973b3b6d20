#include "storage/timetable/NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

MK_DEFINIR_CLASSE(TNetRelationAlternancePeriodeCalendrierCalendrier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationAlternancePeriodeCalendrierQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier,
                  TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrierInterne {

template <class TTable>
TXiClientServeur_* Table(TNetXiTrv* ANetXi, TTable* (TBaseXiTrv::*AAcces)() const) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>((base->*AAcces)()) : nullptr;
}

// The three references, as both formats hold them.
void LireReferences(TNetXiTrv* ANetXi, uint32_t AIdentAlternance, uint32_t AIdentPeriode, uint32_t AIdentCalendrier,
                    TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, IPtr<IResultat>& AErreur) {
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.NumeroAlternance = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiAlternance), AIdentAlternance, true, 0,
                                              false, AErreur, proprietaire);
  AArticle.NumeroPeriodeCalendrier = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiPeriodeCalendrier), AIdentPeriode,
                                                     true, 0, false, AErreur, proprietaire);
  AArticle.NumeroCalendrier = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiCalendrier), AIdentCalendrier, false, 0,
                                              false, AErreur, proprietaire);
}

}  // namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrierInterne

namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier {

TypeOrigineCreationRAPCC OrigineDeLien(TBaseXiTrv* ABase, uint32_t ANumeroAlternance, uint32_t ANumeroPeriode,
                                       uint32_t ANumeroCalendrier) {
  if (ABase == nullptr || ABase->XiAlternance() == nullptr || ABase->XiPeriodeCalendrier() == nullptr)
    return OCRAPCC_Utilisateur;
  TypeAlternance alternance;
  TypePeriodeCalendrier periode;
  if (ANumeroAlternance == 0 || ANumeroPeriode == 0 ||
      !ABase->XiAlternance()->TryLireArticle(ANumeroAlternance, alternance) ||
      !ABase->XiPeriodeCalendrier()->TryLireArticle(ANumeroPeriode, periode))
    return OCRAPCC_Utilisateur;
  const TypeOrigineCreationAlternance origineAlternance = alternance.OrigineCreation;
  const TypeOrigineCreationPeriodeCalendrier originePeriode = periode.OrigineCreation;
  if (origineAlternance == OCA_Vide && originePeriode == OCPC_Pre_AnneeComplete)
    return ANumeroCalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle;
  TypeCalendrier calendrier;
  if (origineAlternance == OCA_Vide && ANumeroCalendrier != 0 && ABase->XiCalendrier() != nullptr &&
      ABase->XiCalendrier()->TryLireArticle(ANumeroCalendrier, calendrier)) {
    if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Trimestriel && originePeriode == OCPC_Expl_Trimestriel)
      return OCRAPCC_Expl_Trimestrielles;
    if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Semestriel && originePeriode == OCPC_Expl_Semestriel)
      return OCRAPCC_Expl_Semestrielles;
    if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire && originePeriode == OCPC_Expl_Hebdo)
      return OCRAPCC_Expl_Hebdo;
    return OCRAPCC_Pre_AltVidePeriode;
  }
  const bool alternanceAnnuelle = origineAlternance == OCA_Pre_H || origineAlternance == OCA_Pre_Q ||
                                  origineAlternance == OCA_Pre_Q1 || origineAlternance == OCA_Pre_Q2;
  if (alternanceAnnuelle && originePeriode == OCPC_Pre_AnneeComplete) return OCRAPCC_Expl_AltAnnuellesPeAnnuelle;
  return OCRAPCC_Utilisateur;
}

}  // namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier

void TNetRelationAlternancePeriodeCalendrierCalendrier::ConvertirDepuisNet(
    const TypeNetRelationAlternancePeriodeCalendrierCalendrier& ANet,
    TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationRAPCC>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, static_cast<uint8_t>(OCRAPCC_Expl_Hebdo) + 1, u"OrigineCreation"));
  NetTableTrv_RelationAlternancePeriodeCalendrierCalendrierInterne::LireReferences(
      this, ANet.IdentAlternance, ANet.IdentPeriode, ANet.IdentCalendrier, AArticle, AErreur);
}

void TNetRelationAlternancePeriodeCalendrierCalendrier::ConvertirVersNet(
    const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle,
    TypeNetRelationAlternancePeriodeCalendrierCalendrier& ANet, IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrierInterne;
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.IdentAlternance = NumeroVersIdent(Table(this, &TBaseXiTrv::XiAlternance), AArticle.NumeroAlternance, true, 0,
                                         false, AErreur, proprietaire);
  ANet.IdentPeriode = NumeroVersIdent(Table(this, &TBaseXiTrv::XiPeriodeCalendrier), AArticle.NumeroPeriodeCalendrier,
                                      true, 0, false, AErreur, proprietaire);
  ANet.IdentCalendrier = NumeroVersIdent(Table(this, &TBaseXiTrv::XiCalendrier), AArticle.NumeroCalendrier, false, 0,
                                         false, AErreur, proprietaire);
}

void TNetRelationAlternancePeriodeCalendrierQELAvant1600::ConvertirDepuisNet(
    const TypeNetRelationAlternancePeriodeCalendrierQELAvant1600& ANet,
    TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrierInterne;
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  LireReferences(this, ANet.IdentAlternance, ANet.IdentPeriode, ANet.IdentCalendrier, AArticle, AErreur);
  AArticle.OrigineCreation = NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier::OrigineDeLien(
      InstanciateurNetXiTrv::BaseXiTrvDeTable(this), AArticle.NumeroAlternance, AArticle.NumeroPeriodeCalendrier,
      AArticle.NumeroCalendrier);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::InitialiserArticlesSpeciaux(
    bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiRelationAlternancePeriodeCalendrierCalendrier* relations = base->XiRelationAlternancePeriodeCalendrierCalendrier();
  if (relations == nullptr) return;
  uint32_t numero = 0;
  try {
    numero = relations->NumeroRelationDOrigine(OCRAPCC_Vide);
    if (numero == 0 && !AServeur) {
      const uint32_t alternance =
          base->XiAlternance() != nullptr ? base->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide) : 0;
      const uint32_t periode =
          base->XiPeriodeCalendrier() != nullptr ? base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete() : 0;
      IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service;
      ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier::ServiceRelationAlternancePeriodeCalendrierCalendrier(
          base->Services(), service);
      service->Creer(OCRAPCC_Vide, alternance, periode, 0, numero);
    }
  } catch (const Exception&) {
    // Without its service the base has no empty link: it stays 0.
    numero = 0;
  }
  relations->SetNumeroRelationVide(numero);
  ArticleInitialTraite(AServeur, numero);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::InitialiserArticlesPredefinis(
    bool AServeur) {
  if (AServeur) return;
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service;
  ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier::ServiceRelationAlternancePeriodeCalendrierCalendrier(
      GetBaseXiTrv()->Services(), service);
  service->CreerAnnuellesCalendrier(0);
}

TNetXi* TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationAlternancePeriodeCalendrierCalendrier>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetRelationAlternancePeriodeCalendrierQELAvant1600>())});
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                              TXiRelationAlternancePeriodeCalendrierCalendrier::StaticClass(),
                                              u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", {});
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(
        ANetBase, TXiRelationAlternancePeriodeCalendrierCalendrier::StaticClass(),
        new TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier(ANetBase->GetBaseXi()));
  return netXi;
}
