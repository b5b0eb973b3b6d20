#include "storage/lesson-book/NetTableTrv_VisaCahierDeTexte.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"

MK_COPIES_STOCKEES(TypeNetVisaCahierDeTexte, TypeVisaCahierDeTexte);

MK_DEFINIR_CLASSE(TNetVisaCahierDeTexte, TNetXiTrv, nullptr)

TXiClientServeur_* TNetVisaCahierDeTexte::TableIndividus(TypeGenreIndividu AGenre) {
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  if (base == nullptr) return nullptr;
  switch (AGenre) {
    case tGI_Inspecteur:
      return base->XiInspecteurPedagogique();
    case tGI_Personnel:
      return base->XiPersonnel();
    default:
      return nullptr;
  }
}

void TNetVisaCahierDeTexte::ConvertirDepuisNet(const TypeNetVisaCahierDeTexte& ANet, TypeVisaCahierDeTexte& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCahierDeTexte = IdentVersNumero(base != nullptr ? base->XiCahierDeTexte() : nullptr,
                                                 ANet.IdentCahierDeTexte, true, 0, false, AErreur, GetXi());
  AArticle.GenreIndividu = static_cast<TypeGenreIndividu>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.GenreIndividu), tGI_ProfesseurHistorique + 1, u"GenreIndividu"));
  switch (AArticle.GenreIndividu) {
    case tGI_Administratif:
      AArticle.NumeroIndividu = 0;
      break;
    case tGI_Inspecteur:
    case tGI_Personnel:
      AArticle.NumeroIndividu =
          IdentVersNumero(TableIndividus(AArticle.GenreIndividu), ANet.IdentIndividu, true, 0, false, AErreur, GetXi());
      break;
    default:
      AArticle.NumeroIndividu = 0;
      AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageIndividuInexistant));
      break;
  }
}

void TNetVisaCahierDeTexte::ConvertirVersNet(const TypeVisaCahierDeTexte& AArticle, TypeNetVisaCahierDeTexte& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCahierDeTexte = NumeroVersIdent(base != nullptr ? base->XiCahierDeTexte() : nullptr,
                                            AArticle.NumeroCahierDeTexte, true, 0, false, AErreur, GetXi());
  switch (AArticle.GenreIndividu) {
    case tGI_Administratif:
      ANet.IdentIndividu = 0;
      break;
    case tGI_Inspecteur:
    case tGI_Personnel:
      ANet.IdentIndividu = NumeroVersIdent(TableIndividus(AArticle.GenreIndividu), AArticle.NumeroIndividu, true, 0,
                                           false, AErreur, GetXi());
      break;
    default:
      ANet.IdentIndividu = 0;
      AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageIndividuInexistant));
      break;
  }
}

TNetXi* TInstanciateurVisaCahierDeTexte::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // From 20.0.0.0 whatever the product.
  const TypeNumerosVersion existence{20, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetVisaCahierDeTexte>(),
                                     TXiVisaCahierDeTexte::StaticClass(), u"VISACAHIERDETEXTE", existence);
}
