#include "storage/forecast/NetTableTrv_RelationOptionEtablissement.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

MK_COPIES_STOCKEES(TypeNetRelationOptionEtablissement, TypeRelationOptionEtablissement);

MK_DEFINIR_CLASSE(TNetRelationOptionEtablissement, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationOptionEtablissementAccueilVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationOptionEtablissementAccueilVLMAvant12_0_0,
                  TNetRelationOptionEtablissementAccueilVLMAvant11_0_0, nullptr)

namespace NetTableTrv_RelationOptionEtablissement {

// Every stored format reads through here, with the idents of the current
// record.
void RelationOptionEtablissementLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentRelationSpecialiteOption,
                                     uint32_t AIdentEtablissement, TypeRelationOptionEtablissement& AArticle,
                                     IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroRelationSpecialiteOption = IdentVersNumero(
      base->XiRelationSpecialiteOption(), AIdentRelationSpecialiteOption, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEtablissement =
      IdentVersNumero(base->XiEtablissement(), AIdentEtablissement, true, 0, false, AErreur, ANetXi->GetXi());
}

constexpr char16_t cRelationOptionEtablissementEtablissementsAccueil[] = u"SuppressionEtablissementAccueilAvantTarvik";

}  // namespace NetTableTrv_RelationOptionEtablissement

void TNetRelationOptionEtablissement::ConvertirDepuisNet(const TypeNetRelationOptionEtablissement& ANet,
                                                         TypeRelationOptionEtablissement& AArticle,
                                                         IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationOptionEtablissement::RelationOptionEtablissementLire(
      this, ANet.Ident, ANet.IdentRelationSpecialiteOption, ANet.IdentEtablissement, AArticle, AErreur);
}

void TNetRelationOptionEtablissement::ConvertirVersNet(const TypeRelationOptionEtablissement& AArticle,
                                                       TypeNetRelationOptionEtablissement& ANet,
                                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentRelationSpecialiteOption = NumeroVersIdent(
      base->XiRelationSpecialiteOption(), AArticle.NumeroRelationSpecialiteOption, true, 0, false, AErreur, GetXi());
  ANet.IdentEtablissement =
      NumeroVersIdent(base->XiEtablissement(), AArticle.NumeroEtablissement, true, 0, false, AErreur, GetXi());
}

void TNetRelationOptionEtablissementAccueilVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0& ANet, TypeRelationOptionEtablissement& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  // An old host establishment without translation gives 0, reported as a
  // missing required establishment.
  const uint32_t etablissement = ConvertisseursNetXiTrv::Translater(
      this, NetTableTrv_RelationOptionEtablissement::cRelationOptionEtablissementEtablissementsAccueil,
      ANet.IdentEtablissementAccueil);
  NetTableTrv_RelationOptionEtablissement::RelationOptionEtablissementLire(
      this, ANet.Ident, ANet.IdentRelationSpecialiteOption, etablissement, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationOptionEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationOptionEtablissement>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationOptionEtablissementAccueilVLMAvant11_0_0>()),
       FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationOptionEtablissementAccueilVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationOptionEtablissement::StaticClass(), u"RELATIONOPTIONETABLISSEMENT",
                     u".ROA", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
