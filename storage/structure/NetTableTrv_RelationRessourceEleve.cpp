#include "storage/structure/NetTableTrv_RelationRessourceEleve.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"

MK_COPIES_STOCKEES(TypeNetRelationRessourceEleve, TypeRelationRessourceEleve);

MK_DEFINIR_CLASSE(TNetRelationRessourceEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationRessourceEleveQELAvantTarvik, TNetXiTrv, nullptr)

namespace {

constexpr uint8_t kNetTableTrvRelationRessourceEleveDernierGenre = static_cast<uint8_t>(TypeGenreRessource::Salle);

// The fields both forms share.
void NetTableTrvRelationRessourceEleveDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent, uint8_t AGenreRessource,
                                                uint32_t AIdentRessource, uint32_t AIdentEleve,
                                                TypeRelationRessourceEleve& AArticle, IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(AGenreRessource);
  if (AGenreRessource > kNetTableTrvRelationRessourceEleveDernierGenre) {
    AArticle.NumeroRessource = 0;
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    AArticle.NumeroRessource = IdentVersNumero(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                               AIdentRessource, true, 0, false, AErreur, ANetXi->GetXi());
  }
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdentEleve, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationRessourceEleve::ConvertirDepuisNet(const TypeNetRelationRessourceEleve& ANet,
                                                    TypeRelationRessourceEleve& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  NetTableTrvRelationRessourceEleveDepuisNet(this, ANet.Ident, ANet.GenreRessource, ANet.IdentRessource,
                                             ANet.IdentEleve, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetRelationRessourceEleve::ConvertirVersNet(const TypeRelationRessourceEleve& AArticle,
                                                  TypeNetRelationRessourceEleve& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  if (ANet.GenreRessource > kNetTableTrvRelationRessourceEleveDernierGenre) {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    ANet.IdentRessource = NumeroVersIdent(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                          AArticle.NumeroRessource, true, 0, false, AErreur, GetXi());
  }
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
}

void TNetRelationRessourceEleveQELAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationRessourceEleveQELAvantTarvik& ANet, TypeRelationRessourceEleve& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  if (GetXi() != nullptr) GetXi()->InitialiserArticle(&AArticle);
  NetTableTrvRelationRessourceEleveDepuisNet(this, ANet.Ident, ANet.GenreRessource, ANet.IdentRessource,
                                             ANet.IdentEleve, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationRessourceEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationRessourceEleve>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetRelationRessourceEleveQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationRessourceEleve::StaticClass(), u"RELATIONRESSOURCEELEVE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
