#include "storage/marks/NetTableTrv_Simulation.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/marks/NetTableTrv_Appreciation.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/Type_ChaineCourte12.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetSimulation, TypeSimulation);

MK_DEFINIR_CLASSE(TNetSimulation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSimulationVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSimulationVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Every format, outside deletions: the ident, the label and the optional
// teacher.
void NetTableTrvSimulationDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ALibelle,
                                    uint32_t AIdentProfesseur, TypeSimulation& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), AIdentProfesseur, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetSimulation::ConvertirDepuisNet(const TypeNetSimulation& ANet, TypeSimulation& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrvSimulationDepuisNet(this, ANet.Ident, ANet.Libelle, ANet.IdentProfesseur, AArticle, AErreur);
}

void TNetSimulation::ConvertirVersNet(const TypeSimulation& AArticle, TypeNetSimulation& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, false, 0, false, AErreur, GetXi());
}

void TNetSimulationVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSimulationVLMAvantTarvik& ANet,
                                                      TypeSimulation& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeChaineCourte12 libelle = ANet.Libelle;
  NetTableTrvSimulationDepuisNet(this, ANet.Ident, Type_ChaineCourte12::EnChaine(libelle), ANet.IdentProfesseur,
                                 AArticle, AErreur);
}

void TNetSimulationVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSimulationVLMAvant11_0_0& ANet,
                                                      TypeSimulation& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeChaineCourteNAnsi<15> libelle = ANet.Libelle;
  NetTableTrvSimulationDepuisNet(this, ANet.Ident, libelle.EnChaine(), ANet.IdentProfesseur, AArticle, AErreur);
}

void TNetSimulationVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                       IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetSimulationVLMAvant11_0_0*>(AAdresseStocke);
  NetTableTrv_Appreciation::SignalerSuppressionClient(this, stocke->SuppressionClient, ANumero);
}

TNetXi* TInstanciateurSimulation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSimulation>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSimulationVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSimulationVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiSimulation::StaticClass(), u"SIMULATION", u".SIM",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
