#include "storage/timetable/NetTableTrv_Sequence.h"

#include "datacore/NetBase.h"
#include "storage/common/ChainePrefixee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_DEFINIR_CLASSE(TNetSequence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSequenceTrvAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSequenceVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSequence::ConvertirDepuisNet(const TypeNetSequence& ANet, TableTrv_Sequence::TypeSequence& AArticle,
                                      IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  AArticle.Ident = ANet.Ident;
  AArticle.CodeSequence = ANet.CodeSequence;
  AArticle.PlaceDebut = ANet.PlaceDebut;
  AArticle.DureeSequence = ANet.DureeSequence;
}

void TNetSequence::ConvertirVersNet(const TableTrv_Sequence::TypeSequence& AArticle, TypeNetSequence& ANet,
                                    IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  ANet.Ident = AArticle.Ident;
  ANet.CodeSequence = AArticle.CodeSequence;
  ANet.PlaceDebut = AArticle.PlaceDebut;
  ANet.DureeSequence = AArticle.DureeSequence;
}

void TNetSequenceTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetSequenceTrvAvant20_0_0& ANet,
                                                    TableTrv_Sequence::TypeSequence& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  AArticle.Ident = ANet.Ident;
  AArticle.CodeSequence = ANet.CodeSequence.EnChaine();
  AArticle.PlaceDebut = ANet.PlaceDebut;
  AArticle.DureeSequence = ANet.DureeSequence;
}

void TNetSequenceVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSequenceVLMAvant11_0_0& ANet,
                                                    TableTrv_Sequence::TypeSequence& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  AArticle.Ident = ANet.Ident;
  AArticle.CodeSequence = ChainePrefixee::EnChaine(
      std::string_view(reinterpret_cast<const char*>(ANet.CodeSequence), sizeof(ANet.CodeSequence)));
  AArticle.PlaceDebut = ANet.PlaceDebut;
  AArticle.DureeSequence = ANet.DureeSequence;
}

TNetXi* TInstanciateurSequence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // The short-string record is that of every product below 20, not only of
  // the grades product.
  TNetXiClass classe = ClasseNetXi<TNetSequence>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetSequenceVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetSequenceTrvAvant20_0_0>();
  return Enregistrer(ANetBase, classe, TXiSequence::StaticClass(), u"SEQUENCE", u".SEQ",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
