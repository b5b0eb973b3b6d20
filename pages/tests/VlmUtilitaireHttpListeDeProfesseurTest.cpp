#include <gtest/gtest.h>

#include <string>

#include "domain/tests/DomaineEssai.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/reference/TableTrv_AutorisationProfesseur.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/VlmXmlDonnee.h"

namespace VlmUtilitaireHttpListeDeProfesseurTest {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The tabs every teacher keeps, whatever his classes.
TypeGenresOngletInternet OngletsDeBase() {
  TypeGenresOngletInternet onglets;
  for (const TypeGenreOngletInternet onglet :
       {Onglet_Actualites, Onglet_Agenda, Onglet_Menus, Onglet_Vacances, Onglet_EmploiDuTemps, Onglet_Compte,
        Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences, Onglet_InfosPerso, Onglet_ListeEvaluation,
        Onglet_CahierDeTexte_Progression, Onglet_Affectation_Progression})
    onglets.Inclure(onglet);
  return onglets;
}

// A current test base, the builders over it and an answer "R"; a teacher
// whose profile may or may not see every report card, a class he teaches
// without being its principal teacher and one he is principal of.
class ListesDeProfesseur : public ::testing::Test {
 protected:
  ListesDeProfesseur()
      : Donnee(Base.Base),
        Liste(Base.Base, &Donnee, nullptr),
        Document(TDocumentXml::Creer()),
        Racine(Document.CreerElement(u"R")) {
    Document.SetElementDocument(Racine);
  }
  TUtilitaireListeDeProfesseur& Builder() { return *Liste.UtilitaireListeDeProfesseur(); }
  uint32_t Profil(bool AAccesToutBulletin) {
    TypeAutorisationProfesseur profil;
    Base->XiAutorisationProfesseur()->InitialiserArticle(profil);
    profil.Libelle = AAccesToutBulletin ? u"Tous les bulletins" : u"Ses classes";
    profil.AutInternet.AccesToutBulletin = AAccesToutBulletin;
    return CreerLigne(*Base->XiAutorisationProfesseur(), profil);
  }
  // The teacher, with a service in each of two classes; principal teacher of
  // the second.
  uint32_t ProfesseurDeDeuxClasses(bool AAccesToutBulletin) {
    const uint32_t professeur = Base.Professeur(u"FAURE", Profil(AAccesToutBulletin));
    TypeMatiere matiere{};
    matiere.Libelle = u"Anglais";
    Anglais = CreerLigne(*Base->XiMatiere(), matiere);
    Enseignee = Base.Classe(u"6A");
    Principale = Base.Classe(u"6B", 0, 0, professeur);
    Base.Service(GS_Matiere, Anglais, Enseignee, 0, professeur, 0);
    Base.Service(GS_Matiere, Anglais, Principale, 0, professeur, 0);
    return professeur;
  }
  std::string IdentClasse(uint32_t AClasse) const {
    return std::to_string(Base->XiClasse()->GetIdentDeNumero(AClasse));
  }
  std::string Classes(const IXMLNode& ANoeud, ChaineVue AChemin) const {
    std::string texte;
    for (const IXMLNode& noeud : ANoeud.SelectionnerNoeuds(AChemin)) {
      Chaine numero;
      noeud.LireAttribut(u"N", numero);
      texte += (texte.empty() ? "" : " ") + U8(numero);
    }
    return texte;
  }

  TBaseCouranteEssai Base;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  IXMLNode Racine;
  uint32_t Anglais = 0;
  uint32_t Enseignee = 0;
  uint32_t Principale = 0;
};

TEST_F(ListesDeProfesseur, SansClasseLesDouzeOngletsDeBase) {
  const uint32_t professeur = Base.Professeur(u"SEUL", Profil(true));
  TypeGenresOngletInternet onglets;
  Builder().AjouterListesDuProfesseur(professeur, Racine, onglets, Espace_Professeur);
  EXPECT_TRUE(onglets == OngletsDeBase());
  EXPECT_TRUE(Racine.SelectionnerNoeuds(u"//Classe").empty());
}

TEST_F(ListesDeProfesseur, LeBulletinSeulementDesClassesDontIlEstPrincipal) {
  const uint32_t professeur = ProfesseurDeDeuxClasses(false);
  TypeGenresOngletInternet onglets;
  Builder().AjouterListesDuProfesseur(professeur, Racine, onglets, Espace_Professeur);
  const std::string deux = IdentClasse(Enseignee) + " " + IdentClasse(Principale);
  // The general list (with its periods) and the marks hold both classes;
  // the report cards and the general appreciations only his own.
  EXPECT_EQ(Classes(Racine, u"Classe[@G='1']"), deux);
  EXPECT_EQ(Classes(Racine, u"Onglet[@G='23']/Classe[@G='1']"), deux);
  EXPECT_EQ(Classes(Racine, u"Onglet[@G='13']/Classe"), IdentClasse(Principale));
  EXPECT_EQ(Classes(Racine, u"Onglet[@G='27']/Classe"), IdentClasse(Principale));
  // No final-year class: no brevet tab.
  EXPECT_EQ(Classes(Racine, u"Onglet[@G='34']/Classe"), "");
  for (const TypeGenreOngletInternet onglet :
       {Onglet_Saisie_Notes, Onglet_Bulletin, Onglet_Releve, Onglet_Saisie_AppreciationsGenerales})
    EXPECT_TRUE(onglets.Contient(onglet)) << onglet;
  EXPECT_FALSE(onglets.Contient(Onglet_FicheBrevet));
  EXPECT_FALSE(onglets.Contient(Onglet_ListeEvaluationHistorique));

  // A colleague of the same classes who may see every report card.
  IXMLNode tous = Document.CreerElement(u"T");
  const uint32_t lecteur = Base.Professeur(u"GIRARD", Profil(true));
  Base.Service(GS_Matiere, Anglais, Enseignee, 0, lecteur, 0);
  Base.Service(GS_Matiere, Anglais, Principale, 0, lecteur, 0);
  EXPECT_TRUE(Builder().AjouterListeDOnglet(lecteur, Onglet_Bulletin, Espace_Professeur, tous, 0, 0));
  EXPECT_EQ(Classes(tous, u"Onglet[@G='13']/Classe"), IdentClasse(Enseignee) + " " + IdentClasse(Principale));
}

TEST_F(ListesDeProfesseur, DansLEspaceEtablissementSansConteneur) {
  const uint32_t professeur = ProfesseurDeDeuxClasses(false);
  EXPECT_TRUE(Builder().AjouterListeDOnglet(professeur, Onglet_Saisie_Notes, Espace_Etablissement, Racine, 0, 0));
  EXPECT_EQ(U8(Racine.Xml()), "<R><Classe G=\"1\" N=\"" + IdentClasse(Enseignee) + "\" L=\"6A\"/><Classe G=\"1\" N=\"" +
                                  IdentClasse(Principale) + "\" L=\"6B\"/></R>");
}

}  // namespace VlmUtilitaireHttpListeDeProfesseurTest
