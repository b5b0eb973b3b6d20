#include "storage/structure/NetTableTrv_RelationGroupeEleveVLMAvantTarvik.h"

#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/structure/NetTableTrv_RelationClasseEleveVLMAvantTarvik.h"

MK_DEFINIR_CLASSE(TNetRelationGroupeEleveVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationGroupeEleveVLMAvantTarvik, TNetXiTrv, nullptr)

namespace {

template <class TStocke>
NetTableTrv_RelationClasseEleveVLMAvantTarvik::TypeAppartenanceAncienne NetTableTrvRelationGroupeEleveLire(
    const TStocke& ANet) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  NetTableTrv_RelationClasseEleveVLMAvantTarvik::TypeAppartenanceAncienne ancienne;
  ancienne.IdentRessource = LireNonAligne<uint32_t>(octets + offsetof(TStocke, IdentGroupe));
  ancienne.IdentEleve = LireNonAligne<uint32_t>(octets + offsetof(TStocke, IdentEleve));
  ancienne.DateDebut = LireNonAligne<TDateTime>(octets + offsetof(TStocke, DateDebut));
  ancienne.DateFin = LireNonAligne<TDateTime>(octets + offsetof(TStocke, DateFin));
  return ancienne;
}

}  // namespace

void TNetRelationGroupeEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationGroupeEleveVLMAvant11_0_0& ANet,
                                                               TypeRelationRessourceEleve&, IPtr<IResultat>& AErreur,
                                                               uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClasseEleveVLMAvantTarvik::CreerAppartenance(
      this, TypeGenreRessource::Groupe, NetTableTrvRelationGroupeEleveLire(ANet), false, AErreur);
}

void TNetRelationGroupeEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetRelationGroupeEleveVLMAvantTarvik& ANet,
                                                               TypeRelationRessourceEleve&, IPtr<IResultat>& AErreur,
                                                               uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClasseEleveVLMAvantTarvik::CreerAppartenance(
      this, TypeGenreRessource::Groupe, NetTableTrvRelationGroupeEleveLire(ANet), false, AErreur);
}

TNetXi* TInstanciateurRelationGroupeEleveVLMAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationGroupeEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationGroupeEleveVLMAvantTarvik>())});
  if (classe == nullptr) return nullptr;
  return Enregistrer(ANetBase, classe, nullptr, u"RELATIONGROUPEELEVEVLMAVANTTARVIK", u".RGE", {});
}
