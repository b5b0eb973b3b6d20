// The companies: defaults of a new company, references, the extraction
// index, the lookups by reference and the contact details with their
// defaults.
#include "tables/internships/TableTrv_Entreprise.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/MessagesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableTrv_EntrepriseTest {

TEST(TableTrv_Entreprise, NouvelleEntrepriseExtraite) {
  TMessagesEssai essai;
  TypeEntreprise entreprise;
  entreprise.RaisonSociale = u"x";
  entreprise.NumeroSiegeSocial = 3;
  entreprise.Hebergement = true;
  essai.Entreprises->InitialiserArticle(entreprise);
  EXPECT_TRUE(entreprise.EstExtrait);
  EXPECT_TRUE(entreprise.RaisonSociale.empty());
  EXPECT_EQ(entreprise.NumeroSiegeSocial, 0u);
  EXPECT_FALSE(entreprise.Hebergement);
  EXPECT_TRUE(entreprise.TelephoneMobileResponsable.Numero.empty());
}

TEST(TableTrv_Entreprise, ReferencesEtListes) {
  TMessagesEssai essai;
  const uint32_t domaine = essai.CreerDomaine(u"Commerce");
  TypeEntreprise entreprise;
  essai.Entreprises->InitialiserArticle(entreprise);
  entreprise.RaisonSociale = u"Dupont SA";
  entreprise.NumeroDomaineProfessionnel = domaine;
  const uint32_t a = essai.Entreprises->Creer(entreprise);
  entreprise.EstExtrait = false;
  const uint32_t b = essai.Entreprises->Creer(entreprise);
  const uint32_t c = essai.CreerEntreprise(u"Martin SARL");
  EXPECT_EQ(Vecteur(essai.Entreprises->NumerosEntreprisesDeDomaineProfessionnel(domaine)),
            (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Vecteur(essai.Entreprises->NumerosEntreprisesDeDomaineProfessionnel(0)), (std::vector<uint32_t>{c}));
  EXPECT_TRUE(Vecteur(essai.Entreprises->NumerosEntreprisesDeSiegeSocial(5)).empty());
  EXPECT_EQ(Vecteur(essai.Entreprises->NumerosEntreprisesDeCivilite(0)), (std::vector<uint32_t>{a, b, c}));
  EXPECT_EQ(Vecteur(essai.Entreprises->NumerosEntreprisesDeCompagnieAssurance(0)), (std::vector<uint32_t>{a, b, c}));
  // The extraction index lists the extracted companies first.
  TCardinalDynArray ordre;
  essai.Entreprises->FIndexEstExtrait->GetNumeros(ordre);
  EXPECT_EQ(Vecteur(ordre), (std::vector<uint32_t>{a, c, b}));
  for (const char16_t* champ : {u"sector", u"title", u"office"}) {
    TypeEntreprise faux;
    essai.Entreprises->InitialiserArticle(faux);
    const Chaine nom = champ;
    if (nom == u"sector") faux.NumeroDomaineProfessionnel = 9;
    if (nom == u"title") faux.NumeroFonctionResponsable = 9;
    if (nom == u"office") faux.NumeroSiegeSocial = 9;
    EXPECT_THROW(essai.Entreprises->Creer(faux), EExceptionReferencementInvalide);
  }
}

TEST(TableTrv_Entreprise, Coordonnees) {
  TMessagesEssai essai;
  const uint32_t avec = essai.CreerEntreprise(u"A", essai.R.CreerCoordonnees(u"1 rue A", u"", 0, u"a@b.fr"));
  const uint32_t sans = essai.CreerEntreprise(u"B");
  TypeCoordonnees coordonnees;
  essai.Entreprises->GetCoordonnees(avec, coordonnees);
  EXPECT_EQ(coordonnees.Email, u"a@b.fr");
  TypeCoordonnees defaut;
  essai.R.Eleves.X->Coordonnees->InitialiserArticle(defaut);
  for (uint32_t numero : {sans, 77u}) {
    coordonnees.Email = u"x";
    essai.Entreprises->GetCoordonnees(numero, coordonnees);
    EXPECT_TRUE(coordonnees.Email.empty());
    EXPECT_TRUE(coordonnees.CourrierPapierAutorise);
    EXPECT_EQ(coordonnees.TelephonePortable.Indicatif, defaut.TelephonePortable.Indicatif);
  }
}

}  // namespace TableTrv_EntrepriseTest
