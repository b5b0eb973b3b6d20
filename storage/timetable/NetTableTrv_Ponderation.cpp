#include "storage/timetable/NetTableTrv_Ponderation.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Ponderation.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetPonderation, TypePonderation);

MK_DEFINIR_CLASSE(TNetPonderation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiauxTarvik, nullptr)

uint32_t TGestionnaireArticlesInitiauxPonderation::AssurerPonderation(bool AServeur, double ANumerateur,
                                                                     double ADenominateur) {
  TXiPonderation* ponderations = GetBaseXiTrv()->XiPonderation();
  uint32_t numero = 0;
  try {
    TypePonderation cle{};
    cle.Numerateur = ANumerateur;
    cle.Denominateur = ADenominateur;
    numero = ponderations->FIndexNumerateurDenominateur->NumeroPremierEgal(cle, 2);
    TListeProxiesServicesInvocables* services = GetBaseXiTrv()->Services();
    if (numero == 0 && !AServeur && services != nullptr) {
      IPtr<IServicePonderation> service;
      ServiceTrv_Ponderation::ServicePonderation(services, service);
      service->Creer(ANumerateur, ADenominateur, false, numero);
    }
  } catch (...) {
    // A manager never raises: the weighting then stays missing.
    numero = 0;
  }
  return numero;
}

void TGestionnaireArticlesInitiauxPonderation::InitialiserArticlesPredefinis(bool AServeur) {
  TXiPonderation* ponderations = GetBaseXiTrv()->XiPonderation();
  if (ponderations == nullptr) return;
  const uint32_t parDefaut = AssurerPonderation(AServeur, 60, 60);
  ponderations->SetNumeroPonderationParDefaut(parDefaut);
  const uint32_t predefinie = AssurerPonderation(AServeur, 50, 60);
  ponderations->AjouterPonderationProtegee(predefinie);
  try {
    ArticleInitialTraite(AServeur, parDefaut);
    ArticleInitialTraite(AServeur, predefinie);
  } catch (...) {
  }
}

TNetXi* TInstanciateurPonderation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXi* netXi =
      EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetPonderation>(),
                                  TXiPonderation::StaticClass(), u"PONDERATION",
                                  VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiPonderation::StaticClass(),
                         new TGestionnaireArticlesInitiauxPonderation(ANetBase->GetBaseXi()));
  return netXi;
}
