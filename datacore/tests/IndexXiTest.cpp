#include "datacore/IndexXi.h"

#include <gtest/gtest.h>

#include <string>

#include "datacore/OptionsXi.h"
#include "datacore/tests/TablesEssai.h"

namespace IndexXiTest {

namespace {

// Notes indexed on Valeur, the class byte being the Groupe field itself
// (0 not indexed, 1 unique member, 2 member with equal keys allowed).
class TXiNotes : public TXiC<TypeNoteT> {
 public:
  TXiNotes() { FIndex = DeclarerIndexConditionnel<&TXiNotes::ModeGroupe>({u"Valeur"}); }
  TypeModeIndexation ModeGroupe(const TypeNoteT& ANote) { return static_cast<TypeModeIndexation>(ANote.Groupe); }
  uint32_t Creer(int32_t AValeur, int32_t AGroupe) { return CreerArticle(TypeNoteT{AValeur, AGroupe}); }
  bool Modifier(uint32_t ANumero, int32_t AValeur, int32_t AGroupe) {
    return ModifierArticle(ANumero, TypeNoteT{AValeur, AGroupe});
  }
  TIndexComparaison<TypeNoteT>* FIndex;
};

TypeClasseT Cle(const char16_t* ANom) { return TypeClasseT{0, ANom, 0}; }

}  // namespace

TEST(IndexXi, UniqueRefuseUnDoublonEnCreationEtModification) {
  TXiClasseT classes;
  EXPECT_EQ(classes.CreerArticle(Classe(u"6A", 1)), 1u);
  EXPECT_EQ(classes.CreerArticle(Classe(u"5B", 2)), 2u);
  EXPECT_EQ(classes.CreerArticle(Classe(u"6A", 3)), 0u);
  EXPECT_EQ(classes.DernierResultatXi(), -2);
  EXPECT_EQ(classes.HookRefusant(), classes.FIndexNom);
  EXPECT_EQ(Utf8(classes.HookRefusant()->ToString()), "TIndexComparaison<TypeClasseT> [Nom]");
  EXPECT_FALSE(classes.ModifierArticle(2, Classe(u"6A", 2)));
  EXPECT_EQ(classes.DernierResultatXi(), -5);
  // Same key, other fields changed: accepted.
  EXPECT_TRUE(classes.ModifierArticle(1, Classe(u"6A", 9)));
  EXPECT_EQ(NumerosIndex(classes.FIndexNom), "[2, 1]");
  EXPECT_EQ(EtatXi(classes), "articles=[1, 2] libres=[]");
}

TEST(IndexXi, ModificationDeCleDeplaceLArticle) {
  TXiClasseT classes;
  for (const char16_t* nom : {u"A", u"C", u"E", u"G"}) classes.CreerArticle(Classe(nom, 0));
  EXPECT_EQ(NumerosIndex(classes.FIndexNom), "[1, 2, 3, 4]");
  classes.ModifierArticle(1, Classe(u"F", 0));
  EXPECT_EQ(NumerosIndex(classes.FIndexNom), "[2, 3, 1, 4]");
  classes.ModifierArticle(4, Classe(u"B", 0));
  EXPECT_EQ(NumerosIndex(classes.FIndexNom), "[4, 2, 3, 1]");
  classes.Supprimer(3);
  EXPECT_EQ(NumerosIndex(classes.FIndexNom), "[4, 2, 1]");
}

TEST(IndexXi, NonUniqueEnAttentePuisTriStable) {
  TXiClasseT classes;
  classes.CreerArticle(Classe(u"a", 2));
  classes.CreerArticle(Classe(u"b", 1));
  classes.CreerArticle(Classe(u"c", 2));
  classes.CreerArticle(Classe(u"d", 2));
  classes.CreerArticle(Classe(u"e", 0));
  EXPECT_EQ(EtatIndex(*classes.FIndexRang), "liste=[] attente=[1, 2, 3, 4, 5]");
  EXPECT_EQ(classes.FIndexRang->NbArticles(), 5);
  EXPECT_EQ(NumerosIndex(classes.FIndexRang), "[5, 2, 1, 3, 4]");
  EXPECT_EQ(EtatIndex(*classes.FIndexRang), "liste=[5, 2, 1, 3, 4] attente=[]");
  // New pending articles go in with successive searches.
  classes.CreerArticle(Classe(u"f", 2));
  classes.CreerArticle(Classe(u"g", 1));
  classes.CreerArticle(Classe(u"h", 9));
  EXPECT_EQ(EtatIndex(*classes.FIndexRang), "liste=[5, 2, 1, 3, 4] attente=[6, 7, 8]");
  EXPECT_EQ(NumerosIndex(classes.FIndexRang), "[5, 2, 7, 1, 3, 4, 6, 8]");
  // A single pending article is placed by one search.
  classes.ModifierArticle(3, Classe(u"c", 1));
  EXPECT_EQ(EtatIndex(*classes.FIndexRang), "liste=[5, 2, 7, 1, 4, 6, 8] attente=[3]");
  EXPECT_EQ(NumerosIndex(classes.FIndexRang), "[5, 2, 3, 7, 1, 4, 6, 8]");
}

TEST(IndexXi, TroisClesEgalesParcouruesParNumeroCroissant) {
  TXiClasseT classes;
  classes.CreerArticle(Classe(u"x", 5));
  classes.CreerArticle(Classe(u"y", 3));
  classes.CreerArticle(Classe(u"z", 5));
  classes.CreerArticle(Classe(u"w", 5));
  TParcoursIndex parcours;
  TypeClasseT cle = Classe(u"", 5);
  EXPECT_TRUE(classes.FIndexRang->InitParcoursIndexDepuisCle(parcours, cle, 0));
  std::vector<uint32_t> vus;
  TypeClasseT lu;
  while (classes.FIndexRang->ParcoursSuivantEtLire(parcours, lu) && lu.Rang == 5) vus.push_back(parcours.NumeroCourant);
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_EQ(classes.FIndexRang->NbArticlesEgaux(cle, 0), 3);
  TDynArray<uint32_t> egaux;
  classes.FIndexRang->GetNumerosEgaux(cle, 0, egaux);
  EXPECT_EQ(Liste(egaux), "[1, 3, 4]");
  std::vector<TArticleXi_*> articles;
  classes.FIndexRang->GetArticlesEgaux(&cle, 0, articles);
  ASSERT_EQ(articles.size(), 3u);
  EXPECT_EQ(articles[2]->FNumero, 4u);
}

TEST(IndexXi, PremierEgalSurLePremierChamp) {
  TXiClasseT classes;
  TXiEleveT eleves(&classes, true);
  eleves.CreerArticle(Eleve(u"Martin", u"Zoé", u"Lyon", 0, 0));
  eleves.CreerArticle(Eleve(u"Durand", u"Paul", u"Lyon", 0, 0));
  eleves.CreerArticle(Eleve(u"Martin", u"Anne", u"Nice", 0, 0));
  TypeEleveT cle = Eleve(u"Martin", u"", u"", 0, 0);
  EXPECT_EQ(eleves.FIndexNom->NumeroPremierEgal(cle, 1), 3u);
  EXPECT_EQ(eleves.FIndexNom->NumeroPremierEgal(cle, 0), 0u);
  EXPECT_EQ(eleves.FIndexNom->NbArticlesEgaux(cle, 1), 2);
  // Nested field.
  TypeEleveT ville = Eleve(u"", u"", u"Lyon", 0, 0);
  EXPECT_EQ(eleves.FIndexVille->NbArticlesEgaux(ville, 0), 2);
  EXPECT_EQ(NumerosIndex(eleves.FIndexVille), "[1, 2, 3]");
}

TEST(IndexXi, ParcoursDepuisUneCleAbsente) {
  TXiClasseT classes;
  for (const char16_t* nom : {u"B", u"D", u"F"}) classes.CreerArticle(Classe(nom, 0));
  TParcoursIndex parcours;
  EXPECT_FALSE(classes.FIndexNom->InitParcoursIndexDepuisCle(parcours, Cle(u"C"), 0));
  EXPECT_EQ(parcours.Rang, 2);
  ASSERT_TRUE(ParcoursSuivant(parcours));
  EXPECT_EQ(parcours.NumeroCourant, 2u);
  ASSERT_TRUE(ParcoursSuivant(parcours));
  EXPECT_EQ(parcours.NumeroCourant, 3u);
  EXPECT_FALSE(ParcoursSuivant(parcours));
  EXPECT_EQ(parcours.Etat, 2);
  EXPECT_FALSE(ParcoursSuivant(parcours));
  EXPECT_FALSE(classes.FIndexNom->InitParcoursIndexDepuisCle(parcours, Cle(u"Z"), 0));
  EXPECT_FALSE(ParcoursSuivant(parcours));
  bool trouve;
  const TypeClasseT z = Cle(u"Z");
  const TypeClasseT d = Cle(u"D");
  EXPECT_EQ(classes.FIndexNom->TrouverRang(&z, 0, trouve), 4);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(classes.FIndexNom->TrouverRang(&d, 0, trouve), 2);
  EXPECT_TRUE(trouve);
}

TEST(IndexXi, ParcoursQuandLIndexChange) {
  TXiClasseT classes;
  for (const char16_t* nom : {u"A", u"B", u"C", u"D", u"E"}) classes.CreerArticle(Classe(nom, 0));
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, classes.FIndexNom);
  ASSERT_TRUE(ParcoursSuivant(parcours));
  ASSERT_TRUE(ParcoursSuivant(parcours));
  EXPECT_EQ(parcours.NumeroCourant, 2u);
  // The current article moves further down: the walk goes on after it.
  classes.ModifierArticle(2, Classe(u"Da", 0));
  EXPECT_EQ(NumerosIndex(classes.FIndexNom), "[1, 3, 4, 2, 5]");
  ASSERT_TRUE(ParcoursSuivant(parcours));
  EXPECT_EQ(parcours.NumeroCourant, 5u);
  EXPECT_FALSE(ParcoursSuivant(parcours));

  // The current article is deleted: the walk ends at the next step.
  InitParcoursIndex(parcours, classes.FIndexNom);
  ASSERT_TRUE(ParcoursSuivant(parcours));
  ASSERT_TRUE(ParcoursSuivant(parcours));
  EXPECT_EQ(parcours.NumeroCourant, 3u);
  classes.Supprimer(3);
  EXPECT_FALSE(ParcoursSuivant(parcours));
}

TEST(IndexXi, IndexDeCreation) {
  TXiC<TypeNoteT> xi;
  for (int32_t i = 1; i <= 5; ++i) xi.CreerArticle(TypeNoteT{i, 0});
  xi.Supprimer(4);
  TIndexCreation_* index = xi.IndexCreation();
  std::vector<uint32_t> numeros;
  for (int32_t r = 0; r <= 5; ++r) numeros.push_back(index->NumeroDeRang(r));
  EXPECT_EQ(numeros, (std::vector<uint32_t>{0, 1, 2, 3, 5, 0}));
  EXPECT_EQ(index->RangDeNumero(4), 0);
  EXPECT_EQ(index->RangDeNumero(5), 4);
  EXPECT_EQ(index->NbArticles(), 4);
  EXPECT_EQ(NumerosIndex(index), "[1, 2, 3, 5]");
  // Beyond 7 free numbers the ranks are found by halving.
  for (int32_t i = 6; i <= 30; ++i) xi.CreerArticle(TypeNoteT{i, 0});
  for (uint32_t n : {2u, 6u, 8u, 9u, 10u, 15u, 16u, 20u, 21u, 29u}) xi.Supprimer(n);
  EXPECT_GT(xi.NumerosLibres().Count(), 7);
  TDynArray<uint32_t> existants;
  xi.GetNumerosArticles(existants);
  for (int32_t r = 1; r <= existants.Length(); ++r) {
    EXPECT_EQ(index->NumeroDeRang(r), existants[r - 1]) << r;
    EXPECT_EQ(index->RangDeNumero(existants[r - 1]), r);
  }
  EXPECT_EQ(index->RangDeNumero(29), 0);
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, index);
  std::vector<uint32_t> vus;
  while (ParcoursSuivant(parcours)) vus.push_back(parcours.NumeroCourant);
  EXPECT_EQ(vus.size(), static_cast<size_t>(existants.Length()));
}

TEST(IndexXi, OrdreCleClassePuisNumero) {
  TXiNotes notes;
  notes.Creer(5, 1);  // 1: unique member
  notes.Creer(5, 2);  // 2
  notes.Creer(5, 2);  // 3
  notes.Creer(3, 2);  // 4
  notes.Creer(4, 0);  // 5: not indexed
  EXPECT_EQ(EtatIndex(*notes.FIndex), "liste=[1] attente=[2, 3, 4]");
  // Equal keys: the unique member first, then the others by number.
  EXPECT_EQ(NumerosIndex(notes.FIndex), "[4, 1, 2, 3]");
  EXPECT_EQ(notes.FIndex->NbArticles(), 4);
  // A unique member's key cannot be met elsewhere in the index.
  EXPECT_EQ(notes.Creer(3, 1), 0u);
  EXPECT_EQ(notes.Creer(5, 1), 0u);
  EXPECT_EQ(notes.HookRefusant(), notes.FIndex);
  EXPECT_EQ(notes.Creer(5, 2), 6u);
  EXPECT_EQ(NumerosIndex(notes.FIndex), "[4, 1, 2, 3, 6]");
  TDynArray<uint32_t> tries;
  notes.FIndex->FiltrerEtTrierNumeros({6, 5, 2, 1, 99, 2, 4}, tries, true);
  EXPECT_EQ(Liste(tries), "[4, 1, 2, 6]");
  notes.FIndex->FiltrerEtTrierNumeros({6, 2, 2}, tries, false);
  EXPECT_EQ(Liste(tries), "[2, 2, 6]");
}

TEST(IndexXi, ChangementDeClasseEntreOuSortDeLIndex) {
  TXiNotes notes;
  notes.Creer(1, 1);
  notes.Creer(2, 0);
  notes.Creer(3, 2);
  EXPECT_EQ(NumerosIndex(notes.FIndex), "[1, 3]");
  // Into the index as a unique member.
  EXPECT_TRUE(notes.Modifier(2, 2, 1));
  EXPECT_EQ(EtatIndex(*notes.FIndex), "liste=[1, 2, 3] attente=[]");
  // Out of the index.
  EXPECT_TRUE(notes.Modifier(1, 1, 0));
  EXPECT_EQ(EtatIndex(*notes.FIndex), "liste=[2, 3] attente=[]");
  // From unique to non-unique with the same key: back through the pending set.
  EXPECT_TRUE(notes.Modifier(2, 2, 2));
  EXPECT_EQ(EtatIndex(*notes.FIndex), "liste=[3] attente=[2]");
  // A pending article leaves the index without being placed.
  EXPECT_TRUE(notes.Modifier(2, 2, 0));
  EXPECT_EQ(EtatIndex(*notes.FIndex), "liste=[3] attente=[]");
  // From non-unique to unique with the same key: the article itself is no duplicate.
  EXPECT_TRUE(notes.Modifier(3, 3, 1));
  EXPECT_EQ(EtatIndex(*notes.FIndex), "liste=[3] attente=[]");
  notes.Creer(3, 2);
  EXPECT_FALSE(notes.Modifier(4, 3, 1));
  EXPECT_EQ(notes.DernierResultatXi(), -5);
  EXPECT_EQ(NumerosIndex(notes.FIndex), "[3, 4]");
}

TEST(IndexXi, IndexSurBooleen) {
  TXiClasseT classes;
  TXiEleveT eleves(&classes, true);
  eleves.CreerArticle(Eleve(u"B", u"b", u"", 0, 0, true));
  eleves.CreerArticle(Eleve(u"A", u"a", u"", 0, 0, false));
  eleves.CreerArticle(Eleve(u"C", u"c", u"", 0, 0, true));
  EXPECT_EQ(NumerosIndex(eleves.FIndexActifs), "[1, 3]");
  eleves.ModifierArticle(2, Eleve(u"A", u"a", u"", 0, 0, true));
  eleves.ModifierArticle(3, Eleve(u"C", u"c", u"", 0, 0, false));
  EXPECT_EQ(NumerosIndex(eleves.FIndexActifs), "[2, 1]");
  // "!Actif": the inactive ones.
  TIndexComparaison<TypeEleveT>* inactifs = eleves.DeclarerIndexSurBooleen(true, {u"Nom"}, u"!Actif");
  eleves.CreerArticle(Eleve(u"D", u"d", u"", 0, 0, false));
  eleves.CreerArticle(Eleve(u"C", u"e", u"", 0, 0, true));
  EXPECT_EQ(NumerosIndex(inactifs), "[4]");
  EXPECT_FALSE(inactifs->EstDeclarationSimple());
  EXPECT_THROW(eleves.DeclarerIndexSurBooleen(true, {u"Nom"}, u"Inconnu"), EExceptionErreurCreationIndex);
  EXPECT_THROW(eleves.DeclarerIndex(true, {u"Inconnu"}), EExceptionErreurCreationIndex);
}

TEST(IndexXi, IndexConditionnelParPredicat) {
  TXiClasseT classes;
  TXiEleveT eleves(&classes, true);
  eleves.CreerArticle(Eleve(u"A", u"a", u"", 75001, 0));
  eleves.CreerArticle(Eleve(u"B", u"b", u"", 0, 0));
  eleves.CreerArticle(Eleve(u"C", u"c", u"", 13001, 0));
  eleves.CreerArticle(Eleve(u"D", u"d", u"", 75001, 0));
  EXPECT_EQ(eleves.CreerArticle(Eleve(u"E", u"e", u"", 13001, 0)), 0u);
  EXPECT_EQ(eleves.HookRefusant(), eleves.FIndexCode);
  EXPECT_EQ(NumerosIndex(eleves.FIndexCode), "[3, 1, 4]");
  eleves.ModifierArticle(2, Eleve(u"B", u"b", u"", 69001, 0));
  eleves.ModifierArticle(1, Eleve(u"A", u"a", u"", 0, 0));
  EXPECT_EQ(NumerosIndex(eleves.FIndexCode), "[3, 2, 4]");
}

TEST(IndexXi, RollbackRestaureListeEtAttente) {
  TXiClasseT classes;
  const char16_t* noms[] = {u"a", u"b", u"c", u"d", u"e", u"f"};
  for (int32_t i = 0; i < 6; ++i) classes.CreerArticle(Classe(noms[i], i / 2));
  classes.Supprimer(5);
  NumerosIndex(classes.FIndexRang);
  // One article placed, one pending.
  classes.CreerArticle(Classe(u"q", 1));
  const std::string avantNom = EtatIndex(*classes.FIndexNom);
  const std::string avantRang = EtatIndex(*classes.FIndexRang);
  const std::string avantTable = EtatXi(classes);
  classes.DebuterTransaction();
  classes.DebuterTransaction();
  classes.CreerArticle(Classe(u"r", 0));
  classes.ModifierArticle(1, Classe(u"z", 7));
  NumerosIndex(classes.FIndexRang);
  classes.Supprimer(2);
  classes.Vider();
  classes.CreerArticle(Classe(u"s", 3));
  classes.Rollback();
  EXPECT_EQ(EtatIndex(*classes.FIndexNom), avantNom);
  EXPECT_EQ(EtatIndex(*classes.FIndexRang), avantRang);
  EXPECT_EQ(EtatXi(classes), avantTable);
  EXPECT_EQ(classes.NbTransactionsEnAttente(), 1u);
  classes.Rollback();
  EXPECT_FALSE(classes.EnTransaction());
}

TEST(IndexXi, AutoVerification) {
  TXiClasseT classes;
  OptionsXi().verifindexes = true;
  for (const char16_t* nom : {u"K", u"B", u"T", u"A"}) classes.CreerArticle(Classe(nom, 1));
  classes.ModifierArticle(2, Classe(u"Z", 2));
  EXPECT_EQ(NumerosIndex(classes.FIndexRang), "[1, 3, 4, 2]");
  EXPECT_NO_THROW(classes.FIndexNom->VerifierTri());
  // A record changed behind the table's back breaks the order.
  classes.GetArticle(4, 1)->Contenu.Nom = u"ZZ";
  try {
    classes.FIndexNom->VerifierTri();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(Utf8(e.Message()), "Erreur de tri !");
  }
  classes.GetArticle(4, 1)->Contenu.Nom = u"K";
  try {
    classes.FIndexNom->VerifierTri();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(Utf8(e.Message()), "Erreur de tri (doublon) !");
  }
  classes.GetArticle(4, 1)->Contenu.Nom = u"A";
  TXiNotes notes;
  notes.Creer(1, 2);
  notes.Creer(1, 2);
  NumerosIndex(notes.FIndex);
  notes.GetArticle(2, 1)->Contenu.Groupe = 1;
  try {
    notes.FIndex->VerifierTri();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(Utf8(e.Message()), "Erreur de tri (mode indexation) !");
  }
  notes.GetArticle(2, 1)->Contenu.Groupe = 2;
  notes.GetArticle(1, 1)->Contenu.Valeur = 0;
  notes.GetArticle(2, 1)->Contenu.Valeur = 0;
  EXPECT_NO_THROW(notes.FIndex->VerifierTri());
  OptionsXi().verifindexes = false;
}

TEST(IndexXi, RangDeNumero) {
  TXiClasseT classes;
  for (const char16_t* nom : {u"D", u"B", u"C", u"A"}) classes.CreerArticle(Classe(nom, 0));
  EXPECT_EQ(classes.FIndexNom->RangDeNumero(4), 1);
  EXPECT_EQ(classes.FIndexNom->RangDeNumero(2), 2);
  EXPECT_EQ(classes.FIndexNom->RangDeNumero(3), 3);
  EXPECT_EQ(classes.FIndexNom->RangDeNumero(1), 4);
  EXPECT_EQ(classes.FIndexNom->RangDeNumero(9), 0);
  EXPECT_EQ(classes.FIndexNom->NumeroDeRang(0), 0u);
  EXPECT_EQ(classes.FIndexNom->NumeroDeRang(5), 0u);
}

// The direct array of a unique index on a 32-bit unsigned field (the
// idents): written by creations and key changes, checked at every read, so
// that deleted, rolled back or re-keyed articles are never answered; values
// far beyond the table's size stay out of it and are searched.
TEST(IndexXi, AccesDirectSurUnChampCardinal) {
  TXiClasseT classes;
  TIndexComparaison_* idents = classes.IndexIdent();
  ASSERT_TRUE(idents->AvecAccesDirect());
  for (uint32_t ident : {5u, 2u, 9u}) classes.CreerArticle(TypeClasseT{ident, u"c" + DepuisUtf8(std::to_string(ident)), 0});
  const struct {
    uint32_t Valeur;
    uint32_t Attendu;
  } cas[] = {{5, 1}, {2, 2}, {9, 3}, {3, 0}, {0, 0}, {10, 0}, {1u << 31, 0}, {UINT32_MAX, 0}};
  for (const auto& c : cas) EXPECT_EQ(idents->NumeroParAccesDirect(c.Valeur), c.Attendu) << c.Valeur;
  // Deleted in a transaction: unknown; rolled back: known again.
  classes.DebuterTransaction();
  ASSERT_TRUE(classes.TXiCourant::Supprimer(2));
  EXPECT_EQ(idents->NumeroParAccesDirect(2), 0u);
  EXPECT_EQ(classes.GetNumeroDIdent(2), 0u);
  classes.Rollback();
  EXPECT_EQ(idents->NumeroParAccesDirect(2), 2u);
  // A created article rolled back, its number then taken by another value.
  classes.DebuterTransaction();
  EXPECT_EQ(classes.CreerArticle(TypeClasseT{20, u"t", 0}), 4u);
  EXPECT_EQ(idents->NumeroParAccesDirect(20), 4u);
  classes.Rollback();
  EXPECT_EQ(idents->NumeroParAccesDirect(20), 0u);
  EXPECT_EQ(classes.CreerArticle(TypeClasseT{21, u"u", 0}), 4u);
  EXPECT_EQ(idents->NumeroParAccesDirect(20), 0u);
  EXPECT_EQ(idents->NumeroParAccesDirect(21), 4u);
  // The key changed: the new value known, the old one not.
  TypeClasseT change{6, u"c5", 0};
  ASSERT_TRUE(classes.TXiCourant::Modifier(1, &change));
  EXPECT_EQ(idents->NumeroParAccesDirect(5), 0u);
  EXPECT_EQ(idents->NumeroParAccesDirect(6), 1u);
  // Far values: out of the array, found by the list.
  EXPECT_EQ(classes.CreerArticle(TypeClasseT{3000000000u, u"loin", 0}), 5u);
  EXPECT_EQ(idents->NumeroParAccesDirect(3000000000u), 0u);
  EXPECT_EQ(classes.GetNumeroDIdent(3000000000u), 5u);
  TypeClasseT cle{3000000000u, u"", 0};
  EXPECT_EQ(idents->NumeroPremierEgal(&cle, 0), 5u);
  // Indexes that cannot have one.
  EXPECT_FALSE(classes.FIndexNom->ActiverAccesDirect());
  EXPECT_FALSE(classes.FIndexRang->ActiverAccesDirect());
  EXPECT_FALSE(classes.FIndexNom->AvecAccesDirect());
  TXiClientServeur<TypeClasseT> partages(modeNonUnique);
  EXPECT_FALSE(partages.IndexIdent()->AvecAccesDirect());
}

// Values too far for the table's size when created come into the array
// when it is rebuilt on a larger table.
TEST(IndexXi, AccesDirectReconstruit) {
  TXiClientServeur<TypeClasseT> classes;
  TIndexComparaison_* idents = classes.IndexIdent();
  constexpr uint32_t kLoin = 200000;
  constexpr uint32_t kNombre = 70000;
  for (uint32_t i = 0; i < 10; ++i) classes.CreerArticle(TypeClasseT{kLoin + i, u"", 0});
  for (uint32_t i = 1; i <= kNombre; ++i) classes.CreerArticle(TypeClasseT{i, u"", 0});
  EXPECT_EQ(idents->NumeroParAccesDirect(kLoin + 3), 0u);
  EXPECT_EQ(classes.GetNumeroDIdent(kLoin + 3), 4u);
  EXPECT_EQ(idents->NumeroParAccesDirect(kNombre), kNombre + 10);
  idents->ReconstruireAccesDirect();
  for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(idents->NumeroParAccesDirect(kLoin + i), i + 1) << i;
  EXPECT_EQ(idents->NumeroParAccesDirect(kNombre), kNombre + 10);
  EXPECT_EQ(idents->NumeroParAccesDirect(kNombre + 1), 0u);
}

}  // namespace IndexXiTest
