#include "storage/structure/NetTableTrv_Calendrier.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetCalendrier, TypeCalendrier);
MK_COPIES_STOCKEES_LECTURE(TypeNetCalendrierTrvAvant2000, TypeCalendrier);

MK_DEFINIR_CLASSE(TNetCalendrier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCalendrierTrvAvant2000, TNetXiTrv, nullptr)

namespace {

TypeModeleCalendrier NetTableTrvCalendrierModele(TNetXi* ANetXi, TypeModeleCalendrier AValeur,
                                                 IPtr<IResultat>& AErreur) {
  return static_cast<TypeModeleCalendrier>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AValeur),
                               static_cast<uint8_t>(TypeModeleCalendrier::Personnalise) + 1, u"ModeleCalendrier"));
}

}  // namespace

void TNetCalendrier::ConvertirDepuisNet(const TypeNetCalendrier& ANet, TypeCalendrier& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.ModeleCalendrier = NetTableTrvCalendrierModele(this, ANet.ModeleCalendrier, AErreur);
}

void TNetCalendrierTrvAvant2000::ConvertirDepuisNet(const TypeNetCalendrierTrvAvant2000& ANet,
                                                    TypeCalendrier& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const TypeChaineCourte25 libelle = ANet.Libelle;
  AArticle.Libelle = libelle.EnChaine();
  AArticle.ModeleCalendrier = NetTableTrvCalendrierModele(this, ANet.ModeleCalendrier, AErreur);
}

TNetXi* TInstanciateurCalendrier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetCalendrierTrvAvant2000>()
                                                               : ClasseNetXi<TNetCalendrier>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiCalendrier::StaticClass(), u"CALENDRIER",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
