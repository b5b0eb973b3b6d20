#include "storage/people/NetTableTrv_RelationProfPoleDisciplinaire.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"

MK_COPIES_STOCKEES(TypeNetRelationProfPoleDisciplinaire, TypeRelationProfPoleDisciplinaire);

MK_DEFINIR_CLASSE(TNetRelationProfPoleDisciplinaire, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationProfPoleDisciplinaire {

void Lire(TNetXiTrv* ANetXi, const TypeNetRelationProfPoleDisciplinaire& ANet,
          TypeRelationProfPoleDisciplinaire& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroProf = IdentVersNumero(base->XiProfesseur(), ANet.IdentProf, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroPole =
      IdentVersNumero(base->XiPoleDisciplinaire(), ANet.IdentPole, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationProfPoleDisciplinaire

void TNetRelationProfPoleDisciplinaire::ConvertirDepuisNet(const TypeNetRelationProfPoleDisciplinaire& ANet,
                                                           TypeRelationProfPoleDisciplinaire& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationProfPoleDisciplinaire::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationProfPoleDisciplinaire::ConvertirVersNet(const TypeRelationProfPoleDisciplinaire& AArticle,
                                                         TypeNetRelationProfPoleDisciplinaire& ANet,
                                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProf = NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProf, true, 0, false, AErreur, GetXi());
  ANet.IdentPole = NumeroVersIdent(base->XiPoleDisciplinaire(), AArticle.NumeroPole, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationProfPoleDisciplinaire::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationProfPoleDisciplinaire>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiRelationProfPoleDisciplinaire::StaticClass(), u"RELATIONPROFPOLEDISCIPLINAIRE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
