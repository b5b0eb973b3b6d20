#include "storage/people/NetTableTrv_RelationProfNiveau.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetRelationProfNiveau, TypeRelationProfNiveau);

MK_DEFINIR_CLASSE(TNetRelationProfNiveau, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationProfNiveau {

void Lire(TNetXiTrv* ANetXi, const TypeNetRelationProfNiveau& ANet, TypeRelationProfNiveau& AArticle,
          IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroProf = IdentVersNumero(base->XiProfesseur(), ANet.IdentProf, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), ANet.IdentNiveau, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Ordre = static_cast<int32_t>(ANet.Ordre);
  AArticle.NombreMaxClasses = static_cast<int32_t>(ANet.NombreMaxClasses);
  AArticle.CreationManuelle = ANet.CreationManuelle;
}

}  // namespace NetTableTrv_RelationProfNiveau

void TNetRelationProfNiveau::ConvertirDepuisNet(const TypeNetRelationProfNiveau& ANet, TypeRelationProfNiveau& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationProfNiveau::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationProfNiveau::ConvertirVersNet(const TypeRelationProfNiveau& AArticle, TypeNetRelationProfNiveau& ANet,
                                              IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProf = NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProf, true, 0, false, AErreur, GetXi());
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, true, 0, false, AErreur, GetXi());
  ANet.Ordre = static_cast<uint32_t>(AArticle.Ordre);
  ANet.NombreMaxClasses = static_cast<uint32_t>(AArticle.NombreMaxClasses);
}

TNetXi* TInstanciateurRelationProfNiveau::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationProfNiveau>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiRelationProfNiveau::StaticClass(), u"RELATIONPROFNIVEAU",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
