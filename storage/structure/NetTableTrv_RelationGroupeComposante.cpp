#include "storage/structure/NetTableTrv_RelationGroupeComposante.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

MK_COPIES_STOCKEES(TypeNetRelationGroupeComposante, TypeRelationGroupeComposante);

MK_DEFINIR_CLASSE(TNetRelationGroupeComposante, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationGroupeComposanteGroupes(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiGroupe()) : nullptr;
}

// Only a class component is a class; every other kind names a class part.
TXiClientServeur_* NetTableTrv_RelationGroupeComposanteComposantes(TNetXiTrv* ANetXi, TypeGenreRessource AGenre) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  if (base == nullptr) return nullptr;
  if (AGenre == TypeGenreRessource::Classe) return base->XiClasse();
  return base->XiPartieDeClasse();
}

}  // namespace

void TNetRelationGroupeComposante::ConvertirDepuisNet(const TypeNetRelationGroupeComposante& ANet,
                                                      TypeRelationGroupeComposante& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  // The byte as stored: a damaged record may hold any value.
  const uint8_t octet = LireNonAligne<uint8_t>(reinterpret_cast<const uint8_t*>(&ANet) +
                                               offsetof(TypeNetRelationGroupeComposante, GenreComposante));
  AArticle.GenreComposante =
      static_cast<TypeGenreRessource>(ValeurEnumerationStockee(this, AErreur, octet, 5, u"GenreComposante"));
  AArticle.NumeroGroupe = IdentVersNumero(NetTableTrv_RelationGroupeComposanteGroupes(this), ANet.IdentGroupe, true, 0,
                                          false, AErreur, GetXi());
  AArticle.NumeroComposante =
      IdentVersNumero(NetTableTrv_RelationGroupeComposanteComposantes(this, AArticle.GenreComposante),
                      ANet.IdentComposante, true, 0, false, AErreur, GetXi());
}

void TNetRelationGroupeComposante::ConvertirVersNet(const TypeRelationGroupeComposante& AArticle,
                                                    TypeNetRelationGroupeComposante& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentGroupe = NumeroVersIdent(NetTableTrv_RelationGroupeComposanteGroupes(this), AArticle.NumeroGroupe, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentComposante =
      NumeroVersIdent(NetTableTrv_RelationGroupeComposanteComposantes(this, AArticle.GenreComposante),
                      AArticle.NumeroComposante, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationGroupeComposante::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetRelationGroupeComposante>(),
                                     TXiRelationGroupeComposante::StaticClass(), u"RELATIONGROUPECOMPOSANTE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
