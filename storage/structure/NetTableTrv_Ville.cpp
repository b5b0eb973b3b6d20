#include "storage/structure/NetTableTrv_Ville.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Departement.h"

MK_COPIES_STOCKEES(TypeNetVille, TypeVille);
MK_COPIES_STOCKEES_LECTURE(TypeNetVilleQELAvantTarvik, TypeVille);

MK_DEFINIR_CLASSE(TNetVille, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetVilleQELAvantTarvik, TNetXiTrv, nullptr)

void TNetVille::ConvertirDepuisNet(const TypeNetVille& ANet, TypeVille& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroDepartement = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiDepartement(),
                                               ANet.IdentDepartement, false, 0, false, AErreur, GetXi());
}

void TNetVille::ConvertirVersNet(const TypeVille& AArticle, TypeNetVille& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                 uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDepartement = NumeroVersIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiDepartement(),
                                          AArticle.NumeroDepartement, false, 0, false, AErreur, GetXi());
}

void TNetVilleQELAvantTarvik::ConvertirDepuisNet(const TypeNetVilleQELAvantTarvik& ANet, TypeVille& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiDepartement* departements = base->XiDepartement();
  const Chaine code = ANet.CodeDepartement.EnChaine();
  AArticle.NumeroDepartement = departements != nullptr ? departements->NumeroDepartementDeCode(code) : 0;
  if (code.empty() || AArticle.NumeroDepartement != 0 || departements == nullptr) return;
  // The timetable product kept departments as bare codes: the department
  // that no longer exists is made from the code itself.
  const Chaine codeFormate = TXiDepartement::FormaterCode(code);
  uint32_t numero = departements->NumeroDepartementDeCodeFormate(codeFormate);
  if (numero == 0 || !departements->ArticleExiste(numero)) {
    IPtr<IServiceDepartement> service;
    ServiceTrv_Departement::ServiceDepartement(base->Services(), service);
    service->Creer(codeFormate, code, numero);
  }
  AArticle.NumeroDepartement = numero;
}

TNetXi* TInstanciateurVille::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetVille>(),
                                           {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetVilleQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe, TXiVille::StaticClass(),
                                     u"VILLE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
