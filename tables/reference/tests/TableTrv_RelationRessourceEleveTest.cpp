// The memberships of pupils: defaults (a class membership without end), one
// membership per resource and end date, references, overlap of periods (both
// bounds included), the period walks and the sets by period.
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "tables/reference/tests/RelationsPersonnelsElevesEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_RelationRessourceEleveTest {

namespace {

using G = TypeGenreRessource;

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

}  // namespace

TEST(TableTrv_RelationRessourceEleve, ValeursDUneNouvelleAppartenance) {
  TRelationsPersonnelsElevesEssai essai;
  TypeRelationRessourceEleve r;
  r.GenreRessource = G::Groupe;
  r.NumeroRessource = r.NumeroEleve = 3;
  r.DateDebut = r.DateFin = 5;
  essai.RelationsEleves->InitialiserArticle(r);
  EXPECT_EQ(r.GenreRessource, G::Classe);
  EXPECT_EQ(r.NumeroRessource, 0u);
  EXPECT_EQ(r.NumeroEleve, 0u);
  EXPECT_EQ(r.DateDebut, 0.0);
  EXPECT_EQ(r.DateFin, CDateFinOuverte);
  EXPECT_EQ(CDateFinOuverte, 9223372036854775808.0);

  // Without dates it overlaps every period.
  const uint32_t eleve = essai.CreerEleve(u"A");
  const uint32_t classe = essai.CreerClasse(u"6A");
  r.NumeroEleve = eleve;
  r.NumeroRessource = classe;
  const uint32_t numero = essai.RelationsEleves->Creer(r);
  auto& relations = *essai.RelationsEleves;
  EXPECT_TRUE(relations.ExisteRelationSurPeriode(eleve, G::Classe, classe, 0, 0));
  EXPECT_TRUE(relations.ExisteRelationSurPeriode(eleve, G::Classe, classe, D(2100, 1, 1), D(2100, 1, 1)));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDeGenreSurPeriode(G::Classe, D(1990, 1, 1), D(1990, 1, 2))),
            TexteNumerosEssai({numero}));
}

TEST(TableTrv_RelationRessourceEleve, UneAppartenanceParFinEtReferences) {
  TRelationsPersonnelsElevesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"A");
  const uint32_t classe = essai.CreerClasse(u"6A");
  const uint32_t r1 = essai.CreerRelationEleve(G::Classe, classe, eleve, D(2024, 9, 1), D(2024, 12, 20));
  const uint32_t r2 = essai.CreerRelationEleve(G::Classe, classe, eleve, D(2025, 3, 1), D(2025, 6, 30));
  EXPECT_NE(r1, r2);
  EXPECT_THROW(essai.CreerRelationEleve(G::Classe, classe, eleve, D(2025, 1, 1), D(2025, 6, 30)),
               EExceptionCreationImpossible);
  EXPECT_EQ(essai.RelationsEleves->GetNumeroRelation(G::Classe, classe, eleve, D(2025, 6, 30)), r2);
  EXPECT_EQ(essai.RelationsEleves->GetNumeroRelation(G::Classe, classe, eleve, D(2025, 6, 29)), 0u);

  const struct {
    G genre;
    uint32_t existant;
  } cas[] = {
      {G::Professeur, essai.CreerProfesseur(u"MARTIN")},
      {G::Groupe, essai.CreerGroupe(u"Latin")},
      {G::PartieDivision, essai.CreerPartie(u"Demi-groupe", classe)},
      {G::Salle, essai.CreerSalle(u"Salle 12")},
  };
  for (const auto& c : cas) {
    const auto nom = static_cast<int>(c.genre);
    EXPECT_NE(essai.CreerRelationEleve(c.genre, c.existant, eleve, 0, CDateFinOuverte), 0u) << nom;
    EXPECT_THROW(essai.CreerRelationEleve(c.genre, 99, eleve, 0, CDateFinOuverte), EExceptionReferencementInvalide)
        << nom;
  }
  EXPECT_THROW(essai.CreerRelationEleve(G::Classe, 99, eleve, 0, CDateFinOuverte), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationEleve(G::Classe, 0, eleve, 0, CDateFinOuverte), EExceptionReferencementInvalide);
  // Naming no pupil, or one that does not exist, is refused.
  EXPECT_THROW(essai.CreerRelationEleve(G::Classe, classe, 0, 0, CDateFinOuverte), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationEleve(G::Classe, classe, 99, 0, CDateFinOuverte), EExceptionReferencementInvalide);
}

TEST(TableTrv_RelationRessourceEleve, ChevauchementDesPeriodes) {
  TRelationsPersonnelsElevesEssai essai;
  auto& relations = *essai.RelationsEleves;
  const uint32_t eleve = essai.CreerEleve(u"A");
  const uint32_t classe = essai.CreerClasse(u"6A");
  const uint32_t annee = essai.CreerRelationEleve(G::Classe, classe, eleve, D(2024, 9, 1), D(2025, 6, 30));
  const struct {
    const char* nom;
    TDateTime debut, fin;
    bool chevauche;
  } cas[] = {
      {"dernier jour", D(2025, 6, 30), D(2025, 6, 30), true},
      {"premier jour", D(2024, 9, 1), D(2024, 9, 1), true},
      {"l'été suivant", D(2025, 7, 1), D(2025, 8, 31), false},
      {"l'été précédent", D(2024, 7, 1), D(2024, 8, 31), false},
      {"à cheval sur la fin", D(2025, 6, 1), D(2025, 7, 14), true},
      {"englobante", D(2020, 1, 1), D(2030, 1, 1), true},
      {"toutes dates", 0, CDateFinOuverte, true},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(relations.ExisteRelationSurPeriode(eleve, G::Classe, classe, c.debut, c.fin), c.chevauche) << c.nom;
    EXPECT_EQ(TexteNumeros(relations.GetRelationsSurPeriode(eleve, G::Classe, classe, c.debut, c.fin)),
              c.chevauche ? TexteNumerosEssai({annee}) : "[]")
        << c.nom;
    EXPECT_EQ(relations.GetDerniereRelationSurPeriode(eleve, G::Classe, classe, c.debut, c.fin),
              c.chevauche ? annee : 0u)
        << c.nom;
    EXPECT_EQ(TexteNumeros(relations.GetRessourcesDEleveSurPeriode(G::Classe, eleve, c.debut, c.fin)),
              c.chevauche ? TexteNumerosEssai({classe}) : "[]")
        << c.nom;
    EXPECT_EQ(TexteNumeros(relations.GetElevesDeRessourceSurPeriode(classe, G::Classe, c.debut, c.fin)),
              c.chevauche ? TexteNumerosEssai({eleve}) : "[]")
        << c.nom;
    EXPECT_EQ(relations.ExisteEleveDeRessourceSurPeriode(classe, G::Classe, c.debut, c.fin), c.chevauche) << c.nom;
    EXPECT_EQ(relations.NbRelationsDeGenreSurPeriode(G::Classe, c.debut, c.fin), c.chevauche ? 1 : 0) << c.nom;
  }
}

TEST(TableTrv_RelationRessourceEleve, ChangementDeClasse) {
  TRelationsPersonnelsElevesEssai essai;
  auto& relations = *essai.RelationsEleves;
  const uint32_t eleve = essai.CreerEleve(u"A");
  const uint32_t autre = essai.CreerEleve(u"B");
  const uint32_t c6a = essai.CreerClasse(u"6A");
  const uint32_t c6b = essai.CreerClasse(u"6B");
  const uint32_t groupe = essai.CreerGroupe(u"Latin");
  // The pupil leaves 6B for 6A on 15 January: both on that day.
  const uint32_t dansB = essai.CreerRelationEleve(G::Classe, c6b, eleve, D(2024, 9, 1), D(2025, 1, 15));
  const uint32_t dansA = essai.CreerRelationEleve(G::Classe, c6a, eleve, D(2025, 1, 15), D(2025, 6, 30));
  const uint32_t latin = essai.CreerRelationEleve(G::Groupe, groupe, eleve, D(2024, 9, 1), D(2025, 6, 30));
  const uint32_t autreA = essai.CreerRelationEleve(G::Classe, c6a, autre, D(2024, 9, 1), D(2025, 6, 30));

  EXPECT_EQ(TexteNumeros(relations.GetRessourcesDEleveALaDate(G::Classe, eleve, D(2025, 1, 15))), TexteNumerosEssai({c6a, c6b}));
  EXPECT_EQ(TexteNumeros(relations.GetRessourcesDEleveALaDate(G::Classe, eleve, D(2025, 1, 14))), TexteNumerosEssai({c6b}));
  EXPECT_EQ(TexteNumeros(relations.GetRessourcesDEleveALaDate(G::Classe, eleve, D(2025, 1, 16))), TexteNumerosEssai({c6a}));
  EXPECT_EQ(TexteNumeros(relations.GetRessourcesDEleveALaDate(G::Groupe, eleve, D(2025, 1, 16))), TexteNumerosEssai({groupe}));
  EXPECT_EQ(TexteNumeros(relations.GetElevesDeRessourceSurPeriode(c6a, G::Classe, D(2024, 10, 1), D(2024, 10, 1))),
            TexteNumerosEssai({autre}));
  EXPECT_EQ(TexteNumeros(relations.GetElevesDeRessource(c6a, G::Classe)), TexteNumerosEssai({eleve, autre}));
  EXPECT_EQ(TexteNumeros(relations.GetElevesDeRessource(c6b, G::Groupe)), "[]");
  EXPECT_TRUE(relations.ExisteEleveDeRessourceSurPeriode(c6b, G::Classe, D(2025, 1, 15), D(2025, 1, 15)));
  EXPECT_FALSE(relations.ExisteEleveDeRessourceSurPeriode(c6b, G::Classe, D(2025, 1, 16), D(2025, 6, 30)));
  EXPECT_FALSE(relations.ExisteEleveDeRessourceSurPeriode(c6b, G::Groupe, 0, CDateFinOuverte));

  // Whatever the dates, in the order of the index used.
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDEleve(eleve)), TexteNumerosEssai({latin, dansB, dansA}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDeGenreDEleve(G::Classe, eleve)), TexteNumerosEssai({dansB, dansA}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDEleveEtRessource(eleve, G::Classe, c6a)), TexteNumerosEssai({dansA}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDeRessource(c6a, G::Classe)), TexteNumerosEssai({dansA, autreA}));

  // By period: the pupil's classes in (end date, class) order.
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDEleveSurPeriode(eleve, G::Classe, D(2024, 12, 1), D(2025, 2, 1))),
            TexteNumerosEssai({dansB, dansA}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDEleveSurPeriode(eleve, G::Classe, D(2025, 2, 1), D(2025, 2, 1))),
            TexteNumerosEssai({dansA}));
  EXPECT_EQ(
      TexteNumeros(relations.GetRelationsDeGenreDEleveSurPeriode(G::Classe, eleve, D(2024, 12, 1), D(2025, 2, 1))),
      TexteNumerosEssai({dansB, dansA}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDeRessourceSurPeriode(G::Classe, c6a, D(2024, 9, 2), D(2024, 9, 2))),
            TexteNumerosEssai({autreA}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsDeGenreSurPeriode(G::Classe, D(2024, 9, 2), D(2024, 9, 2))),
            TexteNumerosEssai({autreA, dansB}));
  EXPECT_EQ(relations.NbRelationsDeGenreSurPeriode(G::Groupe, D(2024, 9, 2), D(2024, 9, 2)), 1);
}

TEST(TableTrv_RelationRessourceEleve, DerniereRelationEtIncoherences) {
  TRelationsPersonnelsElevesEssai essai;
  auto& relations = *essai.RelationsEleves;
  const uint32_t eleve = essai.CreerEleve(u"A");
  const uint32_t classe = essai.CreerClasse(u"6A");
  const uint32_t longue = essai.CreerRelationEleve(G::Classe, classe, eleve, D(2024, 9, 1), D(2025, 6, 30));
  const uint32_t courte = essai.CreerRelationEleve(G::Classe, classe, eleve, D(2024, 9, 1), D(2024, 12, 31));
  // Both overlap; the one ending last is the last in end-date order.
  EXPECT_EQ(TexteNumeros(relations.GetRelationsSurPeriode(eleve, G::Classe, classe, D(2024, 10, 1), D(2024, 10, 1))),
            TexteNumerosEssai({courte, longue}));
  EXPECT_EQ(relations.GetDerniereRelationSurPeriode(eleve, G::Classe, classe, D(2024, 10, 1), D(2024, 10, 1)),
            longue);

  // A membership starting after its end overlaps nothing.
  const uint32_t incoherente = essai.CreerRelationEleve(G::Classe, classe, eleve, D(2025, 9, 1), D(2025, 8, 1));
  EXPECT_FALSE(relations.ExisteRelationSurPeriode(eleve, G::Classe, classe, D(2025, 8, 1), D(2025, 9, 1)));
  EXPECT_FALSE(relations.ExisteRelationSurPeriode(eleve, G::Classe, classe, D(2025, 8, 15), D(2025, 8, 15)));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsSurPeriode(eleve, G::Classe, classe, 0, CDateFinOuverte)),
            TexteNumerosEssai({courte, longue}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsIncoherentes(G::Classe)), TexteNumerosEssai({incoherente}));
  EXPECT_EQ(TexteNumeros(relations.GetRelationsIncoherentes(G::Groupe)), "[]");
}

}  // namespace TableTrv_RelationRessourceEleveTest
