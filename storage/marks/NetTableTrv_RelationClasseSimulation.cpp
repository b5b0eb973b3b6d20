#include "storage/marks/NetTableTrv_RelationClasseSimulation.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Simulation.h"

MK_COPIES_STOCKEES(TypeNetRelationClasseSimulation, TypeRelationClasseSimulation);

MK_DEFINIR_CLASSE(TNetRelationClasseSimulation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationClasseSimulationVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationClasseSimulationInterne {

TXiClientServeur_* Simulation(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiSimulation()) : nullptr;
}

TXiClientServeur_* Classe(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiClasse()) : nullptr;
}

// Every stored format reads the same way.
void Lire(TNetXiTrv* ANetXi, const TypeNetRelationClasseSimulation& ANet, TypeRelationClasseSimulation& AArticle,
          IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroSimulation =
      IdentVersNumero(Simulation(ANetXi), ANet.IdentSimulation, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroClasse = IdentVersNumero(Classe(ANetXi), ANet.IdentClasse, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationClasseSimulationInterne

void TNetRelationClasseSimulation::ConvertirDepuisNet(const TypeNetRelationClasseSimulation& ANet,
                                                      TypeRelationClasseSimulation& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  NetTableTrv_RelationClasseSimulationInterne::Lire(this, ANet, AArticle, AErreur, AGenre);
}

void TNetRelationClasseSimulation::ConvertirVersNet(const TypeRelationClasseSimulation& AArticle,
                                                    TypeNetRelationClasseSimulation& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t AGenre) {
  using namespace NetTableTrv_RelationClasseSimulationInterne;
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSimulation = NumeroVersIdent(Simulation(this), AArticle.NumeroSimulation, true, 0, false, AErreur, GetXi());
  ANet.IdentClasse = NumeroVersIdent(Classe(this), AArticle.NumeroClasse, true, 0, false, AErreur, GetXi());
}

void TNetRelationClasseSimulationVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationClasseSimulationVLMAvant11_0_0& ANet, TypeRelationClasseSimulation& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_RelationClasseSimulationInterne::Lire(this, ANet, AArticle, AErreur, AGenre);
}

TNetXi* TInstanciateurRelationClasseSimulation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationClasseSimulation>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationClasseSimulationVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationClasseSimulation::StaticClass(), u"RELATIONCLASSESIMULATION", u".RCS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
