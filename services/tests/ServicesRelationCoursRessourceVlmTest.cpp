// The product's course-resource links: the links made from a course, a
// resource and its genre (a room also by its name, created through the room
// service when no room bears it), changed, deleted one by one and by
// arrays; and the direct link service over the low-level course
// operations, with the methods the product refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_RelationCoursSubstitut.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "services/tests/CoursDirectEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceVlm_RelationCoursRessource.h"
#include "services/timetable/ImplServiceVlm_RessourceCours_Direct.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace ServicesRelationCoursRessourceVlmTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;

// Stands for a stamp no write of the low-level course operations leaves.
constexpr TDateTime cJamaisTouche = 1.0;

const char16_t* const cGenreCreation = u"Création relation CS genre non supporté";
const char16_t* const cGenreModification = u"Modification relation CS genre non supporté";
const char16_t* const cNonImplementee = u"méthode de service non implémentée sur Viramel";

class ServicesRelationCoursRessourceVlm : public TCoursDirectEssai {
 protected:
  void SetUp() override {
    TCoursDirectEssai::SetUp();
    // The courses here carry neither label nor substitute course.
    D.Simuler(DescriptionServiceRelationCoursEtiquette);
    D.Simuler(DescriptionServiceRelationCoursSubstitut);
    // The room service as it creates a room of the name given.
    D.Simuler(DescriptionServiceSalle, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceSalle, ASlot, u"Creer")) return;
      TypeSalle salle{};
      salle.Nom = *static_cast<const Chaine*>(A[0]);
      salle.NombreDOccurences = 1;
      *static_cast<uint32_t*>(A[1]) = LigneBrute(*Base().XiSalle(), salle);
    });
    CreerService<TServiceRelationCoursRessource>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceRessourceCoursDirect>(B.Liste(), &Base(), B.NetBase());
    Relations = ServicesInvocables::Service<IServiceRelationCoursRessource>(B.Liste());
    Direct = ServicesInvocables::Service<IServiceRessourceCoursDirect>(B.Liste());

    // The subject a link names by default.
    TypeMatiere vide{};
    vide.Code = u"VIDE";
    Base().XiMatiere()->SetNumeroMatiereVide(LigneBrute(*Base().XiMatiere(), vide));
    Prof = Professeur(u"MARTIN");
    TypeGroupe groupe{};
    groupe.NomVIRAMEL = u"G1";
    Groupe = LigneBrute(*Base().XiGroupe(), groupe);
    TypeClasse classe{};
    classe.Nom = u"6A";
    Classe = LigneBrute(*Base().XiClasse(), classe);
    TypePartieDeClasse partie{};
    partie.NumeroClasse = Classe;
    Partie = LigneBrute(*Base().XiPartieDeClasse(), partie);
    B12 = Salle(u"B12");
    C = Cours();
  }
  void TearDown() override {
    Relations.reset();
    Direct.reset();
    TCoursDirectEssai::TearDown();
  }

  // Plain rows: the links only name them.
  uint32_t Professeur(const Chaine& ANom) {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  uint32_t Salle(const Chaine& ANom) {
    TypeSalle salle{};
    salle.Nom = ANom;
    salle.NombreDOccurences = 1;
    return LigneBrute(*Base().XiSalle(), salle);
  }

  // A course stamped cJamaisTouche, so that a write of the low-level course
  // operations shows.
  uint32_t Cours() {
    const uint32_t numero = CreerCours();
    LignesEssai::Changer(*Base().XiCours(), numero, [](TypeCours& ACours) { ACours.DerniereModif = cJamaisTouche; });
    return numero;
  }

  TXiRelationCoursRessource& Liens() const { return *Base().XiRelationCoursRessource(); }
  TypeRelationCoursRessource Lien(uint32_t ANumero) const { return Lire(Liens(), ANumero); }
  V NumerosLiens() const {
    TDynArray<uint32_t> numeros;
    Liens().GetNumerosArticles(numeros);
    return Numeros(numeros);
  }
  V NumerosSalles() const {
    TDynArray<uint32_t> numeros;
    Base().XiSalle()->GetNumerosArticles(numeros);
    return Numeros(numeros);
  }
  std::string EtatLiens() const { return TBaseServicesEssai::Etat({&Liens(), Base().XiSalle(), Base().XiCours()}); }

  uint32_t Precision(uint32_t ALien) {
    TypeSaisiePrecision precision{};
    precision.NumeroRelationCoursRessource = ALien;
    return LigneBrute(*Base().XiSaisiePrecision(), precision);
  }

  IPtr<IServiceRelationCoursRessource> Relations;
  IPtr<IServiceRessourceCoursDirect> Direct;
  uint32_t Prof = 0, Groupe = 0, Classe = 0, Partie = 0, B12 = 0, C = 0;
};

// ---- IServiceRelationCoursRessource

TEST_F(ServicesRelationCoursRessourceVlm, CreerLieLeCoursALaRessourceDeChaqueGenre) {
  struct Cas {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
  };
  const Cas cas[] = {{"professeur", TypeGenreRessource::Professeur, Prof},
                     {"groupe", TypeGenreRessource::Groupe, Groupe},
                     {"classe", TypeGenreRessource::Classe, Classe},
                     {"salle", TypeGenreRessource::Salle, B12}};
  TypeRelationCoursRessource defaut;
  Liens().InitialiserArticle(defaut);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t cree = 0;
    Relations->Creer(C, c.Ressource, c.Genre, cree);
    ASSERT_NE(cree, 0u);
    const TypeRelationCoursRessource lien = Lien(cree);
    EXPECT_EQ(lien.NumeroCours, C);
    EXPECT_EQ(lien.GenreRessource, c.Genre);
    EXPECT_EQ(lien.NumeroRessource, c.Ressource);
    EXPECT_NE(lien.Ident, 0u);
    // Everything else from the table's defaults.
    EXPECT_EQ(lien.DomaineRelation, defaut.DomaineRelation);
    EXPECT_EQ(lien.NumeroAlternance, defaut.NumeroAlternance);
    EXPECT_EQ(lien.NumeroPonderation, defaut.NumeroPonderation);
    EXPECT_EQ(lien.NumeroMatiere, defaut.NumeroMatiere);
    EXPECT_EQ(lien.RessourceObligatoire, defaut.RessourceObligatoire);
    EXPECT_EQ(lien.NomGroupe, defaut.NomGroupe);
  }
  EXPECT_EQ(NumerosLiens().size(), 4u);
  // Written by the table, not by the low-level course operations.
  EXPECT_EQ(LireCours(C).DerniereModif, cJamaisTouche);
}

TEST_F(ServicesRelationCoursRessourceVlm, CreerRefuseUnGenreNonPrisOuUnArticleAbsentSansRienCreer) {
  const std::string avant = EtatLiens();
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    const char16_t* Message;
  };
  const Cas cas[] = {
      {"partie de classe", C, TypeGenreRessource::PartieDivision, Partie, cGenreCreation},
      {"partie de classe absente", C, TypeGenreRessource::PartieDivision, 999, cGenreCreation},
      {"genre hors de l'enumeration", C, static_cast<TypeGenreRessource>(7), Prof, cGenreCreation},
      {"cours 0", 0, TypeGenreRessource::Professeur, Prof, u"Article inexistant"},
      {"cours absent", 999, TypeGenreRessource::Professeur, Prof, u"Article inexistant"},
      // The course is checked before the genre.
      {"cours absent et partie de classe", 999, TypeGenreRessource::PartieDivision, Partie, u"Article inexistant"},
      {"professeur 0", C, TypeGenreRessource::Professeur, 0, u"Article inexistant"},
      {"professeur absent", C, TypeGenreRessource::Professeur, 999, u"Article inexistant"},
      {"groupe absent", C, TypeGenreRessource::Groupe, 999, u"Article inexistant"},
      // A number of another genre's table is not a class.
      {"classe absente", C, TypeGenreRessource::Classe, Partie + 999, u"Article inexistant"},
      {"salle 0", C, TypeGenreRessource::Salle, 0, u"Article inexistant"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t cree = 12345;
    EXPECT_EQ(MessageDe([&] { Relations->Creer(c.Cours, c.Ressource, c.Genre, cree); }), Chaine(c.Message));
    EXPECT_EQ(cree, 12345u);
  }
  EXPECT_THROW(
      {
        uint32_t cree = 0;
        Relations->Creer(C, 999, TypeGenreRessource::Salle, cree);
      },
      EExceptionArticleInexistant);
  EXPECT_EQ(EtatLiens(), avant);
}

TEST_F(ServicesRelationCoursRessourceVlm, ModifierRessourceChangeLaRessourceEtSonGenreSeulement) {
  const uint32_t lien = CreerRelation(C, TypeGenreRessource::Professeur, Prof, Plage(3, 9));
  LignesEssai::Changer(Liens(), lien, [](TypeRelationCoursRessource& R) { R.NomGroupe = u"3A-ALL"; });
  LignesEssai::Changer(*Base().XiCours(), C, [](TypeCours& ACours) { ACours.DerniereModif = cJamaisTouche; });
  const TypeRelationCoursRessource avant = Lien(lien);

  Relations->ModifierRessource(lien, B12, TypeGenreRessource::Salle);
  TypeRelationCoursRessource lu = Lien(lien);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(lu.NumeroRessource, B12);
  EXPECT_EQ(lu.Ident, avant.Ident);
  EXPECT_EQ(lu.NumeroCours, C);
  EXPECT_EQ(lu.DomaineRelation, Plage(3, 9));
  EXPECT_EQ(lu.NomGroupe, u"3A-ALL");
  EXPECT_EQ(lu.NumeroAlternance, avant.NumeroAlternance);

  Relations->ModifierRessource(lien, Groupe, TypeGenreRessource::Groupe);
  lu = Lien(lien);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Groupe);
  EXPECT_EQ(lu.NumeroRessource, Groupe);
  EXPECT_EQ(LireCours(C).DerniereModif, cJamaisTouche);
}

TEST_F(ServicesRelationCoursRessourceVlm, ModifierRessourceRefuseSansRienChanger) {
  const uint32_t lien = CreerRelation(C, TypeGenreRessource::Professeur, Prof);
  const std::string avant = EtatLiens();
  struct Cas {
    const char* Nom;
    uint32_t Lien;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    const char16_t* Message;
  };
  const Cas cas[] = {
      {"partie de classe", lien, TypeGenreRessource::PartieDivision, Partie, cGenreModification},
      {"genre hors de l'enumeration", lien, static_cast<TypeGenreRessource>(9), Prof, cGenreModification},
      {"salle absente", lien, TypeGenreRessource::Salle, 999, u"Article inexistant"},
      {"classe 0", lien, TypeGenreRessource::Classe, 0, u"Article inexistant"},
      {"lien absent", 999, TypeGenreRessource::Salle, B12, u"Article inexistant"},
      {"lien 0", 0, TypeGenreRessource::Salle, B12, u"Article inexistant"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(MessageDe([&] { Relations->ModifierRessource(c.Lien, c.Ressource, c.Genre); }), Chaine(c.Message));
  }
  EXPECT_EQ(EtatLiens(), avant);
}

TEST_F(ServicesRelationCoursRessourceVlm, CreerDepuisTableauRessourcesCompteLesLiensCrees) {
  const uint32_t autre = Professeur(u"DURAND");
  const IPtr<IResultat> resultat =
      Relations->CreerDepuisTableauRessources(C, TypeGenreRessource::Professeur, {Prof, autre},
                                              OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
  const std::vector<TypeRelationCoursRessource> liens = RelationsDeCours(C);
  ASSERT_EQ(liens.size(), 2u);
  EXPECT_EQ(liens[0].NumeroRessource, Prof);
  EXPECT_EQ(liens[1].NumeroRessource, autre);
  for (const TypeRelationCoursRessource& lien : liens) EXPECT_EQ(lien.GenreRessource, TypeGenreRessource::Professeur);

  // Nothing to report: no result.
  EXPECT_FALSE(Relations->CreerDepuisTableauRessources(C, TypeGenreRessource::Salle, {B12}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(Relations->CreerDepuisTableauRessources(C, TypeGenreRessource::Salle, {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(RelationsDeCours(C).size(), 3u);
}

TEST_F(ServicesRelationCoursRessourceVlm, CreerDepuisTableauRessourcesRecueilleLesRefus) {
  const uint32_t autre = Salle(u"C3");
  // A missing room among others: the others are linked.
  IPtr<IResultat> resultat =
      Relations->CreerDepuisTableauRessources(C, TypeGenreRessource::Salle, {B12, 999, autre}, OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{999});
  EXPECT_EQ(RelationsDeCours(C).size(), 2u);

  // Class parts: every element refused with the genre's refusal.
  resultat = Relations->CreerDepuisTableauRessources(C, TypeGenreRessource::PartieDivision, {Partie},
                                                     OOT_ContinuerSiErreur);
  partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{Partie});
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), cGenreCreation);
  EXPECT_EQ(RelationsDeCours(C).size(), 2u);

  // Stopped at the first failure: the one before stays linked, the one
  // after is not tried.
  const uint32_t c2 = Cours();
  try {
    Relations->CreerDepuisTableauRessources(c2, TypeGenreRessource::Salle, {B12, 999, autre}, OOT_AnnulerSiErreur);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    const IPtr<IResultatOperationTableau> leve = Partiel(e.GetResultat());
    ASSERT_TRUE(leve);
    EXPECT_EQ(leve->NombreReussites(), 1);
    EXPECT_EQ(Numeros(leve->NumerosEnErreur()), V{999});
  }
  const std::vector<TypeRelationCoursRessource> liens = RelationsDeCours(c2);
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(liens[0].NumeroRessource, B12);
}

TEST_F(ServicesRelationCoursRessourceVlm, CreerDepuisTableauRessourcesRefuseUnCoursAbsentAvantTout) {
  const std::string avant = EtatLiens();
  for (const uint32_t cours : {0u, 999u}) {
    SCOPED_TRACE(cours);
    for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
      EXPECT_THROW(Relations->CreerDepuisTableauRessources(cours, TypeGenreRessource::Professeur, {Prof}, option),
                   EExceptionArticleInexistant);
    }
  }
  // A genre that names no table is refused as a creation would refuse it.
  EXPECT_EQ(MessageDe([&] {
              Relations->CreerDepuisTableauRessources(C, static_cast<TypeGenreRessource>(7), {Prof},
                                                      OOT_ContinuerSiErreurRetourSucces);
            }),
            cGenreCreation);
  EXPECT_EQ(EtatLiens(), avant);
}

TEST_F(ServicesRelationCoursRessourceVlm, CreerPourLibelleSalleLieLaSalleExistanteSansLaCreer) {
  const V salles = NumerosSalles();
  Relations->CreerPourLibelleSalle(C, u"B12");
  const std::vector<TypeRelationCoursRessource> liens = RelationsDeCours(C);
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(liens[0].GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(liens[0].NumeroRessource, B12);
  EXPECT_EQ(NumerosSalles(), salles);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(ServicesRelationCoursRessourceVlm, CreerPourLibelleSalleCreeDAbordUneSalleNouvelle) {
  const V salles = NumerosSalles();
  Relations->CreerPourLibelleSalle(C, u"Gymnase");
  EXPECT_EQ(D.Journal(), std::vector<std::string>{"IServiceSalle.Creer(\"Gymnase\")"});
  const uint32_t gymnase = Base().XiSalle()->NumeroSalleDeNom(u"Gymnase");
  ASSERT_NE(gymnase, 0u);
  EXPECT_EQ(NumerosSalles().size(), salles.size() + 1);
  const std::vector<TypeRelationCoursRessource> liens = RelationsDeCours(C);
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(liens[0].GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(liens[0].NumeroRessource, gymnase);

  // The same name again: the room made first is linked, none is created.
  const uint32_t c2 = Cours();
  Relations->CreerPourLibelleSalle(c2, u"Gymnase");
  EXPECT_EQ(D.Journal().size(), 1u);
  ASSERT_EQ(RelationsDeCours(c2).size(), 1u);
  EXPECT_EQ(RelationsDeCours(c2)[0].NumeroRessource, gymnase);
}

TEST_F(ServicesRelationCoursRessourceVlm, CreerPourLibelleSalleSansCoursNeCreeNiSalleNiLien) {
  const std::string avant = EtatLiens();
  for (const uint32_t cours : {0u, 999u}) {
    SCOPED_TRACE(cours);
    EXPECT_THROW(Relations->CreerPourLibelleSalle(cours, u"Gymnase"), EExceptionArticleInexistant);
  }
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_EQ(EtatLiens(), avant);
}

TEST_F(ServicesRelationCoursRessourceVlm, SupprimerEffaceLeLienParSaTable) {
  const uint32_t l1 = CreerRelation(C, TypeGenreRessource::Professeur, Prof);
  const uint32_t l2 = CreerRelation(C, TypeGenreRessource::Salle, B12);
  LignesEssai::Changer(*Base().XiCours(), C, [](TypeCours& ACours) { ACours.DerniereModif = cJamaisTouche; });
  Relations->Supprimer(l1);
  EXPECT_EQ(NumerosLiens(), V{l2});
  EXPECT_EQ(LireCours(C).DerniereModif, cJamaisTouche);

  const std::string avant = EtatLiens();
  for (const uint32_t lien : {0u, l1, 999u}) {
    SCOPED_TRACE(lien);
    EXPECT_THROW(Relations->Supprimer(lien), EExceptionArticleInexistant);
  }
  // A link that a precision entry names: the table refuses, the entry and
  // the link stay.
  const uint32_t precision = Precision(l2);
  EXPECT_THROW(Relations->Supprimer(l2), Exception);
  EXPECT_EQ(EtatLiens(), avant);
  EXPECT_EQ(Lire(*Base().XiSaisiePrecision(), precision).NumeroRelationCoursRessource, l2);
}

TEST_F(ServicesRelationCoursRessourceVlm, SupprimerTableauCompteLesSuppressions) {
  const uint32_t l1 = CreerRelation(C, TypeGenreRessource::Professeur, Prof);
  const uint32_t l2 = CreerRelation(C, TypeGenreRessource::Groupe, Groupe);
  const uint32_t l3 = CreerRelation(C, TypeGenreRessource::Salle, B12);
  Precision(l2);
  const IPtr<IResultat> resultat = Relations->SupprimerTableau({l1, l2, l3}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{l2});
  EXPECT_EQ(NumerosLiens(), V{l2});
  EXPECT_FALSE(Relations->SupprimerTableau({}, OOT_ContinuerSiErreur));
}

// ---- IServiceRessourceCoursDirect

TEST_F(ServicesRelationCoursRessourceVlm, DirectCreeEtReecritParLesOperationsDeBasNiveau) {
  TypeRelationCoursRessource lien;
  Liens().InitialiserArticle(lien);
  lien.NumeroCours = C;
  lien.GenreRessource = TypeGenreRessource::Classe;
  lien.NumeroRessource = Classe;
  lien.DomaineRelation = Plage(2, 6);
  lien.NomGroupe = u"6A-1";
  uint32_t cree = 0;
  Direct->CreerSurModele(lien, cree);
  ASSERT_NE(cree, 0u);
  TypeRelationCoursRessource lu = Lien(cree);
  EXPECT_EQ(lu.NumeroRessource, Classe);
  EXPECT_EQ(lu.DomaineRelation, Plage(2, 6));
  EXPECT_EQ(lu.NomGroupe, u"6A-1");
  // The low-level operations stamp the course they touch.
  EXPECT_NE(LireCours(C).DerniereModif, cJamaisTouche);

  LignesEssai::Changer(*Base().XiCours(), C, [](TypeCours& ACours) { ACours.DerniereModif = cJamaisTouche; });
  lu.GenreRessource = TypeGenreRessource::PartieDivision;
  lu.NumeroRessource = Partie;
  lu.NomGroupe = u"";
  Direct->ModifierSurModele(cree, lu);
  const TypeRelationCoursRessource relu = Lien(cree);
  EXPECT_EQ(relu.GenreRessource, TypeGenreRessource::PartieDivision);
  EXPECT_EQ(relu.NumeroRessource, Partie);
  EXPECT_EQ(relu.NomGroupe, u"");
  EXPECT_NE(LireCours(C).DerniereModif, cJamaisTouche);
}

TEST_F(ServicesRelationCoursRessourceVlm, DirectRefuseUnLienAuxReferencesAbsentes) {
  const std::string avant = EtatLiens();
  TypeRelationCoursRessource lien;
  Liens().InitialiserArticle(lien);
  lien.NumeroCours = 999;
  lien.GenreRessource = TypeGenreRessource::Professeur;
  lien.NumeroRessource = Prof;
  uint32_t cree = 0;
  EXPECT_THROW(Direct->CreerSurModele(lien, cree), Exception);
  EXPECT_EQ(cree, 0u);
  lien.NumeroCours = C;
  lien.NumeroRessource = 999;
  EXPECT_THROW(Direct->CreerSurModele(lien, cree), Exception);
  EXPECT_EQ(EtatLiens(), avant);
}

TEST_F(ServicesRelationCoursRessourceVlm, SupprimerRelationsNeCompteAucuneReussite) {
  const uint32_t l1 = CreerRelation(C, TypeGenreRessource::Professeur, Prof);
  const uint32_t l2 = CreerRelation(C, TypeGenreRessource::Salle, B12);
  // The low-level deletion takes the link's precision entries with it.
  const uint32_t precision = Precision(l2);
  const IPtr<IResultat> resultat = Direct->SupprimerRelations({l1, l2}, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreErreurs(), 0);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(resultat->NombreResultats(), 0);
  EXPECT_TRUE(NumerosLiens().empty());
  TypeSaisiePrecision lue;
  EXPECT_FALSE(Base().XiSaisiePrecision()->TryLireArticle(precision, lue));

  // Every deletion done and nothing to report: no result.
  const uint32_t l3 = CreerRelation(C, TypeGenreRessource::Professeur, Prof);
  EXPECT_FALSE(Direct->SupprimerRelations({l3}, OOT_ContinuerSiErreur));
  EXPECT_TRUE(NumerosLiens().empty());
}

TEST_F(ServicesRelationCoursRessourceVlm, SupprimerRelationsRecueilleLesLiensAbsents) {
  const uint32_t l1 = CreerRelation(C, TypeGenreRessource::Professeur, Prof);
  const uint32_t l2 = CreerRelation(C, TypeGenreRessource::Salle, B12);
  const IPtr<IResultat> resultat = Direct->SupprimerRelations({l1, 999, l2}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{999});
  EXPECT_TRUE(NumerosLiens().empty());

  const uint32_t l3 = CreerRelation(C, TypeGenreRessource::Professeur, Prof);
  const uint32_t l4 = CreerRelation(C, TypeGenreRessource::Salle, B12);
  EXPECT_THROW(Direct->SupprimerRelations({l3, 999, l4}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(NumerosLiens(), V{l4});
}

TEST_F(ServicesRelationCoursRessourceVlm, DirectRefuseLesMethodesQueLeProduitNeDonnePas) {
  const uint32_t lien = CreerRelation(C, TypeGenreRessource::Professeur, Prof);
  const std::string avant = EtatLiens();
  const TypeDomaineHebdomadaire semaines = Hebdo(Plage(1, 10));
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const Cas cas[] = {
      {"ModifierPrecisionDeRelation",
       [&] {
         Direct->ModifierPrecisionDeRelation(lien, TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, u"G");
       }},
      {"ModifierPrecisionDeRelation sur un lien absent",
       [&] { Direct->ModifierPrecisionDeRelation(999, TypePrecisionsRelation{}, 999, 999, 999, u""); }},
      {"ModifierRessources",
       [&] {
         Direct->ModifierRessources({C}, TypeGenreRessource::Professeur, TCardinalDynArray{Prof},
                                    TCardinalDynArray{Prof}, semaines, TypeOptionsModifRessource{});
       }},
      {"ModifierRessources sans cours",
       [&] {
         Direct->ModifierRessources({}, TypeGenreRessource::Salle, TCardinalDynArray{}, TCardinalDynArray{},
                                    semaines, TypeOptionsModifRessource{cModificationCollective});
       }},
      {"AppliquerSubstitutionRessources", [&] { Direct->AppliquerSubstitutionRessources(nullptr); }},
      {"SetDomaineRelationCoursRessource",
       [&] {
         Direct->SetDomaineRelationCoursRessource(lien, semaines, TypeGenreRessource::Salle, {B12},
                                                  TypeOptionsModifRessource{});
       }},
      {"SetDomaineRelationCoursRessource sur un lien absent",
       [&] {
         Direct->SetDomaineRelationCoursRessource(999, semaines, TypeGenreRessource::Professeur, {},
                                                  TypeOptionsModifRessource{});
       }},
      {"ModifierMatiereProfDansCours", [&] { Direct->ModifierMatiereProfDansCours(C, Prof, Matiere); }},
      {"ModifierMatiereProfDansCours sur des absents", [&] { Direct->ModifierMatiereProfDansCours(999, 0, 999); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    try {
      c.Appel();
      ADD_FAILURE() << "aucune exception";
    } catch (const EOperationNonApplicable& e) {
      EXPECT_EQ(e.Message(), cNonImplementee);
    }
  }
  EXPECT_EQ(EtatLiens(), avant);
}

// ---- Registration

TEST_F(ServicesRelationCoursRessourceVlm, LesDeuxInterfacesSontOffertesAuxSeulsClientsDuProduit) {
  const auto offert = [&](int32_t AGenreClient, const TGUID& AGuid) {
    for (const IPtr<IProxyServiceInvocable>& proxy : B.Liste()->TableauProxies(AGenreClient)) {
      TGUID guid;
      proxy->GetService(guid);
      if (guid == AGuid) return true;
    }
    return false;
  };
  for (const TGUID& guid : {IServiceRelationCoursRessource::IID, IServiceRessourceCoursDirect::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsVlm);
    EXPECT_TRUE(offert(8, guid));
    EXPECT_FALSE(offert(2, guid));
  }
  EXPECT_NE(dynamic_cast<TServiceRelationCoursRessource*>(Relations.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceRessourceCoursDirect*>(Direct.get()), nullptr);
}

}  // namespace ServicesRelationCoursRessourceVlmTest
