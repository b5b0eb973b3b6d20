#include "storage/marks/NetTableTrv_Evaluation.h"

#include "base/BaseXiTrv.h"
#include "datacore/InitialisationLecture.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Service.h"

MK_COPIES_STOCKEES(TypeNetEvaluation, TypeEvaluation);
MK_COPIES_STOCKEES(TypeNetEvaluationAvantTarvik, TypeEvaluation);

MK_DEFINIR_CLASSE(TNetEvaluation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEvaluationAvantTarvik, TNetXiTrv, nullptr)

namespace {

// The owners an evaluation may have: staff members and teachers; nil for
// every other genre.
TXiClientServeur_* NetTableTrv_EvaluationIndividus(TBaseXiTrv* ABase, TypeGenreIndividu AGenre) {
  if (ABase == nullptr) return nullptr;
  switch (AGenre) {
    case tGI_Personnel:
      return ABase->XiPersonnel();
    case tGI_Professeur:
      return ABase->XiProfesseur();
    default:
      return nullptr;
  }
}

bool NetTableTrv_EvaluationIndividuAdmis(TypeGenreIndividu AGenre) {
  return AGenre == tGI_Personnel || AGenre == tGI_Professeur;
}

// Only a group or a class is evaluated.
bool NetTableTrv_EvaluationRessourceAdmise(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe;
}

TXiClientServeur_* NetTableTrv_EvaluationRessources(TBaseXiTrv* ABase, TypeGenreRessource AGenre) {
  return ABase != nullptr ? ABase->GetTableDeGenreRessource(AGenre) : nullptr;
}

TXiClientServeur_* NetTableTrv_EvaluationServices(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiService() : nullptr;
}

TXiClientServeur_* NetTableTrv_EvaluationMatieres(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiMatiere() : nullptr;
}

// A row read or created is an extract; a modification keeps the flag.
void NetTableTrv_EvaluationExtrait(uint8_t AGenre, TypeEvaluation& AArticle) {
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

}  // namespace

void TNetEvaluation::ConvertirDepuisNet(const TypeNetEvaluation& ANet, TypeEvaluation& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreIndividu = static_cast<TypeGenreIndividu>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.GenreIndividu), tGI_ProfesseurHistorique + 1, u"GenreIndividu"));
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.GenreRessource),
                               static_cast<uint8_t>(TypeGenreRessource::Salle) + 1, u"GenreRessource"));
  if (NetTableTrv_EvaluationIndividuAdmis(AArticle.GenreIndividu)) {
    AArticle.NumeroIndividu = IdentVersNumero(NetTableTrv_EvaluationIndividus(base, AArticle.GenreIndividu),
                                              ANet.IdentIndividu, true, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroIndividu = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
  AArticle.NumeroService =
      IdentVersNumero(NetTableTrv_EvaluationServices(base), ANet.IdentService, false, 0, false, AErreur, GetXi());
  if (NetTableTrv_EvaluationRessourceAdmise(AArticle.GenreRessource)) {
    AArticle.NumeroRessource = IdentVersNumero(NetTableTrv_EvaluationRessources(base, AArticle.GenreRessource),
                                               ANet.IdentRessource, false, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroRessource = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
  }
  AArticle.NumeroMatiere =
      IdentVersNumero(NetTableTrv_EvaluationMatieres(base), ANet.IdentMatiere, false, 0, false, AErreur, GetXi());
  NetTableTrv_EvaluationExtrait(AGenre, AArticle);
}

void TNetEvaluation::ConvertirVersNet(const TypeEvaluation& AArticle, TypeNetEvaluation& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  if (NetTableTrv_EvaluationIndividuAdmis(AArticle.GenreIndividu)) {
    ANet.IdentIndividu = NumeroVersIdent(NetTableTrv_EvaluationIndividus(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentIndividu = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
  ANet.IdentService =
      NumeroVersIdent(NetTableTrv_EvaluationServices(base), AArticle.NumeroService, false, 0, false, AErreur, GetXi());
  if (NetTableTrv_EvaluationRessourceAdmise(AArticle.GenreRessource)) {
    ANet.IdentRessource = NumeroVersIdent(NetTableTrv_EvaluationRessources(base, AArticle.GenreRessource),
                                          AArticle.NumeroRessource, false, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
  }
  ANet.IdentMatiere =
      NumeroVersIdent(NetTableTrv_EvaluationMatieres(base), AArticle.NumeroMatiere, false, 0, false, AErreur, GetXi());
}

void TNetEvaluationAvantTarvik::ConvertirDepuisNet(const TypeNetEvaluationAvantTarvik& ANet, TypeEvaluation& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroService =
      IdentVersNumero(NetTableTrv_EvaluationServices(base), ANet.IdentService, false, 0, false, AErreur, GetXi());
  AArticle.GenreIndividu = tGI_Professeur;
  AArticle.NumeroIndividu = (AArticle.NumeroService != 0 && base != nullptr && base->XiService() != nullptr)
                                ? base->XiService()->NumeroProfesseurDeService(AArticle.NumeroService)
                                : 0;
  AArticle.DatePublication = 0;
  AArticle.Prive = false;
  // These bases had no GUID: the row keeps its fresh one, redrawn while
  // another evaluation holds it.
  if (auto* table = dynamic_cast<TXiEvaluation*>(GetXi())) table->RendreGUIDUnique(0, AArticle);
  NetTableTrv_EvaluationExtrait(AGenre, AArticle);
}

void TNetEvaluationAvantTarvik::ConvertirVersNet(const TypeEvaluation&, TypeNetEvaluationAvantTarvik&, IPtr<IResultat>&,
                                                 uint32_t, uint8_t) {
  // The program writes only the current record.
  LeverErreurAbstraite();
}

TNetXi* TInstanciateurEvaluation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // The current stored form carries the GUID; the older one leaves the
  // row's own.
  InitialisationLecture::DeclarerValeursRemplies(TNetEvaluation::StaticClass(),
                                                 InitialisationLecture::kIdentifiantGUID);
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetEvaluation>(),
                                           {FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetEvaluationAvantTarvik>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiEvaluation::StaticClass(),
                                     u"EVALUATION",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}
