#include "storage/meetings/NetTableTrv_ConvocationConseil.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

MK_COPIES_STOCKEES(TypeNetConvocationConseil, TypeConvocationConseil);
MK_COPIES_STOCKEES_LECTURE(TypeNetConvocationConseilAvantTarvik, TypeConvocationConseil);

MK_DEFINIR_CLASSE(TNetConvocationConseil, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetConvocationConseilQELAvantTarvik, TNetXiTrv, nullptr)

namespace {

// The table of the person summoned.
TXiClientServeur_* NetTableTrv_ConvocationConseilTable(TBaseXiTrv* ABase, TypeGenreConvocationConseil AGenre) {
  switch (AGenre) {
    case GCC_Eleve:
      return ABase->XiEleve();
    case GCC_Responsable:
      return ABase->XiResponsable();
    case GCC_President:
    case GCC_AutrePersonnel:
      return ABase->XiPersonnel();
  }
  return nullptr;
}

}  // namespace

void TNetConvocationConseil::ConvertirDepuisNet(const TypeNetConvocationConseil& ANet,
                                                TypeConvocationConseil& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroConseil =
      IdentVersNumero(base->XiConseilDeClasse(), ANet.IdentConseil, true, 0, false, AErreur, GetXi());
  AArticle.NumeroConvoque = 0;
  if (ANet.GenreConvoque > GCC_AutrePersonnel) {
    AArticle.GenreConvoque = static_cast<TypeGenreConvocationConseil>(
        ValeurEnumerationStockee(this, AErreur, ANet.GenreConvoque, GCC_AutrePersonnel + 1, u"GenreConvoque"));
    return;
  }
  AArticle.GenreConvoque = static_cast<TypeGenreConvocationConseil>(ANet.GenreConvoque);
  AArticle.NumeroConvoque = IdentVersNumero(NetTableTrv_ConvocationConseilTable(base, AArticle.GenreConvoque),
                                            ANet.IdentConvoque, true, 0, false, AErreur, GetXi());
}

void TNetConvocationConseil::ConvertirVersNet(const TypeConvocationConseil& AArticle,
                                              TypeNetConvocationConseil& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                              uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentConseil =
      NumeroVersIdent(base->XiConseilDeClasse(), AArticle.NumeroConseil, true, 0, false, AErreur, GetXi());
  ANet.GenreConvoque = static_cast<uint8_t>(AArticle.GenreConvoque);
  ANet.IdentConvoque = 0;
  if (TXiClientServeur_* table = NetTableTrv_ConvocationConseilTable(base, AArticle.GenreConvoque))
    ANet.IdentConvoque = NumeroVersIdent(table, AArticle.NumeroConvoque, true, 0, false, AErreur, GetXi());
}

void TNetConvocationConseilQELAvantTarvik::ConvertirDepuisNet(const TypeNetConvocationConseilAvantTarvik& ANet,
                                                              TypeConvocationConseil& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  using P = TypeGenreParticipantConseilQELAvantTarvik;
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroConseil =
      IdentVersNumero(base->XiConseilDeClasse(), ANet.IdentConseil, true, 0, false, AErreur, GetXi());
  switch (static_cast<P>(ANet.GenreConvoque)) {
    case P::pcEleveQELAvantTarvik:
      AArticle.GenreConvoque = GCC_Eleve;
      AArticle.NumeroConvoque = IdentVersNumero(base->XiEleve(), ANet.IdentConvoque, true, 0, false, AErreur, GetXi());
      break;
    case P::pcParentDEleveQELAvantTarvik:
      AArticle.GenreConvoque = GCC_Responsable;
      AArticle.NumeroConvoque =
          IdentVersNumero(base->XiResponsable(), ANet.IdentConvoque, true, 0, false, AErreur, GetXi());
      break;
    default:
      // Teachers, presidents and the others of old bases became staff
      // members; the converter gives the staff number itself.
      AArticle.GenreConvoque = GCC_AutrePersonnel;
      AArticle.NumeroConvoque = ConvertisseursNetXiTrv::Translater(
          this, NetTableTrv_IndisponibiliteParticipantConseil::cConvertisseurAutreParticipantConseil,
          ANet.IdentConvoque);
      break;
  }
}

TNetXi* TInstanciateurConvocationConseil::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetConvocationConseil>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetConvocationConseilQELAvantTarvik>())});
  // Bases kept in one file per table cannot hold it.
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiConvocationConseil::StaticClass(), u"CONVOCATIONCONSEIL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
