#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "domain/VlmEleve.h"
#include "domain/tests/DomaineEssai.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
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

TEST_F(ListesDeProfesseur, MatieresDesCoursDeLaClasseSelonLeDroitDeTousConsulter) {
  // A course of each of two teachers in the class; the first may not
  // consult every lesson book, the second may.
  TypeAutorisationProfesseur profil;
  Base->XiAutorisationProfesseur()->InitialiserArticle(profil);
  profil.Libelle = u"Lecteur";
  profil.AutInternet.AutCahierDeTexte.ToutConsulter = true;
  const uint32_t lecteur = Base.Professeur(u"LECTEUR", CreerLigne(*Base->XiAutorisationProfesseur(), profil));
  profil.Libelle = u"Sien";
  profil.AutInternet.AutCahierDeTexte.ToutConsulter = false;
  const uint32_t sien = Base.Professeur(u"SIEN", CreerLigne(*Base->XiAutorisationProfesseur(), profil));
  const uint32_t classe = Base.Classe(u"2A");
  uint32_t matieres[2] = {};
  const uint32_t professeurs[2] = {sien, lecteur};
  const char16_t* libelles[2] = {u"Histoire", u"Musique"};
  for (int i = 0; i < 2; ++i) {
    TypeMatiere matiere{};
    matiere.Libelle = libelles[i];
    matieres[i] = CreerLigne(*Base->XiMatiere(), matiere);
    TypeCours cours{};
    cours.NumeroMatiere = matieres[i];
    const uint32_t numero = CreerLigne(*Base->XiCours(), cours);
    for (const auto& [genre, ressource] :
         {std::pair{TypeGenreRessource::Classe, classe}, std::pair{TypeGenreRessource::Professeur, professeurs[i]}}) {
      TypeRelationCoursRessource lien{};
      lien.NumeroCours = numero;
      lien.GenreRessource = genre;
      lien.NumeroRessource = ressource;
      CreerLigne(*Base->XiRelationCoursRessource(), lien);
    }
  }
  IXMLNode parametres = Document.CreerElement(u"P");
  IXMLNode ressource = Document.CreerElement(u"Ressource");
  ressource.EcrireAttribut(u"G", u"1");
  ressource.EcrireAttribut(u"N", DepuisUtf8(IdentClasse(classe)));
  parametres.AjouterEnfant(ressource);
  auto matieresVues = [&](uint32_t AProfesseur, TypeGenreEspace AEspace) {
    IXMLNode reponse = Document.CreerElement(u"M");
    Builder().AjouterListeMatieres(reponse, parametres, AEspace, AProfesseur);
    std::string texte;
    for (const IXMLNode& noeud : reponse.SelectionnerNoeuds(u"ListeMatieres/Matiere/@L"))
      texte += (texte.empty() ? "" : " ") + U8(noeud.ValeurNoeud());
    return texte;
  };
  EXPECT_EQ(matieresVues(sien, Espace_Professeur), "Histoire");
  EXPECT_EQ(matieresVues(lecteur, Espace_Professeur), "Histoire Musique");
  // The academy sees the teacher's own courses only.
  EXPECT_EQ(matieresVues(lecteur, Espace_Academie), "Musique");
}

TEST_F(ListesDeProfesseur, ElevesRangesSousLeurClasseDuJour) {
  const uint32_t groupe = Base.Groupe(u"Allemand");
  const uint32_t classeA = Base.Classe(u"3A");
  const uint32_t classeB = Base.Classe(u"3B");
  const TDateTime debut = EncodeDate(2025, 9, 1);
  const TDateTime fin = EncodeDate(2026, 7, 3);
  const uint32_t eleves[3] = {Base.Eleve(u"ANDRE"), Base.Eleve(u"BRUN"), Base.Eleve(u"CARON")};
  const uint32_t classes[3] = {classeA, classeB, classeA};
  for (int i = 0; i < 3; ++i) {
    Base.Appartenance(TypeGenreRessource::Groupe, groupe, eleves[i], debut, fin);
    Base.Appartenance(TypeGenreRessource::Classe, classes[i], eleves[i], debut, fin);
  }
  Builder().AjouterElevesParClasse(Racine, groupe, 2, EncodeDate(2025, 11, 3));
  // One node per class, the pupils under the class they are in that day.
  ASSERT_EQ(Racine.SelectionnerNoeuds(u"Classe").size(), 2u);
  EXPECT_EQ(Racine.SelectionnerNoeuds(u"Classe[@N='" + DepuisUtf8(IdentClasse(classeA)) + u"']/Eleve").size(), 2u);
  EXPECT_EQ(Racine.SelectionnerNoeuds(u"Classe[@N='" + DepuisUtf8(IdentClasse(classeB)) + u"']/Eleve").size(), 1u);
}

TEST_F(ListesDeProfesseur, DisciplinesDuBrevetDUneClasseDeTroisieme) {
  // The exam of the class's pupil has three disciplines: one the teacher
  // teaches in the class, one he does not, one optional and not counted.
  const uint32_t principal = Base.Professeur(u"PRINCIPAL", Profil(false));
  const uint32_t collegue = Base.Professeur(u"COLLEGUE", Profil(false));
  const uint32_t classe = Base.Classe(u"3C", Base.Niveau(u"3ème", true), principal);
  TypeExamenScolaire examen{};
  examen.LibelleCourt = u"Générale";
  const uint32_t numeroExamen = CreerLigne(*Base->XiExamenScolaire(), examen);
  TypeEleve eleve{};
  eleve.Nom = u"EXAMEN";
  eleve.NumeroExamenScolaire = numeroExamen;
  const uint32_t numeroEleve = CreerLigne(*Base->XiEleve(), eleve);
  Base.Appartenance(TypeGenreRessource::Classe, classe, numeroEleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  uint32_t metas[3] = {};
  const char16_t* libelles[3] = {u"Français", u"Sciences", u"Latin"};
  for (int i = 0; i < 3; ++i) {
    TypeMetaMatiere meta{};
    meta.Libelle = libelles[i];
    metas[i] = CreerLigne(*Base->XiMetaMatiere(), meta);
    TypeRelationExamenScolaireMetaMatiere epreuve{};
    epreuve.NumeroExamenScolaire = numeroExamen;
    epreuve.NumeroMetaMatiere = metas[i];
    epreuve.Ordre = static_cast<uint32_t>(i);
    epreuve.Facultatif = i == 2;
    epreuve.NonCalculee = i == 2;
    CreerLigne(*Base->XiRelationExamenScolaireMetaMatiere(), epreuve);
  }
  TypeMatiere francais{};
  francais.Libelle = u"Français";
  francais.NumeroMetaMatiere = metas[0];
  const uint32_t numeroFrancais = CreerLigne(*Base->XiMatiere(), francais);
  Base.Service(GS_Matiere, numeroFrancais, classe, 0, principal, 0);
  Base.Service(GS_Matiere, numeroFrancais, classe, 0, collegue, 0);

  auto disciplines = [&](uint32_t AProfesseur) {
    IXMLNode reponse = Document.CreerElement(u"D");
    Builder().AjouterListeDOnglet(AProfesseur, Onglet_Saisie_AppreciationsBrevet_ParDiscipline, Espace_Professeur,
                                  reponse, 0, 0);
    std::string texte;
    for (const IXMLNode& noeud : reponse.SelectionnerNoeuds(u"Onglet/Classe/DisciplineBrevet")) {
      Chaine libelle;
      Chaine inactif;
      noeud.LireAttribut(u"L", libelle);
      texte += (texte.empty() ? "" : " ") + U8(libelle) + (noeud.LireAttribut(u"A", inactif) ? "(inactive)" : "");
    }
    return texte;
  };
  // The principal teacher sees every counted discipline, those he does not
  // teach inactive (his profile does not let him change the others'
  // appreciations); a colleague only what he teaches.
  EXPECT_EQ(disciplines(principal), "Français Sciences(inactive)");
  EXPECT_EQ(disciplines(collegue), "Français");
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

}  // namespace VlmUtilitaireHttpListeDeProfesseurTest
