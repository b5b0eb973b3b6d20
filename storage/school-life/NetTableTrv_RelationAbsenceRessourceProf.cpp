#include "storage/school-life/NetTableTrv_RelationAbsenceRessourceProf.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"

MK_COPIES_STOCKEES(TypeNetRelationAbsenceRessourceProf, TypeRelationAbsenceRessourceProf);

MK_DEFINIR_CLASSE(TNetRelationAbsenceRessourceProf, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationAbsenceRessourceProfInterne {

TXiClientServeur_* Absences(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiAbsenceRessource()) : nullptr;
}

TXiClientServeur_* Profs(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiProfesseur()) : nullptr;
}

}  // namespace NetTableTrv_RelationAbsenceRessourceProfInterne

void TNetRelationAbsenceRessourceProf::ConvertirDepuisNet(const TypeNetRelationAbsenceRessourceProf& ANet,
                                                          TypeRelationAbsenceRessourceProf& AArticle,
                                                          IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_RelationAbsenceRessourceProfInterne;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroAbsenceRessource =
      IdentVersNumero(Absences(this), ANet.IdentAbsenceRessource, true, 0, false, AErreur, GetXi());
  AArticle.NumeroProf = IdentVersNumero(Profs(this), ANet.IdentProf, true, 0, false, AErreur, GetXi());
}

void TNetRelationAbsenceRessourceProf::ConvertirVersNet(const TypeRelationAbsenceRessourceProf& AArticle,
                                                        TypeNetRelationAbsenceRessourceProf& ANet,
                                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationAbsenceRessourceProfInterne;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentAbsenceRessource =
      NumeroVersIdent(Absences(this), AArticle.NumeroAbsenceRessource, true, 0, false, AErreur, GetXi());
  ANet.IdentProf = NumeroVersIdent(Profs(this), AArticle.NumeroProf, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationAbsenceRessourceProf::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetRelationAbsenceRessourceProf>(),
                                     TXiRelationAbsenceRessourceProf::StaticClass(), u"RELATIONABSENCERESSOURCEPROF",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
