// The room-group priorities' service on a small school base: the plain
// methods, and the rebuild of a group's priorities from the courses that
// use it (nothing written when they still match, the order kept for those
// that stay, newcomers after them, the whole rebuild undone on failure).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace ServicesPrioritesGroupeDeSallesTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using enum TypeGenreRessource;
using V = std::vector<std::string>;

// Counts the writes its table is asked for.
class TCompteurEcritures final : public THookXi {
 public:
  explicit TCompteurEcritures(TXi* AXi) : THookXi(AXi) {}
  bool AvantCreation(uint32_t, const void*) override {
    ++Ecritures;
    return true;
  }
  bool AvantModification(uint32_t, const void*, const void*) override {
    ++Ecritures;
    return true;
  }
  bool AvantSuppression(uint32_t, const void*) override {
    ++Ecritures;
    return true;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  int32_t Ecritures = 0;
};

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

class PrioritesGroupeDeSalles : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServicePrioriteRessourceGroupeDeSalles>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServicePrioriteRessourceGroupeDeSalles>(B.Liste());
    TypeSalle groupe{};
    groupe.Nom = u"Labos";
    groupe.NombreDOccurences = 2;
    G = LigneBrute(*Base().XiSalle(), groupe);
    // Created in this order, the teachers' numbers ascend as their names.
    for (const char16_t* nom : {u"P3", u"P5", u"P6", u"P7", u"P9"}) Noms[Professeur][Prof(nom)] = nom;
    for (const char16_t* nom : {u"C12", u"C20"}) Noms[Classe][Classe_(nom)] = nom;
    TypePartieDeClasse partie{};
    partie.Nom = u"C20 groupe 1";
    partie.NumeroClasse = Classe_(u"C20");
    Partie20 = LigneBrute(*Base().XiPartieDeClasse(), partie);
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiPrioriteRessourceGroupeDeSalles& Xi() const { return *Base().XiPrioriteRessourceGroupeDeSalles(); }

  uint32_t Prof(const Chaine& ANom) {
    for (const auto& [numero, nom] : Noms[Professeur])
      if (nom == ANom) return numero;
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  uint32_t Classe_(const Chaine& ANom) {
    for (const auto& [numero, nom] : Noms[Classe])
      if (nom == ANom) return numero;
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  // A course linking the group and the resources, each over its weeks.
  uint32_t Cours(std::vector<std::tuple<TypeGenreRessource, uint32_t, TypeDomaine>> ARessources,
                 TypeParenteCours AParente = CoursSimple) {
    TypeCours cours{};
    cours.Parente = AParente;
    cours.StatutCours = EnseignementNormal;
    cours.DomaineCours = Semaines(1, 52);
    const uint32_t c = LigneBrute(*Base().XiCours(), cours);
    ARessources.emplace_back(Salle, G, Semaines(1, 52));
    for (const auto& [genre, numero, domaine] : ARessources) {
      TypeRelationCoursRessource lien{};
      lien.NumeroCours = c;
      lien.GenreRessource = genre;
      lien.NumeroRessource = numero;
      lien.DomaineRelation = domaine;
      Liens[c].push_back(LigneBrute(*Base().XiRelationCoursRessource(), lien));
    }
    return c;
  }
  void SupprimerCours(uint32_t ACours) {
    for (const uint32_t l : Liens[ACours]) ASSERT_TRUE(Base().XiRelationCoursRessource()->Supprimer(l));
    ASSERT_TRUE(Base().XiCours()->Supprimer(ACours));
  }
  void Priorite(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ARang) {
    TypePrioriteRessourceGroupeDeSalles priorite{};
    priorite.NumeroGroupeDeSalles = G;
    priorite.GenreRessource = AGenre;
    priorite.NumeroRessource = ANumero;
    priorite.PrioriteRessource = ARang;
    ASSERT_NE(LigneBrute(Xi(), priorite), 0u);
  }
  // The group's priorities in the table's order, "P7 1".
  V Priorites() {
    V priorites;
    for (const uint32_t p : Xi().NumerosPrioritesDeGroupeDeSalles(G).VersTableau()) {
      const TypePrioriteRessourceGroupeDeSalles priorite = Lire(Xi(), p);
      const auto& noms = Noms[priorite.GenreRessource];
      const auto nom = noms.find(priorite.NumeroRessource);
      priorites.push_back((nom != noms.end() ? VersUtf8(nom->second) : std::to_string(priorite.NumeroRessource)) + " " +
                          std::to_string(priorite.PrioriteRessource));
    }
    return priorites;
  }
  // Teachers P7 and P3 and class C12 use the group; their priorities are
  // stored.
  void GroupeUtilise() {
    Cours({{Professeur, Prof(u"P7"), Semaines(1, 52)}, {Classe, Classe_(u"C12"), Semaines(1, 52)}});
    CoursP3 = Cours({{Professeur, Prof(u"P3"), Semaines(1, 20)}});
    Priorite(Professeur, Prof(u"P7"), 1);
    Priorite(Professeur, Prof(u"P3"), 2);
    Priorite(Classe, Classe_(u"C12"), 1);
  }

  TBaseServicesEssai B;
  IPtr<IServicePrioriteRessourceGroupeDeSalles> Service;
  uint32_t G = 0;
  uint32_t Partie20 = 0;
  uint32_t CoursP3 = 0;
  std::map<TypeGenreRessource, std::map<uint32_t, Chaine>> Noms;
  std::map<uint32_t, std::vector<uint32_t>> Liens;
};

TEST_F(PrioritesGroupeDeSalles, MethodesSimples) {
  uint32_t p = 0;
  Service->Creer(G, Prof(u"P3"), Professeur, 4, p);
  const TypePrioriteRessourceGroupeDeSalles creee = Lire(Xi(), p);
  EXPECT_EQ(creee.NumeroGroupeDeSalles, G);
  EXPECT_EQ(creee.NumeroRessource, Prof(u"P3"));
  EXPECT_EQ(creee.GenreRessource, Professeur);
  EXPECT_EQ(creee.PrioriteRessource, 4u);
  Service->ModifierPrioriteRessource(p, 2);
  EXPECT_EQ(Lire(Xi(), p).PrioriteRessource, 2u);
  EXPECT_THROW(Service->ModifierPrioriteRessource(p + 10, 1), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);

  // Deletions are not counted, even when all go through.
  uint32_t q = 0;
  Service->Creer(G, Classe_(u"C12"), Classe, 1, q);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->SupprimerTableau({p, q}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreResultats(), 0);
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

TEST_F(PrioritesGroupeDeSalles, RienNEstEcritQuandLesPrioritesCorrespondent) {
  GroupeUtilise();
  TCompteurEcritures* compteur = new TCompteurEcritures(&Xi());
  Xi().AjouterHook(compteur);
  Service->MiseAJourDeGroupeDeSalles(G);
  EXPECT_EQ(compteur->Ecritures, 0);
  EXPECT_EQ(Priorites(), (V{"P7 1", "P3 2", "C12 1"}));
}

TEST_F(PrioritesGroupeDeSalles, UnNouveauVenuSuitLesAnciens) {
  GroupeUtilise();
  Cours({{Professeur, Prof(u"P5"), Semaines(30, 35)}});
  Service->MiseAJourDeGroupeDeSalles(G);
  EXPECT_EQ(Priorites(), (V{"P7 1", "P3 2", "P5 3", "C12 1"}));
}

TEST_F(PrioritesGroupeDeSalles, LesNouveauxVenusSuiventEnOrdreCroissant) {
  GroupeUtilise();
  Cours({{Professeur, Prof(u"P9"), Semaines(1, 52)}, {Professeur, Prof(u"P5"), Semaines(1, 52)}});
  Service->MiseAJourDeGroupeDeSalles(G);
  EXPECT_EQ(Priorites(), (V{"P7 1", "P3 2", "P5 3", "P9 4", "C12 1"}));
}

TEST_F(PrioritesGroupeDeSalles, UnPartantDeclencheLaReconstruction) {
  GroupeUtilise();
  SupprimerCours(CoursP3);
  std::set<uint32_t> identsAvant;
  for (const uint32_t p : Xi().NumerosPrioritesDeGroupeDeSalles(G).VersTableau())
    identsAvant.insert(Lire(Xi(), p).Ident);
  Service->MiseAJourDeGroupeDeSalles(G);
  EXPECT_EQ(Priorites(), (V{"P7 1", "C12 1"}));
  // Every former row went: the two that stay are new rows.
  for (const uint32_t p : Xi().NumerosPrioritesDeGroupeDeSalles(G).VersTableau())
    EXPECT_EQ(identsAvant.count(Lire(Xi(), p).Ident), 0u) << p;
}

TEST_F(PrioritesGroupeDeSalles, CeQuiCompteEtCeQuiNeComptePas) {
  // A class part counts for its class; a link that covers no week, and
  // every link of a parent course, count for nothing.
  Cours({{PartieDivision, Partie20, Semaines(1, 52)}, {Professeur, Prof(u"P6"), TypeDomaine{}}});
  Cours({{Professeur, Prof(u"P9"), Semaines(1, 52)}}, CoursPere);
  Service->MiseAJourDeGroupeDeSalles(G);
  EXPECT_EQ(Priorites(), (V{"C20 1"}));
}

TEST_F(PrioritesGroupeDeSalles, UnePrioriteDeSalleForceLaReconstruction) {
  GroupeUtilise();
  TypeSalle salle{};
  salle.Nom = u"S1";
  const uint32_t s = LigneBrute(*Base().XiSalle(), salle);
  Priorite(Salle, s, 1);
  Service->MiseAJourDeGroupeDeSalles(G);
  EXPECT_EQ(Priorites(), (V{"P7 1", "P3 2", "C12 1"}));
  EXPECT_TRUE(Xi().NumerosPrioritesDeRessource(s, Salle).Count() == 0);
}

TEST_F(PrioritesGroupeDeSalles, UnEchecDeLaReconstructionLaisseLesAnciennesPriorites) {
  GroupeUtilise();
  // A link to a teacher row that does not exist: the rebuild deletes the
  // stored priorities, then fails to create that teacher's.
  Cours({{Professeur, 999, Semaines(1, 52)}});
  SupprimerCours(CoursP3);
  const std::string avant = TBaseServicesEssai::Etat({&Xi()});
  EXPECT_ANY_THROW(Service->MiseAJourDeGroupeDeSalles(G));
  EXPECT_EQ(TBaseServicesEssai::Etat({&Xi()}), avant);
  EXPECT_EQ(Priorites(), (V{"P7 1", "P3 2", "C12 1"}));
}

}  // namespace ServicesPrioritesGroupeDeSallesTest
