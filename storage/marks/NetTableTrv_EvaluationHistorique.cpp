#include "storage/marks/NetTableTrv_EvaluationHistorique.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

MK_COPIES_STOCKEES(TypeNetEvaluationHistorique, TypeEvaluationHistorique);

MK_DEFINIR_CLASSE(TNetEvaluationHistorique, TNetXiTrv, nullptr)

namespace {

// The owners a former evaluation may have; nil for every other genre.
TXiClientServeur_* NetTableTrv_EvaluationHistoriqueIndividus(TBaseXiTrv* ABase, TypeGenreIndividu AGenre) {
  if (ABase == nullptr) return nullptr;
  switch (AGenre) {
    case tGI_Personnel:
      return ABase->XiPersonnel();
    case tGI_Professeur:
      return ABase->XiProfesseur();
    case tGI_ProfesseurHistorique:
      return ABase->XiProfesseurHistorique();
    default:
      return nullptr;
  }
}

bool NetTableTrv_EvaluationHistoriqueIndividuAdmis(TypeGenreIndividu AGenre) {
  return AGenre == tGI_Personnel || AGenre == tGI_Professeur || AGenre == tGI_ProfesseurHistorique;
}

TXiClientServeur_* NetTableTrv_EvaluationHistoriqueMatieres(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiMatiere() : nullptr;
}

TXiClientServeur_* NetTableTrv_EvaluationHistoriqueNiveaux(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiNiveau() : nullptr;
}

}  // namespace

void TNetEvaluationHistorique::ConvertirDepuisNet(const TypeNetEvaluationHistorique& ANet,
                                                  TypeEvaluationHistorique& AArticle, IPtr<IResultat>& AErreur,
                                                  uint8_t AGenre) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreIndividu = static_cast<TypeGenreIndividu>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.GenreIndividu), tGI_ProfesseurHistorique + 1, u"GenreIndividu"));
  if (NetTableTrv_EvaluationHistoriqueIndividuAdmis(AArticle.GenreIndividu)) {
    AArticle.NumeroIndividu = IdentVersNumero(NetTableTrv_EvaluationHistoriqueIndividus(base, AArticle.GenreIndividu),
                                              ANet.IdentIndividu, true, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroIndividu = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
  TXiClientServeur_* matieres = NetTableTrv_EvaluationHistoriqueMatieres(base);
  AArticle.NumeroMatiere = IdentVersNumero(matieres, ANet.IdentMatiere, true, 0, false, AErreur, GetXi());
  AArticle.NumeroNiveau = IdentVersNumero(NetTableTrv_EvaluationHistoriqueNiveaux(base), ANet.IdentNiveau, true, 0,
                                          false, AErreur, GetXi());
  AArticle.NumeroMatiereLVE = IdentVersNumero(matieres, ANet.IdentMatiereLVE, false, 0, false, AErreur, GetXi());
  // A row read or created is an extract; a modification keeps the flag.
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

void TNetEvaluationHistorique::ConvertirVersNet(const TypeEvaluationHistorique& AArticle,
                                                TypeNetEvaluationHistorique& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  if (NetTableTrv_EvaluationHistoriqueIndividuAdmis(AArticle.GenreIndividu)) {
    ANet.IdentIndividu = NumeroVersIdent(NetTableTrv_EvaluationHistoriqueIndividus(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentIndividu = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
  TXiClientServeur_* matieres = NetTableTrv_EvaluationHistoriqueMatieres(base);
  ANet.IdentMatiere = NumeroVersIdent(matieres, AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
  ANet.IdentNiveau = NumeroVersIdent(NetTableTrv_EvaluationHistoriqueNiveaux(base), AArticle.NumeroNiveau, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentMatiereLVE = NumeroVersIdent(matieres, AArticle.NumeroMatiereLVE, false, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurEvaluationHistorique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TypeNumerosVersion existence{20, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetEvaluationHistorique>(), TXiEvaluationHistorique::StaticClass(),
                                     u"EVALUATIONHISTORIQUE", existence);
}
