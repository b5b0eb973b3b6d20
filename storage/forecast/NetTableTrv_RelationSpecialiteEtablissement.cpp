#include "storage/forecast/NetTableTrv_RelationSpecialiteEtablissement.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_COPIES_STOCKEES(TypeNetRelationSpecialiteEtablissement, TypeRelationSpecialiteEtablissement);

MK_DEFINIR_CLASSE(TNetRelationSpecialiteEtablissement, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationSpecialiteEtablissementAccueilVLMAvant12_0_0,
                  TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0, nullptr)

namespace NetTableTrv_RelationSpecialiteEtablissement {

// Every stored format reads through here, with the idents of the current
// record.
void RelationSpecialiteEtablissementLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentSpecialite,
                                         uint32_t AIdentEtablissement, TypeRelationSpecialiteEtablissement& AArticle,
                                         IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroSpecialite =
      IdentVersNumero(base->XiSpecialite(), AIdentSpecialite, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEtablissement =
      IdentVersNumero(base->XiEtablissement(), AIdentEtablissement, true, 0, false, AErreur, ANetXi->GetXi());
}

constexpr char16_t cRelationSpecialiteEtablissementEtablissementsAccueil[] =
    u"SuppressionEtablissementAccueilAvantTarvik";

}  // namespace NetTableTrv_RelationSpecialiteEtablissement

void TNetRelationSpecialiteEtablissement::ConvertirDepuisNet(const TypeNetRelationSpecialiteEtablissement& ANet,
                                                             TypeRelationSpecialiteEtablissement& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationSpecialiteEtablissement::RelationSpecialiteEtablissementLire(
      this, ANet.Ident, ANet.IdentSpecialite, ANet.IdentEtablissement, AArticle, AErreur);
}

void TNetRelationSpecialiteEtablissement::ConvertirVersNet(const TypeRelationSpecialiteEtablissement& AArticle,
                                                           TypeNetRelationSpecialiteEtablissement& ANet,
                                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSpecialite =
      NumeroVersIdent(base->XiSpecialite(), AArticle.NumeroSpecialite, true, 0, false, AErreur, GetXi());
  ANet.IdentEtablissement =
      NumeroVersIdent(base->XiEtablissement(), AArticle.NumeroEtablissement, true, 0, false, AErreur, GetXi());
}

void TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0& ANet,
    TypeRelationSpecialiteEtablissement& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  // An old host establishment without translation gives 0, reported as a
  // missing required establishment.
  const uint32_t etablissement = ConvertisseursNetXiTrv::Translater(
      this, NetTableTrv_RelationSpecialiteEtablissement::cRelationSpecialiteEtablissementEtablissementsAccueil,
      ANet.IdentEtablissementAccueil);
  NetTableTrv_RelationSpecialiteEtablissement::RelationSpecialiteEtablissementLire(
      this, ANet.Ident, ANet.IdentSpecialite, etablissement, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationSpecialiteEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationSpecialiteEtablissement>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0>()),
       FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationSpecialiteEtablissementAccueilVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationSpecialiteEtablissement::StaticClass(),
                     u"RELATIONSPECIALITEETABLISSEMENT", u".RSE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
