#include "tables/reference/tests/BasePersonnelsEssai.h"

#include <string>

#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TablesCommunesEssai.h"

MK_DEFINIR_CLASSE(TBaseXiPersonnelsEssai, TBaseXi, nullptr)

void TBaseXiPersonnelsEssai::CreerParametres() {
  Contact = new TParametresContact();
  AjouterParametres(Contact);
}

void TBaseXiPersonnelsEssai::CreerTables() {
  CreerTablesLieuxEssai(*this);
  Civilites = new TXiCivilite();
  AjouterTable(Civilites);
  Authentifiants = new TXiAuthentifiant();
  AjouterTable(Authentifiants);
  LiveEdu = new TXiLiveEdu();
  AjouterTable(LiveEdu);
  CopiesGroupes = new TXiCopieGroupeUtilisateur();
  AjouterTable(CopiesGroupes);
  CopiesUtilisateurs = new TXiCopieUtilisateur(CopiesGroupes);
  AjouterTable(CopiesUtilisateurs);
  Fonctions = new TXiFonctionPersonnel();
  AjouterTable(Fonctions);
  Autorisations = new TXiAutorisationPersonnel();
  AjouterTable(Autorisations);
  Personnels =
      new TXiPersonnel(Authentifiants, Autorisations, Civilites, Coordonnees, CopiesUtilisateurs, Fonctions, LiveEdu);
  AjouterTable(Personnels);
}

void TGestionnaireFonctionsPersonnelEssai::CreerArticlesInitiaux(bool) {
  for (auto origine : {OCFP_Professeur, OCFP_AssistanteSociale, OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE}) {
    const Chaine nom = LibelleOrigineCreationFonctionPersonnel(origine);
    uint32_t numero = FFonctions->GetNumeroFonctionDOrigine(origine);
    if (numero == 0) numero = FFonctions->GetNumeroFonction(nom);
    TypeFonctionPersonnel fonction;
    if (numero != 0) {
      FFonctions->LireArticle(numero, fonction);
      if (fonction.OrigineCreation != origine) {
        fonction.OrigineCreation = origine;
        FFonctions->Modifier(numero, fonction);
      }
    } else {
      FFonctions->InitialiserArticle(fonction);
      fonction.OrigineCreation = origine;
      fonction.Nom = nom;
      fonction.GenreFonction = GenreFonctionDOrigine(origine);
      numero = FFonctions->Creer(fonction);
    }
    FFonctions->ProtegerFonction(numero);
  }
}

void TGestionnaireAutorisationsPersonnelEssai::CreerArticlesInitiaux(bool) {
  uint32_t numero = FAutorisations->GetNumeroAutorisationPredefinie();
  if (numero == 0) {
    numero = FAutorisations->GetNumeroAutorisation(u"Profil 1");
    TypeAutorisationPersonnel autorisation;
    if (numero != 0) {
      FAutorisations->LireArticle(numero, autorisation);
      autorisation.OrigineCreation = OCAPe_Pre_Profil1;
      FAutorisations->Modifier(numero, autorisation);
    } else {
      FAutorisations->InitialiserArticle(autorisation);
      autorisation.OrigineCreation = OCAPe_Pre_Profil1;
      autorisation.Libelle = u"Profil 1";
      numero = FAutorisations->Creer(autorisation);
    }
  }
  FAutorisations->ProtegerAutorisation(numero);
  FAutorisations->SetNumeroAutorisationParDefaut(numero);
}

TBasePersonnelsEssai::TBasePersonnelsEssai() : Base(TBaseXi::Creer<TBaseXiPersonnelsEssai>(0)), B(*Base) {
  B.Contact->Initialiser();
  B.DeclarerGestionnaireArticlesInitiaux(TXiFonctionPersonnel::StaticClass(),
                                         new TGestionnaireFonctionsPersonnelEssai(B.Fonctions));
  B.DeclarerGestionnaireArticlesInitiaux(TXiAutorisationPersonnel::StaticClass(),
                                         new TGestionnaireAutorisationsPersonnelEssai(B.Autorisations));
}

void TBasePersonnelsEssai::CreerArticlesInitiaux() { B.InitialiserArticlesInitiaux(nullptr, false); }

uint32_t TBasePersonnelsEssai::CreerCopieGroupe(const char16_t* ANom, uint32_t ANumeroOriginal) {
  TypeCopieGroupeUtilisateur copie;
  B.CopiesGroupes->InitialiserArticle(copie);
  copie.Nom = ANom;
  copie.NumeroOriginal = ANumeroOriginal;
  return B.CopiesGroupes->Creer(copie);
}

uint32_t TBasePersonnelsEssai::CreerCopieUtilisateur(const char16_t* ANom, uint32_t ANumeroOriginal,
                                                     uint32_t ANumeroCopieGroupe) {
  TypeCopieUtilisateur copie;
  B.CopiesUtilisateurs->InitialiserArticle(copie);
  copie.Nom = ANom;
  copie.NumeroOriginal = ANumeroOriginal;
  copie.NumeroCopieGroupe = ANumeroCopieGroupe;
  return B.CopiesUtilisateurs->Creer(copie);
}

uint32_t TBasePersonnelsEssai::CreerFonction(const char16_t* ANom, TypeGenreFonctionPersonnel AGenre,
                                             TypeOrigineCreationFonctionPersonnel AOrigine) {
  TypeFonctionPersonnel fonction;
  B.Fonctions->InitialiserArticle(fonction);
  fonction.Nom = ANom;
  fonction.GenreFonction = AGenre;
  fonction.OrigineCreation = AOrigine;
  return B.Fonctions->Creer(fonction);
}

uint32_t TBasePersonnelsEssai::CreerAutorisation(const char16_t* ALibelle) {
  return CreerArticleAvec(*B.Autorisations, &TypeAutorisationPersonnel::Libelle, ALibelle);
}

uint32_t TBasePersonnelsEssai::CreerAuthentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre,
                                                  TypeGenreConnexion AConnexion) {
  TypeAuthentifiant authentifiant;
  B.Authentifiants->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = AConnexion;
  authentifiant.Login.SetLogin(ALogin);
  return B.Authentifiants->Creer(authentifiant);
}

uint32_t TBasePersonnelsEssai::CreerCivilite(const char16_t* ANom) {
  return CreerArticleAvec(*B.Civilites, &TypeCivilite::Nom, ANom);
}

uint32_t TBasePersonnelsEssai::CreerVille(const char16_t* ALibelle) {
  return CreerArticleAvec(*B.Villes, &TypeVille::Libelle, ALibelle);
}

uint32_t TBasePersonnelsEssai::CreerCoordonnees(uint32_t ANumeroVille, const char16_t* AEmail, bool AEmailAutorise) {
  TypeCoordonnees coordonnees;
  B.Coordonnees->InitialiserArticle(coordonnees);
  coordonnees.NumeroVille = ANumeroVille;
  coordonnees.Email = AEmail;
  coordonnees.EmailAutorise = AEmailAutorise;
  return B.Coordonnees->Creer(coordonnees);
}

TypePersonnel TBasePersonnelsEssai::NouveauPersonnel(const char16_t* ANom, const char16_t* APrenom,
                                                     uint32_t ANumeroFonction) {
  TypePersonnel personnel;
  B.Personnels->InitialiserArticle(personnel);
  personnel.Nom = ANom;
  personnel.Prenom = APrenom;
  personnel.NumeroFonction = ANumeroFonction;
  ++FNumeroLogin;
  const Chaine suffixe = DepuisUtf8(std::to_string(FNumeroLogin));
  personnel.NumeroAuthentifiant = CreerAuthentifiant((u"PERSONNEL" + suffixe).c_str());
  personnel.NumeroAuthentifiantENT = CreerAuthentifiant((u"ENT" + suffixe).c_str(), GAut_ENT);
  return personnel;
}

uint32_t TBasePersonnelsEssai::CreerPersonnel(const char16_t* ANom, const char16_t* APrenom, uint32_t ANumeroFonction) {
  TypePersonnel personnel = NouveauPersonnel(ANom, APrenom, ANumeroFonction);
  return B.Personnels->Creer(personnel);
}
