// The business checks of the subjects per MEF, of their mother-daughter
// rows and of the meta-subject links, over the generated school base read
// anew for each case with the product's local services: each fault
// reported under 13 with its text and repaired through the services, then
// 12 finding nothing.
#include "verification/VerificationsTrv_MatieresMEF.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/BaseXiVlm.h"
#include "foundation/Duree.h"
#include "foundation/Erreur.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_MatieresMEFTest {

namespace {

using BaseScolaireVerifieeEssai::AvecNumero;
using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;

std::string VerifierTable(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions) {
  EnregistrerVerificationsMatieresMEF();
  return BaseScolaireVerifieeEssai::VerifierTable(ABase, ATable, AOptions);
}

std::string Metier(const char* AVerificateur) {
  return std::string("DETECTION PROBLEMES VERIFICATIONS METIERS (") + AVerificateur + ")\r\n";
}

// "{a}", "{b}"... replaced by the numbers, in that order.
std::string AvecNumeros(std::string ATexte, std::initializer_list<uint32_t> ANumeros) {
  char marque = 'a';
  for (const uint32_t numero : ANumeros) {
    const std::string cle = std::string("{") + marque++ + "}";
    for (size_t p = ATexte.find(cle); p != std::string::npos; p = ATexte.find(cle)) ATexte.replace(p, 3, std::to_string(numero));
  }
  return ATexte;
}

TDynArray<uint32_t> Numeros(TXiClientServeur_& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return numeros;
}

// Under 13 the report, then nothing under 12.
void AttendreCorrection(TBaseXiVlm& B, const char16_t* ATable, const std::string& ARapport) {
  EXPECT_EQ(VerifierTable(B, ATable, cCorrection), ARapport);
  EXPECT_EQ(VerifierTable(B, ATable, cDetection), "");
}

// A root relation of the generated base with its structures and its
// forecast services.
uint32_t RelationRacine(TBaseXiVlm& B) {
  const TDynArray<uint32_t> numeros = Numeros(*B.XiRelationMatiereMEF());
  for (int32_t i = 0; i < numeros.Length(); ++i)
    if (B.XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(numeros[i]).Count() > 0 &&
        B.XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesDeRelationMatiereMEF(numeros[i]).Count() > 0)
      return numeros[i];
  return 0;
}

// A new relation of the subject and MEF of the root one, with no duration
// (so no structure is called for): its own mother, or AMere's daughter with
// the pair row when AMere is given.
uint32_t NouvelleRelation(TBaseXiVlm& B, uint32_t AModele, uint32_t AMere = 0) {
  TXiRelationMatiereMEF& relations = *B.XiRelationMatiereMEF();
  TypeRelationMatiereMEF modele;
  relations.LireArticle(AModele, modele);
  TypeRelationMatiereMEF relation;
  relations.InitialiserArticle(relation);
  relation.NumeroMatiere = modele.NumeroMatiere;
  relation.NumeroMEF = modele.NumeroMEF;
  const uint32_t numero = relations.Creer(relation);
  EXPECT_NE(numero, 0u);
  relations.LireArticle(numero, relation);
  relation.NumeroRelationMere = AMere != 0 ? AMere : numero;
  EXPECT_TRUE(relations.Modifier(numero, relation));
  if (AMere != 0) {
    TypeRelationRelationsMatiereMEF paire;
    B.XiRelationRelationsMatiereMEF()->InitialiserArticle(paire);
    paire.NumeroRelationMere = AMere;
    paire.NumeroRelationFille = numero;
    EXPECT_NE(B.XiRelationRelationsMatiereMEF()->Creer(paire), 0u);
  }
  return numero;
}

void ChangerRelation(TBaseXiVlm& B, uint32_t ANumero, const std::function<void(TypeRelationMatiereMEF&)>& AChangement) {
  TypeRelationMatiereMEF relation;
  B.XiRelationMatiereMEF()->LireArticle(ANumero, relation);
  AChangement(relation);
  ASSERT_TRUE(B.XiRelationMatiereMEF()->TXiCourant::Modifier(ANumero, &relation));
}

TypeRelationMatiereMEF LireRelation(TBaseXiVlm& B, uint32_t ANumero) {
  TypeRelationMatiereMEF relation{};
  EXPECT_TRUE(B.XiRelationMatiereMEF()->TryLireArticle(ANumero, relation));
  return relation;
}

// The messages of the tree, each after its parent, joined by CR LF.
void TexteArbreMEF(const IPtr<IResultat>& AResultat, std::string& ATexte) {
  if (!ATexte.empty()) ATexte += "\r\n";
  ATexte += VersUtf8(AResultat->GetMessage());
  const IResultats fils = AResultat->GetResultats();
  for (int32_t i = 0; i < fils.Length(); ++i) TexteArbreMEF(fils[i], ATexte);
}

}  // namespace

// A relation is a mother (its own) or a daughter named by a pair row: a
// mother of daughters that names another mother, or a relation that names
// another mother with no pair row, becomes its own mother.
TEST(MatieresMEF, ParenteDesRelations) {
  struct TCas {
    const char* Nom;
    bool AvecFille;       // the tested relation has a daughter
    bool MereAutre;       // it names another relation as mother
    bool LigneDeFille;    // a pair row names it as the other one's daughter
    std::string Rapport;  // "{a}": the tested relation
  };
  const std::string metier = Metier("TVerificateurRelationMatiereMEF");
  const std::string correction = "Correction RelationMere pour la RelationMatiereMEF numéro {a}";
  const TCas cas[] = {
      {"sa propre mère, avec une fille: passe", true, false, false, ""},
      {"avec une fille, une autre pour mère: avec filles et non mère", true, true, false,
       metier + "RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro {a}\r\n" + correction},
      {"avec une fille et fille d'une autre: sa ligne de fille supprimée", true, true, true,
       metier + "RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro {a}\r\n" + correction},
      {"ni mère ni fille", false, true, false,
       metier + "RelationMatiereMEF ni mère ni fille numéro {a}\r\n" + correction},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee V;
    TBaseXiVlm& B = V.Base();
    const uint32_t racine = RelationRacine(B);
    ASSERT_NE(racine, 0u);
    const uint32_t relation = NouvelleRelation(B, racine);
    const uint32_t autre = NouvelleRelation(B, racine);
    if (c.AvecFille) NouvelleRelation(B, racine, relation);
    if (c.MereAutre) ChangerRelation(B, relation, [&](TypeRelationMatiereMEF& R) { R.NumeroRelationMere = autre; });
    if (c.LigneDeFille) {
      TypeRelationRelationsMatiereMEF paire;
      B.XiRelationRelationsMatiereMEF()->InitialiserArticle(paire);
      paire.NumeroRelationMere = autre;
      paire.NumeroRelationFille = relation;
      ASSERT_NE(B.XiRelationRelationsMatiereMEF()->CreerArticle(paire), 0u);
    }
    const int32_t nombre = B.XiRelationMatiereMEF()->NbArticles();

    AttendreCorrection(B, u"TXiRelationMatiereMEF", AvecNumeros(c.Rapport, {relation}));
    EXPECT_EQ(B.XiRelationMatiereMEF()->NbArticles(), nombre);
    EXPECT_EQ(LireRelation(B, relation).NumeroRelationMere, relation);
    EXPECT_EQ(B.XiRelationRelationsMatiereMEF()->NombreRelationsFilles(relation), c.AvecFille ? 1 : 0);
    EXPECT_EQ(B.XiRelationRelationsMatiereMEF()->NumeroRelationDeFille(relation), 0u);
  }
}

// A repair that did not cure the relation (a later correction pass of the
// same article) deletes it through its service, with the pair row that
// names it as daughter, and raises the stop flag.
TEST(MatieresMEF, SecondPassageSupprimeLaRelation) {
  TBaseScolaireVerifiee V;
  TBaseXiVlm& B = V.Base();
  const uint32_t racine = RelationRacine(B);
  ASSERT_NE(racine, 0u);
  const uint32_t mere = NouvelleRelation(B, racine);
  const uint32_t relation = NouvelleRelation(B, racine, mere);
  ChangerRelation(B, relation, [&](TypeRelationMatiereMEF& R) { R.NumeroRelationMere = racine; });
  TVerificateurParenteRelationMatiereMEF verification;
  verification.Init(&B, B.XiRelationMatiereMEF());
  const IPtr<IOptionsVerification> reference(new TOptionsVerificationArticle(cCorrection));
  auto* options = static_cast<TOptionsVerificationArticle*>(reference.get());
  options->NombreCorrections = 2;
  IPtr<IErreur> erreur;
  verification.Corriger(relation, options, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(VersUtf8(erreur->GetMessage()), "Suppression de la RelationMatiereMEF numéro " + std::to_string(relation));
  EXPECT_TRUE(options->GetArret());
  EXPECT_FALSE(B.XiRelationMatiereMEF()->ArticleExiste(relation));
  EXPECT_EQ(B.XiRelationRelationsMatiereMEF()->NumeroRelationDeFille(relation), 0u);
  EXPECT_TRUE(B.XiRelationMatiereMEF()->ArticleExiste(mere));
}

// The six durations lie in [0, 3 days[, compared with the durations'
// tolerance: 3 days, or a hair less than 3 days within the tolerance, and a
// negative one fail and are set to zero, the sound ones kept; 2.99 days
// passes. The relation is never deleted for it.
TEST(MatieresMEF, DureesDesRelations) {
  struct TCas {
    const char* Nom;
    double Minimum, Maximum, Dedoublee;  // days
    bool Suspecte;
    double MinimumApres, MaximumApres, DedoubleeApres;
  };
  const TCas cas[] = {
      {"maximum de 3 jours", 1, 3, 0.5, true, 1, 0, 0.5},
      {"maximum de 2,99 jours: passe", 1, 2.99, 0.5, false, 1, 2.99, 0.5},
      {"maximum de 3 jours moins 1e-13: égal à 3 par la tolérance", 1, 3 - 1e-13, 0.5, true, 1, 0, 0.5},
      {"minimum négatif", -0.25, 1, 0.5, true, 0, 1, 0.5},
      {"minimum négatif dans la tolérance de 0: passe", -1e-13, 1, 0.5, false, -1e-13, 1, 0.5},
      {"tout suspect", -1, 4, 30, true, 0, 0, 0},
  };
  const std::string rapport = Metier("TVerificateurRelationMatiereMEF") +
                              "Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro {a}\r\n"
                              "Correction Duree pour le RelationMatiereMEF numéro {a}";
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee V;
    TBaseXiVlm& B = V.Base();
    const uint32_t racine = RelationRacine(B);
    ASSERT_NE(racine, 0u);
    const uint32_t relation = NouvelleRelation(B, racine);
    ChangerRelation(B, relation, [&](TypeRelationMatiereMEF& R) {
      R.DureeMinimum = TypeDuree::DepuisReel(c.Minimum);
      R.DureeMaximum = TypeDuree::DepuisReel(c.Maximum);
      R.DureeDedoublee = TypeDuree::DepuisReel(c.Dedoublee);
    });

    AttendreCorrection(B, u"TXiRelationMatiereMEF", c.Suspecte ? AvecNumeros(rapport, {relation}) : "");
    const TypeRelationMatiereMEF apres = LireRelation(B, relation);
    EXPECT_EQ(apres.DureeMinimum.FValeur, c.MinimumApres);
    EXPECT_EQ(apres.DureeMaximum.FValeur, c.MaximumApres);
    EXPECT_EQ(apres.DureeDedoublee.FValeur, c.DedoubleeApres);
  }
}

// Only an active leaf relation with establishment durations has forecast
// structures, and it has them; only an active relation without daughter
// has forecast services.
TEST(MatieresMEF, StructuresEtServicesDesRelations) {
  struct TCas {
    const char* Nom;
    std::function<void(TBaseXiVlm&, uint32_t)> Preparer;  // given the root relation
    std::string Rapport;                                  // "{a}": the root relation
    bool StructuresApres, ServicesApres;
  };
  const std::string metier = Metier("TVerificateurRelationMatiereMEF");
  const std::string avecStructures =
      "Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro {a}\r\n"
      "Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro {a}";
  const std::string avecServices =
      "Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la RelationMatiereMEF "
      "numéro {a}\r\n"
      "Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la RelationMatiereMEF numéro {a}";
  const TCas cas[] = {
      {"désactivée: ses structures détachées, ses services supprimés",
       [](TBaseXiVlm& B, uint32_t R) { ChangerRelation(B, R, [](TypeRelationMatiereMEF& A) { A.Desactivee = true; }); },
       metier + avecStructures + "\r\n" + avecServices, false, false},
      {"avec une fille: ni structure ni service", [](TBaseXiVlm& B, uint32_t R) { NouvelleRelation(B, R, R); },
       metier + avecStructures + "\r\n" + avecServices, false, false},
      {"feuille sans ses structures: elles sont refaites",
       [](TBaseXiVlm& B, uint32_t R) {
         const TypeListeCardinal liens = B.XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(R);
         for (int32_t i = 0; i < liens.Count(); ++i) B.XiRelationStructureMatiereMEF()->Supprimer(liens.Element(i));
       },
       metier +
           "Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro {a}\r\n"
           "Correction creation RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro {a}",
       true, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee V;
    TBaseXiVlm& B = V.Base();
    const uint32_t racine = RelationRacine(B);
    ASSERT_NE(racine, 0u);
    c.Preparer(B, racine);
    const int32_t nombre = B.XiRelationMatiereMEF()->NbArticles();

    AttendreCorrection(B, u"TXiRelationMatiereMEF", AvecNumeros(c.Rapport, {racine}));
    EXPECT_EQ(B.XiRelationMatiereMEF()->NbArticles(), nombre);
    EXPECT_EQ(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(racine).Count() > 0,
              c.StructuresApres);
    EXPECT_EQ(B.XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesDeRelationMatiereMEF(racine).Count() > 0,
              c.ServicesApres);
  }
}

// The class operation runs the forecast-services check alone, correcting,
// over the whole table.
TEST(MatieresMEF, ServicesPrevisionnelsAvantConversion) {
  TBaseScolaireVerifiee V;
  TBaseXiVlm& B = V.Base();
  const uint32_t racine = RelationRacine(B);
  ASSERT_NE(racine, 0u);
  NouvelleRelation(B, racine, racine);
  IPtr<IErreur> erreur;
  TVerificateurRelationMatiereMEF::VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(&B, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(B.XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesDeRelationMatiereMEF(racine).Count(), 0);
  // The structures are another check's.
  EXPECT_GT(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(racine).Count(), 0);
}

// A pair row names the daughter's own mother, and two different relations.
TEST(MatieresMEF, LignesMereFille) {
  struct TCas {
    const char* Nom;
    // Given the root relation, the row to test; AAutre: another mother.
    std::function<uint32_t(TBaseXiVlm&, uint32_t)> Preparer;
    std::string Rapport;  // "{a}": the row
    bool LigneGardee;
  };
  const std::string metier = Metier("TVerificateurRelationRelationsMatiereMEF");
  const auto paire = [](TBaseXiVlm& B, uint32_t AMere, uint32_t AFille) {
    TypeRelationRelationsMatiereMEF ligne;
    B.XiRelationRelationsMatiereMEF()->InitialiserArticle(ligne);
    ligne.NumeroRelationMere = AMere;
    ligne.NumeroRelationFille = AFille;
    return B.XiRelationRelationsMatiereMEF()->CreerArticle(ligne);
  };
  const TCas cas[] = {
      {"la mère de la fille: passe",
       [](TBaseXiVlm& B, uint32_t R) {
         const uint32_t fille = NouvelleRelation(B, R, R);
         return B.XiRelationRelationsMatiereMEF()->NumeroRelationDeFille(fille);
       },
       "", true},
      {"une autre mère que celle de la fille: supprimée",
       [&](TBaseXiVlm& B, uint32_t R) {
         const uint32_t autre = NouvelleRelation(B, R);
         const uint32_t fille = NouvelleRelation(B, R);
         ChangerRelation(B, fille, [&](TypeRelationMatiereMEF& A) { A.NumeroRelationMere = R; });
         return paire(B, autre, fille);
       },
       metier + "NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro {a}\r\n"
                "Suppression de la RelationRelationsMatiereMEF numéro {a}",
       false},
      {"mère et fille identiques: supprimée",
       [&](TBaseXiVlm& B, uint32_t R) {
         const uint32_t seule = NouvelleRelation(B, R);
         return paire(B, seule, seule);
       },
       metier + "NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF numéro {a}\r\n"
                "Suppression article effectuée",
       false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee V;
    TBaseXiVlm& B = V.Base();
    const uint32_t racine = RelationRacine(B);
    ASSERT_NE(racine, 0u);
    const uint32_t ligne = c.Preparer(B, racine);
    ASSERT_NE(ligne, 0u);
    AttendreCorrection(B, u"TXiRelationRelationsMatiereMEF", AvecNumeros(c.Rapport, {ligne}));
    EXPECT_EQ(B.XiRelationRelationsMatiereMEF()->ArticleExiste(ligne), c.LigneGardee);
  }
}

// A pair row whose mother is gone (the references report it and keep the
// row from the full verification; the check alone repairs it): made anew
// with the daughter's own mother; a row whose mother exists but is not the
// daughter's is deleted.
TEST(MatieresMEF, MereDisparueDeLigneMereFille) {
  TBaseScolaireVerifiee V;
  TBaseXiVlm& B = V.Base();
  const uint32_t racine = RelationRacine(B);
  ASSERT_NE(racine, 0u);
  const uint32_t mere = NouvelleRelation(B, racine);
  const uint32_t fille = NouvelleRelation(B, racine, mere);
  const uint32_t ligne = B.XiRelationRelationsMatiereMEF()->NumeroRelationDeFille(fille);
  ASSERT_NE(ligne, 0u);
  InjecterValeur(B.XiRelationRelationsMatiereMEF(), ligne, u"NumeroRelationMere", 0x0FFFFFF0u);
  const int32_t nombre = B.XiRelationRelationsMatiereMEF()->NbArticles();
  EnregistrerVerificationsMatieresMEF();
  IPtr<IErreur> erreur;
  TVerificateurTable::CorrigerUnitaire(&B, B.XiRelationRelationsMatiereMEF(), u"TVerificateurRelationRelationsMatiereMEF",
                                       nullptr, erreur,
                                       {new TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique()});
  ASSERT_TRUE(erreur);
  std::string texte;
  TexteArbreMEF(IPtr<IResultat>(erreur), texte);
  EXPECT_NE(texte.find("NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro " + std::to_string(ligne) +
                       "\r\nCorrection NumeroMatiereMere pour la RelationRelationsMatiereMEF " + std::to_string(ligne)),
            std::string::npos)
      << texte;
  // The row made anew (its number may be the old one's).
  EXPECT_EQ(B.XiRelationRelationsMatiereMEF()->NbArticles(), nombre);
  const uint32_t nouvelle = B.XiRelationRelationsMatiereMEF()->NumeroRelationDeFille(fille);
  ASSERT_NE(nouvelle, 0u);
  TypeRelationRelationsMatiereMEF paire;
  B.XiRelationRelationsMatiereMEF()->LireArticle(nouvelle, paire);
  EXPECT_EQ(paire.NumeroRelationMere, mere);
  EXPECT_EQ(VerifierTable(B, u"TXiRelationRelationsMatiereMEF", cDetection), "");
}

// A meta-subject link to a level or to a teacher at a level needs a
// service of the meta-subject there; the level without label is refused.
TEST(MatieresMEF, LiensDesMetaMatieres) {
  TBaseScolaireVerifiee V;
  TBaseXiVlm& B = V.Base();
  const TDynArray<uint32_t> metaMatieres = Numeros(*B.XiMetaMatiere());
  ASSERT_GT(metaMatieres.Length(), 0);
  // A level where nothing is taught.
  TypeNiveau niveau;
  B.XiNiveau()->InitialiserArticle(niveau);
  niveau.Libelle = u"Niveau sans service de l'essai";
  const uint32_t vide = B.XiNiveau()->Creer(niveau);
  ASSERT_NE(vide, 0u);
  TypeRelationNiveauMetaMatiere lienNiveau;
  B.XiRelationNiveauMetaMatiere()->InitialiserArticle(lienNiveau);
  lienNiveau.NumeroNiveau = vide;
  lienNiveau.NumeroMetaMatiere = metaMatieres[0];
  const uint32_t niveauSansService = B.XiRelationNiveauMetaMatiere()->Creer(lienNiveau);
  ASSERT_NE(niveauSansService, 0u);
  // The level without label, linked to the meta-subject: refused before its
  // services are looked for.
  B.XiNiveau()->InitialiserArticle(niveau);
  niveau.Libelle = Chaine();
  const uint32_t sansLibelle = B.XiNiveau()->CreerArticle(niveau);
  ASSERT_NE(sansLibelle, 0u);
  ASSERT_EQ(B.XiNiveau()->GetNiveauSansLibelle(), sansLibelle);
  lienNiveau.NumeroNiveau = sansLibelle;
  const uint32_t niveauBidon = B.XiRelationNiveauMetaMatiere()->Creer(lienNiveau);
  ASSERT_NE(niveauBidon, 0u);
  TypeRelationProfMetaMatiere lienProf;
  B.XiRelationProfMetaMatiere()->InitialiserArticle(lienProf);
  lienProf.NumeroProfesseur = Numeros(*B.XiProfesseur())[0];
  lienProf.NumeroMetaMatiere = metaMatieres[0];
  lienProf.NumeroNiveau = vide;
  const uint32_t profSansService = B.XiRelationProfMetaMatiere()->Creer(lienProf);
  ASSERT_NE(profSansService, 0u);

  AttendreCorrection(
      B, u"TXiRelationNiveauMetaMatiere",
      AvecNumero(Metier("TVerificateurRelationNiveauMetaMatiere") +
                     "RelationNiveauMetaMatiere sans service lié (Table TXiRelationNiveauMetaMatiere ArticleNumero "
                     "{n})\r\nSuppression article effectuée\r\n",
                 niveauSansService) +
          AvecNumero("Référénce NumeroNiveau Bidon (Table TXiRelationNiveauMetaMatiere ArticleNumero {n})\r\n"
                     "Suppression article effectuée",
                     niveauBidon));
  EXPECT_FALSE(B.XiRelationNiveauMetaMatiere()->ArticleExiste(niveauSansService));
  EXPECT_FALSE(B.XiRelationNiveauMetaMatiere()->ArticleExiste(niveauBidon));
  AttendreCorrection(B, u"TXiRelationProfMetaMatiere",
                     AvecNumero(Metier("TVerificateurRelationProfMetaMatiere") +
                                    "Vérification : RelationProfMetaMatiere sans service lié numéro {n}\r\n"
                                    "Suppression article effectuée",
                                profSansService));
  EXPECT_FALSE(B.XiRelationProfMetaMatiere()->ArticleExiste(profSansService));
}

// Of two links of a pupil for one subject, the first met is reported and
// deleted, the second then passes.
TEST(MatieresMEF, DoublonsDesLiensDEleves) {
  TBaseScolaireVerifiee V;
  TBaseXiVlm& B = V.Base();
  TXiRelationMetaMatiereEleve& liens = *B.XiRelationMetaMatiereEleve();
  const TDynArray<uint32_t> numeros = Numeros(liens);
  ASSERT_GT(numeros.Length(), 1);
  TypeRelationMetaMatiereEleve premier;
  liens.LireArticle(numeros[0], premier);
  ASSERT_NE(premier.NumeroMatiere, 0u);
  // The same pupil and subject under another meta-subject.
  uint32_t autreMeta = 0;
  const TDynArray<uint32_t> metas = Numeros(*B.XiMetaMatiere());
  for (int32_t i = 0; i < metas.Length() && autreMeta == 0; ++i)
    if (metas[i] != premier.NumeroMetaMatiere) autreMeta = metas[i];
  ASSERT_NE(autreMeta, 0u);
  TypeRelationMetaMatiereEleve double_;
  liens.InitialiserArticle(double_);
  double_.NumeroEleve = premier.NumeroEleve;
  double_.NumeroMatiere = premier.NumeroMatiere;
  double_.NumeroMetaMatiere = autreMeta;
  const uint32_t second = liens.CreerArticle(double_);
  ASSERT_NE(second, 0u);
  const std::string nom = VersUtf8(B.RequetesVisuEleve()->NomEleveDeNumero(premier.NumeroEleve, MNP_Nom_PremierPrenomFormatte));
  const std::string matiere = VersUtf8(B.RequetesMatiere()->LibelleMatiere(premier.NumeroMatiere));
  ASSERT_FALSE(nom.empty());
  AttendreCorrection(
      B, u"TXiRelationMetaMatiereEleve",
      AvecNumero(Metier("TVerificateurRelationMetaMatiereEleve") +
                     "Erreur de doublon RelationMetaMatiereEleve : " + nom + " " + matiere +
                     " (Table TXiRelationMetaMatiereEleve ArticleNumero {n})\r\nSuppression article effectuée",
                 numeros[0]));
  EXPECT_FALSE(liens.ArticleExiste(numeros[0]));
  EXPECT_TRUE(liens.ArticleExiste(second));
}

// The generated base is clean for these tables.
TEST(MatieresMEF, BaseGenereePropre) {
  TBaseScolaireVerifiee V;
  for (const char16_t* table : {u"TXiRelationMatiereMEF", u"TXiRelationRelationsMatiereMEF",
                                u"TXiRelationNiveauMetaMatiere", u"TXiRelationProfMetaMatiere",
                                u"TXiRelationMetaMatiereEleve"}) {
    SCOPED_TRACE(VersUtf8(table));
    EXPECT_EQ(VerifierTable(V.Base(), table, cDetection), "");
  }
}

}  // namespace VerificationsTrv_MatieresMEFTest
