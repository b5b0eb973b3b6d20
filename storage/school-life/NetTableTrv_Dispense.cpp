#include "storage/school-life/NetTableTrv_Dispense.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_COPIES_STOCKEES(TypeNetDispense, TypeDispense);

namespace {

void NetTableTrvDispenseLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentEleve, uint32_t AIdentMatiere,
                             TDateTime ADateDebut, TDateTime ADateFin, const Chaine& ACommentaire,
                             TypeDispense& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdentEleve, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiere = IdentVersNumero(base->XiMatiere(), AIdentMatiere, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.DateDebut = ADateDebut;
  AArticle.DateFin = ADateFin;
  AArticle.Commentaire = ACommentaire;
}

bool NetTableTrvDispenseSuppression(uint8_t AGenre) { return NetCommandeDeGenre(AGenre) == TypeNetCommande::S; }

}  // namespace

MK_DEFINIR_CLASSE(TNetDispense, TNetXiTrv, nullptr)

void TNetDispense::ConvertirDepuisNet(const TypeNetDispense& ANet, TypeDispense& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvDispenseSuppression(AGenre)) return;
  NetTableTrvDispenseLire(this, ANet.Ident, ANet.IdentEleve, ANet.IdentMatiere, ANet.DateDebut, ANet.DateFin,
                          ANet.Commentaire, AArticle, AErreur);
}

void TNetDispense::ConvertirVersNet(const TypeDispense& AArticle, TypeNetDispense& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvDispenseSuppression(AGenre)) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentMatiere = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
}

MK_DEFINIR_CLASSE(TNetDispenseVlmAvantTarvik, TNetXiTrv, nullptr)

void TNetDispenseVlmAvantTarvik::ConvertirDepuisNet(const TypeNetDispenseVlmAvantTarvik& ANet, TypeDispense& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvDispenseSuppression(AGenre)) return;
  const TypeChaineCourte40 commentaire = ANet.Commentaire;
  NetTableTrvDispenseLire(this, ANet.Ident, ANet.IdentEleve, ANet.IdentMatiere, ANet.DateDebut, ANet.DateFin,
                          commentaire.EnChaine(), AArticle, AErreur);
}

MK_DEFINIR_CLASSE(TNetDispenseVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetDispenseVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetDispenseVLMAvant11_0_0& ANet, TypeDispense& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvDispenseSuppression(AGenre)) return;
  const TypeChaineCourte40Ansi commentaire = ANet.Commentaire;
  NetTableTrvDispenseLire(this, ANet.Ident, ANet.IdentEleve, ANet.IdentMatiere, ANet.DateDebut, ANet.DateFin,
                          commentaire.EnChaine(), AArticle, AErreur);
}

TNetXi* TInstanciateurDispense::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetDispense>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDispenseVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetDispenseVlmAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiDispense::StaticClass(), u"DISPENSE", u".DIS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
