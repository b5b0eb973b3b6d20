#include "storage/structure/NetTableTrv_FamilleGenerique.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/marks/NetTableTrv_Appreciation.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetFamilleGenerique, TypeFamilleGenerique);

namespace {

constexpr uint8_t NetTableTrvFamilleGeneriqueNbGenres = static_cast<uint8_t>(TypeGenreFamilleGenerique::FG_Annuelle) + 1;

// Every format but the deletion command, which carries no data.
void NetTableTrvFamilleGeneriqueCopier(TNetXiTrv* ANetXi, TypeFamilleGenerique& AArticle, uint32_t AIdent,
                                       uint8_t AGenreStocke, const Chaine& ALibelle, uint32_t AIdentProfesseur,
                                       IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.Genre = static_cast<TypeGenreFamilleGenerique>(ValeurEnumerationStockee(
      ANetXi, AErreur, AGenreStocke, NetTableTrvFamilleGeneriqueNbGenres, u"Genre"));
  AArticle.Libelle = ALibelle;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), AIdentProfesseur, false, 0, false, AErreur, ANetXi->GetXi());
}

bool NetTableTrvFamilleGeneriqueSuppression(uint8_t AGenre) {
  return NetCommandeDeGenre(AGenre) == TypeNetCommande::S;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetFamilleGenerique, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFamilleGeneriqueVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFamilleGeneriqueVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetFamilleGenerique::ConvertirDepuisNet(const TypeNetFamilleGenerique& ANet, TypeFamilleGenerique& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvFamilleGeneriqueSuppression(AGenre)) return;
  NetTableTrvFamilleGeneriqueCopier(this, AArticle, ANet.Ident, ANet.Genre, ANet.Libelle, ANet.IdentProfesseur,
                                    AErreur);
}

void TNetFamilleGenerique::ConvertirVersNet(const TypeFamilleGenerique& AArticle, TypeNetFamilleGenerique& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvFamilleGeneriqueSuppression(AGenre)) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.Genre = static_cast<uint8_t>(AArticle.Genre);
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, false, 0, false, AErreur, GetXi());
}

void TNetFamilleGeneriqueVLMAvantTarvik::ConvertirDepuisNet(const TypeNetFamilleGeneriqueVLMAvantTarvik& ANet,
                                                            TypeFamilleGenerique& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvFamilleGeneriqueSuppression(AGenre)) return;
  const TypeChaineCourte50 libelle = ANet.Libelle;
  NetTableTrvFamilleGeneriqueCopier(this, AArticle, ANet.Ident, ANet.Genre, libelle.EnChaine(),
                                    ANet.IdentProfesseur, AErreur);
}

void TNetFamilleGeneriqueVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetFamilleGeneriqueVLMAvant11_0_0& ANet,
                                                            TypeFamilleGenerique& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvFamilleGeneriqueSuppression(AGenre)) return;
  NetTableTrvFamilleGeneriqueCopier(this, AArticle, ANet.Ident, ANet.Genre, ANet.Libelle.EnChaine(),
                                    ANet.IdentProfesseur, AErreur);
}

void TNetFamilleGeneriqueVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                             IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetFamilleGeneriqueVLMAvant11_0_0*>(AAdresseStocke);
  NetTableTrv_Appreciation::SignalerSuppressionClient(this, stocke->SuppressionClient, ANumero);
}

TNetXi* TInstanciateurFamilleGenerique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetFamilleGenerique>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetFamilleGeneriqueVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetFamilleGeneriqueVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiFamilleGenerique::StaticClass(), u"FAMILLEGENERIQUE", u".FGN",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
