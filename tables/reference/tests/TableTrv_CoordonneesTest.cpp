// The addresses: the defaults of a new address (the contact settings'
// prefix at that moment), the references to towns, departments and
// countries, the derived lookups and the walks by reference.
#include "tables/people/TableTrv_Coordonnees.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/BaseLieuxEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_CoordonneesTest {

TEST(TableTrv_Coordonnees, ValeursDUneNouvelleAdresse) {
  TBaseLieuxEssai base;
  TypeCoordonnees c;
  c.Ident = 5;
  c.Adresse1 = c.Adresse2 = c.Adresse3 = c.Adresse4 = u"x";
  c.CodePostal = c.TelephoneFixe = c.AutreTelephone = c.Email = c.SiteInternet = u"x";
  c.TelephonePortable.Numero = u"0600000000";
  c.NumeroVille = c.NumeroDepartement = c.NumeroPays = 3;
  c.AdressePrivee = c.SMSAutorise = c.EmailAutorise = true;
  c.CourrierPapierAutorise = false;
  base.Coordonnees->InitialiserArticle(c);
  EXPECT_EQ(c.Ident, 0u);
  for (const Chaine* texte : {&c.Adresse1, &c.Adresse2, &c.Adresse3, &c.Adresse4, &c.CodePostal, &c.TelephoneFixe,
                              &c.TelephonePortable.Numero, &c.AutreTelephone, &c.Email, &c.SiteInternet})
    EXPECT_TRUE(texte->empty()) << Utf8Trv(*texte);
  EXPECT_EQ(c.NumeroVille, 0u);
  EXPECT_EQ(c.NumeroDepartement, 0u);
  EXPECT_EQ(c.NumeroPays, 0u);
  EXPECT_FALSE(c.AdressePrivee);
  EXPECT_FALSE(c.SMSAutorise);
  EXPECT_FALSE(c.EmailAutorise);
  EXPECT_TRUE(c.CourrierPapierAutorise);
  // The distribution country's prefix, from the contact settings.
  EXPECT_EQ(Utf8Trv(c.TelephonePortable.Indicatif), "+33");

  // The untyped initialisation goes through the same defaults.
  void* record = base.Coordonnees->AllouerBufferTmp(true);
  static_cast<TXi*>(base.Coordonnees)->InitialiserArticle(record);
  const auto& brut = *static_cast<const TypeCoordonnees*>(record);
  EXPECT_TRUE(brut.CourrierPapierAutorise);
  EXPECT_EQ(Utf8Trv(brut.TelephonePortable.Indicatif), "+33");
  base.Coordonnees->LibererBufferTmp(record, true);
}

TEST(TableTrv_Coordonnees, LIndicatifEstCeluiDuMomentDeLInitialisation) {
  TBaseLieuxEssai base;
  const uint32_t avant = base.CreerCoordonnees(0);
  base.Contact->SetIndicatifTelephonique(u"+262");
  const uint32_t apres = base.CreerCoordonnees(0);
  TypeCoordonnees lue;
  base.Coordonnees->LireArticle(avant, lue);
  EXPECT_EQ(Utf8Trv(lue.TelephonePortable.Indicatif), "+33");
  base.Coordonnees->LireArticle(apres, lue);
  EXPECT_EQ(Utf8Trv(lue.TelephonePortable.Indicatif), "+262");
  // A record initialised before the change keeps the old prefix.
  TypeCoordonnees prepare;
  base.Coordonnees->InitialiserArticle(prepare);
  base.Contact->SetIndicatifTelephonique(u"+590");
  EXPECT_EQ(Utf8Trv(prepare.TelephonePortable.Indicatif), "+262");
}

TEST(TableTrv_Coordonnees, LesReferencesSontVerifiees) {
  TBaseLieuxEssai base;
  const uint32_t departement = base.CreerDepartement(u"44", u"Loire-Atlantique");
  const uint32_t pays = base.CreerPays(u"FR", u"France", u"française");
  const uint32_t ville = base.CreerVille(u"Nantes", departement);
  const struct {
    const char* nom;
    uint32_t ville, departement, pays;
    bool admis;
  } cas[] = {
      {"aucune", 0, 0, 0, true},
      {"toutes", ville, departement, pays, true},
      {"ville inconnue", ville + 1, 0, 0, false},
      {"département inconnu", 0, departement + 1, 0, false},
      {"pays inconnu", 0, 0, pays + 1, false},
  };
  for (const auto& c : cas) {
    if (c.admis)
      EXPECT_NE(base.CreerCoordonnees(c.ville, c.departement, c.pays), 0u) << c.nom;
    else
      EXPECT_THROW(base.CreerCoordonnees(c.ville, c.departement, c.pays), EExceptionReferencementInvalide) << c.nom;
  }
  // Referred rows cannot go while an address points to them.
  EXPECT_THROW(base.Villes->Supprimer(ville), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.Pays->Supprimer(pays), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.Departements->Supprimer(departement), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(base.Coordonnees->NbArticles(), 2u);
  // All three wrong at once: each reference is named.
  try {
    base.CreerCoordonnees(ville + 1, departement + 1, pays + 1);
    FAIL() << "références inconnues acceptées";
  } catch (const EExceptionReferencementInvalide& e) {
    EXPECT_EQ(Utf8Trv(e.Message()),
              "Erreur de référencement : TXiCoordonnees : (null_ok) NumeroDepartement -> TXiDepartement, "
              "TXiCoordonnees : (null_ok) NumeroPays -> TXiPays, TXiCoordonnees : (null_ok) NumeroVille -> TXiVille");
  }
  EXPECT_TRUE(base.Coordonnees->EstModifiable(2));
  EXPECT_TRUE(base.Coordonnees->EstSupprimable(2));
  EXPECT_TRUE(base.Coordonnees->Supprimer(2));
  EXPECT_TRUE(base.Pays->Supprimer(pays));
}

TEST(TableTrv_Coordonnees, DepartementDesCoordonnees) {
  TBaseLieuxEssai base;
  const uint32_t gironde = base.CreerDepartement(u"33", u"Gironde");
  const uint32_t landes = base.CreerDepartement(u"40", u"Landes");
  const uint32_t bordeaux = base.CreerVille(u"Bordeaux", gironde);
  const uint32_t sansDepartement = base.CreerVille(u"Quelque part", 0);
  const struct {
    const char* nom;
    uint32_t ville, departement, attendu;
  } cas[] = {
      {"le sien", bordeaux, landes, landes},
      {"celui de la ville", bordeaux, 0, gironde},
      {"ni l'un ni l'autre", sansDepartement, 0, 0},
      {"sans ville", 0, 0, 0},
      {"le sien sans ville", 0, landes, landes},
  };
  for (const auto& c : cas) {
    const uint32_t numero = base.CreerCoordonnees(c.ville, c.departement);
    EXPECT_EQ(base.Coordonnees->NumeroDepartementDeCoordonnees(numero), c.attendu) << c.nom;
    EXPECT_EQ(base.Coordonnees->NumeroVilleDeCoordonnees(numero), c.ville) << c.nom;
  }
  // A number that designates no address reads as an empty address.
  EXPECT_EQ(base.Coordonnees->NumeroDepartementDeCoordonnees(0), 0u);
  EXPECT_EQ(base.Coordonnees->NumeroDepartementDeCoordonnees(999), 0u);
  EXPECT_EQ(base.Coordonnees->NumeroVilleDeCoordonnees(999), 0u);
}

TEST(TableTrv_Coordonnees, LibelleVilleDeCoordonnees) {
  TBaseLieuxEssai base;
  const uint32_t ville = base.CreerVille(u"Aix-en-Provence", 0);
  const uint32_t avec = base.CreerCoordonnees(ville);
  const uint32_t sans = base.CreerCoordonnees(0);
  Chaine libelle = u"reste";
  base.Coordonnees->LibelleVilleDeCoordonnees(avec, libelle);
  EXPECT_EQ(Utf8Trv(libelle), "Aix-en-Provence");
  base.Coordonnees->LibelleVilleDeCoordonnees(sans, libelle);
  EXPECT_EQ(Utf8Trv(libelle), "");
  libelle = u"reste";
  base.Coordonnees->LibelleVilleDeCoordonnees(999, libelle);
  EXPECT_EQ(Utf8Trv(libelle), "");
}

TEST(TableTrv_Coordonnees, ParcoursParReference) {
  TBaseLieuxEssai base;
  const uint32_t d1 = base.CreerDepartement(u"67", u"Bas-Rhin");
  const uint32_t d2 = base.CreerDepartement(u"68", u"Haut-Rhin");
  const uint32_t p1 = base.CreerPays(u"FR", u"France", u"française");
  const uint32_t p2 = base.CreerPays(u"DE", u"Allemagne", u"allemande");
  const uint32_t v1 = base.CreerVille(u"Strasbourg", d1);
  const uint32_t v2 = base.CreerVille(u"Colmar", d2);
  const uint32_t a = base.CreerCoordonnees(v1, d1, p1, u"67000");
  const uint32_t b = base.CreerCoordonnees(v2, d2, p1, u"68000");
  const uint32_t c = base.CreerCoordonnees(v1, d1, p2, u"67000");
  const uint32_t d = base.CreerCoordonnees(0, 0, 0);

  TParcoursIndex parcours;
  base.Coordonnees->InitParcoursParDepartement(d1, parcours);
  EXPECT_EQ(NumerosParcourusTant(*base.Coordonnees, parcours, &TypeCoordonnees::NumeroDepartement, d1),
            (std::vector<uint32_t>{a, c}));
  base.Coordonnees->InitParcoursParDepartement(d2, parcours);
  EXPECT_EQ(NumerosParcourusTant(*base.Coordonnees, parcours, &TypeCoordonnees::NumeroDepartement, d2),
            (std::vector<uint32_t>{b}));
  base.Coordonnees->InitParcoursParPays(p1, parcours);
  EXPECT_EQ(NumerosParcourusTant(*base.Coordonnees, parcours, &TypeCoordonnees::NumeroPays, p1),
            (std::vector<uint32_t>{a, b}));
  base.Coordonnees->InitParcoursParPays(0, parcours);
  EXPECT_EQ(NumerosParcourusTant(*base.Coordonnees, parcours, &TypeCoordonnees::NumeroPays, 0u),
            (std::vector<uint32_t>{d}));
  base.Coordonnees->InitParcoursParVille(v1, parcours);
  EXPECT_EQ(NumerosParcourusTant(*base.Coordonnees, parcours, &TypeCoordonnees::NumeroVille, v1),
            (std::vector<uint32_t>{a, c}));
  base.Coordonnees->InitParcoursParVille(99, parcours);
  EXPECT_TRUE(NumerosParcourusTant(*base.Coordonnees, parcours, &TypeCoordonnees::NumeroVille, 99u).empty());

  // The postal code index, equal codes in number order.
  EXPECT_EQ(NumerosIndexTrv(base.Coordonnees->FIndexCodePostal), "[4, 1, 3, 2]");
  EXPECT_EQ(NumeroDeCle(base.Coordonnees->FIndexCodePostal, {u"68000"}), b);
}

TEST(TableTrv_Coordonnees, AucuneLigneIntegree) {
  TBaseLieuxEssai base;
  base.Base->InitialiserArticlesInitiaux(nullptr, false);
  EXPECT_EQ(base.Departements->NbArticles(), 0u);
  EXPECT_EQ(base.Pays->NbArticles(), 0u);
  EXPECT_EQ(base.Villes->NbArticles(), 0u);
  EXPECT_EQ(base.Coordonnees->NbArticles(), 0u);
}

TEST(TableTrv_Coordonnees, SansParametresDeContactRefusee) {
  try {
    TXiCoordonnees table(nullptr, nullptr, nullptr, nullptr);
    FAIL() << "table créée sans paramètres de contact";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(Utf8Trv(e.Message()).rfind("La table des coordonnées est créée sans paramètres de contact (", 0), 0u)
        << Utf8Trv(e.Message());
  }
}

}  // namespace TableTrv_CoordonneesTest
