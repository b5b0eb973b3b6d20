#include "storage/people/NetTableTrv_RegimeSortie.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_RegimeSortie.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetRegimeSortie, TypeRegimeSortie);
MK_COPIES_STOCKEES_LECTURE(TypeNetRegimeSortieTrvAvant2000, TypeRegimeSortie);

MK_DEFINIR_CLASSE(TNetRegimeSortie, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRegimeSortieTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxRegimeSortie, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxRegimeSortie::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiRegimeSortie* table = base->XiRegimeSortie();
  if (table == nullptr) return;
  uint32_t numero = table->NumeroRegimeSortieDeCode(Chaine());
  if (numero == 0 && !AServeur) {
    try {
      IPtr<IServiceRegimeSortie> service;
      ServiceTrv_RegimeSortie::ServiceRegimeSortie(base->Services(), service);
      service->Creer(Chaine(), Chaine(), numero);
    } catch (...) {
      // Without its empty regime the table still works; new pupils then get
      // no exit regime.
      numero = 0;
    }
  }
  table->SetNumeroRegimeSortieVide(numero);
  ArticleInitialTraite(AServeur, numero);
}

TNetXi* TInstanciateurRegimeSortie::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetRegimeSortie>();
  if (VersionInferieure(ANetBase, {20})) classe = ClasseNetXi<TNetRegimeSortieTrvAvant2000>();
  TNetXi* netXi = nullptr;
  if (ANetBase != nullptr)
    netXi = EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                        TXiRegimeSortie::StaticClass(), u"REGIMESORTIE",
                                        VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiRegimeSortie::StaticClass(),
                         new TGestionnaireArticlesInitiauxRegimeSortie(ANetBase->GetBaseXi()));
  return netXi;
}
