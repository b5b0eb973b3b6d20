#include "storage/people/NetTableTrv_Personnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"

MK_COPIES_STOCKEES(TypeNetPersonnel, TypePersonnel);

MK_DEFINIR_CLASSE(TNetPersonnel, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPersonnelAvant21, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPersonnelAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxPersonnel, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

template <class T>
TXiClientServeur_* NetTableTrv_PersonnelTable(T* ATable) {
  return static_cast<TXiClientServeur_*>(ATable);
}

// The fields and references that every stored form holds; the workspace
// credential is left to the caller.
template <class TStocke>
void NetTableTrv_PersonnelDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, TypePersonnel& AArticle,
                                    IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  auto lire = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire) {
    return IdentVersNumero(ATable, AIdent, AObligatoire, 0, false, AErreur, proprietaire);
  };
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationPersonnel>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(ANet.OrigineCreation & 0xFF),
                               OCPe_Expl_ConseilDiscipline + 1, u"OrigineCreation"));
  AArticle.Nom = ANet.Nom;
  AArticle.Prenom = ANet.Prenom;
  AArticle.NumeroCivilite = lire(NetTableTrv_PersonnelTable(base->XiCivilite()), ANet.IdentCivilite, false);
  AArticle.NumeroFonction = lire(NetTableTrv_PersonnelTable(base->XiFonctionPersonnel()), ANet.IdentFonction, false);
  TXiClientServeur_* authentifiants = NetTableTrv_PersonnelTable(base->XiAuthentifiant());
  AArticle.NumeroAuthentifiant = lire(authentifiants, ANet.IdentAuthentifiant, true);
  AArticle.NumeroAuthentifiantCAS = lire(authentifiants, ANet.IdentAuthentifiantCAS, false);
  AArticle.NumeroCoordonnees = lire(NetTableTrv_PersonnelTable(base->XiCoordonnees()), ANet.IdentCoordonnees, false);
  AArticle.NumeroAutorisation =
      lire(NetTableTrv_PersonnelTable(base->XiAutorisationPersonnel()), ANet.IdentAutorisation, false);
  AArticle.AutoriseSanction = ANet.AutoriseSanction;
  AArticle.PresidentConseil = ANet.PresidentConseil;
  AArticle.DestinataireInfosGenerales = ANet.DestinataireInfosGenerales;
  AArticle.DestinataireInfosParent = ANet.DestinataireInfosParent;
}

// The workspace credential of a member of a base below 20; 0 when it cannot
// be made.
uint32_t NetTableTrv_PersonnelCreerENT(TBaseXiTrv* ABase, const Chaine& ANom, const Chaine& APrenom) {
  if (ABase == nullptr || ABase->XiAuthentifiant() == nullptr || ABase->RequetesAuthentifiantPersonnel() == nullptr)
    return 0;
  try {
    TypeAuthentifiant authentifiant;
    ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = GAut_ENT;
    authentifiant.GenreConnexion = GConnex_PersonnelProfs;
    TRequetesAuthentifiantPersonnel* requetes = ABase->RequetesAuthentifiantPersonnel();
    requetes->GenererIdentifiant(ANom, APrenom, GAut_ENT, 0, authentifiant.Login);
    requetes->MotDePasseInitial(GAut_ENT, authentifiant.MotDePasse);
    IPtr<IServiceAuthentifiant> service;
    ServiceTrv_Authentifiant::ServiceAuthentifiant(ABase->Services(), service);
    uint32_t numero = 0;
    service->Creer(authentifiant, numero);
    return numero;
  } catch (...) {
    // The member is still read, without that credential.
    return 0;
  }
}

struct TNetTableTrv_PersonnelInitial {
  const TResourceString* Nom;
  TypeOrigineCreationFonctionPersonnel Fonction;  // the predefined function of that name; OCFP_Utilisateur: none
  TypeOrigineCreationPersonnel Origine;
};

const TNetTableTrv_PersonnelInitial cNetTableTrv_PersonnelInitiaux[] = {
    {&rsStockagePersonnelChefDEtablissement, OCFP_Proviseur, OCPe_Expl_ChefDEtab},
    {&rsStockagePersonnelCPE, OCFP_CPE, OCPe_Expl_CPE},
    {&rsStockagePersonnelAssSociale, OCFP_AssistanteSociale, OCPe_Expl_AssSociale},
    {&rsStockagePersonnelSurveillant, OCFP_Surveillant, OCPe_Expl_Surveillant},
    {&rsStockagePersonnelConseilDeDiscipline, OCFP_Utilisateur, OCPe_Expl_ConseilDiscipline},
};

}  // namespace

void TNetPersonnel::ConvertirDepuisNet(const TypeNetPersonnel& ANet, TypePersonnel& AArticle, IPtr<IResultat>& AErreur,
                                       uint8_t) {
  AErreur.reset();
  NetTableTrv_PersonnelDepuisNet(this, ANet, AArticle, AErreur);
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.NumeroAuthentifiantENT =
      IdentVersNumero(base->XiAuthentifiant(), ANet.IdentAuthentifiantENT, true, 0, false, AErreur, GetXi());
  AArticle.NumeroLiveEdu = IdentVersNumero(base->XiLiveEdu(), ANet.IdentLiveEdu, false, 0, false, AErreur, GetXi());
  AArticle.NumeroCopieUtilisateur =
      IdentVersNumero(base->XiCopieUtilisateur(), ANet.IdentCopieUtilisateur, false, 0, false, AErreur, GetXi());
  AArticle.EtatLienUtilisateur = static_cast<TypeEtatLienUtilisateur>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.EtatLienUtilisateur & 0xFF),
                               ELU_Desynchronise + 1, u"EtatLienUtilisateur"));
}

void TNetPersonnel::ConvertirVersNet(const TypePersonnel& AArticle, TypeNetPersonnel& ANet, IPtr<IResultat>& AErreur,
                                     uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  auto ecrire = [&](TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire) {
    return NumeroVersIdent(ATable, ANumero, AObligatoire, 0, false, AErreur, GetXi());
  };
  TXiClientServeur_* authentifiants = NetTableTrv_PersonnelTable(base->XiAuthentifiant());
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint32_t>(AArticle.OrigineCreation);
  ANet.IdentCivilite = ecrire(NetTableTrv_PersonnelTable(base->XiCivilite()), AArticle.NumeroCivilite, false);
  ANet.IdentFonction = ecrire(NetTableTrv_PersonnelTable(base->XiFonctionPersonnel()), AArticle.NumeroFonction, false);
  ANet.IdentAuthentifiant = ecrire(authentifiants, AArticle.NumeroAuthentifiant, true);
  ANet.IdentAuthentifiantENT = ecrire(authentifiants, AArticle.NumeroAuthentifiantENT, true);
  ANet.IdentAuthentifiantCAS = ecrire(authentifiants, AArticle.NumeroAuthentifiantCAS, false);
  ANet.IdentCoordonnees = ecrire(NetTableTrv_PersonnelTable(base->XiCoordonnees()), AArticle.NumeroCoordonnees, false);
  ANet.IdentAutorisation =
      ecrire(NetTableTrv_PersonnelTable(base->XiAutorisationPersonnel()), AArticle.NumeroAutorisation, false);
  ANet.IdentLiveEdu = ecrire(NetTableTrv_PersonnelTable(base->XiLiveEdu()), AArticle.NumeroLiveEdu, false);
  ANet.IdentCopieUtilisateur =
      ecrire(NetTableTrv_PersonnelTable(base->XiCopieUtilisateur()), AArticle.NumeroCopieUtilisateur, false);
  ANet.EtatLienUtilisateur = static_cast<uint32_t>(AArticle.EtatLienUtilisateur);
}

void TNetPersonnelAvant21::ConvertirDepuisNet(const TypeNetPersonnelAvant21& ANet, TypePersonnel& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_PersonnelDepuisNet(this, ANet, AArticle, AErreur);
  AArticle.NumeroAuthentifiantENT = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiAuthentifiant(),
                                                    ANet.IdentAuthentifiantENT, true, 0, false, AErreur, GetXi());
}

void TNetPersonnelAvantTarvik::ConvertirDepuisNet(const TypeNetPersonnelAvantTarvik& ANet, TypePersonnel& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_PersonnelDepuisNet(this, ANet, AArticle, AErreur);
  AArticle.NumeroAuthentifiantENT =
      NetTableTrv_PersonnelCreerENT(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.Nom, ANet.Prenom);
}

void TGestionnaireArticlesInitiauxPersonnel::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiPersonnel* personnels = base->XiPersonnel();
  if (personnels == nullptr || ANbArticles != 0) return;
  for (const TNetTableTrv_PersonnelInitial& initial : cNetTableTrv_PersonnelInitiaux) {
    const Chaine nom = LoadResString(*initial.Nom);
    uint32_t numero = 0;
    bool trouveParOrigine = false;
    try {
      numero = personnels->GetNumeroPersonnelDOrigine(initial.Origine);
      trouveParOrigine = numero != 0;
      if (numero == 0) numero = personnels->GetNumeroPersonnel(nom, Chaine());
    } catch (...) {
      numero = 0;
    }
    if (numero == 0) {
      try {
        IPtr<IServicePersonnel> service;
        ServiceTrv_Personnel::ServicePersonnel(base->Services(), service);
        service->Creer(nom, Chaine(), numero);
        TXiFonctionPersonnel* fonctions = base->XiFonctionPersonnel();
        if (numero != 0 && initial.Fonction != OCFP_Utilisateur && fonctions != nullptr) {
          // The function is found by its name, the same text as its origin's.
          const uint32_t fonction =
              fonctions->GetNumeroFonction(LibelleOrigineCreationFonctionPersonnel(initial.Fonction));
          if (fonction != 0) service->ModifierFonction(numero, fonction);
        }
      } catch (...) {
        // A default member that cannot be made is left out.
      }
    }
    if (numero == 0 || trouveParOrigine) continue;
    try {
      TypePersonnel personnel;
      personnels->LireArticle(numero, personnel);
      personnel.OrigineCreation = initial.Origine;
      personnels->Modifier(numero, personnel);
    } catch (...) {
      // The member stays a user's one.
    }
  }
}

TNetXi* TInstanciateurPersonnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe;
  if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetPersonnelAvantTarvik>();
  else if (VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetPersonnelAvant21>();
  else
    classe = ClasseNetXi<TNetPersonnel>();
  TNetXi* netXi = EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                              TXiPersonnel::StaticClass(), u"PERSONNEL",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiPersonnel::StaticClass(),
                         new TGestionnaireArticlesInitiauxPersonnel(ANetBase->GetBaseXi()));
  return netXi;
}
