// The resource parameter block: its defaults (the country's teacher quota)
// and its numbered operations (the setter protocol, the values each
// operation records, the replay by a peer, the "MP" commands of a
// transactional base).
#include "tables/settings/ParametresTrv_Ressources.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/ExceptionNet.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "tables/settings/Type_ParametresCalculateur.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_RessourcesTest {

namespace {

using TBlocRessources = TBlocSuivi<TParametresRessources>;

IPtr<ICustomParametre> C(uint32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreCardinal(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> S(const Chaine& AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreChaine(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> B(bool AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreBooleen(AValeur, ANom, p);
  return p;
}

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

TypeNommageGroupe Groupes(TypePatternNommageGroupe APattern, const Chaine& ASuffixe) {
  TypeNommageGroupe nommage;
  nommage.PatternNom = APattern;
  nommage.SuffixeNom = ASuffixe;
  return nommage;
}

struct TCasChampPartie {
  const char* cle;
  std::function<void(TypeNommagePartie&)> changer;
  const char* valeur;
};

// Each field of the part naming, in the record's order, with its key.
const TCasChampPartie kChampsParties[] = {
    {"PrefAvecClasse", [](auto& n) { n.FPrefixerAvecClasse = false; }, "b0"},
    {"PrefAvecMatiere", [](auto& n) { n.FPrefixerAvecMatiere = false; }, "b0"},
    {"PrefStd", [](auto& n) { n.FPrefixeStd = u"Q#"; }, "s\"Q#\""},
    {"NomPartFille", [](auto& n) { n.FNomPartieFille = u"F"; }, "s\"F\""},
    {"NomPartGars", [](auto& n) { n.FNomPartieGarcon = u"G"; }, "s\"G\""},
    {"NomPart1Tiers", [](auto& n) { n.FNomPartie1Tiers = u"T1"; }, "s\"T1\""},
    {"NomPart2Tiers", [](auto& n) { n.FNomPartie2Tiers = u"T2"; }, "s\"T2\""},
    {"PartitionDed", [](auto& n) { n.FPartitionDedoublement = u"Moitiés"; }, "s\"Moitiés\""},
    {"PartitionUnTiers2Tiers", [](auto& n) { n.FPartitionUnTiersDeuxTiers = u"Tiers"; }, "s\"Tiers\""},
    {"PartitionGarsFilles", [](auto& n) { n.FPartitionGarconsFilles = u"G/F"; }, "s\"G/F\""},
    {"PartitionArb", [](auto& n) { n.FPartitionArbitraire = u""; }, "s\"\""},
    {"PrefPartiesDblAvecClasse", [](auto& n) { n.FPrefixerPartiesDblAvecClasse = false; }, "b0"},
    {"PrefSuffPartiesDebl", [](auto& n) { n.FSuffixePartiesDbl = u"D#"; }, "s\"D#\""},
};

}  // namespace

// ================================================================ defaults

TEST(ParametresRessources, ValeursParDefaut) {
  const TParametresRessources bloc;
  const TypeNommagePartie parties = NommagePartieParDefaut();
  EXPECT_EQ(bloc.GetNommageParties().FPrefixeStd, parties.FPrefixeStd);
  EXPECT_EQ(bloc.GetNommageParties().FSuffixePartiesDbl, u"P.#");
  EXPECT_TRUE(bloc.GetNommageParties().FPrefixerPartiesDblAvecClasse);
  const TypePatternNommageGroupe pattern = {eongClasse, eongCodeMatiere, eongSuff, eongNum123};
  EXPECT_EQ(bloc.GetNommageGroupes().PatternNom, pattern);
  EXPECT_EQ(bloc.GetNommageGroupes().SuffixeNom, u"Gr.");
  // The distribution country's quota: 0.75 day.
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  ASSERT_EQ(pays.QuotiteProfesseurParDefautDef.FValeur, 0.75);
  EXPECT_EQ(bloc.GetQuotiteProfesseurParDefaut().FValeur, 0.75);
}

TEST(ParametresRessources, InitialiserRemetLesDefautsSansEnregistrer) {
  TBlocRessources a;
  const std::string defauts = EtatRessources(a.Bloc);
  TypeNommagePartie parties = a.Bloc.GetNommageParties();
  parties.FNomPartieFille = u"F";
  a.Bloc.SetNommageParties(parties);
  a.Bloc.SetNommageGroupes(Groupes({eongNiveau, eongVide, eongVide, eongNumABC}, u"G"));
  a.Bloc.SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(0.5));
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(EtatRessources(a.Bloc), defauts);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

// ================================================================ operations

TEST(ParametresRessources, NommagePartiesChampParChamp) {
  for (const TCasChampPartie& k : kChampsParties) {
    TBlocRessources a;
    TypeNommagePartie nommage = a.Bloc.GetNommageParties();
    k.changer(nommage);
    a.Bloc.SetNommageParties(nommage);
    EXPECT_EQ(a.Persistance->FJournal, std::string("avant ? op1[") + k.cle + "=" + k.valeur + "] ") << k.cle;
    // A peer whose other fields differ keeps them.
    TBlocRessources b;
    TypeNommagePartie autre = b.Bloc.GetNommageParties();
    for (const TCasChampPartie& l : kChampsParties)
      if (&l != &k) l.changer(autre);
    b.Bloc.SetNommageParties(autre);
    k.changer(autre);
    RejouerOperations(a.Persistance->FOperations, b.Bloc);
    TParametresRessources attendu;
    attendu.SetNommageParties(autre);
    EXPECT_EQ(EtatRessources(b.Bloc), EtatRessources(attendu)) << k.cle;
    // The same record again: nothing.
    a.Persistance->FJournal.clear();
    a.Bloc.SetNommageParties(nommage);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.cle;
  }
}

TEST(ParametresRessources, NommagePartiesTousLesChampsDansLOrdre) {
  TBlocRessources a;
  TypeNommagePartie nommage = a.Bloc.GetNommageParties();
  for (const TCasChampPartie& k : kChampsParties) k.changer(nommage);
  a.Bloc.SetNommageParties(nommage);
  EXPECT_EQ(a.Persistance->FJournal,
            "avant ? op1[PrefAvecClasse=b0,PrefAvecMatiere=b0,PrefStd=s\"Q#\",NomPartFille=s\"F\","
            "NomPartGars=s\"G\",NomPart1Tiers=s\"T1\",NomPart2Tiers=s\"T2\",PartitionDed=s\"Moitiés\","
            "PartitionUnTiers2Tiers=s\"Tiers\",PartitionGarsFilles=s\"G/F\",PartitionArb=s\"\","
            "PrefPartiesDblAvecClasse=b0,PrefSuffPartiesDebl=s\"D#\"] ");
  TBlocRessources b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(EtatRessources(b.Bloc), EtatRessources(a.Bloc));
}

TEST(ParametresRessources, NommageGroupes) {
  TBlocRessources a;
  a.Bloc.SetNommageGroupes(Groupes({eongNiveau, eongClasse, eongNumParClasse, eongVide}, u"Gr."));
  a.Bloc.SetNommageGroupes(Groupes({eongNiveau, eongClasse, eongNumParClasse, eongVide}, u"Groupe "));
  a.Bloc.SetNommageGroupes(Groupes({eongNumABC, eongClasse, eongNumParClasse, eongVide}, u"G"));
  a.Bloc.SetNommageGroupes(Groupes({eongNumABC, eongClasse, eongNumParClasse, eongVide}, u"G"));
  // The first component in the low byte.
  EXPECT_EQ(a.Persistance->FJournal,
            "avant ? op2[PatternNom=c459265] avant ? op2[SuffixeNom=s\"Groupe \"] "
            "avant ? op2[PatternNom=c459269,SuffixeNom=s\"G\"] ");
  TBlocRessources b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(EtatRessources(b.Bloc), EtatRessources(a.Bloc));
}

TEST(ParametresRessources, RejeuDuSuffixeSeulGardeLePattern) {
  TParametresRessources b;
  const TypePatternNommageGroupe pattern = {eongNiveau, eongSuff, eongNumABC, eongVide};
  b.SetNommageGroupes(Groupes(pattern, u"X"));
  TDictionnaireParametres valeurs;
  valeurs.Add(u"SuffixeNom", S(u"Gp", u"SuffixeNom"));
  b.ExecuterOperation(TParametresRessources::cOperationNommageGroupes, valeurs);
  EXPECT_EQ(b.GetNommageGroupes().PatternNom, pattern);
  EXPECT_EQ(b.GetNommageGroupes().SuffixeNom, u"Gp");
}

TEST(ParametresRessources, ComposantDePatternHorsEnumeration) {
  TBlocRessources a;
  const std::string avant = EtatRessources(a.Bloc);
  const struct {
    uint32_t image;
    const char* message;
  } cas[] = {
      {0x00000008, "Composant de nom de groupe incorrect (8)"},
      {0xFF000102, "Composant de nom de groupe incorrect (255)"},
      {0x00090000, "Composant de nom de groupe incorrect (9)"},
  };
  for (const auto& k : cas) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"PatternNom", C(k.image, u"PatternNom"));
    valeurs.Add(u"SuffixeNom", S(u"Z", u"SuffixeNom"));
    try {
      a.Bloc.ExecuterOperation(TParametresRessources::cOperationNommageGroupes, valeurs);
      ADD_FAILURE() << k.image;
    } catch (const ERangeError& e) {
      EXPECT_EQ(Message(e), k.message);
    }
  }
  TypeNommageGroupe invalide = a.Bloc.GetNommageGroupes();
  invalide.PatternNom[3] = static_cast<TEnumOptionsNomGroupe>(12);
  invalide.SuffixeNom = u"Z";
  EXPECT_THROW(a.Bloc.SetNommageGroupes(invalide), ERangeError);
  EXPECT_EQ(EtatRessources(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresRessources, QuotiteComparaisonExacte) {
  TBlocRessources a;
  a.Bloc.SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(0.75));
  EXPECT_EQ(a.Persistance->FJournal, "");
  // Within the tolerance of durations, still a change.
  a.Bloc.SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(0.75 + 1e-15));
  a.Bloc.SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(0.8125));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op3[=r0.750000000000001] avant ? op3[=r0.8125] ");
  TBlocRessources b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(b.Bloc.GetQuotiteProfesseurParDefaut().FValeur, 0.8125);
}

TEST(ParametresRessources, NumerosInconnusIgnores) {
  TBlocRessources a;
  const std::string avant = EtatRessources(a.Bloc);
  for (uint32_t numero : {0u, 4u, 5u, 99u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"", C(1, u""));
    a.Bloc.ExecuterOperation(numero, valeurs);
  }
  EXPECT_EQ(EtatRessources(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresRessources, RejeuIncompletOuMalType) {
  TBlocRessources a;
  const std::string avant = EtatRessources(a.Bloc);
  TDictionnaireParametres sansValeur;
  sansValeur.Add(u"Q", C(1, u"Q"));
  try {
    a.Bloc.ExecuterOperation(TParametresRessources::cOperationQuotiteProfesseurParDefaut, sansValeur);
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(Message(e), "Nom de paramètres inconnu");
  }
  // Keys of the record operations are optional: without any, nothing.
  TDictionnaireParametres vide;
  a.Bloc.ExecuterOperation(TParametresRessources::cOperationNommageParties, vide);
  a.Bloc.ExecuterOperation(TParametresRessources::cOperationNommageGroupes, vide);
  const struct {
    const char* nom;
    uint32_t operation;
    std::vector<IPtr<ICustomParametre>> valeurs;
  } malTypes[] = {
      {"préfixe en booléen", TParametresRessources::cOperationNommageParties,
       {S(u"F", u"NomPartFille"), B(true, u"PrefStd")}},
      {"drapeau en texte", TParametresRessources::cOperationNommageParties, {S(u"1", u"PrefAvecClasse")}},
      {"pattern en texte", TParametresRessources::cOperationNommageGroupes, {S(u"1", u"PatternNom")}},
      {"suffixe en cardinal", TParametresRessources::cOperationNommageGroupes,
       {C(0, u"PatternNom"), C(1, u"SuffixeNom")}},
      {"quotité en cardinal", TParametresRessources::cOperationQuotiteProfesseurParDefaut, {C(1, u"")}},
  };
  for (const auto& k : malTypes) {
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(k.valeurs, valeurs);
    EXPECT_THROW(a.Bloc.ExecuterOperation(k.operation, valeurs), EInvalidCast) << k.nom;
  }
  EXPECT_EQ(EtatRessources(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

// ================================================================ in a base

TEST(ParametresRessources, CommandesMP) {
  TContexteParametres c;
  c.Base->SetModeClientServeur(true);
  TypeNommagePartie parties = c.Ressources->GetNommageParties();
  parties.FNomPartieGarcon = u"Garçons B";
  parties.FPrefixerAvecMatiere = false;
  c.Ressources->SetNommageParties(parties);
  c.Ressources->SetNommageGroupes(Groupes({eongNiveau, eongClasse, eongNumParClasse, eongVide}, u"Gr."));
  c.Ressources->SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(0.8125));
  const std::string entete = HexTexte("PARAMBASE") + HexTexte("RESS");
  const std::vector<std::string> attendues = {
      entete + "01000000" + "02000000" + HexTexte("PrefAvecMatiere") + HexTexte("TPARAMETREBOOLEEN") + "00" +
          HexTexte("NomPartGars") + HexTexte("TPARAMETRESTRING") + "0A000000" + "476172C3A76F6E732042",
      entete + "02000000" + "01000000" + HexTexte("PatternNom") + HexTexte("TPARAMETRECARDINAL") + "01020700",
      entete + "03000000" + "01000000" + HexTexte("") + HexTexte("TPARAMETREREAL") + "000000000000EA3F",
  };
  EXPECT_EQ(c.Base->FCommandes, attendues);

  TContexteParametres pair;
  pair.Base->SetModeClientServeur(true);
  for (const std::string& hex : c.Base->FCommandes) EXPECT_FALSE(pair.ExecuterCommande(hex));
  EXPECT_EQ(EtatRessources(*pair.Ressources), EtatRessources(*c.Ressources));
  EXPECT_EQ(pair.Base->FCommandes, c.Base->FCommandes);
}

}  // namespace ParametresTrv_RessourcesTest
