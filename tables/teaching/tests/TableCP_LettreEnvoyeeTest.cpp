// The common sent letters: the references to template, header and document,
// and the lists by template, recipient and target.
#include "tables/communication/TableCP_LettreEnvoyee.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/MessagesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableCP_LettreEnvoyeeTest {

TEST(TableCP_LettreEnvoyee, ReferencesEtListes) {
  TMessagesEssai essai;
  const uint32_t modele = essai.CreerLettreType(u"Absence", GIM_Responsable);
  const uint32_t eleve = essai.R.CreerEleve(u"Martin");
  const uint32_t responsable = essai.R.CreerResponsable(u"Martin", u"Paul");
  const uint32_t l1 = essai.CreerLettreEnvoyee(GIM_Responsable, responsable, GIM_Eleve, eleve, modele);
  const uint32_t l2 = essai.CreerLettreEnvoyee(GIM_Responsable, 0, GIM_Eleve, eleve, 0);
  const uint32_t l3 = essai.CreerLettreEnvoyee(GIM_Responsable, responsable, GIM_Eleve, 0, modele);
  TXiLettreEnvoyeeCP& t = *essai.LettresEnvoyees;
  EXPECT_EQ(Vecteur(t.NumerosLettresEnvoyeesDeLettreType(modele)), (std::vector<uint32_t>{l1, l3}));
  EXPECT_EQ(Vecteur(t.NumerosLettresEnvoyeesADestinataire(responsable, GIM_Responsable)),
            (std::vector<uint32_t>{l1, l3}));
  EXPECT_TRUE(Vecteur(t.NumerosLettresEnvoyeesADestinataire(responsable, GIM_Eleve)).empty());
  EXPECT_EQ(Vecteur(t.NumerosLettresEnvoyeesDeCible(eleve, GIM_Eleve)), (std::vector<uint32_t>{l1, l2}));
  TypeLettreEnvoyeeCP lettre = essai.NouvelleLettreEnvoyee(GIM_Eleve, 0, GIM_Eleve, 0);
  lettre.NumeroLettreType = modele + 10;
  EXPECT_THROW(t.Creer(lettre), EExceptionReferencementInvalide);
  lettre.NumeroLettreType = 0;
  lettre.NumeroFichierExterne = 40;
  EXPECT_THROW(t.Creer(lettre), EExceptionReferencementInvalide);
  lettre.NumeroFichierExterne = 0;
  lettre.Media = TypeMediaLettreEnvoyee{MLE_Lettre, MLE_Courriel};
  const uint32_t l4 = t.Creer(lettre);
  TypeLettreEnvoyeeCP lu;
  t.LireArticle(l4, lu);
  EXPECT_TRUE(lu.Media.Contient(MLE_Courriel));
  EXPECT_EQ(lu.ProduitEnvoyeur, PMK_GK);
  Chaine nom;
  TXiLettreEnvoyeeCP::NomFichierLettre(u"l.pdf", nom);
  EXPECT_EQ(nom, u"l.pdf");
}

}  // namespace TableCP_LettreEnvoyeeTest
