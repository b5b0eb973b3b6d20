// The incident files: defaults of a new file, mandatory and optional
// references, the lists by pupil and by referred row, the extraction
// indexes, and the behaviour files older than a year.
#include "tables/school-life/TableTrv_Dossier.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DossiersEssai.h"

namespace TableTrv_DossierTest {

namespace {

// Fixes the program clock for the test's life.
struct THorlogeFixee {
  explicit THorlogeFixee(TDateTime AInstant) { FixerHorloge(AInstant); }
  ~THorlogeFixee() { LibererHorloge(); }
};

using V = std::vector<uint32_t>;

}  // namespace

TEST(TableTrv_Dossier, NouveauDossierDeployeEtExtrait) {
  TDossiersEssai essai;
  TypeDossier dossier;
  dossier.Commentaire = u"x";
  dossier.NumeroVictime = 4;
  dossier.PublicationWeb = true;
  dossier.GenreCategorieDossier = CD_Sante;
  essai.Dossiers->InitialiserArticle(dossier);
  EXPECT_TRUE(dossier.Deploye);
  EXPECT_TRUE(dossier.EstExtrait);
  EXPECT_FALSE(dossier.PublicationWeb);
  EXPECT_TRUE(dossier.Commentaire.empty());
  EXPECT_EQ(dossier.NumeroVictime, 0u);
  EXPECT_EQ(dossier.GenreCategorieDossier, CD_Comportement);
  EXPECT_EQ(dossier.DateDossier, 0.0);
}

TEST(TableTrv_Dossier, ElevesEtObjetObligatoiresAutresFacultatifs) {
  TDossiersEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t objet = essai.CreerObjet(u"Insulte", CD_Comportement);
  // Without place, actors, staff member or teacher.
  const uint32_t dossier = essai.CreerDossier(eleve, objet, EncodeDate(2026, 1, 5));
  EXPECT_TRUE(essai.Dossiers->ArticleExiste(dossier));
  TypeDossier sansEleve = essai.NouveauDossier(0, objet, EncodeDate(2026, 1, 5));
  EXPECT_THROW(essai.Dossiers->Creer(sansEleve), EExceptionReferencementInvalide);
  TypeDossier sansObjet = essai.NouveauDossier(eleve, 0, EncodeDate(2026, 1, 5));
  EXPECT_THROW(essai.Dossiers->Creer(sansObjet), EExceptionReferencementInvalide);
  // A number that designates no row is refused in every referring field.
  void (*const changements[])(TypeDossier&) = {
      [](TypeDossier& d) { d.NumeroEleve = 99; },      [](TypeDossier& d) { d.NumeroObjetDossier = 99; },
      [](TypeDossier& d) { d.NumeroPersonnel = 99; },  [](TypeDossier& d) { d.NumeroProfesseur = 99; },
      [](TypeDossier& d) { d.NumeroLieuDossier = 99; }, [](TypeDossier& d) { d.NumeroVictime = 99; },
      [](TypeDossier& d) { d.NumeroTemoin = 99; },
  };
  for (auto changement : changements) {
    TypeDossier faux = essai.NouveauDossier(eleve, objet, EncodeDate(2026, 1, 5));
    changement(faux);
    EXPECT_THROW(essai.Dossiers->Creer(faux), EExceptionReferencementInvalide);
  }
  EXPECT_EQ(essai.Dossiers->NbArticles(), 1u);
}

TEST(TableTrv_Dossier, ListesParEleveEtParReference) {
  TDossiersEssai essai;
  const uint32_t martin = essai.CreerEleve(u"Martin");
  const uint32_t durand = essai.CreerEleve(u"Durand");
  const uint32_t insulte = essai.CreerObjet(u"Insulte", CD_Comportement);
  const uint32_t chute = essai.CreerObjet(u"Chute", CD_Sante);
  const uint32_t temoin = essai.CreerActeur(u"Un professeur", OCAD_Expl_UnProfesseur);
  const uint32_t victime = essai.CreerActeur(u"Un autre élève", OCAD_Expl_UnAutreEleve);
  const uint32_t cour = essai.CreerLieu(u"Cour", LD_VieScolaire);
  const uint32_t cpe = essai.CreerPersonnel(u"Leroy");
  const uint32_t prof = essai.CreerProfesseur(u"Bernard");

  const uint32_t a = essai.CreerDossier(martin, insulte, EncodeDate(2026, 3, 10));
  TypeDossier dossier = essai.NouveauDossier(martin, chute, EncodeDate(2026, 1, 2), CD_Sante);
  dossier.NumeroTemoin = temoin;
  dossier.NumeroVictime = victime;
  dossier.NumeroLieuDossier = cour;
  dossier.NumeroPersonnel = cpe;
  dossier.NumeroProfesseur = prof;
  const uint32_t b = essai.Dossiers->Creer(dossier);
  dossier = essai.NouveauDossier(durand, insulte, EncodeDate(2025, 12, 1));
  dossier.NumeroTemoin = temoin;
  dossier.NumeroVictime = temoin;
  dossier.NumeroProfesseur = prof;
  const uint32_t c = essai.Dossiers->Creer(dossier);

  TXiDossier& dossiers = *essai.Dossiers;
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDEleve(martin)), (V{b, a}));
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDEleve(durand)), (V{c}));
  EXPECT_TRUE(VecteurDossiers(dossiers.NumerosDossiersDEleve(77)).empty());
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDeTemoin(temoin)), (V{b, c}));
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDeVictime(victime)), (V{b}));
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDeVictime(temoin)), (V{c}));
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDeLieu(cour)), (V{b}));
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDeLieu(0)), (V{a, c}));
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDObjet(insulte)), (V{a, c}));
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDePersonnel(cpe)), (V{b}));
  EXPECT_EQ(VecteurDossiers(dossiers.NumerosDossiersDeProfesseur(prof)), (V{b, c}));
  EXPECT_TRUE(VecteurDossiers(dossiers.NumerosDossiersDeProfesseur(99)).empty());
}

TEST(TableTrv_Dossier, IndexExtractionExtraitsDabord) {
  TDossiersEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t objet = essai.CreerObjet(u"Insulte", CD_Comportement);
  TypeDossier dossier = essai.NouveauDossier(eleve, objet, EncodeDate(2026, 1, 1));
  dossier.EstExtrait = false;
  const uint32_t nonExtrait = essai.Dossiers->Creer(dossier);
  const uint32_t recent = essai.CreerDossier(eleve, objet, EncodeDate(2026, 2, 1));
  const uint32_t ancien = essai.CreerDossier(eleve, objet, EncodeDate(2025, 9, 1));
  TCardinalDynArray ordre;
  essai.Dossiers->FIndexExtraitDateEleve->GetNumeros(ordre);
  EXPECT_EQ(VecteurDossiers(ordre), (V{ancien, recent, nonExtrait}));
  essai.Dossiers->FIndexExtraitEleveDate->GetNumeros(ordre);
  EXPECT_EQ(VecteurDossiers(ordre), (V{ancien, recent, nonExtrait}));
}

TEST(TableTrv_Dossier, ComportementDePlusDUnAn) {
  TDossiersEssai essai;
  const THorlogeFixee horloge(EncodeDate(2026, 3, 15) + 0.75);
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t insulte = essai.CreerObjet(u"Insulte", CD_Comportement);
  const uint32_t chute = essai.CreerObjet(u"Chute", CD_Sante);
  const uint32_t deces = essai.CreerObjet(u"Décès", CD_Social);
  const uint32_t veilleAvecHeure = essai.CreerDossier(eleve, insulte, EncodeDate(2025, 3, 14) + 0.9);
  const uint32_t exactement = essai.CreerDossier(eleve, insulte, EncodeDate(2025, 3, 15));
  essai.CreerDossier(eleve, chute, EncodeDate(2010, 1, 1), CD_Sante);
  essai.CreerDossier(eleve, deces, EncodeDate(2011, 1, 1), CD_Social);
  const uint32_t tresAncien = essai.CreerDossier(eleve, insulte, EncodeDate(2015, 6, 1));
  essai.CreerDossier(eleve, insulte, EncodeDate(2026, 3, 1));
  EXPECT_TRUE(essai.Dossiers->ArticleExiste(exactement));
  EXPECT_EQ(VecteurDossiers(essai.Dossiers->NumerosDossiersComportementDePlusDUnAn()), (V{veilleAvecHeure, tresAncien}));
}

TEST(TableTrv_Dossier, ComportementDePlusDUnAnFinDeMois) {
  TDossiersEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t insulte = essai.CreerObjet(u"Insulte", CD_Comportement);
  // 29 February moves on to 28 February of the next year.
  const uint32_t bissextile = essai.CreerDossier(eleve, insulte, EncodeDate(2024, 2, 29));
  {
    const THorlogeFixee horloge(EncodeDate(2025, 2, 28));
    EXPECT_TRUE(VecteurDossiers(essai.Dossiers->NumerosDossiersComportementDePlusDUnAn()).empty());
  }
  const THorlogeFixee horloge(EncodeDate(2025, 3, 1));
  EXPECT_EQ(VecteurDossiers(essai.Dossiers->NumerosDossiersComportementDePlusDUnAn()), (V{bissextile}));
}

TEST(TableTrv_Dossier, ComportementDePlusDUnAnDateHorsCalendrier) {
  TDossiersEssai essai;
  const THorlogeFixee horloge(EncodeDate(2026, 3, 15));
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t insulte = essai.CreerObjet(u"Insulte", CD_Comportement);
  // Dates the main server may send that no calendar holds: no file of them
  // is a year old, and the others are still listed.
  const TDateTime dates[] = {std::numeric_limits<double>::quiet_NaN(), -1e9, 1e9,
                             std::numeric_limits<double>::infinity()};
  for (TDateTime date : dates) essai.CreerDossier(eleve, insulte, date);
  const uint32_t ancien = essai.CreerDossier(eleve, insulte, EncodeDate(2020, 1, 1));
  EXPECT_EQ(VecteurDossiers(essai.Dossiers->NumerosDossiersComportementDePlusDUnAn()), (V{ancien}));
}

}  // namespace TableTrv_DossierTest
