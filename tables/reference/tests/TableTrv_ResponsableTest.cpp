// The guardians: defaults of a new guardian, keys and references, the
// lookups by reference and by outside identifier, the contact getters and
// their defaults, delegates, the name searches (exact, unaccented, loose),
// the search of one guardian, towns, e-mails and address comparisons.
#include "tables/people/TableTrv_Responsable.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/reference/tests/ResponsablesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableTrv_ResponsableTest {

namespace {

void ModifierResponsable(TResponsablesEssai& AEssai, uint32_t ANumero, void (*AChangement)(TypeResponsable&)) {
  TypeResponsable responsable;
  AEssai.Responsables->LireArticle(ANumero, responsable);
  AChangement(responsable);
  AEssai.Responsables->Modifier(ANumero, responsable);
}

void ModifierCoordonnees(TResponsablesEssai& AEssai, uint32_t ANumero, void (*AChangement)(TypeCoordonnees&)) {
  TypeCoordonnees coordonnees;
  AEssai.Eleves.X->Coordonnees->LireArticle(ANumero, coordonnees);
  AChangement(coordonnees);
  AEssai.Eleves.X->Coordonnees->Modifier(ANumero, coordonnees);
}

}  // namespace

TEST(TableTrv_Responsable, ValeursDUnNouveauResponsable) {
  TResponsablesEssai essai;
  TypeResponsable r;
  r.Ident = 3;
  r.Nom = u"x";
  r.NumeroCivilite = r.NumeroSituation = r.NumeroProfession = r.NumeroCoordonnees = 4;
  r.NbEnfantsACharge = r.NbEnfantsSecondDegre = r.NbEnfantsEtablissement = 2;
  r.EstDelegue = true;
  r.EstExtrait = r.DestinataireInfosGenerales = false;
  r.IdPrv = 12;
  essai.Responsables->InitialiserArticle(r);
  EXPECT_EQ(r.Ident, 0u);
  EXPECT_TRUE(r.Nom.empty());
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_TRUE(r.DestinataireInfosGenerales);
  EXPECT_FALSE(r.EstDelegue);
  EXPECT_EQ(r.IdPrv, 4294967295u);
  for (uint32_t n : {r.NumeroCivilite, r.NumeroSituation, r.NumeroProfession, r.NumeroCoordonnees, r.NbEnfantsACharge,
                     r.NbEnfantsSecondDegre, r.NbEnfantsEtablissement})
    EXPECT_EQ(n, 0u);
}

TEST(TableTrv_Responsable, IdPrvUniqueSaufAucun) {
  TResponsablesEssai essai;
  const uint32_t a = essai.CreerResponsable(u"A", u"a");
  const uint32_t b = essai.CreerResponsable(u"B", u"b");
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_EQ(essai.Responsables->NumeroDIdPrv(4294967295u), 0u);
  ModifierResponsable(essai, a, [](TypeResponsable& r) { r.IdPrv = 123; });
  EXPECT_EQ(essai.Responsables->NumeroDIdPrv(123), a);
  EXPECT_EQ(essai.Responsables->NumeroDIdPrv(124), 0u);
  TypeResponsable c = essai.NouveauResponsable(u"C", u"c");
  c.IdPrv = 123;
  EXPECT_THROW(essai.Responsables->Creer(c), EExceptionCreationImpossible);
}

TEST(TableTrv_Responsable, CleNomsCiviliteCoordonnees) {
  TResponsablesEssai essai;
  const uint32_t coordonnees = essai.CreerCoordonnees(u"1 rue A");
  essai.CreerResponsable(u"Durand", u"Marie", coordonnees);
  EXPECT_THROW(essai.CreerResponsable(u"Durand", u"Marie", coordonnees), EExceptionCreationImpossible);
  // Another contact row makes another key.
  EXPECT_NE(essai.CreerResponsable(u"Durand", u"Marie"), 0u);
}

TEST(TableTrv_Responsable, References) {
  TResponsablesEssai essai;
  TypeResponsable r = essai.NouveauResponsable(u"A", u"a");
  r.NumeroAuthentifiant = 0;
  EXPECT_THROW(essai.Responsables->Creer(r), EExceptionReferencementInvalide);
  r = essai.NouveauResponsable(u"A", u"a");
  r.NumeroAuthentifiantENT = 0;
  EXPECT_THROW(essai.Responsables->Creer(r), EExceptionReferencementInvalide);
  r = essai.NouveauResponsable(u"A", u"a");
  r.NumeroProfession = 7;
  EXPECT_THROW(essai.Responsables->Creer(r), EExceptionReferencementInvalide);
  r = essai.NouveauResponsable(u"A", u"a");
  r.NumeroAuthentifiantCAS = 0;
  EXPECT_NE(essai.Responsables->Creer(r), 0u);
}

TEST(TableTrv_Responsable, ListesParReference) {
  TResponsablesEssai essai;
  const uint32_t profession = essai.CreerProfession(u"Cadre");
  const uint32_t situation = essai.CreerSituation(u"Occupé");
  const uint32_t civilite = essai.CreerCivilite(u"Mme");
  const uint32_t coordonnees = essai.CreerCoordonnees(u"1 rue A");
  TypeResponsable r = essai.NouveauResponsable(u"A", u"a");
  r.NumeroProfession = profession;
  r.NumeroSituation = situation;
  r.NumeroCivilite = civilite;
  r.NumeroCoordonnees = coordonnees;
  r.NumeroAuthentifiantCAS = r.NumeroAuthentifiant;
  const uint32_t a = essai.Responsables->Creer(r);
  const uint32_t b = essai.CreerResponsable(u"B", u"b", coordonnees, civilite);
  TXiResponsable& t = *essai.Responsables;
  EXPECT_EQ(Vecteur(t.GetResponsablesDAuthentifiant(r.NumeroAuthentifiant)), (std::vector<uint32_t>{a}));
  EXPECT_EQ(Vecteur(t.GetResponsablesDAuthentifiantENT(r.NumeroAuthentifiantENT)), (std::vector<uint32_t>{a}));
  EXPECT_EQ(Vecteur(t.GetResponsablesDAuthentifiantCAS(r.NumeroAuthentifiant)), (std::vector<uint32_t>{a}));
  EXPECT_EQ(Vecteur(t.GetResponsablesDeCivilite(civilite)), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Vecteur(t.GetResponsablesDeCoordonnees(coordonnees)), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Vecteur(t.GetResponsablesDeProfession(profession)), (std::vector<uint32_t>{a}));
  EXPECT_EQ(Vecteur(t.GetResponsablesDeSituation(situation)), (std::vector<uint32_t>{a}));
  EXPECT_TRUE(Vecteur(t.GetResponsablesDeSituation(0)).size() == 1);
}

TEST(TableTrv_Responsable, CoordonneesEtValeursParDefaut) {
  TResponsablesEssai essai;
  const uint32_t ville = essai.Eleves.CreerVille(u"Rennes");
  const uint32_t coordonnees = essai.CreerCoordonnees(u"1 rue A", u"35000", ville, u"a@b.fr");
  ModifierCoordonnees(essai, coordonnees, [](TypeCoordonnees& c) {
    c.Adresse2 = u"bât. B";
    c.TelephonePortable.Numero = u"0601020304";
    c.SMSAutorise = c.EmailAutorise = c.AdressePrivee = true;
    c.CourrierPapierAutorise = false;
  });
  const uint32_t avec = essai.CreerResponsable(u"A", u"a", coordonnees);
  const uint32_t sans = essai.CreerResponsable(u"B", u"b");
  TXiResponsable& t = *essai.Responsables;
  EXPECT_EQ(t.GetAdresse1(avec), u"1 rue A");
  EXPECT_EQ(t.GetAdresse2(avec), u"bât. B");
  EXPECT_EQ(t.GetCodePostal(avec), u"35000");
  EXPECT_EQ(t.GetEmail(avec), u"a@b.fr");
  EXPECT_EQ(t.GetTelephonePortable(avec), u"0601020304");
  EXPECT_TRUE(t.SMSAutorise(avec));
  EXPECT_TRUE(t.EmailAutorise(avec));
  EXPECT_TRUE(t.EstAdressePrivee(avec));
  EXPECT_FALSE(t.CourrierAutorise(avec));
  EXPECT_TRUE(t.AvecTelephonePortable(avec));
  EXPECT_EQ(t.GetNumeroVille(avec), ville);
  EXPECT_EQ(t.GetVille(avec), u"Rennes");
  // Without contact row, and for no guardian at all: the defaults of a new
  // contact row (paper mail allowed, the settings' telephone prefix).
  TypeCoordonnees defaut;
  essai.Eleves.X->Coordonnees->InitialiserArticle(defaut);
  for (uint32_t numero : {sans, 99u}) {
    EXPECT_TRUE(t.GetAdresse1(numero).empty());
    EXPECT_TRUE(t.CourrierAutorise(numero));
    EXPECT_EQ(t.GetIndicatifTelephonePortable(numero), defaut.TelephonePortable.Indicatif);
    EXPECT_FALSE(t.AvecTelephonePortable(numero));
    EXPECT_EQ(t.GetNumeroVille(numero), 0u);
    EXPECT_TRUE(t.GetVille(numero).empty());
  }
}

TEST(TableTrv_Responsable, DeleguesEtInfosGenerales) {
  TResponsablesEssai essai;
  const uint32_t a = essai.CreerResponsable(u"A", u"a");
  const uint32_t b = essai.CreerResponsable(u"B", u"b");
  essai.CreerResponsable(u"C", u"c");
  ModifierResponsable(essai, a, [](TypeResponsable& r) { r.EstDelegue = true; });
  ModifierResponsable(essai, b, [](TypeResponsable& r) {
    r.EstDelegue = true;
    r.DestinataireInfosGenerales = false;
  });
  EXPECT_EQ(essai.Responsables->NombreDelegues(), 2);
  EXPECT_TRUE(essai.Responsables->EstDelegue(a));
  EXPECT_FALSE(essai.Responsables->EstDelegue(99));
  EXPECT_TRUE(essai.Responsables->EstDestinataireInfosGenerales(a));
  EXPECT_FALSE(essai.Responsables->EstDestinataireInfosGenerales(b));
  EXPECT_THROW(essai.Responsables->EstDestinataireInfosGenerales(99), EExceptionArticleInexistant);
}

TEST(TableTrv_Responsable, NomEtPrenoms) {
  TResponsablesEssai essai;
  const uint32_t civilite = essai.CreerCivilite(u"Mme");
  const uint32_t a = essai.CreerResponsable(u"Lefèvre", u"Hélène");
  const uint32_t b = essai.CreerResponsable(u"Lefèvre", u"Hélène", 0, civilite);
  essai.CreerResponsable(u"Lefèvre", u"Héloïse");
  TXiResponsable& t = *essai.Responsables;
  EXPECT_EQ(Vecteur(t.GetResponsablesDeNomEtPrenoms(u"Lefèvre", u"Hélène", false)), (std::vector<uint32_t>{a, b}));
  EXPECT_TRUE(Vecteur(t.GetResponsablesDeNomEtPrenoms(u"Lefevre", u"Helene", false)).empty());
  EXPECT_EQ(Vecteur(t.GetResponsablesDeNomEtPrenoms(u"LEFEVRE", u"helene", true)), (std::vector<uint32_t>{a, b}));
  EXPECT_TRUE(Vecteur(t.GetResponsablesDeNomEtPrenoms(u"Lefevre", u"Hele", true)).empty());
}

TEST(TableTrv_Responsable, ResponsablesSimilaires) {
  TResponsablesEssai essai;
  const uint32_t a = essai.CreerResponsable(u"LE GOFF", u"JEAN-PIERRE");
  essai.CreerResponsable(u"LE GOFF", u"JEAN");
  EXPECT_EQ(Vecteur(essai.Responsables->GetResponsablesSimilaires(u"Le-Goff", u"Jean Pierre")),
            (std::vector<uint32_t>{a}));
  EXPECT_EQ(Vecteur(essai.Responsables->GetResponsablesSimilaires(u"légoff", u"jeanpierre")),
            (std::vector<uint32_t>{a}));
  EXPECT_TRUE(Vecteur(essai.Responsables->GetResponsablesSimilaires(u"Goff", u"Jean Pierre")).empty());
}

TEST(TableTrv_Responsable, ChercherResponsable) {
  TResponsablesEssai essai;
  const uint32_t civilite = essai.CreerCivilite(u"Mme");
  const uint32_t c1 = essai.CreerCoordonnees(u"3 Rue de l'Église");
  const uint32_t c2 = essai.CreerCoordonnees(u"5 place Hoche");
  // Same names and civility, another first address line: the walk passes it.
  essai.CreerResponsable(u"Bénard", u"Zoé", c1, civilite);
  const uint32_t attendu = essai.CreerResponsable(u"Bénard", u"Zoé", c2, civilite);
  TXiResponsable& t = *essai.Responsables;
  EXPECT_EQ(t.ChercherResponsable(u"Benard", u"Zoe", u"  5 PLACE hoche ", civilite, true), attendu);
  EXPECT_EQ(t.ChercherResponsable(u"Benard", u"Zoe", u"  5 PLACE hoche ", civilite, false), 0u);
  EXPECT_EQ(t.ChercherResponsable(u"Bénard", u"Zoé", u"5 place Hoche", civilite, false), attendu);
  EXPECT_EQ(t.ChercherResponsable(u"Bénard", u"Zoé", u"5 place Hoche", 0, false), 0u);
  EXPECT_EQ(t.ChercherResponsable(u"Benard", u"Zoe", u"7 place Hoche", civilite, true), 0u);
}

TEST(TableTrv_Responsable, VillesEtEmails) {
  TResponsablesEssai essai;
  const uint32_t ville = essai.Eleves.CreerVille(u"Brest");
  const uint32_t a = essai.CreerResponsable(u"A", u"a", essai.CreerCoordonnees(u"", u"", ville, u"x@y.fr"));
  const uint32_t b = essai.CreerResponsable(u"B", u"b", essai.CreerCoordonnees(u"", u"", 0, u"X@y.fr"));
  TypeResponsable r = essai.NouveauResponsable(u"C", u"c");
  TypeResponsable lu;
  essai.Responsables->LireArticle(a, lu);
  // Two guardians sharing one login and one address give the login once.
  r.NumeroAuthentifiant = lu.NumeroAuthentifiant;
  r.NumeroCoordonnees = essai.CreerCoordonnees(u"", u"", ville, u"x@y.fr");
  const uint32_t c = essai.Responsables->Creer(r);
  EXPECT_EQ(Vecteur(essai.Responsables->GetResponsablesDeVille(ville)), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(Vecteur(essai.Responsables->GetAuthentifiantsDEmail(u"x@y.fr")),
            (std::vector<uint32_t>{lu.NumeroAuthentifiant}));
  EXPECT_EQ(essai.Responsables->GetAuthentifiantsDEmail(u"X@Y.FR").Count(), 0);
  (void)b;
}

TEST(TableTrv_Responsable, AdressesDifferentes) {
  TResponsablesEssai essai;
  const uint32_t ville = essai.Eleves.CreerVille(u"Brest");
  const uint32_t a = essai.CreerResponsable(u"A", u"a", essai.CreerCoordonnees(u"1 rue X", u"29200", ville));
  const uint32_t sansAdresse = essai.CreerResponsable(u"B", u"b");
  const uint32_t autreCodePostal =
      essai.CreerResponsable(u"C", u"c", essai.CreerCoordonnees(u" 1 RUE x", u"29000", ville));
  const uint32_t pareil = essai.CreerResponsable(u"D", u"d", essai.CreerCoordonnees(u"1 rue X", u"", 0));
  const uint32_t autreVille = essai.CreerResponsable(
      u"E", u"e", essai.CreerCoordonnees(u"1 rue X", u"29200", essai.Eleves.CreerVille(u"Vannes")));
  TXiResponsable& t = *essai.Responsables;
  EXPECT_FALSE(t.AdressesDifferentes(a, sansAdresse));
  EXPECT_TRUE(t.AdressesDifferentes(a, autreCodePostal));
  EXPECT_FALSE(t.AdressesDifferentes(a, pareil));
  EXPECT_TRUE(t.AdressesDifferentes(a, autreVille));
  EXPECT_TRUE(t.AdressesDifferentes(sansAdresse, a));
}

TEST(TableTrv_Responsable, LibellesDifferents) {
  EXPECT_FALSE(TXiResponsable::LibellesDifferents(u" Église\t", u"eglise"));
  EXPECT_TRUE(TXiResponsable::LibellesDifferents(u"Eglise", u"Eglises"));
  EXPECT_FALSE(TXiResponsable::LibellesDifferents(u"", u"  "));
}

}  // namespace TableTrv_ResponsableTest
