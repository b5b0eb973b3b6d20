// The imported pupils: names and birth date unique together, the national
// identifier free to repeat, the non-null references satisfied by the
// defaults once the reserved rows exist, and the finders by index.
#include "tables/administrative-import/TableTrv_EleveGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/BaseElevesEssai.h"

namespace TableTrv_EleveGEPTest {

namespace {

const TDateTime kNaissance = EncodeDate(2012, 3, 14);

TEST(TableTrv_EleveGEP, NomsEtNaissanceUniquesNumeroNationalRepete) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const uint32_t e1 = base.CreerEleveGEP(u"Martin", u"Léa", kNaissance, u"123456789AB");
  const uint32_t e2 = base.CreerEleveGEP(u"Martin", u"Léa", kNaissance + 1, u"123456789AB");
  const uint32_t e3 = base.CreerEleveGEP(u"Martin", u"Hugo", kNaissance);
  EXPECT_THROW(base.CreerEleveGEP(u"Martin", u"Léa", kNaissance), EExceptionCreationImpossible);
  EXPECT_EQ(base.X->ElevesGEP->NbArticles(), 3u);

  const struct {
    const char16_t* Nom;
    const char16_t* Prenom;
    TDateTime Date;
    uint32_t Numero;
  } kCas[] = {{u"Martin", u"Léa", kNaissance, e1},   {u"Martin", u"Léa", kNaissance + 1, e2},
              {u"Martin", u"Hugo", kNaissance, e3},  {u"Martin", u"Léa", kNaissance + 2, 0},
              {u"Martin", u"Lea", kNaissance, 0},    {u"Marti", u"Léa", kNaissance, 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(base.X->ElevesGEP->GetNumeroEleveGEP(c.Nom, c.Prenom, c.Date), c.Numero)
        << Utf8Eleves(c.Nom) << " " << Utf8Eleves(c.Prenom);
}

TEST(TableTrv_EleveGEP, ValeursParDefautEtReferencesNonNulles) {
  TBaseElevesEssai base;
  TypeEleveGEP eleve;
  base.X->ElevesGEP->InitialiserArticle(eleve);
  EXPECT_EQ(eleve.InfoAnneeEnCours.NumeroRegimeSortie, 0u);
  EXPECT_EQ(eleve.NumeroEtablissementBase, 0u);
  EXPECT_THROW(base.CreerEleveGEP(u"A", u"B", kNaissance), EExceptionReferencementInvalide);

  base.CreerArticlesReserves();
  base.X->ElevesGEP->InitialiserArticle(eleve);
  EXPECT_EQ(eleve.InfoAnneeEnCours.NumeroRegimeSortie, base.X->RegimesSortie->NumeroRegimeSortieVide());
  EXPECT_NE(eleve.InfoAnneeEnCours.NumeroRegimeSortie, 0u);
  EXPECT_EQ(eleve.NumeroEtablissementBase, base.X->EtablissementsBase->GetEtablissementPrincipal());
  EXPECT_NE(eleve.NumeroEtablissementBase, 0u);
  EXPECT_EQ(eleve.IdPrv, 0u);
  EXPECT_FALSE(eleve.ATraiter);
  const uint32_t numero = base.CreerEleveGEP(u"A", u"B", kNaissance);
  EXPECT_TRUE(base.X->ElevesGEP->EstModifiable(numero));
  EXPECT_TRUE(base.X->ElevesGEP->EstSupprimable(numero));

  // A reference to a missing row is refused; a null exit regime too.
  base.X->ElevesGEP->LireArticle(numero, eleve);
  eleve.NumeroDivision = 99;
  EXPECT_THROW(base.X->ElevesGEP->Modifier(numero, eleve), EExceptionReferencementInvalide);
  base.X->ElevesGEP->LireArticle(numero, eleve);
  eleve.InfoAnneeEnCours.NumeroRegimeSortie = 0;
  EXPECT_THROW(base.X->ElevesGEP->Modifier(numero, eleve), EExceptionReferencementInvalide);
  // The rows it refers to may not go.
  EXPECT_THROW(base.X->RegimesSortie->Supprimer(base.X->RegimesSortie->NumeroRegimeSortieVide()),
               EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_EleveGEP, ReferencesDeclarees) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const uint32_t division = base.CreerDivisionGEP(u"3A");
  const uint32_t ville = base.CreerVille(u"Lyon");
  const uint32_t pays = base.CreerPays(u"FR", u"France");
  const uint32_t mef = base.CreerMEFGEP(u"M", u"");
  const uint32_t statut = base.CreerStatutEleve(u"Scolaire");
  const uint32_t regime = base.CreerRegimeEleve(u"EXTERNE");
  const uint32_t etablissement = base.CreerEtablissement(u"École");
  TypeEleveGEP eleve;
  base.X->ElevesGEP->InitialiserArticle(eleve);
  eleve.Nom = u"Petit";
  eleve.NumeroDivision = division;
  eleve.InfoNaissance.NumeroVilleNaissance = ville;
  eleve.InfoNaissance.NumeroPaysNat = pays;
  eleve.InfoNaissance.NumeroPaysNaissance = pays;
  eleve.InfoAnneeEnCours.NumeroMEFGEP = mef;
  eleve.InfoAnneePrecedente.NumeroMEFGEP = mef;
  eleve.InfoAnneeEnCours.NumeroStatutEleve = statut;
  eleve.InfoAnneeEnCours.NumeroRegimeEleve = regime;
  eleve.InfoAnneePrecedente.NumeroEtablissement = etablissement;
  const uint32_t numero = base.X->ElevesGEP->Creer(eleve);
  EXPECT_TRUE(base.X->DivisionsGEP->EstReferencePar(division, base.X->ElevesGEP));
  EXPECT_TRUE(base.X->Villes->EstReferencePar(ville, base.X->ElevesGEP));
  EXPECT_EQ(base.X->Pays->NbReferencements(pays), 2u);
  EXPECT_EQ(base.X->MEFGEP->NbReferencements(mef), 2u);
  EXPECT_TRUE(base.X->StatutsEleve->EstReferencePar(statut, base.X->ElevesGEP));
  EXPECT_TRUE(base.X->RegimesEleve->EstReferencePar(regime, base.X->ElevesGEP));
  EXPECT_TRUE(base.X->Etablissements->EstReferencePar(etablissement, base.X->ElevesGEP));
  EXPECT_TRUE(base.X->ElevesGEP->Supprimer(numero));
  EXPECT_FALSE(base.X->DivisionsGEP->EstReference(division));
}

// Each finder answers, in number order, the rows whose field holds the
// number. The rows are written without reference checks: the finders read
// the indexes only.
TEST(TableTrv_EleveGEP, RecherchesParIndex) {
  using TRecherche = TypeListeCardinal (*)(TXiEleveGEP_Base&, uint32_t);
  const struct {
    const char* Nom;
    uint32_t* (*Champ)(TypeEleveGEP&);
    TRecherche Recherche;
  } kCas[] = {
      {"CoordonneesMemoire", [](TypeEleveGEP& e) { return &e.NumeroCoordonneesMemoire; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeCoordonneesMemoire(n); }},
      {"Division", [](TypeEleveGEP& e) { return &e.NumeroDivision; }, [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeDivision(n); }},
      {"MEFGEP", [](TypeEleveGEP& e) { return &e.InfoAnneeEnCours.NumeroMEFGEP; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeMEFGEP(n); }},
      {"MEFGEPPrecedent", [](TypeEleveGEP& e) { return &e.InfoAnneePrecedente.NumeroMEFGEP; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeMEFGEPPrecedent(n); }},
      {"MotifDeSortie", [](TypeEleveGEP& e) { return &e.NumeroMotifDeSortie; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeMotifDeSortie(n); }},
      {"PaysNaissance", [](TypeEleveGEP& e) { return &e.InfoNaissance.NumeroPaysNaissance; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDePaysNaissance(n); }},
      {"PaysNationalite", [](TypeEleveGEP& e) { return &e.InfoNaissance.NumeroPaysNat; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDePaysNationalite(n); }},
      {"Provenance", [](TypeEleveGEP& e) { return &e.NumeroProvenance; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeProvenance(n); }},
      {"RegimeEleve", [](TypeEleveGEP& e) { return &e.InfoAnneeEnCours.NumeroRegimeEleve; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeRegimeEleve(n); }},
      {"RegimeSortie", [](TypeEleveGEP& e) { return &e.InfoAnneeEnCours.NumeroRegimeSortie; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeRegimeSortie(n); }},
      {"StatutEleve", [](TypeEleveGEP& e) { return &e.InfoAnneeEnCours.NumeroStatutEleve; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeStatutEleve(n); }},
      {"VilleNaissance", [](TypeEleveGEP& e) { return &e.InfoNaissance.NumeroVilleNaissance; },
       [](TXiEleveGEP_Base& t, uint32_t n) { return t.GetElevesGEPDeVilleNaissance(n); }},
  };
  for (const auto& c : kCas) {
    TBaseElevesEssai base;
    // Values 7, 3, 7, 5, 7: the 7s are rows 1, 3 and 5.
    const uint32_t valeurs[] = {7, 3, 7, 5, 7};
    for (uint32_t i = 0; i < 5; ++i) {
      TypeEleveGEP eleve;
      base.X->ElevesGEP->InitialiserArticle(eleve);
      eleve.Ident = base.X->ElevesGEP->NouvelIdent();
      eleve.Nom = DepuisUtf8("Eleve" + std::to_string(i));
      *c.Champ(eleve) = valeurs[i];
      ASSERT_EQ(base.X->ElevesGEP->CreerArticle(eleve), i + 1) << c.Nom;
    }
    EXPECT_EQ(VecteurEleves(c.Recherche(*base.X->ElevesGEP, 7)), (std::vector<uint32_t>{1, 3, 5})) << c.Nom;
    EXPECT_EQ(VecteurEleves(c.Recherche(*base.X->ElevesGEP, 3)), (std::vector<uint32_t>{2})) << c.Nom;
    EXPECT_TRUE(VecteurEleves(c.Recherche(*base.X->ElevesGEP, 4)).empty()) << c.Nom;
  }
}

}  // namespace

}  // namespace TableTrv_EleveGEPTest
