#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/BaseXi.h"
#include "datacore/XiClientServeur.h"
#include "datacore/XiClientServeurType.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/marks/TableTrv_SurMatiere.h"
#include "verification/import/ComparateurTableXi.h"
#include "verification/import/ComparateursBases.h"
#include "verification/import/TranslateurReference.h"
#include "verification/import/tests/CarnetDeNotesEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

// Two small tables that refer to each other: headings (a unique name, a
// card) and cards (a title, a heading held by its ident), with no key of
// their own.
struct TypeRubriqueComparaisonEssai {
  uint32_t Ident;
  Chaine Nom;
  uint32_t NumeroFiche;
};
MK_TYPEINFO_RECORD(TypeRubriqueComparaisonEssai, MK_CHAMP(TypeRubriqueComparaisonEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRubriqueComparaisonEssai, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeRubriqueComparaisonEssai, NumeroFiche, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRubriqueComparaisonEssai);

struct TypeFicheComparaisonEssai {
  uint32_t Ident;
  Chaine Titre;
  uint32_t IdentRubrique;
};
MK_TYPEINFO_RECORD(TypeFicheComparaisonEssai, MK_CHAMP(TypeFicheComparaisonEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFicheComparaisonEssai, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeFicheComparaisonEssai, IdentRubrique, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeFicheComparaisonEssai);

class TXiRubriqueComparaisonEssai : public TXiClientServeur<TypeRubriqueComparaisonEssai> {
  MK_CLASSE(TXiRubriqueComparaisonEssai);

 public:
  TXiRubriqueComparaisonEssai() { DeclarerIndex(true, {u"Nom"}); }
  void DeclarerReferences() override {
    TXiClientServeur<TypeRubriqueComparaisonEssai>::DeclarerReferences();
    DeclarerReference(u"NumeroFiche", FFiches, true);
  }
  TXiClientServeur_* FFiches = nullptr;
};
MK_DEFINIR_CLASSE(TXiRubriqueComparaisonEssai, TXiClientServeur<TypeRubriqueComparaisonEssai>, nullptr)

class TXiFicheComparaisonEssai : public TXiClientServeur<TypeFicheComparaisonEssai> {
  MK_CLASSE(TXiFicheComparaisonEssai);

 public:
  void DeclarerReferences() override {
    TXiClientServeur<TypeFicheComparaisonEssai>::DeclarerReferences();
    DeclarerReferenceParIdent(u"IdentRubrique", FRubriques, true);
  }
  TXiClientServeur_* FRubriques = nullptr;
};
MK_DEFINIR_CLASSE(TXiFicheComparaisonEssai, TXiClientServeur<TypeFicheComparaisonEssai>, nullptr)

namespace ComparateurTableXiTest {

using BaseScolaireVerifieeEssai::Article;
using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;

namespace {

// An error and what it holds: "message[first result][second result]...".
std::string Arbre(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return std::string();
  std::string texte = VersUtf8(AResultat->GetMessage());
  for (const IPtr<IResultat>& resultat : AResultat->GetResultats()) texte += "[" + Arbre(resultat) + "]";
  return texte;
}
std::string Arbre(const IPtr<IErreur>& AErreur) { return Arbre(IPtr<IResultat>(AErreur)); }

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The grade book (the source) and the school (the destination): the same
// generated school read twice, with the same idents and, until a test
// moves them, the same article numbers.
struct TCarnetEtEcole {
  TBaseScolaireVerifiee FCarnet;
  TBaseScolaireVerifiee FEcole;
  std::unique_ptr<TComparateurBasesImportTessarin> FComparateurs;

  TBaseXiVlm& Carnet() { return FCarnet.Base(); }
  TBaseXiVlm& Ecole() { return FEcole.Base(); }
  // The import's comparators, once the bases are as the test wants them.
  TComparateurBasesImportTessarin& Comparateurs() {
    if (!FComparateurs) FComparateurs = TComparateurBasesImportTessarin::Creer(&Carnet(), &Ecole());
    return *FComparateurs;
  }
  TComparateurTableXiImportTessarin& De(TClass ATable) {
    TComparateurTableXiImportTessarin* comparateur = Comparateurs().GetComparateurImport(ATable);
    if (comparateur == nullptr) throw Exception(u"aucun comparateur");
    return *comparateur;
  }
  // 0 when the translator holds none.
  uint32_t Correspondance(TClass ATable, uint32_t ASource) {
    uint32_t destination = 0;
    Comparateurs().TranslateurReferences()->GetReference(ATable, ASource, destination);
    return destination;
  }
};

// --------------------------------------------------------- the lookups by key

// A lesson content: no unique key, so the lookups go through the comparison
// of every compared field (category, title, text).
const char16_t* const cTitre = u"Théorème de Pythagore";

struct CasRecherche {
  const char* nom;
  // Changes the school's contents (ANumero: the grade book's article, whose
  // copy the school holds under the same number; AModele: its record).
  std::function<void(TXiContenuDeCours& AEcole, uint32_t ANumero, const TypeContenuDeCours& AModele)> preparer;
  // 0: none; 1: the school's article of the same number; 2: the article
  // the preparation created last.
  int attendu;
};

TypeContenuDeCours Avec(TypeContenuDeCours ARecord, const char16_t* ATitre) {
  ARecord.Titre = ATitre;
  return ARecord;
}
void Renommer(TXiContenuDeCours& AEcole, uint32_t ANumero) {
  TypeContenuDeCours record;
  AEcole.LireArticle(ANumero, record);
  record.Titre = u"Autre titre";
  AEcole.Modifier(ANumero, record);
}
uint32_t DernierCree = 0;
void CreerCopie(TXiContenuDeCours& AEcole, TypeContenuDeCours ARecord) { DernierCree = AEcole.Creer(ARecord); }

const CasRecherche kCasRecherche[] = {
    {"la clé au même numéro", [](TXiContenuDeCours&, uint32_t, const TypeContenuDeCours&) {}, 1},
    {"deux articles de la clé",
     [](TXiContenuDeCours& e, uint32_t, const TypeContenuDeCours& m) { CreerCopie(e, m); }, 0},
    {"la clé sous un autre numéro",
     [](TXiContenuDeCours& e, uint32_t n, const TypeContenuDeCours& m) {
       Renommer(e, n);
       CreerCopie(e, m);
     },
     2},
    // Texts compare as their field's comparer compares them: without case,
    // with accents.
    {"la clé en capitales",
     [](TXiContenuDeCours& e, uint32_t n, const TypeContenuDeCours& m) {
       Renommer(e, n);
       CreerCopie(e, Avec(m, u"THÉORÈME DE PYTHAGORE"));
     },
     2},
    {"la clé sans ses accents",
     [](TXiContenuDeCours& e, uint32_t n, const TypeContenuDeCours& m) {
       Renommer(e, n);
       CreerCopie(e, Avec(m, u"Theoreme de Pythagore"));
     },
     0},
    {"aucun article de la clé", [](TXiContenuDeCours& e, uint32_t n, const TypeContenuDeCours&) { Renommer(e, n); },
     0},
    // A reference compares exactly: another category is another key.
    {"une autre catégorie",
     [](TXiContenuDeCours& e, uint32_t n, const TypeContenuDeCours& m) {
       Renommer(e, n);
       TypeContenuDeCours copie = m;
       copie.NumeroCategorie = m.NumeroCategorie == 1 ? 2 : 1;
       CreerCopie(e, copie);
     },
     0},
};

// The grade book's lesson content under the title, and the school's copy.
uint32_t PreparerContenu(TCarnetEtEcole& ABases, TypeContenuDeCours& AModele) {
  const uint32_t numero = Article(ABases.Carnet().XiContenuDeCours());
  for (TXiContenuDeCours* table : {ABases.Carnet().XiContenuDeCours(), ABases.Ecole().XiContenuDeCours()}) {
    TypeContenuDeCours record;
    table->LireArticle(numero, record);
    record.Titre = cTitre;
    table->Modifier(numero, record);
    AModele = record;
  }
  return numero;
}

}  // namespace

TEST(ComparateurTableXi, RechercheDepuisNumeroParLaCle) {
  for (const CasRecherche& cas : kCasRecherche) {
    TCarnetEtEcole bases;
    TypeContenuDeCours modele;
    const uint32_t numero = PreparerContenu(bases, modele);
    TXiContenuDeCours& ecole = *bases.Ecole().XiContenuDeCours();
    DernierCree = 0;
    cas.preparer(ecole, numero, modele);
    ASSERT_NE(DernierCree, numero) << cas.nom;
    const size_t hooks = ecole.Hooks().size();
    TComparateurTableXiImportTessarin& comparateur = bases.De(TXiContenuDeCours::StaticClass());
    uint32_t trouve = 99;
    IPtr<IErreur> erreur;
    comparateur.RechercheDepuisNumero(numero, trouve, erreur);
    const uint32_t attendu = cas.attendu == 0 ? 0 : cas.attendu == 1 ? numero : DernierCree;
    EXPECT_EQ(trouve, attendu) << cas.nom;
    // The import's comparators describe no field: the text alone.
    EXPECT_EQ(Arbre(erreur), attendu == 0 ? "Table dest : aucun article correspondant à " : "") << cas.nom;
    EXPECT_EQ(bases.Correspondance(TXiContenuDeCours::StaticClass(), numero), attendu) << cas.nom;
    EXPECT_EQ(ecole.Hooks().size(), hooks) << cas.nom << ": the lookup's indexes are freed";
  }
}

// Once a comparison gave the fields that describe an article, the lookup's
// message describes the grade book's article with them.
TEST(ComparateurTableXi, MessageDeRechercheAvecLesChampsAAfficher) {
  TCarnetEtEcole bases;
  TypeContenuDeCours modele;
  const uint32_t numero = PreparerContenu(bases, modele);
  CreerCopie(*bases.Ecole().XiContenuDeCours(), modele);
  TComparateurTableXiImportTessarin& comparateur = bases.De(TXiContenuDeCours::StaticClass());
  TypeEnsembleString aAfficher;
  aAfficher.Ajouter(u"Ident");
  aAfficher.Ajouter(u"titre");
  IPtr<IErreur> comparaison;
  comparateur.LancerComparaison(comparateur.ChampsNonCompares(), comparaison, aAfficher);
  EXPECT_TRUE(comparateur.MoinsDeChampsAAfficher());
  uint32_t trouve = 99;
  IPtr<IErreur> erreur;
  comparateur.RechercheDepuisNumero(numero, trouve, erreur);
  EXPECT_EQ(trouve, 0u);
  EXPECT_EQ(Arbre(erreur), "Table dest : aucun article correspondant à Ident : " + N(modele.Ident) +
                               "\r\n    Titre : Théorème de Pythagore");
}

TEST(ComparateurTableXi, IndexLiberesEtReconstruitsAChaqueRecherche) {
  TCarnetEtEcole bases;
  TypeContenuDeCours modele;
  const uint32_t numero = PreparerContenu(bases, modele);
  TXiContenuDeCours& ecole = *bases.Ecole().XiContenuDeCours();
  Renommer(ecole, numero);
  TComparateurTableXiImportTessarin& comparateur = bases.De(TXiContenuDeCours::StaticClass());
  const size_t hooks = ecole.Hooks().size();
  uint32_t trouve = 99;
  IPtr<IErreur> erreur;
  for (int i = 0; i < 20; ++i) {
    comparateur.RechercheDepuisNumero(numero, trouve, erreur);
    EXPECT_EQ(trouve, 0u);
    EXPECT_TRUE(erreur);
    ASSERT_EQ(ecole.Hooks().size(), hooks) << "call " << i;
  }
  // An article the school receives between two lookups is found by the next.
  const uint32_t cree = ecole.Creer(modele);
  comparateur.RechercheDepuisNumero(numero, trouve, erreur);
  EXPECT_EQ(trouve, cree);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ecole.Hooks().size(), hooks);
}

// ------------------------------------------------- references to other tables

namespace {

// The grade book's sub-subject and its mother subject.
struct TSousMatiere {
  uint32_t Numero = 0;
  uint32_t Matiere = 0;
};

TSousMatiere PremiereSousMatiere(TBaseXiVlm& ABase) {
  TSousMatiere sousMatiere;
  sousMatiere.Numero = Article(ABase.XiSousMatiere());
  TypeSousMatiere record;
  ABase.XiSousMatiere()->LireArticle(sousMatiere.Numero, record);
  sousMatiere.Matiere = record.NumeroMatiereMere;
  return sousMatiere;
}

void RenommerMatiere(TXiMatiere& ATable, uint32_t ANumero, const char16_t* ALibelle) {
  TypeMatiere matiere;
  ATable.LireArticle(ANumero, matiere);
  matiere.Libelle = ALibelle;
  ATable.Modifier(ANumero, matiere);
}

}  // namespace

// The school's subject moves to another number, and its sub-subject with it:
// the sub-subject's reference is translated through the subjects' lookup.
TEST(ComparateurTableXi, ReferenceRechercheeDAbordDansSaTable) {
  TCarnetEtEcole bases;
  const TSousMatiere sousMatiere = PremiereSousMatiere(bases.Carnet());
  TXiMatiere& matieres = *bases.Ecole().XiMatiere();
  TypeMatiere matiere;
  matieres.LireArticle(sousMatiere.Matiere, matiere);
  const Chaine libelle = matiere.Libelle;
  matiere.Libelle = u"Provisoire";
  const uint32_t deplacee = matieres.Creer(matiere);
  RenommerMatiere(matieres, sousMatiere.Matiere, u"Ancienne");
  RenommerMatiere(matieres, deplacee, libelle.c_str());
  TypeSousMatiere ecrit;
  bases.Ecole().XiSousMatiere()->LireArticle(sousMatiere.Numero, ecrit);
  ecrit.NumeroMatiereMere = deplacee;
  bases.Ecole().XiSousMatiere()->Modifier(sousMatiere.Numero, ecrit);
  ASSERT_NE(deplacee, sousMatiere.Matiere);

  EXPECT_EQ(bases.Correspondance(TXiMatiere::StaticClass(), sousMatiere.Matiere), 0u);
  uint32_t trouve = 0;
  IPtr<IErreur> erreur;
  bases.De(TXiSousMatiere::StaticClass()).RechercheDepuisNumero(sousMatiere.Numero, trouve, erreur);
  EXPECT_EQ(Arbre(erreur), "");
  EXPECT_EQ(trouve, sousMatiere.Numero);
  EXPECT_EQ(bases.Correspondance(TXiMatiere::StaticClass(), sousMatiere.Matiere), deplacee);
}

// The school's subject is no longer the grade book's: its sub-subject is not
// matched, though the school holds a sub-subject of that label under the
// subject of the grade book's number.
TEST(ComparateurTableXi, ReferenceSansCorrespondance) {
  TCarnetEtEcole bases;
  const TSousMatiere sousMatiere = PremiereSousMatiere(bases.Carnet());
  RenommerMatiere(*bases.Ecole().XiMatiere(), sousMatiere.Matiere, u"Ancienne");
  TComparateurTableXiImportTessarin& comparateur = bases.De(TXiSousMatiere::StaticClass());
  const std::string nonTrouvee = "Référence non trouvée : Aucune correspondance dans la table TXiMatiere n'a été "
                                 "trouvée pour le numéro " +
                                 N(sousMatiere.Matiere);

  TypeSousMatiere record;
  IPtr<IErreur> preparation;
  uint32_t ident = 0;
  comparateur.PreparerComparaison(comparateur.ChampsNonCompares());
  comparateur.PreparerArticleSource(sousMatiere.Numero, preparation, false, ident, &record);
  EXPECT_EQ(Arbre(preparation), "Erreur sur l'article d'[" + nonTrouvee + "]");

  uint32_t trouve = 99;
  IPtr<IErreur> erreur;
  comparateur.RechercheDepuisNumero(sousMatiere.Numero, trouve, erreur);
  EXPECT_EQ(trouve, 0u);
  EXPECT_EQ(Arbre(erreur), "Table dest : aucun article correspondant à [Erreur sur l'article d'[" + nonTrouvee + "]]");
  EXPECT_EQ(bases.Correspondance(TXiSousMatiere::StaticClass(), sousMatiere.Numero), 0u);
  EXPECT_EQ(bases.Correspondance(TXiMatiere::StaticClass(), sousMatiere.Matiere), 0u);
}

// ------------------------------------------------- references to the same table

namespace {

// A professor who does not teach the subject service's key in its class.
uint32_t ProfesseurLibre(TBaseXiVlm& ABase, const TypeService& AService, uint32_t AExclu) {
  for (uint32_t professeur : *ABase.XiProfesseur())
    if (professeur != AExclu && professeur != AService.NumeroProfesseur &&
        ABase.XiService()->NumeroService(AService.GenreService, AService.NumeroMatiere, AService.NumeroClasse,
                                         AService.NumeroGroupe, professeur) == 0)
      return professeur;
  return 0;
}

}  // namespace

// The generated school's classes and teachers, each with a constraint row
// that no key tells apart from the others, and their services, at other
// numbers in the grade book, and the levels renamed there: with no
// correspondence given beforehand, a class is matched by its name and a
// teacher by his names whatever their constraint rows and levels, and a
// service through them. A reference that found no
// counterpart outside the key is left as it was, not a cause of failure.
TEST(ComparateurTableXi, ClassesProfesseursEtServicesSansCorrespondancesDonnees) {
  TCarnetEtEcole bases;
  TBaseXiVlm& carnet = bases.Carnet();
  for (TXiClientServeur_* table : std::initializer_list<TXiClientServeur_*>{
           carnet.XiClasse(), carnet.XiProfesseur(), carnet.XiContraintesClasse(), carnet.XiContraintesProfesseur(),
           carnet.XiService()})
    CarnetDeNotesEssai::Renumeroter(carnet, *table);
  // The classes' levels renamed in the grade book: no level of the school
  // corresponds, which does not keep a class from being matched.
  for (uint32_t numero : *carnet.XiNiveau())
    CarnetDeNotesEssai::Changer<TypeNiveau>(*carnet.XiNiveau(), numero,
                                            [](TypeNiveau& A) { A.Libelle = A.Libelle + u" (carnet)"; });
  TXiService& servicesCarnet = *carnet.XiService();
  TXiService& servicesEcole = *bases.Ecole().XiService();
  int32_t essayes = 0;
  for (uint32_t numero : servicesCarnet) {
    TypeService service;
    servicesCarnet.LireArticle(numero, service);
    if (service.GenreService != GS_Matiere || service.NumeroClasse == 0 || service.NumeroProfesseur == 0) continue;
    SCOPED_TRACE(numero);
    uint32_t trouve = 0;
    IPtr<IErreur> erreur;
    bases.De(TXiService::StaticClass()).RechercheDepuisNumero(numero, trouve, erreur);
    EXPECT_EQ(Arbre(erreur), "");
    EXPECT_EQ(trouve, servicesEcole.GetNumeroDIdent(service.Ident));
    const uint32_t classe = bases.Ecole().XiClasse()->GetNumeroDIdent(carnet.XiClasse()->GetIdentDeNumero(service.NumeroClasse));
    const uint32_t professeur =
        bases.Ecole().XiProfesseur()->GetNumeroDIdent(carnet.XiProfesseur()->GetIdentDeNumero(service.NumeroProfesseur));
    EXPECT_EQ(bases.Correspondance(TXiClasse::StaticClass(), service.NumeroClasse), classe);
    EXPECT_EQ(bases.Correspondance(TXiProfesseur::StaticClass(), service.NumeroProfesseur), professeur);
    if (++essayes == 3) break;
  }
  EXPECT_EQ(essayes, 3) << "the generated school has subject services of a class and a teacher";
  // Moved numbers indeed: an identity could not pass for the match.
  uint32_t deplaces = 0;
  for (uint32_t numero : *carnet.XiClasse())
    deplaces += bases.Ecole().XiClasse()->GetNumeroDIdent(carnet.XiClasse()->GetIdentDeNumero(numero)) != numero;
  EXPECT_GT(deplaces, 0u);
}

// A sub-subject service refers to its subject service by ident: that does
// not keep it from being matched, and the parent is matched when the match
// is made again once the table's own references can be translated.
TEST(ComparateurTableXi, AutoReferenceDuServicePere) {
  TCarnetEtEcole bases;
  TXiService& servicesCarnet = *bases.Carnet().XiService();
  uint32_t fils = 0;
  TypeService recordFils;
  for (uint32_t numero : servicesCarnet) {
    servicesCarnet.LireArticle(numero, recordFils);
    if (recordFils.GenreService == GS_SousMatiere && recordFils.IdentServicePere != 0) {
      fils = numero;
      break;
    }
  }
  ASSERT_NE(fils, 0u) << "the generated school has sub-subject services";
  const uint32_t pere = servicesCarnet.GetNumeroDIdent(recordFils.IdentServicePere);
  ASSERT_NE(pere, 0u);

  // The school's subject service moves to another number (and ident); its
  // sub-subject service follows it.
  TXiService& services = *bases.Ecole().XiService();
  TypeService recordPere;
  services.LireArticle(pere, recordPere);
  const uint32_t professeur = recordPere.NumeroProfesseur;
  TypeService provisoire = recordPere;
  provisoire.NumeroProfesseur = ProfesseurLibre(bases.Ecole(), recordPere, 0);
  ASSERT_NE(provisoire.NumeroProfesseur, 0u);
  const uint32_t deplace = services.Creer(provisoire);
  recordPere.NumeroProfesseur = ProfesseurLibre(bases.Ecole(), recordPere, provisoire.NumeroProfesseur);
  ASSERT_NE(recordPere.NumeroProfesseur, 0u);
  services.Modifier(pere, recordPere);
  services.LireArticle(deplace, provisoire);
  provisoire.NumeroProfesseur = professeur;
  services.Modifier(deplace, provisoire);
  TypeService filsEcole;
  services.LireArticle(fils, filsEcole);
  filsEcole.IdentServicePere = provisoire.Ident;
  services.Modifier(fils, filsEcole);
  ASSERT_NE(deplace, pere);

  TComparateurTableXiImportTessarin& comparateur = bases.De(TXiService::StaticClass());
  const size_t hooks = services.Hooks().size();
  uint32_t trouve = 0;
  IPtr<IErreur> erreur;
  comparateur.RechercheDepuisNumero(fils, trouve, erreur);
  EXPECT_EQ(Arbre(erreur), "");
  EXPECT_EQ(trouve, fils);
  EXPECT_EQ(bases.Correspondance(TXiService::StaticClass(), fils), fils);
  // Matched again with its parent translated: the parent's lookup found the
  // school's subject service where it went.
  EXPECT_EQ(bases.Correspondance(TXiService::StaticClass(), pere), deplace);
  EXPECT_EQ(services.Hooks().size(), hooks);
  // The table's own references are left out of the compared fields.
  for (const TInfoChamp* champ : comparateur.ChampsCompares()) {
    EXPECT_NE(champ->NomChamp(), u"IdentServicePere");
    EXPECT_NE(champ->NomChamp(), u"IdentServiceRattachement");
    EXPECT_NE(champ->NomChamp(), u"Ident");
  }
}

// ---------------------------------------------------------- the full comparison

namespace {

struct TComparaisonCivilites {
  TCarnetEtEcole FBases;
  TTranslateurReference FTranslateur{true};
  std::unique_ptr<TComparateurTableXi> FComparateur;
  // A civility of the users' own in both bases (the built-in ones are
  // protected), under the same number and ident.
  uint32_t FNumero = 0;

  TComparaisonCivilites() {
    for (TXiCivilite* table : {FBases.Carnet().XiCivilite(), FBases.Ecole().XiCivilite()}) {
      TypeCivilite civilite;
      table->InitialiserArticle(civilite);
      civilite.OrigineCreation = OCC_Utilisateur;
      civilite.Nom = u"Docteur";
      FNumero = table->Creer(civilite);
    }
    FComparateur =
        std::make_unique<TComparateurTableXi>(FBases.Carnet().XiCivilite(), FBases.Ecole().XiCivilite());
    FComparateur->SetTranslateurReferences(&FTranslateur);
  }
  TXiCivilite& Ecole() { return *FBases.Ecole().XiCivilite(); }
  std::string Ident() { return N(FBases.Carnet().XiCivilite()->GetIdentDeNumero(FNumero)); }
};

TypeEnsembleString Ensemble(std::initializer_list<const char16_t*> ANoms) {
  TypeEnsembleString ensemble;
  for (const char16_t* nom : ANoms) ensemble.Ajouter(nom);
  return ensemble;
}

// ATexte with every "{i}" replaced by the ident.
std::string AvecIdent(std::string ATexte, const std::string& AIdent) {
  for (size_t p = ATexte.find("{i}"); p != std::string::npos; p = ATexte.find("{i}", p + AIdent.size()))
    ATexte.replace(p, 3, AIdent);
  return ATexte;
}

struct CasComparaison {
  const char* nom;
  std::function<void(TComparaisonCivilites&)> preparer;
  std::vector<const char16_t*> aAfficher;
  // "{i}" stands for the civility's ident.
  std::string attendu;
};

void ModifierEcole(TComparaisonCivilites& AComparaison, std::function<void(TypeCivilite&)> AChangement) {
  TypeCivilite civilite;
  AComparaison.Ecole().LireArticle(AComparaison.FNumero, civilite);
  AChangement(civilite);
  AComparaison.Ecole().Modifier(AComparaison.FNumero, civilite);
}

const CasComparaison kCasComparaison[] = {
    {"tables identiques", [](TComparaisonCivilites&) {}, {u"Ident"}, ""},
    {"un article de plus",
     [](TComparaisonCivilites& c) {
       TypeCivilite civilite;
       c.Ecole().InitialiserArticle(civilite);
       civilite.Nom = u"Maître";
       c.Ecole().Creer(civilite);
     },
     {u"Ident"},
     "Table [TXiCivilite][Les deux tables n'ont pas le même nombre d'articles : Table source : 3 -> Table dest : 4]"},
    // With the single name "Ident", every field describes the article.
    {"un champ différent",
     [](TComparaisonCivilites& c) { ModifierEcole(c, [](TypeCivilite& r) { r.OrigineCreation = OCC_Pre_Madame; }); },
     {u"Ident"},
     "Table [TXiCivilite][Les articles d'ident {i} et {i} sont différents : (Article Source : Ident : {i}, "
     "OrigineCreation : OCC_Utilisateur, Nom : Docteur)[Champs différents\r\nOrigineCreation : OCC_Utilisateur => "
     "OCC_Pre_Madame]]"},
    {"aucun article de la clé",
     [](TComparaisonCivilites& c) { ModifierEcole(c, [](TypeCivilite& r) { r.Nom = u"Docteure"; }); },
     {},
     "Table [TXiCivilite][Table dest : aucun article correspondant à Ident : {i}\r\n    OrigineCreation : "
     "OCC_Utilisateur\r\n    Nom : Docteur]"},
    // Several names: those fields alone, whatever their case, in the record's order.
    {"champs à afficher nommés",
     [](TComparaisonCivilites& c) { ModifierEcole(c, [](TypeCivilite& r) { r.Nom = u"Docteure"; }); },
     {u"nom", u"Ident"},
     "Table [TXiCivilite][Table dest : aucun article correspondant à Ident : {i}\r\n    Nom : Docteur]"},
    {"champs à afficher et différence",
     [](TComparaisonCivilites& c) { ModifierEcole(c, [](TypeCivilite& r) { r.OrigineCreation = OCC_Pre_Madame; }); },
     {u"Nom", u"Ident"},
     "Table [TXiCivilite][Les articles d'ident {i} et {i} sont différents : (Article Source : Ident : {i}, Nom : "
     "Docteur)[Champs différents\r\nOrigineCreation : OCC_Utilisateur => OCC_Pre_Madame]]"},
    // A field left out is not compared.
    {"champ non comparé",
     [](TComparaisonCivilites& c) { ModifierEcole(c, [](TypeCivilite& r) { r.OrigineCreation = OCC_Pre_Madame; }); },
     {u"Ident"},
     ""},
};

}  // namespace

TEST(ComparateurTableXi, LancerComparaison) {
  for (const CasComparaison& cas : kCasComparaison) {
    TComparaisonCivilites comparaison;
    cas.preparer(comparaison);
    TypeEnsembleString nonCompares = Ensemble({u"Ident", u"EstExtrait", u"EstExtraite", u"Ordre"});
    if (std::string(cas.nom) == "champ non comparé") nonCompares.Ajouter(u"OrigineCreation");
    TypeEnsembleString aAfficher;
    for (const char16_t* nom : cas.aAfficher) aAfficher.Ajouter(nom);
    const size_t hooks = comparaison.Ecole().Hooks().size();
    IPtr<IErreur> erreur;
    comparaison.FComparateur->LancerComparaison(nonCompares, erreur, aAfficher);
    EXPECT_EQ(Arbre(erreur), AvecIdent(cas.attendu, comparaison.Ident()))
        << cas.nom;
    EXPECT_EQ(comparaison.Ecole().Hooks().size(), hooks) << cas.nom << ": the comparison's index is freed";
  }
}

// The services refer to themselves: the first pass matches them without
// comparing, and each is compared once the table's own references can be
// translated.
TEST(ComparateurTableXi, LancerComparaisonAvecAutoReference) {
  TCarnetEtEcole bases;
  TBaseXiVlm& carnet = bases.Carnet();
  TTranslateurReference translateur(true);
  for (TXiClientServeur_* table :
       std::initializer_list<TXiClientServeur_*>{carnet.XiClasse(), carnet.XiGroupe(), carnet.XiProfesseur(),
                                                 carnet.XiMatiere(), carnet.XiSousMatiere(), carnet.XiSurMatiere()})
    for (uint32_t numero : *table) translateur.AjouterReference(table->GetClasseTable(), numero, numero);
  TXiService& services = *bases.Ecole().XiService();
  uint32_t fils = 0;
  TypeService service;
  for (uint32_t numero : services) {
    services.LireArticle(numero, service);
    if (service.IdentServicePere != 0 && service.IdentServicePere != service.Ident) fils = numero;
  }
  ASSERT_NE(fils, 0u);
  services.LireArticle(fils, service);
  const uint32_t volume = service.VolumeHoraire;
  service.VolumeHoraire = volume + 7;
  services.Modifier(fils, service);

  TComparateurTableXi comparateur(carnet.XiService(), &services);
  comparateur.SetTranslateurReferences(&translateur);
  const size_t hooks = services.Hooks().size();
  IPtr<IErreur> erreur;
  comparateur.LancerComparaison(Ensemble({u"Ident", u"EstExtrait", u"EstExtraite", u"Ordre"}), erreur,
                                Ensemble({u"Ident", u"VolumeHoraire"}));
  const std::string ident = N(service.Ident);
  EXPECT_EQ(Arbre(erreur), "Table [TXiService][Les articles d'ident " + ident + " et " + ident +
                               " sont différents : (Article Source : Ident : " + ident + ", VolumeHoraire : " +
                               N(volume) + ")[Champs différents\r\nVolumeHoraire : " + N(volume) + " => " +
                               N(volume + 7) + "]]");
  EXPECT_EQ(services.Hooks().size(), hooks);
  uint32_t destination = 0;
  EXPECT_TRUE(translateur.GetReference(TXiService::StaticClass(), fils, destination));
  EXPECT_EQ(destination, fils);
}

// ------------------------------------------- headings and cards of the tests

namespace {

class TBaseFichesEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  TXiRubriqueComparaisonEssai* Rubriques = nullptr;
  TXiFicheComparaisonEssai* Fiches = nullptr;

  uint32_t Rubrique(const char16_t* ANom) {
    TypeRubriqueComparaisonEssai rubrique{0, ANom, 0};
    return Rubriques->Creer(rubrique);
  }
  uint32_t Fiche(const char16_t* ATitre, uint32_t ARubrique) {
    TypeFicheComparaisonEssai fiche{0, ATitre, Rubriques->GetIdentDeNumero(ARubrique)};
    return Fiches->Creer(fiche);
  }

 protected:
  void CreerTables() override {
    Rubriques = new TXiRubriqueComparaisonEssai();
    Fiches = new TXiFicheComparaisonEssai();
    Rubriques->FFiches = Fiches;
    Fiches->FRubriques = Rubriques;
    AjouterTable(Rubriques);
    AjouterTable(Fiches);
  }
};

// The grade book's headings "x" then "y", the school's "y" then "x": the
// school's "x" has another number and another ident.
struct TFichesCarnetEtEcole {
  std::unique_ptr<TBaseFichesEssai> FCarnet{TBaseXi::Creer<TBaseFichesEssai>(75)};
  std::unique_ptr<TBaseFichesEssai> FEcole{TBaseXi::Creer<TBaseFichesEssai>(76)};
  uint32_t FRubriqueCarnet = 0;
  uint32_t FRubriqueEcole = 0;
  uint32_t FFicheCarnet = 0;
  uint32_t FFicheEcole = 0;

  TFichesCarnetEtEcole() {
    FRubriqueCarnet = FCarnet->Rubrique(u"x");
    FCarnet->Rubrique(u"y");
    FEcole->Rubrique(u"y");
    FRubriqueEcole = FEcole->Rubrique(u"x");
    FFicheCarnet = FCarnet->Fiche(u"Fiche", FRubriqueCarnet);
    FFicheEcole = FEcole->Fiche(u"Fiche", FRubriqueEcole);
  }
  // The heading refers back to the card.
  void Boucler(TBaseFichesEssai& ABase, uint32_t ARubrique, uint32_t AFiche) {
    TypeRubriqueComparaisonEssai rubrique;
    ABase.Rubriques->LireArticle(ARubrique, rubrique);
    rubrique.NumeroFiche = AFiche;
    ABase.Rubriques->Modifier(ARubrique, rubrique);
  }
};

}  // namespace

// A reference held as an ident is written as the ident of the referenced
// table of the school, which the referenced table's comparator pairs.
TEST(ComparateurTableXi, ReferenceParIdentVersUneAutreTable) {
  TFichesCarnetEtEcole bases;
  ASSERT_NE(bases.FEcole->Rubriques->GetIdentDeNumero(bases.FRubriqueEcole),
            bases.FCarnet->Rubriques->GetIdentDeNumero(bases.FRubriqueCarnet));
  const std::unique_ptr<TComparateurBasesImportTessarin> comparateurs =
      TComparateurBasesImportTessarin::Creer(bases.FCarnet.get(), bases.FEcole.get());
  TComparateurTableXiImportTessarin* fiches = comparateurs->GetComparateurImport(TXiFicheComparaisonEssai::StaticClass());
  ASSERT_NE(fiches, nullptr);
  TypeFicheComparaisonEssai traduite;
  IPtr<IErreur> erreur;
  uint32_t ident = 0;
  fiches->PreparerComparaison(fiches->ChampsNonCompares());
  fiches->PreparerArticleSource(bases.FFicheCarnet, erreur, true, ident, &traduite);
  EXPECT_EQ(Arbre(erreur), "");
  EXPECT_EQ(traduite.IdentRubrique, bases.FEcole->Rubriques->GetIdentDeNumero(bases.FRubriqueEcole));
  uint32_t trouve = 0;
  fiches->RechercheDepuisNumero(bases.FFicheCarnet, trouve, erreur);
  EXPECT_EQ(Arbre(erreur), "");
  EXPECT_EQ(trouve, bases.FFicheEcole);
}

// A heading and a card that refer to each other, neither matched yet: the
// lookup of the card leads to the heading's, whose reference back to the
// card (under way) cannot be translated; that reference is no part of the
// heading's key (its name), so the heading is found all the same, and the
// card then through it. A card whose heading has no counterpart holds an
// untranslated reference in its key: it is not matched.
TEST(ComparateurTableXi, CycleDeReferencesEntreTables) {
  TFichesCarnetEtEcole bases;
  bases.Boucler(*bases.FCarnet, bases.FRubriqueCarnet, bases.FFicheCarnet);
  bases.Boucler(*bases.FEcole, bases.FRubriqueEcole, bases.FFicheEcole);
  const uint32_t seule = bases.FCarnet->Fiche(u"Seule", bases.FCarnet->Rubrique(u"z"));
  const std::unique_ptr<TComparateurBasesImportTessarin> comparateurs =
      TComparateurBasesImportTessarin::Creer(bases.FCarnet.get(), bases.FEcole.get());
  TComparateurTableXiImportTessarin* fiches = comparateurs->GetComparateurImport(TXiFicheComparaisonEssai::StaticClass());
  ASSERT_NE(fiches, nullptr);
  uint32_t trouve = 99;
  IPtr<IErreur> erreur;
  fiches->RechercheDepuisNumero(bases.FFicheCarnet, trouve, erreur);
  EXPECT_EQ(Arbre(erreur), "");
  EXPECT_EQ(trouve, bases.FFicheEcole);
  uint32_t rubrique = 0;
  EXPECT_TRUE(comparateurs->TranslateurReferences()->GetReference(TXiRubriqueComparaisonEssai::StaticClass(),
                                                                  bases.FRubriqueCarnet, rubrique));
  EXPECT_EQ(rubrique, bases.FRubriqueEcole);
  comparateurs->GetComparateurImport(TXiRubriqueComparaisonEssai::StaticClass())
      ->RechercheDepuisNumero(bases.FRubriqueCarnet, trouve, erreur);
  EXPECT_EQ(Arbre(erreur), "");
  EXPECT_EQ(trouve, bases.FRubriqueEcole);

  trouve = 99;
  fiches->RechercheDepuisNumero(seule, trouve, erreur);
  EXPECT_EQ(trouve, 0u);
  EXPECT_EQ(Arbre(erreur).rfind("Table dest : aucun article correspondant à ", 0), 0u) << Arbre(erreur);
  EXPECT_NE(Arbre(erreur).find("Référence non trouvée : Aucune correspondance dans la table "
                               "TXiRubriqueComparaisonEssai"),
            std::string::npos)
      << Arbre(erreur);
}

// A field that refers to a table whose comparator shows a short list is
// followed by the referenced article's description.
TEST(ComparateurTableXi, LibelleAvecLArticleReference) {
  TFichesCarnetEtEcole bases;
  TypeFicheComparaisonEssai fiche;
  bases.FEcole->Fiches->LireArticle(bases.FFicheEcole, fiche);
  fiche.Titre = u"Autre";
  bases.FEcole->Fiches->Modifier(bases.FFicheEcole, fiche);
  const std::unique_ptr<TComparateurBasesImportTessarin> comparateurs =
      TComparateurBasesImportTessarin::Creer(bases.FCarnet.get(), bases.FEcole.get());
  TComparateurTableXiImportTessarin* rubriques =
      comparateurs->GetComparateurImport(TXiRubriqueComparaisonEssai::StaticClass());
  TComparateurTableXiImportTessarin* fiches = comparateurs->GetComparateurImport(TXiFicheComparaisonEssai::StaticClass());
  IPtr<IErreur> erreur;
  rubriques->LancerComparaison(rubriques->ChampsNonCompares(), erreur, Ensemble({u"Ident", u"Nom"}));
  EXPECT_EQ(Arbre(erreur), "");
  fiches->LancerComparaison(fiches->ChampsNonCompares(), erreur, Ensemble({u"Titre", u"IdentRubrique"}));
  const std::string identEcole = N(bases.FEcole->Rubriques->GetIdentDeNumero(bases.FRubriqueEcole));
  EXPECT_EQ(Arbre(erreur), "Table [TXiFicheComparaisonEssai][Table dest : aucun article correspondant à Titre : "
                           "Fiche\r\n    IdentRubrique : " +
                               identEcole + " (Ident : " + identEcole + ", Nom : x)]");
}

}  // namespace ComparateurTableXiTest
