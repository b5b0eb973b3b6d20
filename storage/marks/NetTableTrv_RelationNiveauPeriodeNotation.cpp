#include "storage/marks/NetTableTrv_RelationNiveauPeriodeNotation.h"

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetRelationNiveauPeriodeNotation, TypeRelationNiveauPeriodeNotation);

MK_DEFINIR_CLASSE(TNetRelationNiveauPeriodeNotation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationNiveauPeriodeVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationNiveauPeriodeVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation, TGestionnaireArticlesInitiauxTarvik,
                  nullptr)

namespace {

void NetTableTrv_RelationNiveauPeriodeNotationReferences(TNetXiTrv* ANetXi, uint32_t AIdentNiveau,
                                                         uint32_t AIdentPeriode,
                                                         TypeRelationNiveauPeriodeNotation& AArticle,
                                                         IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroNiveau = IdentVersNumero(base != nullptr ? base->XiNiveau() : nullptr, AIdentNiveau, true, 0, false,
                                          AErreur, ANetXi->GetXi());
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base != nullptr ? base->XiPeriodeNotation() : nullptr, AIdentPeriode,
                                                   true, 0, false, AErreur, ANetXi->GetXi());
}

// Older grades bases kept no origin: a link between the built-in level and
// the built-in period of a mock exam is that exam's link.
void NetTableTrv_RelationNiveauPeriodeNotationLireAncien(TNetXiTrv* ANetXi,
                                                         const TypeNetRelationNiveauPeriodeVLMAvantTarvik& ANet,
                                                         TypeRelationNiveauPeriodeNotation& AArticle,
                                                         IPtr<IResultat>& AErreur) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  NetTableTrv_RelationNiveauPeriodeNotationReferences(ANetXi, ANet.IdentNiveau, ANet.IdentPeriode, AArticle, AErreur);
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base == nullptr || AArticle.NumeroNiveau == 0 || AArticle.NumeroPeriodeNotation == 0) return;
  TypeNiveau niveau{};
  TypePeriodeNotation periode{};
  if (!base->XiNiveau()->TryLireArticle(AArticle.NumeroNiveau, niveau) ||
      !base->XiPeriodeNotation()->TryLireArticle(AArticle.NumeroPeriodeNotation, periode))
    return;
  AArticle.OrigineCreation =
      TXiRelationNiveauPeriodeNotation::OrigineCreationDeLien(niveau.OrigineCreation, periode.OrigineCreation);
}

}  // namespace

void TNetRelationNiveauPeriodeNotation::ConvertirDepuisNet(const TypeNetRelationNiveauPeriodeNotation& ANet,
                                                           TypeRelationNiveauPeriodeNotation& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationRelationNiveauperiodeNotation>(
      ValeurEnumerationStockee(this, AErreur, ANet.OrigineCreation,
                               static_cast<uint8_t>(OCRNPN_Expl_TerminaleBacBlanc) + 1, u"OrigineCreation"));
  NetTableTrv_RelationNiveauPeriodeNotationReferences(this, ANet.IdentNiveau, ANet.IdentPeriodeNotation, AArticle,
                                                      AErreur);
}

void TNetRelationNiveauPeriodeNotation::ConvertirVersNet(const TypeRelationNiveauPeriodeNotation& AArticle,
                                                         TypeNetRelationNiveauPeriodeNotation& ANet,
                                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.IdentNiveau = NumeroVersIdent(base != nullptr ? base->XiNiveau() : nullptr, AArticle.NumeroNiveau, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentPeriodeNotation = NumeroVersIdent(base != nullptr ? base->XiPeriodeNotation() : nullptr,
                                              AArticle.NumeroPeriodeNotation, true, 0, false, AErreur, GetXi());
}

void TNetRelationNiveauPeriodeVLMAvantTarvik::ConvertirDepuisNet(const TypeNetRelationNiveauPeriodeVLMAvantTarvik& ANet,
                                                                 TypeRelationNiveauPeriodeNotation& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationNiveauPeriodeNotationLireAncien(this, ANet, AArticle, AErreur);
}

void TNetRelationNiveauPeriodeVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationNiveauPeriodeVLMAvant11_0_0& ANet,
                                                                 TypeRelationNiveauPeriodeNotation& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationNiveauPeriodeNotationLireAncien(this, ANet, AArticle, AErreur);
}

uint32_t TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::TrouverOuCreerRelation(
    TypeOrigineCreationRelationNiveauperiodeNotation AOrigineRelation, TypeOrigineCreationNiveau AOrigineNiveau,
    TypeOrigineCreationPeriodeNotation AOriginePeriode) {
  TBaseXiTrv* base = GetBaseXiTrv();
  if (base == nullptr || base->XiNiveau() == nullptr || base->XiPeriodeNotation() == nullptr ||
      base->XiRelationNiveauPeriodeNotation() == nullptr)
    return 0;
  TXiRelationNiveauPeriodeNotation* table = base->XiRelationNiveauPeriodeNotation();
  try {
    const uint32_t niveau = base->XiNiveau()->NumeroNiveauDeOrigine(AOrigineNiveau);
    const uint32_t periode = NumeroDeCle(base->XiPeriodeNotation()->FIndexOrigineCreation, {AOriginePeriode});
    if (niveau == 0 || periode == 0) return 0;
    uint32_t numero = table->NumeroRelation(periode, niveau);
    if (numero == 0) {
      try {
        IPtr<IServiceRelationNiveauPeriodeNotation> service;
        ServiceTrv_RelationNiveauPeriodeNotation::ServiceRelationNiveauPeriodeNotation(base->Services(), service);
        uint32_t cree = 0;
        service->Creer(periode, niveau, cree);
      } catch (...) {
        // The built-in link is then missing.
      }
      numero = table->NumeroRelation(periode, niveau);
    }
    if (numero == 0) return 0;
    TypeRelationNiveauPeriodeNotation lien{};
    if (table->TryLireArticle(numero, lien) && lien.OrigineCreation != AOrigineRelation) {
      lien.OrigineCreation = AOrigineRelation;
      table->Modifier(numero, lien);
    }
    return numero;
  } catch (...) {
    // A manager never raises: the link is left as it is.
    return 0;
  }
}

void TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  TrouverOuCreerRelation(OCRNPN_Expl_3iemeBrevetBlanc, TypeOrigineCreationNiveau::OCN_Pre_3EME, OCPN_Expl_BrevetBlanc);
  TrouverOuCreerRelation(OCRNPN_Expl_TerminaleBacBlanc, TypeOrigineCreationNiveau::OCN_Pre_TERMINALE,
                         OCPN_Expl_BacBlanc);
}

TNetXi* TInstanciateurRelationNiveauPeriodeNotation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationNiveauPeriodeNotation>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationNiveauPeriodeVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationNiveauPeriodeVLMAvantTarvik>())});
  TNetXi* netXi =
      Enregistrer(ANetBase, classe, TXiRelationNiveauPeriodeNotation::StaticClass(), u"RELATIONNIVEAUPERIODENOTATION",
                  u".RNP", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiRelationNiveauPeriodeNotation::StaticClass(),
                         new TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation(ANetBase->GetBaseXi()));
  return netXi;
}
