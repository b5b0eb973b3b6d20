#include "storage/timetable/NetTableTrv_JourFerie.h"

#include <string_view>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "queries/Requetes_Domaines.h"
#include "storage/common/ChainePrefixee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"

MK_COPIES_STOCKEES(TypeNetJourFerie, TypeJourFerie);
MK_COPIES_STOCKEES_LECTURE(TypeNetJourFerieQeLAvantTarvik, TypeJourFerie);
MK_COPIES_STOCKEES_LECTURE(TypeNetJourFerieVLMAvantTarvik, TypeJourFerie);
MK_COPIES_STOCKEES_LECTURE(TypeNetJourFerieVLMAvant11_0_0, TypeJourFerie);

MK_DEFINIR_CLASSE(TNetJourFerie, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetJourFerieQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetJourFerieVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetJourFerieVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_JourFerie {

void InvaliderDomaines(TNetXi* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  if (base == nullptr || base->RequetesDomaines() == nullptr) return;
  base->RequetesDomaines()->InvaliderSemainesFermees();
}

}  // namespace NetTableTrv_JourFerie

void TNetJourFerie::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvType::ApresLecture(AErreur);
  NetTableTrv_JourFerie::InvaliderDomaines(this);
}

void TNetJourFerieQELAvantTarvik::ConvertirDepuisNet(const TypeNetJourFerieQeLAvantTarvik& ANet,
                                                     TypeJourFerie& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle.clear();
}

void TNetJourFerieVLMAvantTarvik::ConvertirDepuisNet(const TypeNetJourFerieVLMAvantTarvik& ANet,
                                                     TypeJourFerie& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetJourFerieVLMAvantTarvik::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
  NetTableTrv_JourFerie::InvaliderDomaines(this);
}

void TNetJourFerieVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetJourFerieVLMAvant11_0_0& ANet,
                                                     TypeJourFerie& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle =
      ChainePrefixee::EnChaine(std::string_view(reinterpret_cast<const char*>(ANet.Libelle), sizeof(ANet.Libelle)));
}

void TNetJourFerieVLMAvant11_0_0::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
  NetTableTrv_JourFerie::InvaliderDomaines(this);
}

TNetXi* TInstanciateurJourFerie::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetJourFerie>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetJourFerieQELAvantTarvik>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetJourFerieVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetJourFerieVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiJourFerie::StaticClass(), u"JOURFERIE", u".JFE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
