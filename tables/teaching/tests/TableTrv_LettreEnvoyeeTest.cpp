// The sent letters of the school product: the recipient and the target refer
// to the table of their kind, and the typed lists and genre reads.
#include "tables/communication/TableTrv_LettreEnvoyee.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "tables/teaching/tests/MessagesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableTrv_LettreEnvoyeeTest {

TEST(TableTrv_LettreEnvoyee, ReferencesParGenre) {
  TMessagesEssai essai;
  const uint32_t professeur = essai.CreerProfesseur(u"Dupont");
  const uint32_t eleve = essai.R.CreerEleve(u"Martin");
  // Professeur 1 exists, pupil 1 too; number 5 is no teacher.
  EXPECT_NE(essai.CreerLettreEnvoyee(GIM_Professeur, professeur), 0u);
  EXPECT_THROW(essai.CreerLettreEnvoyee(GIM_Professeur, professeur + 4), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLettreEnvoyee(GIM_Eleve, eleve, GIM_Responsable, 3), EExceptionReferencementInvalide);
  for (TypeGenreIndividuMessage genre :
       {GIM_Professeur, GIM_Responsable, GIM_Eleve, GIM_Personnel, GIM_MaitreDeStage, GIM_IPR, GIM_RespEntreprise})
    EXPECT_NE(essai.CreerLettreEnvoyee(genre, 0, genre, 0), 0u) << int(genre);
  // A kind without table checks nothing.
  EXPECT_NE(essai.CreerLettreEnvoyee(static_cast<TypeGenreIndividuMessage>(9), 1), 0u);
  // The rows that letters name cannot be deleted.
  EXPECT_THROW(essai.Professeurs->Supprimer(professeur), EExceptionReferencementArticleSurSuppression);
  // A modification is checked too.
  const uint32_t lettre = essai.CreerLettreEnvoyee(GIM_Eleve, eleve);
  TypeLettreEnvoyeeCP lue;
  essai.LettresEnvoyees->LireArticle(lettre, lue);
  lue._GenreDestinataire = GIM_MaitreDeStage;
  EXPECT_THROW(essai.LettresEnvoyees->Modifier(lettre, lue), EExceptionReferencementInvalide);
}

TEST(TableTrv_LettreEnvoyee, ListesTypeesEtGenres) {
  TMessagesEssai essai;
  const uint32_t eleve = essai.R.CreerEleve(u"Martin");
  const uint32_t entreprise = essai.CreerEntreprise(u"Dupont SA");
  const uint32_t l1 = essai.CreerLettreEnvoyee(GIM_RespEntreprise, entreprise, GIM_Eleve, eleve);
  const uint32_t l2 = essai.CreerLettreEnvoyee(GIM_Eleve, eleve, GIM_Eleve, eleve);
  TXiLettreEnvoyee& t = *essai.LettresEnvoyees;
  EXPECT_EQ(Vecteur(t.NumerosLettresEnvoyeesADestinataire(entreprise, GIM_RespEntreprise)),
            (std::vector<uint32_t>{l1}));
  EXPECT_EQ(Vecteur(t.NumerosLettresEnvoyeesDeCible(eleve, GIM_Eleve)), (std::vector<uint32_t>{l1, l2}));
  TypeLettreEnvoyeeCP lettre;
  t.LireArticle(l1, lettre);
  EXPECT_EQ(TXiLettreEnvoyee::GenreDestinataireDe(lettre), GIM_RespEntreprise);
  EXPECT_EQ(TXiLettreEnvoyee::GenreCibleDe(lettre), GIM_Eleve);
  lettre._GenreCible = 9;
  EXPECT_THROW(TXiLettreEnvoyee::GenreCibleDe(lettre), ERangeError);
}

}  // namespace TableTrv_LettreEnvoyeeTest
