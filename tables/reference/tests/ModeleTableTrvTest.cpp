// The school table pattern, through the two sample table units: indexes
// (unique, non-unique with a reversed field, conditional), references and
// forbidden values, defaults of a new row, the three protections of built-in
// rows, and finders.
#include "tables/common/ModeleTableTrv.h"

#include <gtest/gtest.h>

#include <cstring>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace ModeleTableTrvTest {

namespace {

const TDateTime kDate1 = EncodeDate(2010, 3, 14);
const TDateTime kDate2 = EncodeDate(2011, 9, 2);

TEST(ModeleTableTrv, NouvelleLigneRecoitSesDefautsEtResteHorsDeLIndexDesOrigines) {
  TBaseTrvEssai base;
  TypeQualiteEssai qualite;
  qualite.Ident = 77;
  qualite.OrigineCreation = OCQE_Pre_Madame;
  qualite.Libelle = u"reste";
  qualite.Couleur = 5;
  base.Qualites->InitialiserArticle(qualite);
  EXPECT_EQ(qualite.Ident, 0u);
  EXPECT_EQ(qualite.OrigineCreation, OCQE_Utilisateur);
  EXPECT_TRUE(qualite.Libelle.empty());
  EXPECT_EQ(qualite.Couleur, 0xC0C0C0u);

  qualite.Libelle = u"Maître";
  const uint32_t numero = base.Qualites->Creer(qualite);
  EXPECT_EQ(numero, 1u);
  EXPECT_EQ(NumerosIndexTrv(base.Qualites->FIndexLibelle), "[1]");
  EXPECT_EQ(NumerosIndexTrv(base.Qualites->FIndexOrigineCreation), "[]");
  EXPECT_EQ(base.Qualites->GetQualite(OCQE_Utilisateur), 0u);
}

TEST(ModeleTableTrv, LUntypedInitialiserArticlePasseParLesDefautsDeLaTable) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  void* record = base.Personnes->AllouerBufferTmp(true);
  static_cast<TXi*>(base.Personnes)->InitialiserArticle(record);
  const auto& personne = *static_cast<const TypePersonneEssai*>(record);
  EXPECT_EQ(personne.IdPrv, 4294967295u);
  EXPECT_EQ(personne.NumeroQualite, base.Qualites->GetQualite(OCQE_Pre_Monsieur));
  EXPECT_NE(personne.NumeroQualite, 0u);
  base.Personnes->LibererBufferTmp(record, true);
}

TEST(ModeleTableTrv, LesLignesIntegreesSontUniquesParOrigine) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  EXPECT_EQ(base.Qualites->GetQualite(OCQE_Pre_Monsieur), 1u);
  EXPECT_EQ(base.Qualites->GetQualite(OCQE_Pre_Madame), 2u);
  EXPECT_EQ(base.Qualites->GetQualite(OCQE_Pre_Docteur), 3u);
  EXPECT_EQ(NumerosIndexTrv(base.Qualites->FIndexOrigineCreation), "[1, 2, 3]");

  // A second row of a built-in origin is refused; two user rows coexist.
  TypeQualiteEssai doublon;
  base.Qualites->InitialiserArticle(doublon);
  doublon.OrigineCreation = OCQE_Pre_Madame;
  doublon.Libelle = u"Madame";
  EXPECT_THROW(base.Qualites->Creer(doublon), EExceptionCreationImpossible);
  EXPECT_NE(base.CreerQualite(u"Sœur"), 0u);
  EXPECT_NE(base.CreerQualite(u"Frère"), 0u);
  EXPECT_EQ(base.Qualites->NbArticles(), 5u);
}

TEST(ModeleTableTrv, UnChangementQuiRendModeNonIndexeSortLArticleDeLIndexConditionnel) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  TypeQualiteEssai madame;
  base.Qualites->LireArticle(2, madame);
  madame.OrigineCreation = OCQE_Utilisateur;
  ASSERT_TRUE(base.Qualites->ModifierArticle(2, madame));
  EXPECT_EQ(NumerosIndexTrv(base.Qualites->FIndexOrigineCreation), "[1, 3]");
  EXPECT_EQ(base.Qualites->GetQualite(OCQE_Pre_Madame), 0u);

  const uint32_t numero = base.CreerPersonne(u"Durand", u"Anne", kDate1, u"123");
  EXPECT_EQ(base.Personnes->NumeroPersonneDIdentifiantNational(u"123"), numero);
  TypePersonneEssai personne;
  base.Personnes->LireArticle(numero, personne);
  personne.IdentifiantNational.clear();
  base.Personnes->Modifier(numero, personne);
  EXPECT_EQ(NumerosIndexTrv(base.Personnes->FIndexIdentifiantNational), "[]");
  EXPECT_EQ(base.Personnes->NumeroPersonneDIdentifiantNational(u"123"), 0u);
}

TEST(ModeleTableTrv, DeuxPersonnesDeMemeCleNaturelleNePeuventCoexister) {
  TBaseTrvEssai base;
  EXPECT_EQ(base.CreerPersonne(u"Martin", u"Paul", kDate1), 1u);
  EXPECT_THROW(base.CreerPersonne(u"Martin", u"Paul", kDate1), EExceptionCreationImpossible);
  // A refused creation does not consume an ident.
  EXPECT_EQ(base.Personnes->DernierIdent(), 1u);
  EXPECT_EQ(base.CreerPersonne(u"Martin", u"Paul", kDate2), 2u);
  EXPECT_EQ(base.Personnes->GetIdentDeNumero(2), 2u);
  // An empty national identifier is outside its unique index: any number of them.
  EXPECT_EQ(base.CreerPersonne(u"Petit", u"Léa", kDate1), 3u);
  EXPECT_EQ(base.CreerPersonne(u"Petit", u"Zoé", kDate1, u"A1"), 4u);
  EXPECT_THROW(base.CreerPersonne(u"Petit", u"Théo", kDate1, u"A1"), EExceptionCreationImpossible);
  EXPECT_EQ(base.Personnes->NumeroPersonneDeNomPrenomNaissance(u"Martin", u"Paul", kDate2), 2u);
  EXPECT_EQ(base.Personnes->NumeroPersonneDeNomPrenomNaissance(u"Martin", u"Paul", EncodeDate(2000, 1, 1)), 0u);
}

TEST(ModeleTableTrv, UnChampInverseOrdonneLIndexAReboursSurCeChamp) {
  TBaseTrvEssai base;
  base.CreerPersonne(u"Bernard", u"Luc", kDate1);
  const uint32_t archive = base.CreerPersonne(u"Roux", u"Ève", kDate1);
  base.CreerPersonne(u"Arnaud", u"Jean", kDate1);
  TypePersonneEssai personne;
  base.Personnes->LireArticle(archive, personne);
  personne.EstArchive = Boolean(true);
  base.Personnes->Modifier(archive, personne);
  // Archived (True) first, then the others by name.
  EXPECT_EQ(NumerosIndexTrv(base.Personnes->FIndexArchiveNomPrenom), "[2, 3, 1]");

  TParcoursIndex parcours;
  EXPECT_TRUE(InitParcoursDeCle(parcours, base.Personnes->FIndexArchiveNomPrenom, {Boolean(false)}));
  TypePersonneEssai lue;
  ASSERT_TRUE(base.Personnes->ParcoursSuivantEtLire(parcours, lue));
  EXPECT_EQ(Utf8Trv(lue.Nom), "Arnaud");
}

TEST(ModeleTableTrv, LesReferencesSontVerifiees) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  const uint32_t responsable = base.CreerPersonne(u"Blanc", u"Marc", kDate1);

  TypePersonneEssai personne;
  base.Personnes->InitialiserArticle(personne);
  personne.Nom = u"Noir";
  personne.NumeroQualite = 99;
  EXPECT_THROW(base.Personnes->Creer(personne), EExceptionReferencementInvalide);
  // The quality's reserved value (a forbidden value of the field).
  personne.NumeroQualite = base.Qualites->GetQualite(OCQE_Pre_Docteur);
  EXPECT_THROW(base.Personnes->Creer(personne), EExceptionReferencementInvalide);
  personne.NumeroQualite = base.Qualites->GetQualite(OCQE_Pre_Madame);
  personne.NumeroResponsable = responsable;
  const uint32_t numero = base.Personnes->Creer(personne);
  EXPECT_NE(numero, 0u);

  // Referred articles cannot be deleted; the person in charge can once free.
  EXPECT_THROW(base.Qualites->Supprimer(personne.NumeroQualite), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.Personnes->Supprimer(responsable), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.Personnes->Supprimer(numero));
  EXPECT_TRUE(base.Personnes->Supprimer(responsable));
  EXPECT_EQ(base.Personnes->NumerosPersonnesDeQualite(personne.NumeroQualite).Count(), 0);
  EXPECT_TRUE(base.Qualites->Supprimer(personne.NumeroQualite));
}

TEST(ModeleTableTrv, LesValeursInterditesNommentLeChampFautif) {
  TBaseTrvEssai base;
  try {
    base.Personnes->AjouterValeurInterdite(u"Inexistant", 1);
    FAIL() << "champ inexistant accepté";
  } catch (const Exception& e) {
    EXPECT_EQ(Utf8Trv(e.Message()), "Reference champ invalide : Inexistant");
  }
  try {
    base.Personnes->AjouterValeurInterdite(u"IdPrv", 1);
    FAIL() << "champ sans référence accepté";
  } catch (const Exception& e) {
    EXPECT_EQ(Utf8Trv(e.Message()), "Referencement non declare sur champ : IdPrv");
  }
}

TEST(ModeleTableTrv, UnIndexSurUnChampInexistantNommeLeChamp) {
  TBaseTrvEssai base;
  try {
    base.Qualites->DeclarerIndex(true, {u"Libelle", u"Absent"});
    FAIL() << "index accepté";
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_NE(Utf8Trv(e.Message()).find("Absent"), std::string::npos) << Utf8Trv(e.Message());
  }
}

TEST(ModeleTableTrv, ProtectionParEnsembleDeNumeros) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  const uint32_t libre = base.CreerQualite(u"Maître");
  for (uint32_t numero : {1u, 2u, 3u}) {
    EXPECT_FALSE(base.Qualites->EstModifiable(numero)) << numero;
    EXPECT_FALSE(base.Qualites->EstSupprimable(numero)) << numero;
  }
  EXPECT_TRUE(base.Qualites->EstModifiable(libre));
  EXPECT_TRUE(base.Qualites->EstSupprimable(libre));
  base.Qualites->Vider();
  EXPECT_EQ(base.Qualites->FArticlesProteges->Count(), 0);
  EXPECT_TRUE(base.Qualites->EstModifiable(1));
}

TEST(ModeleTableTrv, ProtectionParOrigine) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  const uint32_t libre = base.CreerQualite(u"Maître");
  EXPECT_TRUE(base.Qualites->EstQualitePredefinie(1));
  EXPECT_TRUE(base.Qualites->EstQualitePredefinie(3));
  EXPECT_FALSE(base.Qualites->EstQualitePredefinie(libre));
  EXPECT_FALSE(base.Qualites->EstQualitePredefinie(0));
  EXPECT_FALSE(base.Qualites->EstQualitePredefinie(42));
}

TEST(ModeleTableTrv, ProtectionParLigneReservee) {
  TBaseTrvEssai base;
  const uint32_t vide = base.CreerPersonne(u"", u"", 0);
  const uint32_t autre = base.CreerPersonne(u"Morel", u"Nina", kDate1);
  EXPECT_EQ(base.Personnes->GetPersonneVide(), 0u);
  EXPECT_TRUE(base.Personnes->EstSupprimable(vide));
  base.Personnes->SetPersonneVide(vide);
  EXPECT_FALSE(base.Personnes->EstModifiable(vide));
  EXPECT_FALSE(base.Personnes->EstSupprimable(vide));
  EXPECT_TRUE(base.Personnes->EstModifiable(autre));

  // Follows rollbacks: the value at the start of the level comes back.
  base.Personnes->DebuterTransaction();
  base.CreerPersonne(u"Faure", u"Adam", kDate2);
  base.Personnes->SetPersonneVide(autre);
  base.Personnes->Rollback();
  EXPECT_EQ(base.Personnes->GetPersonneVide(), vide);
  EXPECT_EQ(base.Personnes->NbArticles(), 2u);

  base.Personnes->Vider();
  EXPECT_EQ(base.Personnes->GetPersonneVide(), 0u);
  EXPECT_TRUE(base.Personnes->EstSupprimable(vide));
}

TEST(ModeleTableTrv, RechercheSansAccentsParLeLibelle) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  const uint32_t eleve = base.CreerQualite(u"Élève");
  EXPECT_EQ(base.Qualites->NumeroQualiteDeLibelle(u"eleve", true), eleve);
  EXPECT_EQ(base.Qualites->NumeroQualiteDeLibelle(u"ÉLÈVE", true), eleve);
  EXPECT_EQ(base.Qualites->NumeroQualiteDeLibelle(u"eleve", false), 0u);
  EXPECT_EQ(base.Qualites->NumeroQualiteDeLibelle(u"Élève", false), eleve);
  // Only the first entry at or after the key counts.
  EXPECT_EQ(base.Qualites->NumeroQualiteDeLibelle(u"elev", true), 0u);

  const uint32_t helene = base.CreerPersonne(u"Lefèvre", u"Hélène", kDate1);
  EXPECT_EQ(base.Personnes->ChercherParNomPrenom(u"lefevre", u"helene", true), helene);
  EXPECT_EQ(base.Personnes->ChercherParNomPrenom(u"lefevre", u"helene", false), 0u);
  EXPECT_EQ(base.Personnes->ChercherParNomPrenom(u"Lefèvre", u"Hélène", false), helene);
  EXPECT_EQ(base.Personnes->ChercherParNomPrenom(u"lefevre", u"heleme", true), 0u);
}

TEST(ModeleTableTrv, ListeParReferenceDansLOrdreDeLIndex) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  const uint32_t p1 = base.CreerPersonne(u"A", u"a", kDate1);
  const uint32_t p2 = base.CreerPersonne(u"B", u"b", kDate1);
  TypePersonneEssai personne;
  base.Personnes->LireArticle(p2, personne);
  personne.NumeroQualite = base.Qualites->GetQualite(OCQE_Pre_Madame);
  base.Personnes->Modifier(p2, personne);
  const uint32_t p3 = base.CreerPersonne(u"C", u"c", kDate1);
  const TypeListeCardinal messieurs = base.Personnes->NumerosPersonnesDeQualite(base.Qualites->GetQualite(OCQE_Pre_Monsieur));
  ASSERT_EQ(messieurs.Count(), 2);
  EXPECT_EQ(messieurs.Element(0), p1);
  EXPECT_EQ(messieurs.Element(1), p3);
}

}  // namespace

namespace {

TEST(ModeleTableTrv, LaBaseCreeLesTablesDansLOrdreEtDeclareLeursReferences) {
  TBaseTrvEssai base;
  ASSERT_EQ(base.Base->NbTables(), 2);
  EXPECT_EQ(base.Base->GetTableParRang(0), base.Qualites);
  EXPECT_EQ(base.Base->GetTableParRang(1), base.Personnes);
  EXPECT_EQ(base.Base->GetTable(TXiPersonneEssai::StaticClass()), base.Personnes);
  EXPECT_EQ(base.Base->GetTableHeritee(TXiPersonneEssai_Base::StaticClass()), base.Personnes);
  EXPECT_EQ(base.Personnes->FQualites, base.Qualites);
  ASSERT_EQ(base.Personnes->Referencements().size(), 2u);
  EXPECT_EQ(base.Qualites->ReferencementsEntrants().size(), 1u);
  EXPECT_TRUE(base.Qualites->Referencements().empty());
}

TEST(ModeleTableTrv, LesGestionnairesDArticlesInitiauxPosentLesLignesIntegrees) {
  TBaseTrvEssai base;
  base.Base->DeclarerGestionnaireArticlesInitiaux(TXiPersonneEssai::StaticClass(),
                                                  new TGestionnairePersonnesEssai(base.Personnes));
  base.CreerArticlesInitiaux();
  // A second pass finds the rows instead of creating them again.
  base.Base->InitialiserArticlesInitiaux(nullptr, false);
  EXPECT_EQ(base.Qualites->NbArticles(), 3u);
  EXPECT_EQ(base.Qualites->FArticlesProteges->Count(), 3);
  EXPECT_EQ(base.Personnes->NbArticles(), 1u);
  const uint32_t vide = base.Personnes->GetPersonneVide();
  EXPECT_EQ(vide, 1u);
  EXPECT_FALSE(base.Personnes->EstSupprimable(vide));
  // The empty person took the default quality, set before the person's manager ran.
  TypePersonneEssai personne;
  base.Personnes->LireArticle(vide, personne);
  EXPECT_EQ(personne.NumeroQualite, base.Qualites->GetQualite(OCQE_Pre_Monsieur));

  // Clearing every table of the base empties the tables' extra state.
  base.Base->InitialiserTables();
  EXPECT_EQ(base.Personnes->GetPersonneVide(), 0u);
  EXPECT_EQ(base.Qualites->FArticlesProteges->Count(), 0);
  EXPECT_EQ(base.Qualites->NbArticles(), 0u);
}

TEST(ModeleTableTrv, RecordSiExisteLitLArticleOuRendNul) {
  TBaseTrvEssai base;
  const uint32_t numero = base.CreerQualite(u"Maître");
  const TypeQualiteEssai* qualite = RecordSiExiste(*base.Qualites, numero);
  ASSERT_NE(qualite, nullptr);
  EXPECT_EQ(qualite->Libelle, u"Maître");
  EXPECT_EQ(RecordSiExiste(*base.Qualites, 0), nullptr);
  EXPECT_EQ(RecordSiExiste(*base.Qualites, numero + 1), nullptr);
}

}  // namespace

}  // namespace ModeleTableTrvTest
