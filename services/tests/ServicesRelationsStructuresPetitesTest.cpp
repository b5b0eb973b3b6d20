// The seven small link services of the school's structure on a small school
// base, all real: the elements' sub-families (the family's kinds checked,
// the replacement of an element's sub-families), the languages, options and
// orientations of the establishments, the orientations of the levels with
// their nature, the inspectors' disciplines and the companies' trades.
// What each creation stores and refuses, which deletion and creation arrays
// count their successes, and that no call works inside a transaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "datacore/NetBase.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/forecast/ImplServiceTrv_RelationEtablissementLV1.h"
#include "services/forecast/ImplServiceTrv_RelationOptionEtablissement.h"
#include "services/forecast/ImplServiceTrv_RelationOrientationEtablissement.h"
#include "services/forecast/ImplServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/internships/ImplServiceTrv_RelationEntrepriseMetier.h"
#include "services/people/ImplServiceTrv_RelationInspecteurDiscipline.h"
#include "services/structure/ImplServiceTrv_RelationFamille.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/HookTransactionsEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/forecast/TableTrv_LV1.h"
#include "tables/internships/TableTrv_Metier.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/structure/TableTrv_SousFamille.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace ServicesRelationsStructuresPetitesTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using VN = std::vector<uint32_t>;

Chaine Nom(const char* APrefixe, uint32_t ARang) { return DepuisUtf8(std::string(APrefixe) + std::to_string(ARang)); }

class RelationsStructuresPetites : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationFamille>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationEtablissementLV1>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationOptionEtablissement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationOrientationEtablissement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationOrientationNiveau>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationInspecteurDiscipline>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationEntrepriseMetier>(B.Liste(), &B.Base(), B.NetBase());
    Familles = ServicesInvocables::Service<IServiceRelationFamille>(B.Liste());
    LV1 = ServicesInvocables::Service<IServiceRelationEtablissementLV1>(B.Liste());
    Options = ServicesInvocables::Service<IServiceRelationOptionEtablissement>(B.Liste());
    OrientationsEtablissement = ServicesInvocables::Service<IServiceRelationOrientationEtablissement>(B.Liste());
    OrientationsNiveau = ServicesInvocables::Service<IServiceRelationOrientationNiveau>(B.Liste());
    Inspecteurs = ServicesInvocables::Service<IServiceRelationInspecteurDiscipline>(B.Liste());
    Metiers = ServicesInvocables::Service<IServiceRelationEntrepriseMetier>(B.Liste());
    for (TXi* table :
         {static_cast<TXi*>(Base().XiRelationFamille()), static_cast<TXi*>(Base().XiRelationEtablissementLV1()),
          static_cast<TXi*>(Base().XiRelationOptionEtablissement()),
          static_cast<TXi*>(Base().XiRelationOrientationEtablissement()),
          static_cast<TXi*>(Base().XiRelationOrientationNiveau()),
          static_cast<TXi*>(Base().XiRelationInspecteurDiscipline()),
          static_cast<TXi*>(Base().XiRelationEntrepriseMetier())})
      table->AjouterHook(new THookTransactionsEssai(table, B.NetBase(), &EnTransaction));
  }
  void TearDown() override {
    // Every change of every test was made outside any transaction.
    EXPECT_FALSE(EnTransaction.empty());
    EXPECT_EQ(std::count(EnTransaction.begin(), EnTransaction.end(), true), 0);
    Familles.reset();
    LV1.reset();
    Options.reset();
    OrientationsEtablissement.reset();
    OrientationsNiveau.reset();
    Inspecteurs.reset();
    Metiers.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  uint32_t Famille(TypeGenresFamille AGenres) {
    TypeFamille famille{};
    famille.Nom = Nom("Famille ", Base().XiFamille()->NbArticles());
    famille.GenresFamille = AGenres;
    return LigneBrute(*Base().XiFamille(), famille);
  }
  uint32_t SousFamille(uint32_t AFamille) {
    TypeSousFamille sousFamille{};
    sousFamille.Nom = Nom("Sous-famille ", Base().XiSousFamille()->NbArticles());
    sousFamille.NumeroFamille = AFamille;
    return LigneBrute(*Base().XiSousFamille(), sousFamille);
  }
  uint32_t Matiere() {
    TypeMatiere matiere;
    Base().XiMatiere()->InitialiserArticle(matiere);
    matiere.Code = Nom("M", Base().XiMatiere()->NbArticles());
    matiere.Libelle = matiere.Code;
    return Base().XiMatiere()->Creer(matiere);
  }
  uint32_t Etablissement() {
    TypeEtablissement etablissement{};
    etablissement.Nom = Nom("Lycée ", Base().XiEtablissement()->NbArticles());
    return LigneBrute(*Base().XiEtablissement(), etablissement);
  }
  uint32_t Orientation() {
    TypeOrientation orientation{};
    orientation.Libelle = Nom("Voie ", Base().XiOrientation()->NbArticles());
    return LigneBrute(*Base().XiOrientation(), orientation);
  }
  uint32_t Discipline() {
    TypeDiscipline discipline{};
    discipline.Nom = Nom("D", Base().XiDiscipline()->NbArticles());
    return LigneBrute(*Base().XiDiscipline(), discipline);
  }
  // The element's family links, as (sub-family, family) pairs.
  std::vector<VN> LiensDe(TypeGenreFamille AGenre, uint32_t AElement) {
    TCardinalDynArray liens;
    Base().XiRelationFamille()->NumerosRelationsDElement(AElement, AGenre, liens);
    std::vector<VN> paires;
    for (const uint32_t lien : liens) {
      const TypeRelationFamille relation = Lire(*Base().XiRelationFamille(), lien);
      paires.push_back({relation.NumeroSousFamille, relation.NumeroFamille});
    }
    std::sort(paires.begin(), paires.end());
    return paires;
  }

  TBaseServicesEssai B;
  std::vector<bool> EnTransaction;
  IPtr<IServiceRelationFamille> Familles;
  IPtr<IServiceRelationEtablissementLV1> LV1;
  IPtr<IServiceRelationOptionEtablissement> Options;
  IPtr<IServiceRelationOrientationEtablissement> OrientationsEtablissement;
  IPtr<IServiceRelationOrientationNiveau> OrientationsNiveau;
  IPtr<IServiceRelationInspecteurDiscipline> Inspecteurs;
  IPtr<IServiceRelationEntrepriseMetier> Metiers;
};

// The kind of the element is checked against the family of the sub-family,
// whose family the link takes.
TEST_F(RelationsStructuresPetites, UnLienDeFamilleSuitLesGenresDeSaFamille) {
  const uint32_t desMatieres = Famille(TypeGenresFamille{FAM_Matiere});
  const uint32_t deTout = Famille(TypeGenresFamille{FAM_Matiere, FAM_Eleve});
  const uint32_t sousMatieres = SousFamille(desMatieres);
  const uint32_t sousTout = SousFamille(deTout);
  const uint32_t eleve = B.CreerEleve(u"DURAND", 0);
  const uint32_t matiere = Matiere();
  TXiRelationFamille& liens = *Base().XiRelationFamille();

  uint32_t lien = 77;
  try {
    Familles->Creer(sousMatieres, FAM_Eleve, eleve, lien);
    ADD_FAILURE() << "un élève dans une famille de matières";
  } catch (EResultat& e) {
    EXPECT_NE(dynamic_cast<TResultatBaseModificationImpossible*>(e.GetResultat().get()), nullptr);
  }
  EXPECT_EQ(lien, 77u);
  EXPECT_EQ(liens.NbArticles(), 0u);

  Familles->Creer(sousMatieres, FAM_Matiere, matiere, lien);
  TypeRelationFamille ligne = Lire(liens, lien);
  EXPECT_EQ((VN{ligne.NumeroElement, ligne.NumeroFamille, ligne.NumeroSousFamille}),
            (VN{matiere, desMatieres, sousMatieres}));
  EXPECT_EQ(ligne.GenreFamilleElement, FAM_Matiere);
  Familles->Creer(sousTout, FAM_Eleve, eleve, lien);
  EXPECT_EQ(Lire(liens, lien).NumeroFamille, deTout);
  // An absent sub-family, or none, has no family to read.
  EXPECT_THROW(Familles->Creer(999, FAM_Matiere, matiere, lien), EExceptionArticleInexistant);
  EXPECT_THROW(Familles->Creer(0, FAM_Matiere, matiere, lien), EExceptionArticleInexistant);
  EXPECT_EQ(liens.NbArticles(), 2u);

  // The whole row replaced keeps its ident.
  TypeRelationFamille modele = Lire(liens, lien);
  const uint32_t ident = modele.Ident;
  modele.Ident = 12345;
  modele.NumeroSousFamille = SousFamille(deTout);
  Familles->ModifierSurModele(lien, modele);
  EXPECT_EQ(modele.Ident, ident);
  EXPECT_EQ(Lire(liens, lien).NumeroSousFamille, modele.NumeroSousFamille);
  EXPECT_THROW(Familles->ModifierSurModele(999, modele), EExceptionArticleInexistant);
}

TEST_F(RelationsStructuresPetites, MettreAJourSousFamillesElements) {
  const uint32_t famille = Famille(TypeGenresFamille{FAM_Matiere});
  const uint32_t autre = Famille(TypeGenresFamille{FAM_Classe});
  const uint32_t a = SousFamille(famille);
  const uint32_t b = SousFamille(famille);
  const uint32_t c = SousFamille(famille);
  const uint32_t deClasses = SousFamille(autre);
  const uint32_t m1 = Matiere();
  const uint32_t m2 = Matiere();
  const uint32_t m3 = Matiere();
  uint32_t lien = 0;
  for (const uint32_t m : {m1, m2, m3}) {
    Familles->Creer(a, FAM_Matiere, m, lien);
    Familles->Creer(b, FAM_Matiere, m, lien);
  }

  // b kept, a dropped, c added, for the first two subjects.
  const VN deux = {m1, m2};
  const VN nouvelles = {c};
  const VN aLaisser = {b};
  EXPECT_EQ(Familles->MettreAJourSousFamillesElements(FAM_Matiere, deux, nouvelles, aLaisser, OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_EQ(LiensDe(FAM_Matiere, m1), (std::vector<VN>{{b, famille}, {c, famille}}));
  EXPECT_EQ(LiensDe(FAM_Matiere, m2), (std::vector<VN>{{b, famille}, {c, famille}}));
  EXPECT_EQ(LiensDe(FAM_Matiere, m3), (std::vector<VN>{{a, famille}, {b, famille}}));

  // Nothing new and nothing kept: every link of the elements goes.
  const IPtr<IResultat> vide =
      Familles->MettreAJourSousFamillesElements(FAM_Matiere, deux, {}, {}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_NE(Partiel(vide), nullptr);
  EXPECT_EQ(Partiel(vide)->NombreReussites(), 0);
  EXPECT_TRUE(Numeros(Partiel(vide)->NumerosEnErreur()).empty());
  EXPECT_TRUE(LiensDe(FAM_Matiere, m1).empty());
  EXPECT_TRUE(LiensDe(FAM_Matiere, m2).empty());
  EXPECT_EQ(LiensDe(FAM_Matiere, m3).size(), 2u);

  // A sub-family of classes refused for each: m3's own deletions stay
  // done, and each element is one failure.
  const VN refusees = {deClasses};
  const VN troisieme = {m3, m1};
  const IPtr<IResultat> resultat =
      Familles->MettreAJourSousFamillesElements(FAM_Matiere, troisieme, refusees, {}, OOT_ContinuerSiErreur);
  ASSERT_NE(Partiel(resultat), nullptr);
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (VN{m3, m1}));
  EXPECT_TRUE(LiensDe(FAM_Matiere, m3).empty());

  // Under OOT_AnnulerSiErreur the first failing element raises; those after
  // it are not tried.
  const VN ajout = {a};
  Familles->MettreAJourSousFamillesElements(FAM_Matiere, troisieme, ajout, {}, OOT_AnnulerSiErreur);
  EXPECT_THROW(Familles->MettreAJourSousFamillesElements(FAM_Matiere, troisieme, refusees, {}, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_TRUE(LiensDe(FAM_Matiere, m3).empty());
  EXPECT_EQ(LiensDe(FAM_Matiere, m1), (std::vector<VN>{{a, famille}}));

  // A sub-family both kept and new is created again, which the table's
  // unique key refuses.
  const IPtr<IResultat> doublon =
      Familles->MettreAJourSousFamillesElements(FAM_Matiere, {m1}, ajout, ajout, OOT_ContinuerSiErreur);
  ASSERT_NE(Partiel(doublon), nullptr);
  EXPECT_EQ(Numeros(Partiel(doublon)->NumerosEnErreur()), (VN{m1}));
  EXPECT_EQ(LiensDe(FAM_Matiere, m1), (std::vector<VN>{{a, famille}}));
}

TEST_F(RelationsStructuresPetites, LesLiensDesEtablissements) {
  const uint32_t etablissement = Etablissement();
  TypeLV1 langue{};
  langue.Libelle = u"ANGLAIS";
  const uint32_t anglais = LigneBrute(*Base().XiLV1(), langue);
  TXiRelationEtablissementLV1& langues = *Base().XiRelationEtablissementLV1();
  uint32_t lien = 0;
  LV1->Creer(etablissement, anglais, lien);
  EXPECT_EQ((VN{Lire(langues, lien).NumeroEtablissement, Lire(langues, lien).NumeroLV1}), (VN{etablissement, anglais}));
  for (const auto& [e, l] : std::vector<std::pair<uint32_t, uint32_t>>{
           {0, anglais}, {999, anglais}, {etablissement, 0}, {etablissement, 999}})
    EXPECT_THROW(LV1->Creer(e, l, lien), EExceptionArticleInexistant) << e << " " << l;
  TypeRelationEtablissementLV1 modele{0, Etablissement(), anglais};
  uint32_t autre = 0;
  LV1->CreerSurModele(modele, autre);
  EXPECT_EQ(Lire(langues, autre).NumeroEtablissement, modele.NumeroEtablissement);
  EXPECT_EQ(langues.NbArticles(), 2u);

  const uint32_t orientation = Orientation();
  TXiRelationOrientationEtablissement& orientations = *Base().XiRelationOrientationEtablissement();
  OrientationsEtablissement->Creer(orientation, etablissement, lien);
  EXPECT_EQ((VN{Lire(orientations, lien).NumeroOrientation, Lire(orientations, lien).NumeroEtablissement}),
            (VN{orientation, etablissement}));
  EXPECT_THROW(OrientationsEtablissement->Creer(0, etablissement, lien), EExceptionArticleInexistant);
  EXPECT_THROW(OrientationsEtablissement->Creer(orientation, 999, lien), EExceptionArticleInexistant);
  TypeRelationOrientationEtablissement modeleOrientation{0, Orientation(), etablissement};
  OrientationsEtablissement->CreerSurModele(modeleOrientation, autre);
  EXPECT_EQ(Lire(orientations, autre).NumeroOrientation, modeleOrientation.NumeroOrientation);

  TypeSpecialite specialite{};
  specialite.Libelle = u"Spécialité";
  specialite.NumeroOrientation = orientation;
  TypeRelationSpecialiteOption specialiteOption{};
  specialiteOption.NumeroSpecialite = LigneBrute(*Base().XiSpecialite(), specialite);
  specialiteOption.NumeroOption = LigneBrute(*Base().XiOption(), TypeOption{});
  const uint32_t offre = LigneBrute(*Base().XiRelationSpecialiteOption(), specialiteOption);
  TXiRelationOptionEtablissement& options = *Base().XiRelationOptionEtablissement();
  Options->Creer(offre, etablissement, lien);
  EXPECT_EQ((VN{Lire(options, lien).NumeroRelationSpecialiteOption, Lire(options, lien).NumeroEtablissement}),
            (VN{offre, etablissement}));
  EXPECT_THROW(Options->Creer(999, etablissement, lien), EExceptionArticleInexistant);
  EXPECT_THROW(Options->Creer(offre, 0, lien), EExceptionArticleInexistant);
  EXPECT_EQ(options.NbArticles(), 1u);
}

TEST_F(RelationsStructuresPetites, LesOrientationsDesNiveaux) {
  const uint32_t orientation = Orientation();
  TypeNiveau niveau{};
  niveau.Libelle = u"Seconde";
  const uint32_t seconde = LigneBrute(*Base().XiNiveau(), niveau);
  TypeNature ligneNature{};
  ligneNature.Libelle = u"Obligatoire";
  const uint32_t nature = LigneBrute(*Base().XiNature(), ligneNature);
  TXiRelationOrientationNiveau& liens = *Base().XiRelationOrientationNiveau();

  uint32_t sansNature = 0;
  OrientationsNiveau->Creer(orientation, seconde, 0, sansNature);
  TypeRelationOrientationNiveau ligne = Lire(liens, sansNature);
  EXPECT_EQ((VN{ligne.NumeroOrientation, ligne.NumeroNiveau, ligne.NumeroNature}), (VN{orientation, seconde, 0}));
  uint32_t avecNature = 0;
  OrientationsNiveau->Creer(Orientation(), seconde, nature, avecNature);
  EXPECT_EQ(Lire(liens, avecNature).NumeroNature, nature);
  uint32_t refuse = 0;
  EXPECT_THROW(OrientationsNiveau->Creer(0, seconde, 0, refuse), EExceptionArticleInexistant);
  EXPECT_THROW(OrientationsNiveau->Creer(orientation, 0, 0, refuse), EExceptionArticleInexistant);
  EXPECT_THROW(OrientationsNiveau->Creer(orientation, seconde, 999, refuse), EExceptionArticleInexistant);
  EXPECT_EQ(liens.NbArticles(), 2u);

  OrientationsNiveau->ModifierNature(sansNature, nature);
  EXPECT_EQ(Lire(liens, sansNature).NumeroNature, nature);
  OrientationsNiveau->ModifierNature(sansNature, 0);
  EXPECT_EQ(Lire(liens, sansNature).NumeroNature, 0u);
  EXPECT_THROW(OrientationsNiveau->ModifierNature(sansNature, 999), EExceptionArticleInexistant);
  EXPECT_THROW(OrientationsNiveau->ModifierNature(999, nature), EExceptionArticleInexistant);

  TypeRelationOrientationNiveau modele = Lire(liens, avecNature);
  const uint32_t ident = modele.Ident;
  modele.Ident = 4242;
  modele.NumeroNature = 0;
  OrientationsNiveau->Modifier(avecNature, modele);
  EXPECT_EQ(modele.Ident, ident);
  EXPECT_EQ(Lire(liens, avecNature).NumeroNature, 0u);
  EXPECT_THROW(OrientationsNiveau->Modifier(0, modele), EExceptionArticleInexistant);
}

TEST_F(RelationsStructuresPetites, LesDisciplinesDesInspecteurs) {
  TypeInspecteurPedagogique ligneInspecteur{};
  ligneInspecteur.Nom = u"MARTIN";
  const uint32_t inspecteur = LigneBrute(*Base().XiInspecteurPedagogique(), ligneInspecteur);
  const uint32_t d1 = Discipline();
  const uint32_t d2 = Discipline();
  const uint32_t d3 = Discipline();
  TXiRelationInspecteurDiscipline& liens = *Base().XiRelationInspecteurDiscipline();

  // An absent inspector stops the call before any discipline is tried.
  const VN toutes = {d1, d2, d3};
  for (const uint32_t absent : {0u, 999u})
    for (const TypeOptionOperationTableau option :
         {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
      try {
        Inspecteurs->CreerTableau(absent, toutes, option);
        ADD_FAILURE() << "inspecteur " << absent;
      } catch (const EExceptionArticleInexistant&) {
      }
    }
  EXPECT_EQ(liens.NbArticles(), 0u);

  uint32_t lien = 0;
  Inspecteurs->Creer(inspecteur, d2, lien);
  EXPECT_EQ((VN{Lire(liens, lien).NumeroInspecteur, Lire(liens, lien).NumeroDiscipline}), (VN{inspecteur, d2}));
  // d2 is already the inspector's: the table refuses it, the others go in.
  const IPtr<IResultat> resultat = Inspecteurs->CreerTableau(inspecteur, toutes, OOT_ContinuerSiErreur);
  ASSERT_NE(Partiel(resultat), nullptr);
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (VN{d2}));
  EXPECT_EQ(liens.NbArticles(), 3u);
  // Every one created: nil, or the result with its count when asked.
  const VN nouvelle = {Discipline()};
  EXPECT_EQ(Inspecteurs->CreerTableau(inspecteur, nouvelle, OOT_ContinuerSiErreur), nullptr);
  const VN encore = {Discipline()};
  const IPtr<IResultat> succes = Inspecteurs->CreerTableau(inspecteur, encore, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_NE(Partiel(succes), nullptr);
  EXPECT_EQ(Partiel(succes)->NombreReussites(), 1);
  EXPECT_EQ(liens.NbArticles(), 5u);
}

TEST_F(RelationsStructuresPetites, LesMetiersDesEntreprises) {
  TypeEntreprise ligneEntreprise{};
  ligneEntreprise.RaisonSociale = u"ACME";
  const uint32_t acme = LigneBrute(*Base().XiEntreprise(), ligneEntreprise);
  ligneEntreprise.RaisonSociale = u"OMNI";
  const uint32_t omni = LigneBrute(*Base().XiEntreprise(), ligneEntreprise);
  TypeMetier ligneMetier{};
  ligneMetier.Libelle = u"Soudeur";
  const uint32_t soudeur = LigneBrute(*Base().XiMetier(), ligneMetier);
  ligneMetier.Libelle = u"Tourneur";
  const uint32_t tourneur = LigneBrute(*Base().XiMetier(), ligneMetier);
  TXiRelationEntrepriseMetier& liens = *Base().XiRelationEntrepriseMetier();

  uint32_t lien = 0;
  Metiers->Creer(acme, soudeur, lien);
  EXPECT_EQ((VN{Lire(liens, lien).NumeroEntreprise, Lire(liens, lien).NumeroMetier}), (VN{acme, soudeur}));
  Metiers->ModifierEntreprise(lien, omni);
  Metiers->ModifierMetier(lien, tourneur);
  EXPECT_EQ((VN{Lire(liens, lien).NumeroEntreprise, Lire(liens, lien).NumeroMetier}), (VN{omni, tourneur}));
  EXPECT_THROW(Metiers->ModifierEntreprise(0, acme), EExceptionArticleInexistant);
  EXPECT_THROW(Metiers->ModifierMetier(999, soudeur), EExceptionArticleInexistant);
  // The table checks the new company.
  EXPECT_THROW(Metiers->ModifierEntreprise(lien, 999), Exception);
  EXPECT_EQ(Lire(liens, lien).NumeroEntreprise, omni);
}

// The deletions of the seven services: 0 and an absent link refused before
// anything, and which arrays count the links deleted.
TEST_F(RelationsStructuresPetites, SuppressionsEtTableaux) {
  const uint32_t etablissement = Etablissement();
  const uint32_t famille = SousFamille(Famille(TypeGenresFamille{FAM_Matiere}));
  TypeInspecteurPedagogique ligneInspecteur{};
  ligneInspecteur.Nom = u"DUBOIS";
  const uint32_t inspecteur = LigneBrute(*Base().XiInspecteurPedagogique(), ligneInspecteur);
  TypeEntreprise ligneEntreprise{};
  ligneEntreprise.RaisonSociale = u"ACME";
  const uint32_t acme = LigneBrute(*Base().XiEntreprise(), ligneEntreprise);
  TypeNiveau ligneNiveau{};
  ligneNiveau.Libelle = u"Première";
  const uint32_t niveau = LigneBrute(*Base().XiNiveau(), ligneNiveau);
  TypeSpecialite specialite{};
  specialite.NumeroOrientation = Orientation();
  TypeRelationSpecialiteOption specialiteOption{};
  specialiteOption.NumeroSpecialite = LigneBrute(*Base().XiSpecialite(), specialite);
  specialiteOption.NumeroOption = LigneBrute(*Base().XiOption(), TypeOption{});
  const uint32_t offre = LigneBrute(*Base().XiRelationSpecialiteOption(), specialiteOption);

  struct TCas {
    const char* Nom;
    std::function<uint32_t()> Creer;
    std::function<void(uint32_t)> Supprimer;
    std::function<IPtr<IResultat>(TOpenArray<uint32_t>)> SupprimerTableau;
    TXiClientServeur_* Table;
    bool Compte;
  };
  const std::vector<TCas> cas = {
      {"familles",
       [&] {
         uint32_t n = 0;
         Familles->Creer(famille, FAM_Matiere, Matiere(), n);
         return n;
       },
       [&](uint32_t N) { Familles->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return Familles->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationFamille(), false},
      {"langues",
       [&] {
         TypeLV1 langue{};
         langue.Libelle = Nom("Langue ", Base().XiLV1()->NbArticles());
         uint32_t n = 0;
         LV1->Creer(etablissement, LigneBrute(*Base().XiLV1(), langue), n);
         return n;
       },
       [&](uint32_t N) { LV1->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return LV1->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationEtablissementLV1(), true},
      {"options",
       [&] {
         uint32_t n = 0;
         Options->Creer(offre, Etablissement(), n);
         return n;
       },
       [&](uint32_t N) { Options->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return Options->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationOptionEtablissement(), true},
      {"orientations des établissements",
       [&] {
         uint32_t n = 0;
         OrientationsEtablissement->Creer(Orientation(), etablissement, n);
         return n;
       },
       [&](uint32_t N) { OrientationsEtablissement->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return OrientationsEtablissement->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationOrientationEtablissement(), true},
      {"orientations des niveaux",
       [&] {
         uint32_t n = 0;
         OrientationsNiveau->Creer(Orientation(), niveau, 0, n);
         return n;
       },
       [&](uint32_t N) { OrientationsNiveau->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return OrientationsNiveau->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationOrientationNiveau(), true},
      {"disciplines",
       [&] {
         uint32_t n = 0;
         Inspecteurs->Creer(inspecteur, Discipline(), n);
         return n;
       },
       [&](uint32_t N) { Inspecteurs->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return Inspecteurs->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationInspecteurDiscipline(), true},
      {"métiers",
       [&] {
         TypeMetier metier{};
         metier.Libelle = Nom("Métier ", Base().XiMetier()->NbArticles());
         uint32_t n = 0;
         Metiers->Creer(acme, LigneBrute(*Base().XiMetier(), metier), n);
         return n;
       },
       [&](uint32_t N) { Metiers->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return Metiers->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationEntrepriseMetier(), true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t a = c.Creer();
    const uint32_t b = c.Creer();
    const uint32_t d = c.Creer();
    EXPECT_THROW(c.Supprimer(0), EExceptionArticleInexistant);
    EXPECT_THROW(c.Supprimer(999), EExceptionArticleInexistant);
    EXPECT_EQ(c.Table->NbArticles(), 3u);
    c.Supprimer(a);
    EXPECT_FALSE(c.Table->ArticleExiste(a));
    const IPtr<IResultatOperationTableau> partiel = Partiel(c.SupprimerTableau({b, 999}));
    ASSERT_NE(partiel, nullptr);
    EXPECT_EQ(partiel->NombreReussites(), c.Compte ? 1 : 0);
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
    EXPECT_FALSE(c.Table->ArticleExiste(b));
    EXPECT_EQ(c.SupprimerTableau({d}), nullptr);
    EXPECT_EQ(c.Table->NbArticles(), 0u);
  }
}

}  // namespace ServicesRelationsStructuresPetitesTest
