#include "storage/timetable/NetTableTrv_InfosDemandeRemplacement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"

MK_COPIES_STOCKEES(TypeNetInfosDemandeRemplacement, TypeInfosDemandeRemplacement);

MK_DEFINIR_CLASSE(TNetInfosDemandeRemplacement, TNetXiTrv, nullptr)

void TNetInfosDemandeRemplacement::ConvertirDepuisNet(const TypeNetInfosDemandeRemplacement& ANet,
                                                      TypeInfosDemandeRemplacement& AArticle,
                                                      IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroAnnulation =
      IdentVersNumero(base->XiAnnulationCours(), ANet.IdentAnnulation, true, 0, false, AErreur, GetXi());
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, true, 0, false, AErreur, GetXi());
  AArticle.EstProfesseurExclu = ANet.EstProfesseurExclu != 0;
  AArticle.NumeroLettreEnvoyee =
      IdentVersNumero(base->XiLettreEnvoyee(), ANet.IdentLettreEnvoyee, false, 0, false, AErreur, GetXi());
}

void TNetInfosDemandeRemplacement::ConvertirVersNet(const TypeInfosDemandeRemplacement& AArticle,
                                                    TypeNetInfosDemandeRemplacement& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentAnnulation =
      NumeroVersIdent(base->XiAnnulationCours(), AArticle.NumeroAnnulation, true, 0, false, AErreur, GetXi());
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
  ANet.EstProfesseurExclu = AArticle.EstProfesseurExclu ? 1 : 0;
  ANet.IdentLettreEnvoyee =
      NumeroVersIdent(base->XiLettreEnvoyee(), AArticle.NumeroLettreEnvoyee, false, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurInfosDemandeRemplacement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase),
                                     ClasseNetXi<TNetInfosDemandeRemplacement>(),
                                     TXiInfosDemandeRemplacement::StaticClass(), u"DEMANDEREMPLACEMENT",
                                     TypeNumerosVersion({20, 0, 0, 0}));
}
