#include "storage/forecast/NetTableTrv_RelationEtablissementLV1.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_LV1.h"

MK_COPIES_STOCKEES(TypeNetRelationEtablissementLV1, TypeRelationEtablissementLV1);

MK_DEFINIR_CLASSE(TNetRelationEtablissementLV1, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEtablissementAccueilLV1VLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEtablissementAccueilLV1VLMAvant12_0_0, TNetRelationEtablissementAccueilLV1VLMAvant11_0_0,
                  nullptr)

namespace NetTableTrv_RelationEtablissementLV1 {

// Every stored format reads through here, with the idents of the current
// record.
void RelationEtablissementLV1Lire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentEtablissement, uint32_t AIdentLV1,
                                  TypeRelationEtablissementLV1& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroEtablissement =
      IdentVersNumero(base->XiEtablissement(), AIdentEtablissement, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroLV1 = IdentVersNumero(base->XiLV1(), AIdentLV1, true, 0, false, AErreur, ANetXi->GetXi());
}

constexpr char16_t cRelationEtablissementLV1EtablissementsAccueil[] = u"SuppressionEtablissementAccueilAvantTarvik";

}  // namespace NetTableTrv_RelationEtablissementLV1

void TNetRelationEtablissementLV1::ConvertirDepuisNet(const TypeNetRelationEtablissementLV1& ANet,
                                                      TypeRelationEtablissementLV1& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationEtablissementLV1::RelationEtablissementLV1Lire(this, ANet.Ident, ANet.IdentEtablissement,
                                                                     ANet.IdentLV1, AArticle, AErreur);
}

void TNetRelationEtablissementLV1::ConvertirVersNet(const TypeRelationEtablissementLV1& AArticle,
                                                    TypeNetRelationEtablissementLV1& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEtablissement =
      NumeroVersIdent(base->XiEtablissement(), AArticle.NumeroEtablissement, true, 0, false, AErreur, GetXi());
  ANet.IdentLV1 = NumeroVersIdent(base->XiLV1(), AArticle.NumeroLV1, true, 0, false, AErreur, GetXi());
}

void TNetRelationEtablissementAccueilLV1VLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0& ANet, TypeRelationEtablissementLV1& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  // An old host establishment without translation gives 0, reported as a
  // missing required establishment.
  const uint32_t etablissement = ConvertisseursNetXiTrv::Translater(
      this, NetTableTrv_RelationEtablissementLV1::cRelationEtablissementLV1EtablissementsAccueil,
      ANet.IdentEtablissementAccueil);
  NetTableTrv_RelationEtablissementLV1::RelationEtablissementLV1Lire(this, ANet.Ident, etablissement, ANet.IdentLV1,
                                                                     AArticle, AErreur);
}

TNetXi* TInstanciateurRelationEtablissementLV1::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationEtablissementLV1>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationEtablissementAccueilLV1VLMAvant11_0_0>()),
       FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationEtablissementAccueilLV1VLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationEtablissementLV1::StaticClass(), u"RELATIONETABLISSEMENTLV1", u".REL",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
