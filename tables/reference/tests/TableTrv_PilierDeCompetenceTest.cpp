// The competence pillars: unique codes and orders, the built-in pillars
// recognised by their code, their letters and origins, the
// accent-insensitive search that looks at one index entry only.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/BaseMatieresEssai.h"

namespace TableTrv_PilierDeCompetenceTest {

namespace {

// The eight built-in pillars, in display order 1 to 8.
struct TPiliersEssai {
  TPiliersEssai() {
    LANGFRANC = base.CreerPilier(u"LANGFRANC", 1, OCPIL_LANGFRANC);
    LVE = base.CreerPilier(u"LVE-A2", 2, OCPIL_LVE_A2);
    MATH = base.CreerPilier(u"MATH", 3, OCPIL_MATH);
    INFCOM = base.CreerPilier(u"INFCOM", 4, OCPIL_INFCOM);
    HUMAN = base.CreerPilier(u"HUMAN", 5, OCPIL_HUMAN);
    CIVIQ = base.CreerPilier(u"CIVIQ", 6, OCPIL_CIVIQ);
    AUTOINI = base.CreerPilier(u"AUTOINI", 7, OCPIL_AUTOINI);
    CSCT = base.CreerPilier(u"CSCT", 8, OCPIL_CSCT);
  }
  TBaseMatieresEssai base;
  uint32_t LANGFRANC, LVE, MATH, INFCOM, HUMAN, CIVIQ, AUTOINI, CSCT;
};

TEST(TableTrv_PilierDeCompetence, CodeEtOrdreUniques) {
  TBaseMatieresEssai base;
  base.CreerPilier(u"MATH", 1);
  EXPECT_THROW(base.CreerPilier(u"MATH", 2), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerPilier(u"PERSO", 1), EExceptionCreationImpossible);
  EXPECT_NE(base.CreerPilier(u"PERSO", 2), 0u);
  // A new pillar gets only the generic defaults.
  TypePilierDeCompetence pilier;
  base.Piliers->InitialiserArticle(pilier);
  EXPECT_EQ(pilier.OrigineCreation, OCPIL_Utilisateur);
  EXPECT_EQ(pilier.Ordre, 0);
  EXPECT_FALSE(pilier.SousItemAutorise);
  EXPECT_TRUE(base.Piliers->EstModifiable(1));
  EXPECT_TRUE(base.Piliers->EstSupprimable(1));
}

TEST(TableTrv_PilierDeCompetence, PilierDOrdreEtParOrdre) {
  TBaseMatieresEssai base;
  const uint32_t p3 = base.CreerPilier(u"C", 30);
  const uint32_t p1 = base.CreerPilier(u"A", 10);
  const uint32_t p2 = base.CreerPilier(u"B", 20);
  EXPECT_EQ(base.Piliers->NumeroPilierDOrdre(20), p2);
  EXPECT_EQ(base.Piliers->NumeroPilierDOrdre(15), 0u);
  EXPECT_EQ(NumerosMatieres(base.Piliers->GetPiliersParOrdre()),
            "[" + std::to_string(p1) + ", " + std::to_string(p2) + ", " + std::to_string(p3) + "]");
}

TEST(TableTrv_PilierDeCompetence, ChercherParCodeExactOuSansAccents) {
  TPiliersEssai p;
  const uint32_t b2i = p.base.CreerPilier(u"B2I Collège", 9);
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u"LVE-A2", false), p.LVE);
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u"LVE", false), 0u);
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u"lve-a2", true), p.LVE);
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u"  MATH  ", true), 0u);
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u"b2i college", true), b2i);
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u"B2I COLLÈGE", true), b2i);
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u"INCONNU", true), 0u);
}

TEST(TableTrv_PilierDeCompetence, SansAccentsNeRegardeQueLaPremiereEntree) {
  TPiliersEssai p;
  // The filtered key " MATH" sorts before every code: the first entry at or
  // after it is "AUTOINI", which does not match; "MATH", which would match
  // once trimmed, is never looked at.
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u" MATH", true), 0u);
  EXPECT_EQ(p.base.Piliers->ChercherParCode(u"math", true), p.MATH);
}

TEST(TableTrv_PilierDeCompetence, PiliersIntegres) {
  TPiliersEssai p;
  TXiPilierDeCompetence& piliers = *p.base.Piliers;
  EXPECT_EQ(piliers.GetPilierLVE(), p.LVE);
  EXPECT_EQ(piliers.GetPilierLANGFRANC(), p.LANGFRANC);
  EXPECT_EQ(piliers.GetPilierMATH(), p.MATH);
  EXPECT_EQ(piliers.GetPilierINFCOM(), p.INFCOM);
  EXPECT_EQ(piliers.GetPilierHUMAN(), p.HUMAN);
  EXPECT_EQ(piliers.GetPilierCIVIQ(), p.CIVIQ);
  EXPECT_EQ(piliers.GetPilierAUTOINI(), p.AUTOINI);
  EXPECT_EQ(piliers.GetPilierCSCT(), p.CSCT);
  EXPECT_TRUE(piliers.EstPilierLVE(p.LVE));
  EXPECT_FALSE(piliers.EstPilierLVE(p.MATH));
  EXPECT_TRUE(piliers.EstPilierLANGFRANC(p.LANGFRANC));
  EXPECT_TRUE(piliers.EstPilierMATH(p.MATH));
  EXPECT_TRUE(piliers.EstPilierINFCOM(p.INFCOM));
  EXPECT_TRUE(piliers.EstPilierHUMAN(p.HUMAN));
  EXPECT_TRUE(piliers.EstPilierCIVIQ(p.CIVIQ));
  EXPECT_TRUE(piliers.EstPilierAUTOINI(p.AUTOINI));
  EXPECT_TRUE(piliers.EstPilierCSCT(p.CSCT));
  EXPECT_TRUE(piliers.EstPilierCSCTAlias(p.CSCT));
  EXPECT_FALSE(piliers.EstPilierCSCT(0));
}

TEST(TableTrv_PilierDeCompetence, PilierAbsentRepondVraiPourZero) {
  TBaseMatieresEssai base;
  base.CreerPilier(u"MATH", 1);
  EXPECT_TRUE(base.Piliers->EstPilierCSCT(0));
  EXPECT_TRUE(base.Piliers->EstPilierCSCTAlias(0));
  EXPECT_FALSE(base.Piliers->EstPilierMATH(0));
}

TEST(TableTrv_PilierDeCompetence, LettresDesPiliers) {
  TPiliersEssai p;
  const uint32_t perso = p.base.CreerPilier(u"PERSO", 20);
  const struct {
    uint32_t Numero;
    const char* Lettre;
  } kCas[] = {{p.LANGFRANC, "F"}, {p.LVE, "V"},     {p.MATH, "M"}, {p.CSCT, "T"}, {p.INFCOM, "C"}, {p.HUMAN, "H"},
              {p.CIVIQ, "S"},     {p.AUTOINI, "A"}, {perso, ""},   {0, ""},       {999, ""}};
  for (const auto& cas : kCas)
    EXPECT_EQ(Utf8Matieres(p.base.Piliers->GetLettrePilier(cas.Numero)), cas.Lettre) << cas.Numero;
}

TEST(TableTrv_PilierDeCompetence, ZeroSansLettreMemeQuandDesPiliersManquent) {
  TBaseMatieresEssai base;
  EXPECT_EQ(Utf8Matieres(base.Piliers->GetLettrePilier(0)), "");
}

TEST(TableTrv_PilierDeCompetence, PilierUtilisateurEtCodePersonnalise) {
  TPiliersEssai p;
  const uint32_t perso = p.base.CreerPilier(u"PERSO", 20);
  const uint32_t minuscule = p.base.CreerPilier(u"math2", 21, OCPIL_MATH);
  const uint32_t b2i = p.base.CreerPilier(u"B2I Lycée", 22, OCPIL_INFCOM);
  EXPECT_TRUE(p.base.Piliers->EstPilierUtilisateur(perso));
  EXPECT_FALSE(p.base.Piliers->EstPilierUtilisateur(p.MATH));
  EXPECT_FALSE(p.base.Piliers->EstPilierUtilisateur(999));
  EXPECT_TRUE(p.base.Piliers->EstCodePersonnalise(perso));
  EXPECT_TRUE(p.base.Piliers->EstCodePersonnalise(minuscule));
  EXPECT_FALSE(p.base.Piliers->EstCodePersonnalise(p.LVE));
  EXPECT_FALSE(p.base.Piliers->EstCodePersonnalise(p.CSCT));
  EXPECT_FALSE(p.base.Piliers->EstCodePersonnalise(b2i));
  EXPECT_THROW(p.base.Piliers->EstCodePersonnalise(999), EExceptionArticleInexistant);
  EXPECT_THROW(p.base.Piliers->EstCodePersonnalise(0), EExceptionArticleInexistant);
}

TEST(TableTrv_PilierDeCompetence, OrigineDeCode) {
  const struct {
    const char16_t* Code;
    TypeOrigineCreationPilier Origine;
  } kCas[] = {{u"LVE-A2", OCPIL_LVE_A2}, {u"LANGFRANC", OCPIL_LANGFRANC}, {u"MATH", OCPIL_MATH},
              {u"INFCOM", OCPIL_INFCOM}, {u"B2I Collège", OCPIL_INFCOM},  {u"B2I Lycée", OCPIL_INFCOM},
              {u"HUMAN", OCPIL_HUMAN},   {u"CIVIQ", OCPIL_CIVIQ},         {u"AUTOINI", OCPIL_AUTOINI},
              {u"CSCT", OCPIL_CSCT},     {u"math", OCPIL_Utilisateur},    {u"B2I College", OCPIL_Utilisateur},
              {u"", OCPIL_Utilisateur}};
  for (const auto& cas : kCas)
    EXPECT_EQ(TXiPilierDeCompetence::OrigineDeCode(cas.Code), cas.Origine) << Utf8Matieres(cas.Code);
}

TEST(TableTrv_PilierDeCompetence, ListesDePiliers) {
  TPiliersEssai p;
  const auto attendu = [](std::initializer_list<uint32_t> ANumeros) {
    std::string texte = "[";
    for (uint32_t numero : ANumeros) texte += (texte.size() > 1 ? ", " : "") + std::to_string(numero);
    return texte + "]";
  };
  EXPECT_EQ(NumerosMatieres(p.base.Piliers->GetPiliersPredefinis()),
            attendu({p.LANGFRANC, p.LVE, p.MATH, p.INFCOM, p.HUMAN, p.CIVIQ, p.AUTOINI}));
  EXPECT_EQ(NumerosMatieres(p.base.Piliers->GetPiliersINFCOM()), attendu({p.INFCOM}));
}

TEST(TableTrv_PilierDeCompetence, ListesSansLesPiliersAbsents) {
  TBaseMatieresEssai base;
  const uint32_t math = base.CreerPilier(u"MATH", 1);
  const uint32_t langfranc = base.CreerPilier(u"LANGFRANC", 2);
  base.CreerPilier(u"CSCT", 3);
  EXPECT_EQ(NumerosMatieres(base.Piliers->GetPiliersPredefinis()),
            "[" + std::to_string(langfranc) + ", " + std::to_string(math) + "]");
  EXPECT_EQ(NumerosMatieres(base.Piliers->GetPiliersINFCOM()), "[]");
}

TEST(TableTrv_PilierDeCompetence, TextesDesGenresDePiliers) {
  EXPECT_EQ(Utf8Matieres(LoadResString(*TextesPiliersDeCompetenceEnGenre[PC_Languefrancaise])),
            "La maîtrise de la langue française");
  EXPECT_EQ(Utf8Matieres(LoadResString(*TextesPiliersDeCompetenceEnGenre[PC_Autonomieetinitiative])),
            "L'autonomie et l'initiative");
  EXPECT_EQ(Utf8Matieres(LoadResString(*TextesPiliersDeCompetenceEnGenre[PC_CompetencesPersonnalisees])),
            "Compétences personnalisées");
}

}  // namespace

}  // namespace TableTrv_PilierDeCompetenceTest
