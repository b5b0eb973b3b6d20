#include <gtest/gtest.h>

#include <iterator>

#include "platform/Texte.h"
#include "web/HttpRessource.h"

namespace HttpRessourceTest {

namespace {

// The kinds travel on the wire: every value keeps its number and name.
TEST(HttpRessource, NumerosDesGenres) {
  EXPECT_EQ(std::size(TypeHttpRessource_NomsValeurs), 45u);
  EXPECT_EQ(TypeInfo_TypeHttpRessource.Max, 44);
  const struct {
    TypeHttpRessource genre;
    int numero;
    const char16_t* nom;
  } kCas[] = {{HttpRessource_Aucune, 0, u"HttpRessource_Aucune"},
              {HttpRessource_Enseignant, 3, u"HttpRessource_Enseignant"},
              {HttpRessource_Absence, 13, u"HttpRessource_Absence"},
              {HttpRessource_Cours, 20, u"HttpRessource_Cours"},
              {HttpRessource_Evaluation, 29, u"HttpRessource_Evaluation"},
              {HttpRessource_Personnel, 34, u"HttpRessource_Personnel"},
              {HttpRessource_TravailAFaire, 38, u"HttpRessource_TravailAFaire"},
              {HttpRessource_Communication, 43, u"HttpRessource_Communication"},
              {HttpRessource_AbsenceInternat, 44, u"HttpRessource_AbsenceInternat"}};
  for (const auto& c : kCas) {
    EXPECT_EQ(static_cast<int>(c.genre), c.numero);
    EXPECT_EQ(Chaine(TypeHttpRessource_NomsValeurs[c.numero]), Chaine(c.nom));
  }
}

TEST(HttpRessource, ElementsDeDossier) {
  const struct {
    TypeGenreElementDossier element;
    TypeHttpRessource genre;
  } kCas[] = {{GE_Absence, HttpRessource_Absence},   {GE_Retard, HttpRessource_Retard},
              {GE_Dispense, HttpRessource_Dispense}, {GE_Punition, HttpRessource_Punition},
              {GE_Sanction, HttpRessource_Sanction}, {GE_Communication, HttpRessource_Communication}};
  for (const auto& c : kCas) EXPECT_EQ(THttpRessource::GenreElementDossierToHttpRessource(c.element), c.genre);
}

TEST(HttpRessource, GenresDeLaBase) {
  EXPECT_EQ(THttpRessource::ToGenreIndividu(HttpRessource_Personnel), tGI_Personnel);
  EXPECT_EQ(THttpRessource::ToGenreIndividu(HttpRessource_Enseignant), tGI_Professeur);
  EXPECT_EQ(THttpRessource::ToGenreIndividu(HttpRessource_Eleve), tGI_Professeur);
  EXPECT_EQ(THttpRessource::ToGenreIndividu(HttpRessource_InspecteurPedagogique), tGI_Professeur);

  EXPECT_EQ(THttpRessource::ToGenreRessource(HttpRessource_Classe), TypeGenreRessource::Classe);
  EXPECT_EQ(THttpRessource::ToGenreRessource(HttpRessource_Groupe), TypeGenreRessource::Groupe);
  EXPECT_EQ(THttpRessource::ToGenreRessource(HttpRessource_Salle), TypeGenreRessource::Salle);
  EXPECT_EQ(THttpRessource::ToGenreRessource(HttpRessource_Eleve), TypeGenreRessource::Professeur);
  EXPECT_EQ(THttpRessource::ToGenreRessource(HttpRessource_Aucune), TypeGenreRessource::Professeur);

  EXPECT_EQ(THttpRessource::ToGenreEvaluation(HttpRessource_EvaluationHistorique), tGE_EvaluationHistorique);
  EXPECT_EQ(THttpRessource::ToGenreEvaluation(HttpRessource_Evaluation), tGE_Evaluation);
  EXPECT_EQ(THttpRessource::ToGenreEvaluation(HttpRessource_Aucune), tGE_Evaluation);
}

TEST(HttpRessource, GenreUtilisateurDEspace) {
  const TypeHttpRessource kAttendus[kNombreGenresEspace] = {
      HttpRessource_Aucune,         // Espace_Commun
      HttpRessource_Enseignant,     // Espace_Professeur
      HttpRessource_Responsable,    // Espace_Parent
      HttpRessource_Eleve,          // Espace_Eleve
      HttpRessource_MaitreDeStage,  // Espace_Entreprise
      HttpRessource_InspecteurPedagogique,
      HttpRessource_Eleve,        // Mobile_Eleve
      HttpRessource_Responsable,  // Mobile_Parent
      HttpRessource_Enseignant,   // Mobile_Professeur
      HttpRessource_Aucune,       // Mobile_Commun
      HttpRessource_Aucune,
      HttpRessource_Aucune,
      HttpRessource_Aucune,
      HttpRessource_Personnel,  // Espace_Etablissement
  };
  for (int espace = 0; espace < kNombreGenresEspace; ++espace)
    EXPECT_EQ(THttpRessource::GetGenreUtilisateurDEspace(static_cast<TypeGenreEspace>(espace)), kAttendus[espace])
        << espace;
}

TEST(HttpRessource, DocumentationAvecVersion) {
  const Chaine url = THttpRessource::UrlDocumentationCarnetDeNotes();
  EXPECT_EQ(url.rfind(u"https://", 0), 0u);
  EXPECT_TRUE(url.ends_with(u"/21.0.0.15")) << VersUtf8(url);
}

}  // namespace

}  // namespace HttpRessourceTest
