// The imported guardians: no ident index, the defaults of a new row, the
// unique key, the references, the exact and tolerant searches and the
// finders by civility, country, profession and situation.
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/MiroirsElevesGEPEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_ResponsableGEPTest {

TEST(TableTrv_ResponsableGEP, DefautsEtSansIdent) {
  TMiroirsElevesGEPEssai essai;
  TypeResponsableGEP responsable;
  responsable.Nom = u"x";
  responsable.NumeroPays = 4;
  responsable.IdPrv = 7;
  essai.Responsables->InitialiserArticle(responsable);
  EXPECT_EQ(responsable.Nom, u"");
  EXPECT_EQ(responsable.NumeroPays, 0u);
  EXPECT_EQ(responsable.NumeroCivilite, 0u);
  EXPECT_EQ(responsable.NumeroSituation, 0u);
  EXPECT_EQ(responsable.NumeroProfession, 0u);
  EXPECT_EQ(responsable.IdPrv, 4294967295u);

  const uint32_t numero = essai.CreerResponsable(u"DUPONT", u"Jean", u"1 rue Haute");
  EXPECT_EQ(essai.Responsables->IndexIdent(), nullptr);
  EXPECT_EQ(essai.Responsables->GetNumeroDIdent(numero), 0u);
  EXPECT_EQ(essai.Responsables->GetNumeroDIdent(1), 0u);
  TypeResponsableGEP lu;
  essai.Responsables->LireArticle(numero, lu);
  EXPECT_EQ(lu.IdPrv, 4294967295u);
}

TEST(TableTrv_ResponsableGEP, CleUniqueEtReferences) {
  TMiroirsElevesGEPEssai essai;
  const uint32_t madame = essai.CreerCivilite(u"Madame");
  const uint32_t pays = essai.CreerPays(u"FRANCE");
  const uint32_t profession = essai.CreerProfession(u"Cadre");
  const uint32_t situation = essai.CreerSituation(u"Mariée");
  const uint32_t dupont = essai.CreerResponsable(u"DUPONT", u"Anne", u"1 rue Haute", madame);
  EXPECT_THROW(essai.CreerResponsable(u"Dupont", u"ANNE", u"1 RUE HAUTE", madame), EExceptionCreationImpossible);
  // Another civility or first address line is another guardian.
  EXPECT_NE(essai.CreerResponsable(u"DUPONT", u"Anne", u"1 rue Haute"), dupont);
  EXPECT_NE(essai.CreerResponsable(u"DUPONT", u"Anne", u"2 rue Basse", madame), dupont);

  TypeResponsableGEP responsable;
  essai.Responsables->LireArticle(dupont, responsable);
  responsable.NumeroPays = pays;
  responsable.NumeroProfession = profession;
  responsable.NumeroSituation = situation;
  essai.Responsables->Modifier(dupont, responsable);
  const uint32_t refs[][4] = {{999, 0, 0, 0}, {0, 999, 0, 0}, {0, 0, 999, 0}, {0, 0, 0, 999}};
  for (const auto& r : refs) {
    TypeResponsableGEP mauvais;
    essai.Responsables->InitialiserArticle(mauvais);
    mauvais.Nom = u"MAUVAIS";
    mauvais.NumeroCivilite = r[0];
    mauvais.NumeroPays = r[1];
    mauvais.NumeroProfession = r[2];
    mauvais.NumeroSituation = r[3];
    EXPECT_THROW(essai.Responsables->Creer(mauvais), EExceptionReferencementInvalide);
  }
  EXPECT_THROW(essai.Civilites->Supprimer(madame), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Pays->Supprimer(pays), EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(TexteNumerosEssai(essai.Responsables->NumerosResponsablesDeCivilite(madame)),
            TexteNumerosEssai({dupont, 3}));
  EXPECT_EQ(TexteNumerosEssai(essai.Responsables->NumerosResponsablesDePays(pays)), TexteNumerosEssai({dupont}));
  EXPECT_EQ(TexteNumerosEssai(essai.Responsables->NumerosResponsablesDeProfession(profession)),
            TexteNumerosEssai({dupont}));
  EXPECT_EQ(TexteNumerosEssai(essai.Responsables->NumerosResponsablesDeSituation(situation)),
            TexteNumerosEssai({dupont}));
  EXPECT_EQ(essai.Responsables->NumerosResponsablesDePays(999).Count(), 0);
}

TEST(TableTrv_ResponsableGEP, RechercheExacteEtTolerante) {
  TMiroirsElevesGEPEssai essai;
  const uint32_t madame = essai.CreerCivilite(u"Madame");
  const uint32_t dupre = essai.CreerResponsable(u"Dupré ", u"Hélène", u"1 rue Haute", madame);
  const uint32_t martin = essai.CreerResponsable(u"MARTIN", u"Léa", u"3 place", madame);

  EXPECT_EQ(essai.Responsables->NumeroResponsableGEP(u"Dupré ", u"Hélène", u"1 rue Haute", madame), dupre);
  EXPECT_EQ(essai.Responsables->NumeroResponsableGEP(u"Dupre", u"Helene", u"1 rue Haute", madame), 0u);
  EXPECT_EQ(essai.Responsables->ChercherResponsableGEP(u"Dupre", u"Helene", u"1 rue Haute", madame, false), 0u);
  // Case, accents and surrounding blanks set aside.
  EXPECT_EQ(essai.Responsables->ChercherResponsableGEP(u"DUPRE", u"helene", u"1 RUE HAUTE", madame, true), dupre);
  EXPECT_EQ(essai.Responsables->ChercherResponsableGEP(u"Martin", u"Lea", u"3 place", madame, true), martin);
  // The civility must be the same.
  EXPECT_EQ(essai.Responsables->ChercherResponsableGEP(u"DUPRE", u"helene", u"1 RUE HAUTE", 0, true), 0u);
  EXPECT_EQ(essai.Responsables->ChercherResponsableGEP(u"Zola", u"Emile", u"", madame, true), 0u);

  // A guardian that sorts between the converted key and the match hides it.
  essai.CreerResponsable(u"Dupre", u"Hortense", u"", madame);
  EXPECT_EQ(essai.Responsables->ChercherResponsableGEP(u"DUPRE", u"helene", u"1 RUE HAUTE", madame, true), 0u);
}

}  // namespace TableTrv_ResponsableGEPTest
