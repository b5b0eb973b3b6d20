#include "storage/forecast/NetTableTrv_RelationOrientationEtablissement.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_Orientation.h"

MK_COPIES_STOCKEES(TypeNetRelationOrientationEtablissement, TypeRelationOrientationEtablissement);

MK_DEFINIR_CLASSE(TNetRelationOrientationEtablissement, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationOrientationEtablissementAccueilVLMAvant12_0_0,
                  TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0, nullptr)

namespace NetTableTrv_RelationOrientationEtablissement {

// Every stored format reads through here, with the idents of the current
// record.
void RelationOrientationEtablissementLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentOrientation,
                                          uint32_t AIdentEtablissement, TypeRelationOrientationEtablissement& AArticle,
                                          IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroOrientation =
      IdentVersNumero(base->XiOrientation(), AIdentOrientation, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEtablissement =
      IdentVersNumero(base->XiEtablissement(), AIdentEtablissement, true, 0, false, AErreur, ANetXi->GetXi());
}

constexpr char16_t cRelationOrientationEtablissementEtablissementsAccueil[] =
    u"SuppressionEtablissementAccueilAvantTarvik";

}  // namespace NetTableTrv_RelationOrientationEtablissement

void TNetRelationOrientationEtablissement::ConvertirDepuisNet(const TypeNetRelationOrientationEtablissement& ANet,
                                                              TypeRelationOrientationEtablissement& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationOrientationEtablissement::RelationOrientationEtablissementLire(
      this, ANet.Ident, ANet.IdentOrientation, ANet.IdentEtablissement, AArticle, AErreur);
}

void TNetRelationOrientationEtablissement::ConvertirVersNet(const TypeRelationOrientationEtablissement& AArticle,
                                                            TypeNetRelationOrientationEtablissement& ANet,
                                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentOrientation =
      NumeroVersIdent(base->XiOrientation(), AArticle.NumeroOrientation, true, 0, false, AErreur, GetXi());
  ANet.IdentEtablissement =
      NumeroVersIdent(base->XiEtablissement(), AArticle.NumeroEtablissement, true, 0, false, AErreur, GetXi());
}

void TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0& ANet,
    TypeRelationOrientationEtablissement& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  // An old host establishment without translation gives 0, reported as a
  // missing required establishment.
  const uint32_t etablissement = ConvertisseursNetXiTrv::Translater(
      this, NetTableTrv_RelationOrientationEtablissement::cRelationOrientationEtablissementEtablissementsAccueil,
      ANet.IdentEtablissementAccueil);
  NetTableTrv_RelationOrientationEtablissement::RelationOrientationEtablissementLire(
      this, ANet.Ident, ANet.IdentOrientation, etablissement, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationOrientationEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationOrientationEtablissement>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0>()),
       FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationOrientationEtablissementAccueilVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationOrientationEtablissement::StaticClass(),
                     u"RELATIONORIENTATIONETABLISSEMENT", u".ROE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
