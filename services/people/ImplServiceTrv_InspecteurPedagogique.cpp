#include "services/people/ImplServiceTrv_InspecteurPedagogique.h"

#include "base/BaseXiTrv.h"
#include "foundation/I_Resultat.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_RelationInspecteurDiscipline.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

MK_DEFINIR_CLASSE(TServiceInspecteurPedagogique, TServiceLocal, nullptr)

namespace {

const TResourceString rsInspecteurVisasNonSupprimes{
    "services.InspecteurVisasNonSupprimes",
    u"Suppression de l'inspecteur %s %s (ident %d) : des visas de cahier de textes n'ont pas été supprimés"};

// The random passwords given to an array of inspectors.
constexpr int32_t cLongueurMotDePasseAleatoireInspecteur = 6;

}  // namespace

TServiceInspecteurPedagogique::TServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                             TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceInspecteurPedagogique::EnregistrerProxies() {
  EnregistrerSiAbsent(DescriptionServiceInspecteurPedagogique, cMasqueClientsTrvEtVlm);
  EnregistrerLocal(IServiceIntegriteInspecteurPedagogique::IID);
}

TXiInspecteurPedagogique& TServiceInspecteurPedagogique::Xi() const { return *BaseTrv().XiInspecteurPedagogique(); }

TypeInspecteurPedagogique TServiceInspecteurPedagogique::Lire(uint32_t ANumeroInspecteurPedagogique) const {
  TypeInspecteurPedagogique inspecteur;
  Xi().LireArticle(ANumeroInspecteurPedagogique, inspecteur);
  return inspecteur;
}

// ---- Logins

void TServiceInspecteurPedagogique::DonnerAuthentifiant(TypeInspecteurPedagogique& AInspecteur,
                                                        TypeGenreAuthentifiant AGenre) {
  // No CAS login is generated: the inspector binds his own from the CAS
  // server (ModifierLoginCAS).
  if (AGenre == GAut_CAS) {
    AInspecteur.NumeroAuthentifiantCAS = 0;
    return;
  }
  const IPtr<IServiceAuthentifiant> authentifiants = ServiceListeBase<IServiceAuthentifiant>();
  const uint32_t numero = CreerAuthentifiantInitial(*authentifiants, *BaseTrv().RequetesAuthentifiantInspecteur(),
                                                    AGenre, AInspecteur.Nom, AInspecteur.Prenom);
  switch (AGenre) {
    case GAut_Tarvik: AInspecteur.NumeroAuthentifiant = numero; break;
    case GAut_ENT: AInspecteur.NumeroAuthentifiantENT = numero; break;
    case GAut_CAS: break;
    // Inspectors have no grade-book login: the one just made goes again.
    case GAut_Tessarin: authentifiants->Supprimer(numero); break;
  }
}

void TServiceInspecteurPedagogique::CompleterAuthentifiants(TypeInspecteurPedagogique& AInspecteur) {
  const TXiAuthentifiant& authentifiants = *BaseTrv().XiAuthentifiant();
  if (!authentifiants.ArticleExiste(AInspecteur.NumeroAuthentifiant)) DonnerAuthentifiant(AInspecteur, GAut_Tarvik);
  if (!authentifiants.ArticleExiste(AInspecteur.NumeroAuthentifiantENT)) DonnerAuthentifiant(AInspecteur, GAut_ENT);
  if (!authentifiants.ArticleExiste(AInspecteur.NumeroAuthentifiantCAS)) DonnerAuthentifiant(AInspecteur, GAut_CAS);
}

// ---- Creation

void TServiceInspecteurPedagogique::CreerSurModele(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction([&] {
    CompleterAuthentifiants(AInspecteurPedagogique);
    ANumeroCree = Creation<TypeInspecteurPedagogique>(Xi(), AInspecteurPedagogique);
  });
}

void TServiceInspecteurPedagogique::CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                                                  TypeCoordonnees& ACoordonnees,
                                                                  uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction([&] {
    AInspecteurPedagogique.NumeroCoordonnees = Creation<TypeCoordonnees>(*BaseTrv().XiCoordonnees(), ACoordonnees);
    CreerSurModele(AInspecteurPedagogique, ANumeroCree);
  });
}

void TServiceInspecteurPedagogique::Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) {
  TypeInspecteurPedagogique inspecteur;
  Xi().InitialiserArticle(inspecteur);
  inspecteur.Nom = ANom;
  inspecteur.Prenom = APrenom;
  CreerSurModele(inspecteur, ANumeroCree);
}

// ---- Fields

IPtr<IResultat> TServiceInspecteurPedagogique::ModifierCiviliteTableau(
    TOpenArray<uint32_t> ATableauInspecteurPedagogique, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauInspecteurPedagogique, AOption,
                          [&](uint32_t ANumero) { ModifierCivilite(ANumero, ANumeroCivilite); });
}

void TServiceInspecteurPedagogique::ModifierTableauDiscipline(uint32_t ANumeroInspecteurPedagogique,
                                                              TOpenArray<uint32_t> ATableauDiscipline) {
  Verifier(&Xi(), ANumeroInspecteurPedagogique, Controle::Modifiable);
  DansTransaction([&] {
    const IPtr<IServiceRelationInspecteurDiscipline> relations =
        ServiceListeBase<IServiceRelationInspecteurDiscipline>();
    const TCardinalDynArray anciennes =
        BaseTrv().XiRelationInspecteurDiscipline()->GetRelationsDInspecteur(ANumeroInspecteurPedagogique).VersTableau();
    relations->SupprimerTableau(anciennes, OOT_AnnulerSiErreur);
    relations->CreerTableau(ANumeroInspecteurPedagogique, ATableauDiscipline, OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceInspecteurPedagogique::ModifierTableauDisciplineTableau(
    TOpenArray<uint32_t> ATableauInspecteurPedagogique, TOpenArray<uint32_t> ATableauDiscipline,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauInspecteurPedagogique, AOption,
                          [&](uint32_t ANumero) { ModifierTableauDiscipline(ANumero, ATableauDiscipline); });
}

void TServiceInspecteurPedagogique::ModifierCoordonnees(uint32_t ANumeroInspecteurPedagogique,
                                                        TypeCoordonnees& ACoordonnees) {
  DansTransaction([&] {
    TypeInspecteurPedagogique inspecteur = Lire(ANumeroInspecteurPedagogique);
    const IPtr<IServiceCoordonnees> coordonnees = ServiceListeBase<IServiceCoordonnees>();
    if (BaseTrv().XiCoordonnees()->ArticleExiste(inspecteur.NumeroCoordonnees)) {
      coordonnees->ModifierSurModele(inspecteur.NumeroCoordonnees, ACoordonnees);
      return;
    }
    uint32_t numero = 0;
    coordonnees->CreerSurModele(ACoordonnees, numero);
    inspecteur.NumeroCoordonnees = numero;
    Ecriture(Xi(), ANumeroInspecteurPedagogique, inspecteur);
  });
}

// ---- Logins

void TServiceInspecteurPedagogique::ModifierAuthentifiant(uint32_t ANumeroInspecteurPedagogique,
                                                          TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) {
  const TypeInspecteurPedagogique inspecteur = Lire(ANumeroInspecteurPedagogique);
  if (!BaseTrv().XiAuthentifiant()->ArticleExiste(inspecteur.NumeroAuthentifiant))
    LeverResultatModificationImpossible(&Xi());
  ServiceListeBase<IServiceAuthentifiant>()->Modifier(inspecteur.NumeroAuthentifiant, AAuthentifiant, AActualiserDate);
}

void TServiceInspecteurPedagogique::ModifierAuthentifiantCAS(uint32_t ANumeroInspecteurPedagogique,
                                                             TypeAuthentifiant& AAuthentifiantCAS,
                                                             bool AActualiserDate) {
  DansTransaction([&] {
    TypeInspecteurPedagogique inspecteur = Lire(ANumeroInspecteurPedagogique);
    const IPtr<IServiceAuthentifiant> authentifiants = ServiceListeBase<IServiceAuthentifiant>();
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(inspecteur.NumeroAuthentifiantCAS)) {
      authentifiants->Modifier(inspecteur.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
      return;
    }
    uint32_t numero = 0;
    authentifiants->Creer(AAuthentifiantCAS, numero);
    inspecteur.NumeroAuthentifiantCAS = numero;
    Ecriture(Xi(), ANumeroInspecteurPedagogique, inspecteur);
  });
}

void TServiceInspecteurPedagogique::ModifierLoginENT(uint32_t ANumeroInspecteurPedagogique, const Chaine& ALoginENT) {
  if (!Xi().ArticleExiste(ANumeroInspecteurPedagogique)) LeverResultatModificationImpossible(&Xi());
  const TypeInspecteurPedagogique inspecteur = Lire(ANumeroInspecteurPedagogique);
  const TXiAuthentifiant& table = *BaseTrv().XiAuthentifiant();
  if (!table.ArticleExiste(inspecteur.NumeroAuthentifiantENT)) LeverResultatModificationImpossible(&Xi());
  DansTransaction([&] {
    // The deletion has him drop the CAS login first (his CAS number becomes
    // 0 through AffecterAuthentifiantInitialDeGenre).
    if (table.ArticleExiste(inspecteur.NumeroAuthentifiantCAS))
      Service<IServiceAuthentifiant>()->Supprimer(inspecteur.NumeroAuthentifiantCAS);
    ServiceListeBase<IServiceAuthentifiant>()->ModifierLoginEnHexa(inspecteur.NumeroAuthentifiantENT, ALoginENT);
  });
}

void TServiceInspecteurPedagogique::ModifierLoginCAS(uint32_t ANumeroInspecteurPedagogique, const Chaine& ALoginCAS) {
  Verifier(&Xi(), ANumeroInspecteurPedagogique, Controle::Modifiable);
  DansTransaction([&] {
    TypeInspecteurPedagogique inspecteur = Lire(ANumeroInspecteurPedagogique);
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(inspecteur.NumeroAuthentifiantCAS)) {
      authentifiants->ModifierLoginEnHexa(inspecteur.NumeroAuthentifiantCAS, ALoginCAS);
      return;
    }
    TypeAuthentifiant authentifiant;
    BaseTrv().XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = GAut_CAS;
    authentifiant.GenreConnexion = GConnex_Academie;
    authentifiant.Login.DepuisHexa(ALoginCAS);
    uint32_t numero = 0;
    authentifiants->Creer(authentifiant, numero);
    inspecteur.NumeroAuthentifiantCAS = numero;
    Ecriture(Xi(), ANumeroInspecteurPedagogique, inspecteur);
  });
}

void TServiceInspecteurPedagogique::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroInspecteurPedagogique,
                                                                        TypeGenreAuthentifiant AGenreAuthentifiant) {
  TypeInspecteurPedagogique inspecteur = Lire(ANumeroInspecteurPedagogique);
  DansTransaction([&] {
    DonnerAuthentifiant(inspecteur, AGenreAuthentifiant);
    Ecriture(Xi(), ANumeroInspecteurPedagogique, inspecteur);
  });
}

IPtr<IResultat> TServiceInspecteurPedagogique::ModifierLoginSelonModeTableau(
    TOpenArray<uint32_t> ATableauInspecteurPedagogique, TypeModeCalculLogin AMode, TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantInspecteur& requetes = *BaseTrv().RequetesAuthentifiantInspecteur();
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauInspecteurPedagogique, AOption, [&](uint32_t ANumero) {
    TypeAuthentifiant authentifiant;
    requetes.AuthentifiantPropre(ANumero, authentifiant);
    requetes.GenererIdentifiantIndividu(ANumero, AMode, GAut_Tarvik, authentifiant.Login);
    ModifierAuthentifiant(ANumero, authentifiant, false);
  });
}

IPtr<IResultat> TServiceInspecteurPedagogique::ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauInspecteurs,
                                                                       TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantInspecteur& requetes = *BaseTrv().RequetesAuthentifiantInspecteur();
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauInspecteurs, AOption, [&](uint32_t ANumero) {
    TypeLoginCrypte login;
    requetes.GenererIdentifiantIndividu(ANumero, MCL_Aleatoire, GAut_ENT, login);
    ModifierLoginENT(ANumero, login.EnHexa());
  });
}

IPtr<IResultat> TServiceInspecteurPedagogique::AffecterMotDePasseAleatoireTableau(
    TOpenArray<uint32_t> ATableauInspecteurPedagogique, TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantInspecteur& requetes = *BaseTrv().RequetesAuthentifiantInspecteur();
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauInspecteurPedagogique, AOption, [&](uint32_t ANumero) {
    TypeAuthentifiant authentifiant;
    requetes.AuthentifiantPropre(ANumero, authentifiant);
    requetes.ChaineAleatoire(cLongueurMotDePasseAleatoireInspecteur, authentifiant.MotDePasse);
    ModifierAuthentifiant(ANumero, authentifiant, true);
  });
}

// ---- Deletion

void TServiceInspecteurPedagogique::SupprimerVisas(uint32_t ANumeroInspecteurPedagogique,
                                                   const TypeInspecteurPedagogique& AInspecteur) {
  const TCardinalDynArray visas = BaseTrv()
                                      .XiVisaCahierDeTexte()
                                      ->NumerosVisasDIndividu(ANumeroInspecteurPedagogique, tGI_Inspecteur)
                                      .VersTableau();
  // The visas do not hold the deletion back: what fails is journaled, and a
  // visa left behind still makes the table refuse the inspector's row.
  Chaine echecs;
  try {
    const IPtr<IResultat> resultat =
        Service<IServiceVisaCahierDeTexte>()->SupprimerTableau(visas, OOT_ContinuerSiErreur);
    if (resultat && resultat->EstErreur()) I_Resultat::MessageComplet(resultat, false, u"\r\n", echecs);
  } catch (const Exception& e) {
    echecs = e.Message();
  }
  if (echecs.empty()) return;
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                               LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                               Format(LoadResString(rsInspecteurVisasNonSupprimes),
                                      {AInspecteur.Nom, AInspecteur.Prenom, static_cast<int64_t>(AInspecteur.Ident)}),
                               echecs, 1);
}

void TServiceInspecteurPedagogique::Supprimer(uint32_t ANumeroInspecteurPedagogique) {
  const uint32_t n = ANumeroInspecteurPedagogique;
  Verifier(&Xi(), n, Controle::Supprimable);
  const TypeInspecteurPedagogique inspecteur = Lire(n);
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    Service<IServiceInternetRelationActualitePublic>()->SupprimerTableau(
        base.XiInternetRelationActualitePublic()->GetRelationsDePublic(n, InternetPublic_Inspecteur).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceInternetRelationEvenementPublic>()->SupprimerTableau(
        base.XiInternetRelationEvenementPublic()->NumerosRelationsDePublic(n, InternetPublic_Inspecteur).VersTableau(),
        OOT_AnnulerSiErreur);
    const IPtr<IServiceStatsUtilisateurInternet> statistiques = Service<IServiceStatsUtilisateurInternet>();
    for (const uint32_t ligne :
         base.XiStatsUtilisateurInternet()->GetStatsDUtilisateur(Espace_Academie, n).VersTableau())
      statistiques->Supprimer(ligne);
    const IPtr<IServiceRelationInspecteurDiscipline> relations = Service<IServiceRelationInspecteurDiscipline>();
    for (const uint32_t relation : base.XiRelationInspecteurDiscipline()->GetRelationsDInspecteur(n).VersTableau())
      relations->Supprimer(relation);
    const IPtr<IServiceProfesseur> professeurs = Service<IServiceProfesseur>();
    for (const uint32_t professeur : base.XiProfesseur()->GetProfesseursDInspecteur(n).VersTableau())
      professeurs->ModifierInspecteur(professeur, 0);
    const IPtr<IServiceInternetEvenement> evenements = Service<IServiceInternetEvenement>();
    for (const uint32_t evenement :
         base.XiInternetEvenement()->NumerosEvenementsDIndividu(n, tGI_Inspecteur).VersTableau())
      evenements->ModifierIndividu(evenement, tGI_Administratif, 0);
    Service<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(GIM_IPR, n);
    Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GIM_IPR, n);
    SupprimerVisas(n, inspecteur);

    if (!Xi().Supprimer(n)) LeverResultatArticleParDefaut(&Xi());
    // His contact details and logins are his alone: their rows go through
    // their tables once nothing refers to them any more.
    TXiCoordonnees& coordonnees = *base.XiCoordonnees();
    if (coordonnees.ArticleExiste(inspecteur.NumeroCoordonnees) && !coordonnees.Supprimer(inspecteur.NumeroCoordonnees))
      LeverResultatArticleParDefaut(&coordonnees);
    TXiAuthentifiant& authentifiants = *base.XiAuthentifiant();
    for (const uint32_t authentifiant :
         {inspecteur.NumeroAuthentifiant, inspecteur.NumeroAuthentifiantENT, inspecteur.NumeroAuthentifiantCAS})
      if (authentifiants.ArticleExiste(authentifiant) && !authentifiants.Supprimer(authentifiant))
        LeverResultatArticleParDefaut(&authentifiants);
  });
}

// ---- IServiceIntegriteInspecteurPedagogique

bool TServiceInspecteurPedagogique::EstSupprimable(uint32_t ANumeroInspecteurPedagogique,
                                                   bool& AReferenceParProfesseurs, bool& ASuppressionInterdite) {
  Verifier(&Xi(), ANumeroInspecteurPedagogique, Controle::Existence);
  AReferenceParProfesseurs =
      BaseTrv().XiProfesseur()->GetProfesseursDInspecteur(ANumeroInspecteurPedagogique).Count() > 0;
  ASuppressionInterdite = !Xi().EstSupprimable(ANumeroInspecteurPedagogique);
  return !ASuppressionInterdite &&
         BaseTrv().XiVisaCahierDeTexte()->NumerosVisasDIndividu(ANumeroInspecteurPedagogique, tGI_Inspecteur).Count() ==
             0;
}

bool TServiceInspecteurPedagogique::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceInspecteurPedagogique, IServiceInspecteurPedagogique,
                            IServiceIntegriteInspecteurPedagogique>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InspecteurPedagogique_Operations.inc"
