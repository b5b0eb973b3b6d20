#include "storage/timetable/NetTableTrv_Salle.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/timetable/TableTrv_Site.h"

MK_COPIES_STOCKEES(TypeNetSalle, TypeSalle);

namespace {

// The fields both formats share once their texts are read.
void NetTableTrvSalleCopier(TNetXiTrv* ANetXi, TypeSalle& AArticle, uint32_t AIdent, uint32_t ANombreDOccurences,
                            uint32_t ACapacite, uint32_t AIdentSite, uint32_t AIdentSalleGEP,
                            IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = AIdent;
  AArticle.NombreDOccurences = static_cast<int32_t>(ANombreDOccurences);
  AArticle.Capacite = ACapacite;
  AArticle.NumeroSite = IdentVersNumero(base->XiSite(), AIdentSite, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSalleGEP =
      IdentVersNumero(base->XiSalleGEP(), AIdentSalleGEP, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.EstExtraite = false;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetSalle, TNetXiTrv, nullptr)

void TNetSalle::ConvertirDepuisNet(const TypeNetSalle& ANet, TypeSalle& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvSalleCopier(this, AArticle, ANet.Ident, ANet.NombreDOccurences, ANet.Capacite, ANet.IdentSite,
                         ANet.IdentSalleGEP, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetSalle::ConvertirVersNet(const TypeSalle& AArticle, TypeNetSalle& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                 uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.NombreDOccurences = static_cast<uint32_t>(AArticle.NombreDOccurences);
  ANet.IdentSite = NumeroVersIdent(base->XiSite(), AArticle.NumeroSite, true, 0, false, AErreur, GetXi());
  ANet.IdentSalleGEP = NumeroVersIdent(base->XiSalleGEP(), AArticle.NumeroSalleGEP, false, 0, false, AErreur, GetXi());
}

MK_DEFINIR_CLASSE(TNetSalleQELAvant1600, TNetXiTrv, nullptr)

void TNetSalleQELAvant1600::ConvertirDepuisNet(const TypeNetSalleQELAvant1600& ANet, TypeSalle& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvSalleCopier(this, AArticle, ANet.Ident, ANet.NombreDOccurences, ANet.Capacite, ANet.IdentSite,
                         ANet.IdentSalleGEP, AErreur);
  const TypeChaineCourte15 nom = ANet.Nom;
  const TypeChaineCourte40 infos = ANet.Infos;
  AArticle.Nom = nom.EnChaine();
  AArticle.Infos = infos.EnChaine();
  // The timetable product's e-mail of the person in charge is not carried
  // over: its rooms are read without it.
  AArticle.EmailResponsable.clear();
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxSalle, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxSalle::InitialiserArticlesSpeciaux(bool AServeur) {
  TXiSalle* salles = GetBaseXiTrv()->XiSalle();
  if (salles == nullptr) return;
  uint32_t numero = 0;
  try {
    TypeSalle cle{};
    numero = salles->FIndexNom->NumeroPremierEgal(cle, 1);
    TListeProxiesServicesInvocables* services = GetBaseXiTrv()->Services();
    if (numero == 0 && !AServeur && services != nullptr) {
      IPtr<IServiceSalle> service;
      ServiceTrv_Salle::ServiceSalle(services, service);
      service->Creer(Chaine(), numero);
    }
  } catch (...) {
    // A manager never raises: the empty room is then absent.
    numero = 0;
  }
  salles->SetNumeroSalleVide(numero);
  try {
    ArticleInitialTraite(AServeur, numero);
  } catch (...) {
  }
}

TNetXi* TInstanciateurSalle::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16})
                                 ? ClasseNetXi<TNetSalleQELAvant1600>()
                                 : ClasseNetXi<TNetSalle>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe, TXiSalle::StaticClass(),
                                  u"SALLE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiSalle::StaticClass(),
                         new TGestionnaireArticlesInitiauxSalle(ANetBase->GetBaseXi()));
  return netXi;
}
