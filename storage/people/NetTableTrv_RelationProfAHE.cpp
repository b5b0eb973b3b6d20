#include "storage/people/NetTableTrv_RelationProfAHE.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_AHE.h"

MK_COPIES_STOCKEES(TypeNetRelationProfAHE, TypeRelationProfAHE);

MK_DEFINIR_CLASSE(TNetRelationProfAHE, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationProfAHE {

void Lire(TNetXiTrv* ANetXi, const TypeNetRelationProfAHE& ANet, TypeRelationProfAHE& AArticle,
          IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroAHE = IdentVersNumero(base->XiAHE(), ANet.IdentAHE, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.DureeAHE = LireNonAligne<TypeDuree>(&ANet.DureeAHE);
}

}  // namespace NetTableTrv_RelationProfAHE

void TNetRelationProfAHE::ConvertirDepuisNet(const TypeNetRelationProfAHE& ANet, TypeRelationProfAHE& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationProfAHE::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationProfAHE::ConvertirVersNet(const TypeRelationProfAHE& AArticle, TypeNetRelationProfAHE& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentAHE = NumeroVersIdent(base->XiAHE(), AArticle.NumeroAHE, true, 0, false, AErreur, GetXi());
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
  // The packed field may be unaligned: its bytes are moved.
  std::memcpy(&ANet.DureeAHE, &AArticle.DureeAHE, sizeof(TypeDuree));
}

TNetXi* TInstanciateurRelationProfAHE::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationProfAHE>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiRelationProfAHE::StaticClass(), u"RELATIONPROFAHE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
