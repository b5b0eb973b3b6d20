#include "storage/forecast/NetTableTrv_RelationRelationsMatiereMEF.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Exceptions.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"

MK_COPIES_STOCKEES(TypeNetRelationRelationsMatiereMEF, TypeRelationRelationsMatiereMEF);

MK_DEFINIR_CLASSE(TNetRelationRelationsMatiereMEF_Base, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationRelationsMatiereMEF, TNetRelationRelationsMatiereMEF_Base, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationRelationsMatiereMEFRelationsMatiereMEF(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiRelationMatiereMEF()) : nullptr;
}

}  // namespace

void TNetRelationRelationsMatiereMEF::ConvertirDepuisNet(const TypeNetRelationRelationsMatiereMEF& ANet,
                                                         TypeRelationRelationsMatiereMEF& AArticle,
                                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroRelationMere = IdentVersNumero(NetTableTrv_RelationRelationsMatiereMEFRelationsMatiereMEF(this),
                                                ANet.IdentRelationMere, true, 0, false, AErreur, GetXi());
  AArticle.NumeroRelationFille = IdentVersNumero(NetTableTrv_RelationRelationsMatiereMEFRelationsMatiereMEF(this),
                                                 ANet.IdentRelationFille, true, 0, false, AErreur, GetXi());
}

void TNetRelationRelationsMatiereMEF::ConvertirVersNet(const TypeRelationRelationsMatiereMEF& AArticle,
                                                       TypeNetRelationRelationsMatiereMEF& ANet,
                                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentRelationMere = NumeroVersIdent(NetTableTrv_RelationRelationsMatiereMEFRelationsMatiereMEF(this),
                                           AArticle.NumeroRelationMere, true, 0, false, AErreur, GetXi());
  ANet.IdentRelationFille = NumeroVersIdent(NetTableTrv_RelationRelationsMatiereMEFRelationsMatiereMEF(this),
                                            AArticle.NumeroRelationFille, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationRelationsMatiereMEF::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationRelationsMatiereMEF>(), {}),
                                     TXiRelationRelationsMatiereMEF::StaticClass(), u"RELATIONRELATIONSMATIEREMEF",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

void TNetRelationRelationsMatiereMEF_Base::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>& AErreur,
                                                               void*) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  if (base == nullptr || ANumero == 0) return;
  TypeRelationRelationsMatiereMEF lien;
  if (!base->XiRelationRelationsMatiereMEF()->TryLireArticle(ANumero, lien)) return;
  TXiRelationMatiereMEF* relations = base->XiRelationMatiereMEF();
  TypeRelationMatiereMEF fille;
  // A link whose daughter is missing changes nothing.
  if (!relations->TryLireArticle(lien.NumeroRelationFille, fille)) return;
  fille.NumeroRelationMere = lien.NumeroRelationMere;
  try {
    relations->Modifier(lien.NumeroRelationFille, fille);
  } catch (const Exception& e) {
    // The row stays as read; the refusal is reported.
    AjouterErreurConversionLecture(AErreur, e.Message());
  }
}
