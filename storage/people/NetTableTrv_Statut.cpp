#include "storage/people/NetTableTrv_Statut.h"


#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Statut.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_COPIES_STOCKEES(TypeNetStatut, TypeStatut);
MK_COPIES_STOCKEES_LECTURE(TypeNetStatutTrvAvant20_0_0, TypeStatut);
MK_COPIES_STOCKEES_LECTURE(TypeNetStatutQELAvant1600, TypeStatut);

namespace {

TypeOrigineCreationStatutProfesseur NetTableTrvStatutOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                             TypeOrigineCreationStatutProfesseur AOrigine) {
  return static_cast<TypeOrigineCreationStatutProfesseur>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(AOrigine), OCST_Pre_Definitif + 1, u"OrigineCreation"));
}

TypeStatutProfesseur NetTableTrvStatutStatut(TNetXi* ANetXi, IPtr<IResultat>& AErreur, TypeStatutProfesseur AStatut) {
  return static_cast<TypeStatutProfesseur>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AStatut), STP_Aucun + 1, u"Statut"));
}

}  // namespace

namespace NetTableTrv_Statut {

TypeOrigineCreationStatutProfesseur OrigineCreationDeLibelle(const Chaine& ALibelle, uint8_t APays) {
  // The labels the older formats wrote, in the language of the edition.
  const char16_t* definitif = u"Définitif";
  const char16_t* provisoire = u"Provisoire";
  if (APays == 1) {
    definitif = u"Titolare";
    provisoire = u"Provvisorio";
  } else if (APays == 6) {
    definitif = u"Definitive";
    provisoire = u"Temporary";
  }
  if (AnsiSameText(ALibelle, definitif)) return OCST_Pre_Definitif;
  if (AnsiSameText(ALibelle, provisoire)) return OCST_Pre_Provisoire;
  return OCST_Utilisateur;
}

TypeOrigineCreationStatutProfesseur OrigineCreationDeLibelle(const Chaine& ALibelle) {
  return OrigineCreationDeLibelle(ALibelle, static_cast<uint8_t>(GetPaysDistribution()));
}

}  // namespace NetTableTrv_Statut

MK_DEFINIR_CLASSE(TNetStatut, TNetXiTrv, nullptr)

void TNetStatut::ConvertirDepuisNet(const TypeNetStatut& ANet, TypeStatut& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvStatutOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Statut = NetTableTrvStatutStatut(this, AErreur, ANet.Statut);
}

MK_DEFINIR_CLASSE(TNetStatutTrvAvant20_0_0, TNetXiTrv, nullptr)

void TNetStatutTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetStatutTrvAvant20_0_0& ANet, TypeStatut& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte50 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvStatutOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.Statut = NetTableTrvStatutStatut(this, AErreur, ANet.Statut);
}

MK_DEFINIR_CLASSE(TNetStatutQELAvant1600, TNetXiTrv, nullptr)

void TNetStatutQELAvant1600::ConvertirDepuisNet(const TypeNetStatutQELAvant1600& ANet, TypeStatut& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte50 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.OrigineCreation = NetTableTrv_Statut::OrigineCreationDeLibelle(AArticle.Libelle);
  AArticle.Statut = NetTableTrvStatutStatut(this, AErreur, ANet.Statut);
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxStatut, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxStatut::InitialiserArticlesPredefinis(bool AServeur) {
  InitialiserStatut(AServeur, LoadResString(rsStockageStatutDefinitif), OCST_Pre_Definitif, STP_Definitif);
  InitialiserStatut(AServeur, LoadResString(rsStockageStatutProvisoire), OCST_Pre_Provisoire, STP_Provisoire);
}

void TGestionnaireArticlesInitiauxStatut::InitialiserStatut(bool AServeur, const Chaine& ALibelle,
                                                            TypeOrigineCreationStatutProfesseur AOrigine,
                                                            TypeStatutProfesseur AStatut) {
  TXiStatut* statuts = GetBaseXiTrv()->XiStatut();
  if (statuts == nullptr) return;
  uint32_t numero = 0;
  try {
    TypeStatut cle{};
    cle.OrigineCreation = AOrigine;
    if (statuts->FIndexOrigineCreation->NumeroPremierEgal(cle, 1) != 0) return;
    cle.Libelle = ALibelle;
    numero = statuts->FIndexLibelle->NumeroPremierEgal(cle, 1);
    TListeProxiesServicesInvocables* services = GetBaseXiTrv()->Services();
    if (numero == 0 && !AServeur && services != nullptr) {
      IPtr<IServiceStatut> service;
      ServiceTrv_Statut::ServiceStatut(services, service);
      service->Creer(ALibelle, AStatut, AOrigine, numero);
    }
  } catch (...) {
    // A manager never raises: the status is then absent.
    numero = 0;
  }
  if (numero == 0) return;
  // A status of the predefined label becomes the predefined status (its
  // kind kept), even when the base comes from the main server.
  try {
    TypeStatut statut;
    statuts->LireArticle(numero, statut);
    statut.OrigineCreation = AOrigine;
    statuts->Modifier(numero, statut);
  } catch (...) {
  }
  try {
    ArticleInitialTraite(AServeur, numero);
  } catch (...) {
  }
}

TNetXi* TInstanciateurStatut::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetStatut>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetStatutQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetStatutTrvAvant20_0_0>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe, TXiStatut::StaticClass(),
                                  u"STATUT", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiStatut::StaticClass(),
                         new TGestionnaireArticlesInitiauxStatut(ANetBase->GetBaseXi()));
  return netXi;
}
