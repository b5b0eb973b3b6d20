#include "storage/timetable/NetTableTrv_SequenceGrille.h"

#include <string_view>

#include "datacore/NetBase.h"
#include "storage/common/ChainePrefixee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_COPIES_STOCKEES(TypeNetSequenceGrille, TypeSequenceGrille);
MK_COPIES_STOCKEES_LECTURE(TypeNetSequenceGrilleTrvAvant2000, TypeSequenceGrille);
MK_COPIES_STOCKEES_LECTURE(TypeNetSequenceGrilleVLMAvant11_0_0, TypeSequenceGrille);

MK_DEFINIR_CLASSE(TNetSequenceGrille, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSequenceGrilleTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSequenceGrilleVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSequenceGrille::ConvertirDepuisNet(const TypeNetSequenceGrille& ANet, TypeSequenceGrille& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetSequenceGrille::ConvertirVersNet(const TypeSequenceGrille& AArticle, TypeNetSequenceGrille& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
}

void TNetSequenceGrilleVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSequenceGrilleVLMAvant11_0_0& ANet,
                                                          TypeSequenceGrille& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Place;
  AArticle.Nom = ChainePrefixee::EnChaine(std::string_view(reinterpret_cast<const char*>(ANet.Nom), sizeof(ANet.Nom)));
  CopierChampsDepuisNet(ANet, AArticle);
}

TNetXi* TInstanciateurSequenceGrille::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSequenceGrille>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSequenceGrilleVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSequenceGrilleTrvAvant2000>())});
  return Enregistrer(ANetBase, classe, TXiSequenceGrille::StaticClass(), u"SEQUENCEGRILLE", u".SQG",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
