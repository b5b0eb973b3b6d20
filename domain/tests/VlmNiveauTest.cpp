#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/VlmGroupe.h"
#include "domain/VlmNiveau.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Historique.h"

namespace VlmNiveauTest {

TEST(TNiveau, LibellesParDefautExacts) {
  TBaseCouranteEssai B(0);
  const struct {
    const char16_t* Libelle;
    bool Premiere;
    bool Terminale;
  } cas[] = {
      {u"1ERE", true, false},   {u"1ère", false, false},     {u"1ere", false, false},
      {u" 1ERE", false, false}, {u"TERMINALE", false, true}, {u"Terminale", false, false},
  };
  for (const auto& k : cas) {
    const uint32_t n = B.Niveau(k.Libelle);
    EXPECT_EQ(TNiveau::LeNiveauNumeroEstLeNiveauPremiere(n), k.Premiere) << VersUtf8(k.Libelle);
    EXPECT_EQ(TNiveau::LeNiveauNumeroEstLeNiveauTerminale(n), k.Terminale) << VersUtf8(k.Libelle);
  }
  EXPECT_FALSE(TNiveau::LeNiveauNumeroEstLeNiveauPremiere(0));
}

TEST(TNiveau, LibelleAvecLeRang) {
  TBaseCouranteEssai B(0);
  const uint32_t utilisateur = B.Niveau(u"Atelier");
  const uint32_t troisieme = B.Niveau(u"3EME", true);
  B->XiNiveau()->SetNumeroNiveauPredefini(4, troisieme);
  EXPECT_EQ(TNiveau::StrLibelle(utilisateur, true), u"Atelier(0)");
  EXPECT_EQ(TNiveau::StrLibelle(troisieme, true), u"3EME(4)");
  EXPECT_EQ(TNiveau::StrLibelle(troisieme, false), u"3EME");
  EXPECT_ANY_THROW(TNiveau::StrLibelle(troisieme + 10, true));
}

// Groups of this product: one whose pupils are in a quarterly and a
// half-yearly class, one whose pupils are all in quarterly classes, one
// whose only pupil left last year.
TEST(TGroupe, GenreNotationSelonLesClassesDesEleves) {
  TBaseCouranteEssai B(0);
  TServicesDomaineEssai services(B.Base);
  const auto classe = [&](const char16_t* ANom, TypeGenreNotation AGenre) {
    const uint32_t c = B.Classe(ANom);
    TypeClasse ligne;
    B->XiClasse()->LireArticle(c, ligne);
    ligne.GenreNotation = AGenre;
    B->XiClasse()->ModifierArticle(c, ligne);
    return c;
  };
  const uint32_t t1 = classe(u"6A", TypeGenreNotation::Trimestrielle);
  const uint32_t t2 = classe(u"6B", TypeGenreNotation::Trimestrielle);
  const uint32_t s1 = classe(u"6C", TypeGenreNotation::Semestrielle);
  const uint32_t mixte = B.Groupe(u"Mixte"), trimestres = B.Groupe(u"Trim"), ancien = B.Groupe(u"Ancien");
  const TDateTime debut = EncodeDate(2025, 9, 1), fin = EncodeDate(2026, 7, 3);
  std::vector<std::u16string> noms{u"A", u"B", u"C", u"D", u"E"};
  size_t suivant = 0;
  const auto eleve = [&](uint32_t AGroupe, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
    const uint32_t e = B.Eleve(noms[suivant++].c_str());
    B.Appartenance(TypeGenreRessource::Groupe, AGroupe, e, ADebut, AFin);
    B.Appartenance(TypeGenreRessource::Classe, AClasse, e, ADebut, AFin);
  };
  eleve(mixte, t1, debut, fin);
  eleve(mixte, s1, debut, fin);
  eleve(trimestres, t1, debut, fin);
  eleve(trimestres, t2, debut, fin);
  eleve(ancien, t1, EncodeDate(2024, 9, 1), EncodeDate(2025, 7, 3));
  EXPECT_EQ(TGroupe::AffecterGenreNotationDesGroupes(), 2u);
  EXPECT_EQ(TGroupe::LeGroupeEstDeGenreNotation(mixte), TypeGenreNotation::Multiple);
  EXPECT_EQ(TGroupe::LeGroupeEstDeGenreNotation(trimestres), TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(TGroupe::LeGroupeEstDeGenreNotation(ancien), TypeGenreNotation::Aucun);
  EXPECT_EQ(TGroupe::StrGenreNotation(mixte), u"Multiple");
  // A group given its kind is left alone the next time.
  EXPECT_EQ(TGroupe::AffecterGenreNotationDesGroupes(), 0u);
}

TEST(UtilitaireHistorique, AnneesDistinctes) {
  TBaseCouranteEssai B(0);
  const char16_t* noms[] = {u"A", u"B", u"C", u"D"};
  int rang = 0;
  for (const uint32_t annee : {2009u, 2010u, 2010u, 2011u}) {
    TypeHistorique historique{};
    historique.Annee = annee;
    // The 2011 record details another one: not a summary.
    historique.EstPere = annee != 2011;
    historique.NumeroEleve = B.Eleve(noms[rang++]);
    CreerLigne(*B->XiHistorique(), historique);
  }
  EXPECT_EQ(UtilitaireHistorique::NbAnneesHistorique(), 2);
  int visites = 0;
  UtilitaireHistorique::ParcourirHistoriques(
      [&] {
        ++visites;
        return false;
      },
      2010, false);
  EXPECT_EQ(visites, 2);
  EXPECT_EQ(UtilitaireHistorique::AnneeDeDate(EncodeDate(2026, 2, 1)), 2026);
}

}  // namespace VlmNiveauTest
