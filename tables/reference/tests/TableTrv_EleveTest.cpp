// The pupils: the unique natural key, the two conditional indexes (national
// identifier, CAS login), the reversed flag indexes, the references and the
// defaults of a new row, the finders by index, and the pupil's own
// operations (division of the import, delegates, contact details, e-mail,
// leaving test, tolerant name search, regimes).
#include "tables/people/TableTrv_Eleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/reference/tests/BaseElevesEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_EleveTest {

namespace {

const TDateTime kNaissance = EncodeDate(2011, 9, 2);

// Writes pupils without reference checks (the in-memory creation): for the
// operations that read the table only.
uint32_t AjouterEleve(TBaseElevesEssai& ABase, const char16_t* ANom, void (*AChangement)(TypeEleve&) = nullptr) {
  TypeEleve eleve;
  ABase.X->Eleves->InitialiserArticle(eleve);
  eleve.Ident = ABase.X->Eleves->NouvelIdent();
  eleve.Nom = ANom;
  if (AChangement != nullptr) AChangement(eleve);
  return ABase.X->Eleves->CreerArticle(eleve);
}

TEST(TableTrv_Eleve, NomPrenomNaissanceUniques) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const uint32_t e1 = base.CreerEleve(u"Durand", u"Zoé", kNaissance);
  const uint32_t e2 = base.CreerEleve(u"Durand", u"Zoé", kNaissance + 1);
  EXPECT_THROW(base.CreerEleve(u"Durand", u"Zoé", kNaissance), EExceptionCreationImpossible);
  EXPECT_EQ(base.X->Eleves->NbArticles(), 2u);
  EXPECT_EQ(base.X->Eleves->GetNumeroEleve(u"Durand", u"Zoé", kNaissance), e1);
  EXPECT_EQ(base.X->Eleves->GetNumeroEleve(u"Durand", u"Zoé", kNaissance + 1), e2);
  EXPECT_EQ(base.X->Eleves->GetNumeroEleve(u"Durand", u"Zoe", kNaissance), 0u);
  EXPECT_EQ(base.X->Eleves->GetNumeroEleve(u"Durand", u"Zoé", kNaissance + 2), 0u);
  EXPECT_EQ(base.X->Eleves->GetNumeroEleve(u"Durand", u"", kNaissance), 0u);
}

TEST(TableTrv_Eleve, NumeroNationalUniqueQuandRenseigne) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const uint32_t a = base.CreerEleve(u"A", u"a", kNaissance);
  const uint32_t b = base.CreerEleve(u"B", u"b", kNaissance);
  // Two empty identifiers coexist, out of the index.
  EXPECT_EQ(NumerosIndexTrv(base.X->Eleves->FIndexNumeroNational), "[]");
  base.ModifierEleve(a, [](TypeEleve& e) { e.NumeroNational = u"070123456AB"; });
  EXPECT_EQ(NumerosIndexTrv(base.X->Eleves->FIndexNumeroNational), "[1]");
  TypeEleve eleve = base.NouvelEleve(u"C", u"c", kNaissance);
  eleve.NumeroNational = u"070123456AB";
  EXPECT_THROW(base.X->Eleves->Creer(eleve), EExceptionCreationImpossible);
  base.X->Eleves->LireArticle(b, eleve);
  eleve.NumeroNational = u"070123456AB";
  EXPECT_THROW(base.X->Eleves->Modifier(b, eleve), EExceptionModificationImpossible);
  // Clearing it takes the pupil out of the index, and frees the value.
  base.ModifierEleve(a, [](TypeEleve& e) { e.NumeroNational = u""; });
  EXPECT_EQ(NumerosIndexTrv(base.X->Eleves->FIndexNumeroNational), "[]");
  base.ModifierEleve(b, [](TypeEleve& e) { e.NumeroNational = u"070123456AB"; });
  EXPECT_EQ(NumerosIndexTrv(base.X->Eleves->FIndexNumeroNational), "[2]");
}

TEST(TableTrv_Eleve, AuthentifiantCASUnParEleve) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const uint32_t cas = base.CreerAuthentifiant(u"CAS1", GAut_CAS);
  const uint32_t a = base.CreerEleve(u"A", u"a", kNaissance);
  const uint32_t b = base.CreerEleve(u"B", u"b", kNaissance);
  EXPECT_EQ(NumerosIndexTrv(base.X->Eleves->FIndexAuthentifiantCAS), "[]");
  TypeEleve eleve;
  base.X->Eleves->LireArticle(a, eleve);
  eleve.NumeroAuthentifiantCAS = cas;
  base.X->Eleves->Modifier(a, eleve);
  base.X->Eleves->LireArticle(b, eleve);
  eleve.NumeroAuthentifiantCAS = cas;
  EXPECT_THROW(base.X->Eleves->Modifier(b, eleve), EExceptionModificationImpossible);
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetElevesDAuthentifiantCAS(cas)), (std::vector<uint32_t>{a}));
  EXPECT_TRUE(VecteurEleves(base.X->Eleves->GetElevesDAuthentifiantCAS(0)).empty());
}

TEST(TableTrv_Eleve, ValeursParDefaut) {
  TBaseElevesEssai base;
  TypeEleve eleve;
  base.X->Eleves->InitialiserArticle(eleve);
  EXPECT_EQ(eleve.ScolariteActive.NumeroRegimeSortie, 0u);
  EXPECT_EQ(eleve.NumeroDefautEtablissementBase, 0u);
  EXPECT_EQ(eleve.IdPrv, 4294967295u);

  base.CreerArticlesReserves();
  base.X->Eleves->InitialiserArticle(eleve);
  EXPECT_EQ(eleve.ScolariteActive.NumeroRegimeSortie, base.X->RegimesSortie->NumeroRegimeSortieVide());
  EXPECT_NE(eleve.ScolariteActive.NumeroRegimeSortie, 0u);
  EXPECT_EQ(eleve.NumeroDefautEtablissementBase, base.X->EtablissementsBase->GetEtablissementPrincipal());
  EXPECT_NE(eleve.NumeroDefautEtablissementBase, 0u);
  EXPECT_EQ(eleve.IdPrv, 4294967295u);
  EXPECT_EQ(eleve.DateSortieEtablissement, 0.0);
  EXPECT_EQ(eleve.APER, ATT_NonRempli);
  for (const TypeRepasEleve& jour : eleve.RegimeHebdomadaire) EXPECT_TRUE(jour.EstVide());
  const uint32_t numero = base.CreerEleve(u"Neuf", u"Élève", kNaissance);
  EXPECT_TRUE(base.X->Eleves->EstModifiable(numero));
  EXPECT_TRUE(base.X->Eleves->EstSupprimable(numero));
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetElevesDeRegimeSortie(eleve.ScolariteActive.NumeroRegimeSortie)),
            (std::vector<uint32_t>{numero}));
}

TEST(TableTrv_Eleve, ReferencesNonNulles) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const struct {
    const char* Nom;
    void (*Changement)(TypeEleve&);
  } kCas[] = {
      {"regime de sortie", [](TypeEleve& e) { e.ScolariteActive.NumeroRegimeSortie = 0; }},
      {"authentifiant", [](TypeEleve& e) { e.NumeroAuthentifiant = 0; }},
      {"authentifiant ENT", [](TypeEleve& e) { e.NumeroAuthentifiantENT = 0; }},
  };
  for (const auto& c : kCas) {
    TypeEleve eleve = base.NouvelEleve(u"Nul", u"x", kNaissance);
    c.Changement(eleve);
    EXPECT_THROW(base.X->Eleves->Creer(eleve), EExceptionReferencementInvalide) << c.Nom;
    // Tolerated while the table accepts null references.
    base.X->Eleves->SetToleranceReferencesNulles(true);
    const uint32_t numero = base.X->Eleves->Creer(eleve);
    EXPECT_NE(numero, 0u) << c.Nom;
    EXPECT_TRUE(base.X->Eleves->Supprimer(numero));
    base.X->Eleves->SetToleranceReferencesNulles(false);
  }
  // A missing row is refused; a missing optional reference is not.
  TypeEleve eleve = base.NouvelEleve(u"Ref", u"x", kNaissance);
  eleve.NumeroCoordonnees = 99;
  EXPECT_THROW(base.X->Eleves->Creer(eleve), EExceptionReferencementInvalide);
  eleve = base.NouvelEleve(u"Ref", u"y", kNaissance);
  eleve.NumeroDefautEtablissementBase = 0;
  const uint32_t numero = base.X->Eleves->Creer(eleve);
  // The logins it refers to may not go.
  base.X->Eleves->LireArticle(numero, eleve);
  EXPECT_THROW(base.X->Authentifiants->Supprimer(eleve.NumeroAuthentifiant),
               EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetElevesDAuthentifiant(eleve.NumeroAuthentifiant)),
            (std::vector<uint32_t>{numero}));
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetElevesDAuthentifiantENT(eleve.NumeroAuthentifiantENT)),
            (std::vector<uint32_t>{numero}));
}

TEST(TableTrv_Eleve, IndexDrapeauxEnTete) {
  TBaseElevesEssai base;
  const uint32_t a = AjouterEleve(base, u"Bernard");
  const uint32_t b = AjouterEleve(base, u"Adam", [](TypeEleve& e) { e.EstExportePostBac = true; });
  const uint32_t c = AjouterEleve(base, u"Xavier", [](TypeEleve& e) { e.EstExportePostBac = true; e.EstExtrait = true; });
  const uint32_t d = AjouterEleve(base, u"Abel", [](TypeEleve& e) { e.EstExtrait = true; });
  const auto texte = [](std::initializer_list<uint32_t> ANumeros) {
    std::string s = "[";
    for (uint32_t n : ANumeros) s += (s.size() > 1 ? ", " : "") + std::to_string(n);
    return s + "]";
  };
  EXPECT_EQ(NumerosIndexTrv(base.X->Eleves->FIndexExportePostBacNomPrenom), texte({b, c, d, a}));
  EXPECT_EQ(NumerosIndexTrv(base.X->Eleves->FIndexExtraitNomPrenom), texte({d, c, b, a}));
}

// Each finder answers, in number order, the pupils whose field holds the
// number.
TEST(TableTrv_Eleve, RecherchesParIndex) {
  using TRecherche = TypeListeCardinal (*)(TXiEleve_Base&, uint32_t);
  const struct {
    const char* Nom;
    uint32_t* (*Champ)(TypeEleve&);
    TRecherche Recherche;
  } kCas[] = {
      {"Authentifiant", [](TypeEleve& e) { return &e.NumeroAuthentifiant; }, [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDAuthentifiant(n); }},
      {"AuthentifiantENT", [](TypeEleve& e) { return &e.NumeroAuthentifiantENT; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDAuthentifiantENT(n); }},
      {"CompagnieAssurance", [](TypeEleve& e) { return &e.NumeroCompagnieAssurance; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeCompagnieAssurance(n); }},
      {"Coordonnees", [](TypeEleve& e) { return &e.NumeroCoordonnees; }, [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeCoordonnees(n); }},
      {"DossierMedical", [](TypeEleve& e) { return &e.NumeroDossierMedical; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeDossierMedical(n); }},
      {"EleveGEP", [](TypeEleve& e) { return &e.NumeroEleveGEP; }, [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDEleveGEP(n); }},
      {"DernierEtablissement", [](TypeEleve& e) { return &e.NumeroDernierEtablissement; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeDernierEtablissement(n); }},
      {"EtablissementPrecedent", [](TypeEleve& e) { return &e.ScolaritePrecedente.NumeroEtablissement; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDEtablissementPrecedent(n); }},
      {"ExamenScolaire", [](TypeEleve& e) { return &e.NumeroExamenScolaire; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDExamenScolaire(n); }},
      {"MEF", [](TypeEleve& e) { return &e.ScolariteActive.NumeroMEF; }, [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeMEF(n); }},
      {"MEFPrecedent", [](TypeEleve& e) { return &e.ScolaritePrecedente.NumeroMEF; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeMEFPrecedent(n); }},
      {"MotifDeSortie", [](TypeEleve& e) { return &e.NumeroMotifDeSortie; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeMotifDeSortie(n); }},
      {"PaysNaissance", [](TypeEleve& e) { return &e.InfoNaissance.NumeroPaysNaissance; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDePaysNaissance(n); }},
      {"PaysNationalite", [](TypeEleve& e) { return &e.InfoNaissance.NumeroPaysNat; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDePaysNationalite(n); }},
      {"Provenance", [](TypeEleve& e) { return &e.NumeroProvenance; }, [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeProvenance(n); }},
      {"RegimeEleve", [](TypeEleve& e) { return &e.ScolariteActive.NumeroRegimeEleve; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeRegimeEleve(n); }},
      {"RegimeSortie", [](TypeEleve& e) { return &e.ScolariteActive.NumeroRegimeSortie; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeRegimeSortie(n); }},
      {"StatutEleve", [](TypeEleve& e) { return &e.ScolariteActive.NumeroStatutEleve; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeStatutEleve(n); }},
      {"StatutElevePrecedent", [](TypeEleve& e) { return &e.ScolaritePrecedente.NumeroStatutEleve; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeStatutElevePrecedent(n); }},
      {"VilleNaissance", [](TypeEleve& e) { return &e.InfoNaissance.NumeroVilleNaissance; },
       [](TXiEleve_Base& t, uint32_t n) { return t.GetElevesDeVilleNaissance(n); }},
  };
  for (const auto& c : kCas) {
    TBaseElevesEssai base;
    // Values 7, 3, 7, 5, 7: the 7s are pupils 1, 3 and 5.
    const uint32_t valeurs[] = {7, 3, 7, 5, 7};
    for (uint32_t i = 0; i < 5; ++i) {
      TypeEleve eleve;
      base.X->Eleves->InitialiserArticle(eleve);
      eleve.Ident = base.X->Eleves->NouvelIdent();
      eleve.Nom = DepuisUtf8("Eleve" + std::to_string(i));
      *c.Champ(eleve) = valeurs[i];
      ASSERT_EQ(base.X->Eleves->CreerArticle(eleve), i + 1) << c.Nom;
    }
    EXPECT_EQ(VecteurEleves(c.Recherche(*base.X->Eleves, 7)), (std::vector<uint32_t>{1, 3, 5})) << c.Nom;
    EXPECT_EQ(VecteurEleves(c.Recherche(*base.X->Eleves, 3)), (std::vector<uint32_t>{2})) << c.Nom;
    EXPECT_TRUE(VecteurEleves(c.Recherche(*base.X->Eleves, 4)).empty()) << c.Nom;
  }
}

TEST(TableTrv_Eleve, ElevesDeDivisionGEP) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const uint32_t division = base.CreerDivisionGEP(u"3A");
  const uint32_t autre = base.CreerDivisionGEP(u"3B");
  const uint32_t e1 = AjouterEleve(base, u"Un", [](TypeEleve& e) { e.NomDivisionGEP = u"3A"; });
  AjouterEleve(base, u"Deux", [](TypeEleve& e) { e.NomDivisionGEP = u"3a"; });
  const uint32_t e3 = AjouterEleve(base, u"Trois", [](TypeEleve& e) { e.NomDivisionGEP = u"3A"; });
  AjouterEleve(base, u"Quatre", [](TypeEleve& e) { e.NomDivisionGEP = u"3A "; });
  AjouterEleve(base, u"Cinq");
  // Exact and case-sensitive, in number order.
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetElevesDeDivisionGEP(division)), (std::vector<uint32_t>{e1, e3}));
  EXPECT_TRUE(VecteurEleves(base.X->Eleves->GetElevesDeDivisionGEP(autre)).empty());
  EXPECT_TRUE(VecteurEleves(base.X->Eleves->GetElevesDeDivisionGEP(autre + 1)).empty());
  EXPECT_TRUE(VecteurEleves(base.X->Eleves->GetElevesDeDivisionGEP(0)).empty());
}

TEST(TableTrv_Eleve, Delegues) {
  TBaseElevesEssai base;
  AjouterEleve(base, u"A");
  const uint32_t b = AjouterEleve(base, u"B", [](TypeEleve& e) { e.EstDelegue = true; });
  AjouterEleve(base, u"C");
  const uint32_t d = AjouterEleve(base, u"D", [](TypeEleve& e) { e.EstDelegue = true; });
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetDelegues()), (std::vector<uint32_t>{b, d}));
  EXPECT_EQ(base.X->Eleves->NbDelegues(), 2);
  base.X->Eleves->Supprimer(b);
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetDelegues()), (std::vector<uint32_t>{d}));
  EXPECT_EQ(base.X->Eleves->NbDelegues(), 1);
}

TEST(TableTrv_Eleve, CoordonneesEtEmail) {
  TBaseElevesEssai base;
  const uint32_t lyon = base.CreerVille(u"Lyon");
  const uint32_t nice = base.CreerVille(u"Nice");
  const uint32_t c1 = base.CreerCoordonnees(lyon, u"Lea.Martin@exemple.fr", true);
  const uint32_t c2 = base.CreerCoordonnees(nice, u"  ", false);
  const uint32_t c3 = base.CreerCoordonnees(lyon, u"lea.martin@EXEMPLE.fr", false);
  struct TCas {
    uint32_t Coordonnees;
    uint32_t Authentifiant;
  };
  static const TCas kEleves[] = {{c1, 11}, {c2, 12}, {0, 13}, {c3, 14}, {99, 15}};
  static int32_t indice;
  for (indice = 0; indice < 5; ++indice)
    AjouterEleve(base, DepuisUtf8("E" + std::to_string(indice)).c_str(), [](TypeEleve& e) {
      e.NumeroCoordonnees = kEleves[indice].Coordonnees;
      e.NumeroAuthentifiant = kEleves[indice].Authentifiant;
    });

  TypeCoordonnees coordonnees;
  base.X->Eleves->GetCoordonnees(1, coordonnees);
  EXPECT_EQ(Utf8Eleves(coordonnees.Email), "Lea.Martin@exemple.fr");
  // Without contact record, or for a number that is no pupil: the contact
  // table's defaults of a new row.
  TypeCoordonnees defauts;
  base.X->Coordonnees->InitialiserArticle(defauts);
  for (uint32_t numero : {3u, 5u, 6u, 0u}) {
    base.X->Eleves->GetCoordonnees(numero, coordonnees);
    EXPECT_EQ(coordonnees.CourrierPapierAutorise, defauts.CourrierPapierAutorise) << numero;
    EXPECT_EQ(Utf8Eleves(coordonnees.TelephonePortable.Indicatif), Utf8Eleves(defauts.TelephonePortable.Indicatif));
    EXPECT_TRUE(coordonnees.Email.empty()) << numero;
    EXPECT_EQ(coordonnees.NumeroVille, 0u) << numero;
  }

  EXPECT_EQ(base.X->Eleves->GetNumeroVille(1), lyon);
  EXPECT_EQ(base.X->Eleves->GetNumeroVille(2), nice);
  EXPECT_EQ(base.X->Eleves->GetNumeroVille(3), 0u);
  EXPECT_EQ(base.X->Eleves->GetNumeroVille(6), 0u);
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetElevesDeVille(lyon)), (std::vector<uint32_t>{1, 4}));
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetElevesDeVille(nice)), (std::vector<uint32_t>{2}));

  EXPECT_TRUE(base.X->Eleves->EstEmailAutorise(1));
  EXPECT_FALSE(base.X->Eleves->EstEmailAutorise(4));
  EXPECT_FALSE(base.X->Eleves->EstEmailAutorise(6));
  EXPECT_TRUE(base.X->Eleves->AEmail(1));
  EXPECT_FALSE(base.X->Eleves->AEmail(2));  // blanks only
  EXPECT_FALSE(base.X->Eleves->AEmail(3));
  EXPECT_EQ(Utf8Eleves(base.X->Eleves->GetEmail(2)), "  ");
  EXPECT_EQ(Utf8Eleves(base.X->Eleves->GetEmail(6)), "");
  EXPECT_EQ(VecteurEleves(base.X->Eleves->GetAuthentifiantsDEmail(u"LEA.MARTIN@exemple.fr")),
            (std::vector<uint32_t>{11, 14}));
  EXPECT_TRUE(VecteurEleves(base.X->Eleves->GetAuthentifiantsDEmail(u"lea@exemple.fr")).empty());
  // Pupils without address (3, 5) or with blanks only (2) have no login by
  // an empty address.
  EXPECT_TRUE(VecteurEleves(base.X->Eleves->GetAuthentifiantsDEmail(u"")).empty());
  EXPECT_TRUE(VecteurEleves(base.X->Eleves->GetAuthentifiantsDEmail(u"  ")).empty());
}

TEST(TableTrv_Eleve, RencontresSepareesEtRegimes) {
  TBaseElevesEssai base;
  const uint32_t a = AjouterEleve(base, u"A", [](TypeEleve& e) {
    e.RencontresSepareesDesResponsables = true;
    e.ScolariteActive.NumeroRegimeEleve = 4;
  });
  const uint32_t b = AjouterEleve(base, u"B", [](TypeEleve& e) { e.ScolariteActive.NumeroRegimeEleve = 2; });
  EXPECT_TRUE(base.X->Eleves->EstRencontresSepareesDesResponsables(a));
  EXPECT_FALSE(base.X->Eleves->EstRencontresSepareesDesResponsables(b));
  EXPECT_FALSE(base.X->Eleves->EstRencontresSepareesDesResponsables(b + 1));
  EXPECT_EQ(base.X->Eleves->GetNumeroRegimeEleve(a), 4u);
  EXPECT_EQ(base.X->Eleves->GetNumeroRegimeEleve(b + 1), 0u);
  EXPECT_FALSE(base.X->Eleves->ExisteEleveSansRegime());
  const uint32_t c = AjouterEleve(base, u"C");
  EXPECT_TRUE(base.X->Eleves->ExisteEleveSansRegime());
  base.X->Eleves->Supprimer(c);
  EXPECT_FALSE(base.X->Eleves->ExisteEleveSansRegime());
}

TEST(TableTrv_Eleve, SortieDeLEtablissement) {
  TBaseElevesEssai base;
  const TDateTime sortie = EncodeDate(2026, 3, 10);
  const uint32_t parti = AjouterEleve(base, u"Parti", [](TypeEleve& e) { e.DateSortieEtablissement = EncodeDate(2026, 3, 10); });
  const uint32_t present = AjouterEleve(base, u"Present");
  const struct {
    const char* Nom;
    uint32_t Eleve;
    TDateTime Date;
    bool Sorti;
    TDateTime DateSortie;
  } kCas[] = {
      {"le lendemain", parti, sortie + 1, true, sortie},
      {"le jour même", parti, sortie, false, 0},
      {"l'après-midi du jour même", parti, sortie + 0.5, true, sortie},
      {"la veille", parti, sortie - 1, false, 0},
      {"sans date de sortie", present, sortie + 1000, false, 0},
      {"numéro sans élève", present + 1, sortie + 1, false, 0},
  };
  for (const auto& c : kCas) {
    TDateTime dateSortie = -1;
    EXPECT_EQ(base.X->Eleves->EstSortiDeLEtablissement(c.Eleve, dateSortie, c.Date), c.Sorti) << c.Nom;
    EXPECT_EQ(dateSortie, c.DateSortie) << c.Nom;
    EXPECT_EQ(base.X->Eleves->EstDansLEtablissement(c.Eleve, c.Date), !c.Sorti) << c.Nom;
  }
  // Date 0: today, on the program's clock.
  TDateTime dateSortie;
  FixerHorloge(sortie + 0.75);
  EXPECT_FALSE(base.X->Eleves->EstSortiDeLEtablissement(parti, dateSortie, 0));
  EXPECT_TRUE(base.X->Eleves->EstDansLEtablissement(parti));
  FixerHorloge(sortie + 1.25);
  EXPECT_TRUE(base.X->Eleves->EstSortiDeLEtablissement(parti, dateSortie, 0));
  EXPECT_EQ(dateSortie, sortie);
  EXPECT_FALSE(base.X->Eleves->EstDansLEtablissement(parti));
  LibererHorloge();
}

TEST(TableTrv_Eleve, RechercheTolerantePourNomPrenom) {
  TBaseElevesEssai base;
  const uint32_t e1 = AjouterEleve(base, u"Lefèvre-Durand", [](TypeEleve& e) {
    e.Prenom = u"Jean-Baptiste";
    e.InfoNaissance.Date = EncodeDate(2010, 5, 4);
  });
  const uint32_t e2 = AjouterEleve(base, u"LEFEVRE DURAND", [](TypeEleve& e) {
    e.Prenom = u"Jean Baptiste";
    e.InfoNaissance.Date = EncodeDate(2010, 5, 4);
  });
  AjouterEleve(base, u"Lefèvre-Durand", [](TypeEleve& e) {
    e.Prenom = u"Jean-Baptiste";
    e.InfoNaissance.Date = EncodeDate(2010, 5, 5);
  });
  AjouterEleve(base, u"Lefèvre", [](TypeEleve& e) {
    e.Prenom = u"Jean-Baptiste";
    e.InfoNaissance.Date = EncodeDate(2010, 5, 4);
  });
  const TDateTime date = EncodeDate(2010, 5, 4);
  const struct {
    const char16_t* Nom;
    const char16_t* Prenom;
    std::vector<uint32_t> Attendus;
  } kCas[] = {
      {u"Lefèvre-Durand", u"Jean-Baptiste", {e1, e2}},
      {u"LEFEVREDURAND", u"JEANBAPTISTE", {e1, e2}},
      {u"lefevre durand", u"jean baptiste", {e1, e2}},
      {u"Lefèvre - Durand", u"Jean--Baptiste", {e1, e2}},
      {u"Lefèvre", u"Jean-Baptiste", {4}},
      {u"Lefèvre-Durand", u"Jean", {}},
      {u"Lefèvre-Dupont", u"Jean-Baptiste", {}},
  };
  for (const auto& c : kCas)
    EXPECT_EQ(VecteurEleves(base.X->Eleves->GetElevesDeNomPrenomNaissance(c.Nom, c.Prenom, date)), c.Attendus)
        << Utf8Eleves(c.Nom) << " / " << Utf8Eleves(c.Prenom);
  // The exact search compares as stored.
  EXPECT_EQ(base.X->Eleves->GetNumeroEleve(u"LEFEVREDURAND", u"JEANBAPTISTE", date), 0u);
}

}  // namespace

}  // namespace TableTrv_EleveTest
