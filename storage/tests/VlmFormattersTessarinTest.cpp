// The grade-book formatters: which class reads a stream (byte vectors), the
// table list of an old grade book and its counts, an old grade book built by
// hand read whole into a grade-book base, the refusals of counts that would
// misread the file, and the round trip of a current grade book.
#include "storage/common/VlmFormattersTessarin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetDonnee.h"
#include "datacore/FichierReseau.h"
#include "datacore/NetFichier.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "foundation/tests/HexFlux.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "storage/settings/NetParametresTrv_ArticlesSupprimesTessarin.h"
#include "storage/settings/NetParametresTrv_Tessarin.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "storage/tests/CarnetAncienEssai.h"
#include "storage/tests/InterfaceUtilisateurBaseEssai.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/school-life/TableTrv_NatureSanction.h"

namespace VlmFormattersTessarinTest {

namespace {

// The rows of the reading order of an old grade book and the offset of
// each count (-1: none), as the file format gives them.
struct TLigneCarnetEssai {
  const char16_t* Nom;
  int32_t Decalage;
};
const TLigneCarnetEssai kLignesCarnetEssai[] = {
    {u"CIVILITE", 0}, {u"FAMILLE", 252}, {u"SOUSFAMILLE", 256}, {u"NIVEAU", 4}, {u"EXAMENSCOLAIRE", 8},
    {u"FILIERE", 12}, {u"BULLETIN", 16}, {u"MAQUETTERELEVE", 20}, {u"MENTION", 24}, {u"DISCIPLINE", 28},
    {u"FONCTION", 380}, {u"AUTORISATIONPROFESSEUR", 32}, {u"PROFESSEUR", 40}, {u"CLASSE", 44}, {u"GROUPE", 48},
    {u"METAMATIERE", 52}, {u"SURMATIERE", 56}, {u"MATIERE", 60}, {u"TEXTE", 440}, {u"SOUSMATIERE", 64},
    {u"RELATIONNIVEAUMETAMATIERE", 68}, {u"RELATIONEXAMENSCOLAIREMETAMATIERE", 72},
    {u"RELATIONPROFMETAMATIERE", 76}, {u"MEF", 80}, {u"RELATIONCLASSEMEF", 84},
    {u"ETABLISSEMENTVLMAVANTTARVIK", 92}, {u"PAYS", 96}, {u"DEPARTEMENT", 100}, {u"LIEUVLMAVANTTARVIK", 104},
    {u"REGIMEELEVE", 112}, {u"SITUATION", 116}, {u"RESPONSABLE", 120}, {u"ENTREPRISE", 124},
    {u"MAITREDESTAGE", 128}, {u"PERIODENOTATION", 132}, {u"JEUCOEFFICIENT", 136}, {u"ELEVE", 140},
    {u"RELATIONELEVEJEUCOEFFICIENT", 144}, {u"?", 148}, {u"RELATIONFAMILLE", 260},
    {u"RELATIONMATIEREELEVE", 152}, {u"RELATIONCLASSEELEVEVLMAVANTTARVIK", 156}, {u"SERVICE", 160},
    {u"RELATIONPERIODENOTATIONSERVICE", 164}, {u"RELATIONELEVESERVICE", 168}, {u"DEVOIR", 172},
    {u"RELATIONDEVOIRSERVICE", 176}, {u"RELATIONGROUPEELEVEVLMAVANTTARVIK", 184}, {u"NOTEDELEVE", 188},
    {u"APPRECIATION", 192}, {u"APPRECIATIONANNUELLE", 196}, {u"SIMULATION", 200}, {u"COEFFICIENTGENERAL", 204},
    {u"RELATIONCLASSESIMULATION", 208}, {u"JOURFERIE", 212}, {u"LETTRETYPE", 228}, {u"SMSTYPE", 236},
    {u"SMSENVOYE", 240}, {u"SEQUENCEABSENCE", 224}, {u"MOTIFABSENCEELEVE", 248}, {u"ABSENCEELEVE", 244},
    {u"RELATIONPERIODENOTATIONCLASSE", 272}, {u"MOTIFRETARD", 268}, {u"ABSENCEFORMATGEP", 220},
    {u"RETARD", 264}, {u"ABSENCEINTERNAT", 600}, {u"COURS", 276}, {u"RELATIONCOURSRESSOURCE", 280},
    {u"RELATIONCOURSSUBSTITUT", 284}, {u"ABSENCEREPAS", 288}, {u"SEQUENCEGRILLE", 292}, {u"SEQUENCE", 296},
    {u"CORRESPONDANCE", 300}, {u"ORIENTATION", 304}, {u"NATURE", 308}, {u"RELATIONORIENTATIONNIVEAU", 312},
    {u"SECTEURDACTIVITE", 316}, {u"SPECIALITE", 320}, {u"OPTION", 328}, {u"ZONE", 332},
    {u"ETABLISSEMENTACCUEIL", 336}, {u"ORIENTATIONELEVE", 340}, {u"LV1", 344}, {u"RELATIONETABLISSEMENTLV1", 348},
    {u"RELATIONORIENTATIONETABLISSEMENT", 352}, {u"RELATIONSPECIALITEETABLISSEMENT", 356},
    {u"RELATIONSPECIALITEOPTION", 360}, {u"RELATIONOPTIONETABLISSEMENT", 364}, {u"MODELEORIENTATION", 368},
    {u"BASESPROFESSEURS", 372}, {u"HISTORIQUE", 376}, {u"INFOSAGENT", 384}, {u"AGENT", 388},
    {u"RELATIONINSPECTEURDISCIPLINE", 392}, {u"LETTREENVOYEE", 232}, {u"MEDIA", 396}, {u"CATEGORIESUIVI", 400},
    {u"EVENEMENT", 404}, {u"SUIVIABSENCERETARD", 412}, {u"FAMILLEGENERIQUE", 420},
    {u"APPRECIATIONGENERIQUE", 424}, {u"INFORMATIONBASE", 432}, {u"DISPENSE", 436}, {u"INTERNETCATEGORIE", 520},
    {u"INTERNETENUMERE", 444}, {u"INTERNETINFOSDIVERSES", 448}, {u"INTERNETLISTEREPONSE", 452},
    {u"INTERNETREPONSEQUEST", 456}, {u"INTERNETRELATIONCLASSEINFOSDIVERSES", 460},
    {u"INTERNETRELATIONGROUPEINFOSDIVERSES", 464}, {u"STATSUTILISATEURINTERNET", 468},
    {u"STATSPAGEINTERNET", 472}, {u"INTERNETALIMENT", 524}, {u"INTERNETREPAS", 528},
    {u"INTERNETRELATIONREPASALIMENT", 532}, {u"INTERNETEVENEMENT", 536},
    {u"INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK", 540}, {u"INTERNETRELATIONEVENEMENTGROUPEVLMAVANTTARVIK", 544},
    {u"INTERNETRELATIONEVENEMENTPROFESSEURVLMAVANTTARVIK", 548}, {u"PUBLICATIONSURINTERNET", 552},
    {u"ABSENCERESSOURCE", 560}, {u"MOTIFABSENCERESSOURCE", 556}, {u"ANNULATIONCOURS", 564},
    {u"CATEGORIECAHIERDETEXTE", 568}, {u"CAHIERDETEXTE", 572}, {u"MODELETRAVAILAFAIRE", 576},
    {u"TRAVAILAFAIRE", 580}, {u"DOCUMENTJOINT", 584}, {u"RELATIONDOCUMENTJOINTTAF", 588},
    {u"RELATIONNIVEAUPERIODENOTATION", 592}, {u"PASSAGEINFIRMERIE", 596}, {u"LIEUDOSSIER", 476},
    {u"ACTEURDOSSIER", 480}, {u"OBJETDOSSIER", 484}, {u"DOSSIER", 488}, {u"COMMUNICATION", 492},
    {u"DUREESANCTION", -1}, {u"NATUREPUNITION", 500}, {u"PUNITION", 504}, {u"NATURESANCTION", 508},
    {u"SANCTION", 512}, {u"ELEMENTDOSSIER", 516}, {u"CONTROLEDEMIPENSION", 604},
    {u"RELATIONPERIODENOTATIONELEVE", 608}, {u"INFOSBREVETELEVE", 612}};
// Offsets of the count header no row reads.
const int32_t kDecalagesNonLusCarnet[] = {36, 88, 108, 180, 216, 324, 408, 416, 428, 496};
const char16_t* const kTablesDisparuesCarnet[] = {u"DUREESANCTION", u"CATEGORIESUIVI", u"EVENEMENT",
                                                  u"INTERNETRELATIONCLASSEINFOSDIVERSES",
                                                  u"INTERNETRELATIONGROUPEINFOSDIVERSES"};

bool EstDisparueCarnet(const Chaine& ANom) {
  for (const char16_t* nom : kTablesDisparuesCarnet)
    if (ANom == nom) return true;
  return false;
}

void PoserCompteCarnet(TypeEnteteComptesTessarin& AEntete, int32_t ADecalage, uint32_t AValeur) {
  std::memcpy(AEntete.data() + ADecalage, &AValeur, 4);
}

// A formatter of the old grade books over the parameters file of AEssai's
// base, as the file would create it, the file holding AOctets.
std::unique_ptr<TVlmFormatterTessarinAncien> FormatterCarnetDe(TBaseCarnetEssai& AEssai,
                                                               const std::vector<uint8_t>& AOctets = {}) {
  TNetFichierParametres* fichier = AEssai.Base->GetFichierParametres();
  fichier->SetFichierReseau(new TFichierReseau(new TBytesStream(AOctets), ClasseFormatter<TBinaryFormatter>(), true));
  return std::make_unique<TVlmFormatterTessarinAncien>(static_cast<INetFichierBase*>(static_cast<INetFichier*>(fichier)));
}

// The counts of the rows of the 9.0.5.3 test base: each row's offset / 4 +
// 1000 for a table the base has or a dropped table, 0 for the others, and
// 0xFFFFFFFF (a count refused if it were read) at the offsets no row reads.
TypeEnteteComptesTessarin EnteteComptesDistincts(TNetBase& ABase) {
  TypeEnteteComptesTessarin entete{};
  for (const TLigneCarnetEssai& ligne : kLignesCarnetEssai) {
    if (ligne.Decalage < 0) continue;
    const bool connue = EstDisparueCarnet(ligne.Nom) || ABase.GetNetDonneeParNom(ligne.Nom) != nullptr;
    PoserCompteCarnet(entete, ligne.Decalage, connue ? static_cast<uint32_t>(1000 + ligne.Decalage / 4) : 0);
  }
  for (int32_t decalage : kDecalagesNonLusCarnet) PoserCompteCarnet(entete, decalage, 0xFFFFFFFFu);
  return entete;
}

// Reads an agglomerated stream of one old grade-book file into the base.
void LireCarnet(TBaseCarnetEssai& AEssai, const std::vector<uint8_t>& AFichier, IPtr<IResultat>& AErreur) {
  TBytesStream flux(FluxAggloCarnetEssai(AFichier));
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  AEssai.Base->LireDepuisFluxAgglomere(&formatter, nullptr, AErreur);
}

struct TEnregistrementsCarnet {
  TOctetsCarnetEssai Octets;
  // CIVILITE below 11: Ident, then a single-byte short string of 23, padding.
  void Civilite(uint32_t AIdent, const std::vector<uint8_t>& ANom1252) {
    Octets.C(AIdent).ChaineCourte(23, ANom1252);
  }
  // NATURESANCTION below 11: Ident, a single-byte short string of 50, the
  // kind, the letter and the SMS template.
  void NatureSanction(uint32_t AIdent, const std::vector<uint8_t>& ALibelle1252) {
    Octets.C(AIdent).ChaineCourte(50, ALibelle1252).B(0).C(0).C(0);
  }
};


// The sections of a single file inside an agglomerated stream of one file:
// "PARAM" then each DATA section by its datum's name, with their bytes.
struct TSectionCarnetEssai {
  std::string Nom;
  std::vector<uint8_t> Octets;
};
std::vector<TSectionCarnetEssai> SectionsCarnet(const std::vector<uint8_t>& AFlux) {
  std::vector<TSectionCarnetEssai> sections;
  size_t p = 4 + 276 + 44;
  const auto entier = [&AFlux](size_t APosition) {
    int32_t valeur = 0;
    std::memcpy(&valeur, &AFlux[APosition], 4);
    return static_cast<size_t>(valeur);
  };
  const auto texte = [&](size_t& APosition) {
    const size_t longueur = entier(APosition);
    std::string t(AFlux.begin() + static_cast<std::ptrdiff_t>(APosition + 4),
                  AFlux.begin() + static_cast<std::ptrdiff_t>(APosition + 4 + longueur));
    APosition += 4 + longueur;
    return t;
  };
  while (p + 4 <= AFlux.size()) {
    const std::string tag = texte(p);
    std::string nom = tag;
    if (tag == "DATA") {
      nom = texte(p);
      texte(p);
    }
    const size_t taille = entier(p);
    p += 4;
    if (p + taille > AFlux.size()) break;
    sections.push_back({nom, std::vector<uint8_t>(AFlux.begin() + static_cast<std::ptrdiff_t>(p),
                                                  AFlux.begin() + static_cast<std::ptrdiff_t>(p + taille))});
    p += taille;
  }
  return sections;
}

// The PARAM block's group whose bytes start before APosition: the last of
// the known tags found before it.
std::string GroupeAvantCarnet(const std::vector<uint8_t>& AParametres, size_t APosition) {
  std::string trouve = "?";
  size_t meilleure = 0;
  for (const char* tag : {"PROP", "GRL", "ANNEE", "LIBL", "PCF", "MON", "PTA", "PID", "CTCT", "IMP", "SIT", "CALC",
                          "PGEP", "PRV", "RESS", "STAT", "ABS", "NOT", "BRE", "EXP", "TESSARIN"}) {
    const std::string cle = tag;
    for (size_t i = 0; i + cle.size() <= std::min(APosition, AParametres.size()); ++i)
      if (std::equal(cle.begin(), cle.end(), AParametres.begin() + static_cast<std::ptrdiff_t>(i)) && i >= meilleure) {
        meilleure = i;
        trouve = tag;
      }
  }
  return trouve;
}

}  // namespace

// ---------------------------------------------------------------- which class reads

TEST(VlmFormattersTessarin, ClasseQuiLitLeFlux) {
  struct Cas {
    const char* Hex;
    TNetFormatterClass Classe;
  };
  const TNetFormatterClass ancien = ClasseNetFormatter<TVlmFormatterTessarinAncien>();
  const TNetFormatterClass mono = ClasseNetFormatter<TVlmFormatterTessarinMonoFichier>();
  const Cas cas[] = {
      {"460B 0101", mono},
      {"FFFF 0000 0900 0000 0500 0300 0100", ancien},
      // The fifth word 0: an old single file of the grades product.
      {"FFFF 0000 0900 0000 0500 0300 0000", nullptr},
      {"FFFF 0000 0B00 0000 0500 0300 0100", nullptr},
      {"FFFF 0000 0900 0100 0500 0300 0100", nullptr},
      {"FFFF 0000 0900 0000 6400 0300 0100", nullptr},
      {"FFFF 0000 0900 0000 0500 6400 0100", nullptr},
      // W0 = 10 and W2, W3 = 99 are still an old grade book.
      {"FFFF 0000 0A00 0000 6300 6300 FFFF", ancien},
      // 13 bytes: the fifth word is not all there.
      {"FFFF 0000 0900 0000 0500 0300 01", nullptr},
      {"FEFF 0000 0900 0000 0500 0300 0100", nullptr},
      {"500B 0101", nullptr},
  };
  const IPtr<IListeNetFormatterClass> liste(new TListeNetFormatterClassTessarin());
  EXPECT_EQ(liste->GetClasseCourante(), mono);
  for (const Cas& c : cas) {
    TBytesStream flux(OctetsDepuisHex(c.Hex));
    TBinaryFormatter formatter(TEncoding::Default(), true, &flux, false, nullptr);
    EXPECT_EQ(liste->ChercherClasse(&formatter, u".tes"), c.Classe) << c.Hex;
    EXPECT_EQ(flux.GetPosition(), 0) << c.Hex;
  }
}

TEST(VlmFormattersTessarin, TestDuCarnetAncienGardeLaPosition) {
  TBytesStream flux(OctetsDepuisHex("FFFF 0000 0900 0000 0500 0300 0100 2222"));
  TBinaryFormatter formatter(TEncoding::Default(), true, &flux, false, nullptr);
  flux.SetPosition(3);
  EXPECT_TRUE(TVlmFormatterTessarinAncien::Accepte(0xFFFF, u"", &formatter));
  EXPECT_EQ(flux.GetPosition(), 3);
  EXPECT_FALSE(TVlmFormatterTessarinAncien::Accepte(0xFFFE, u"", &formatter));
  EXPECT_EQ(flux.GetPosition(), 3);
}

TEST(VlmFormattersTessarin, VersionDuCarnetAncien) {
  TBytesStream flux(OctetsDepuisHex("FFFF 0000 0900 0000 0500 0300 0100 2222"));
  TBinaryFormatter source(TEncoding::Default(), true, &flux, false, nullptr);
  TVlmFormatterTessarinAncien formatter(&source);
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(formatter.LireVersion(version, produit), 1);
  EXPECT_EQ(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(version, u".", 0), u"9.0.5.3");
  EXPECT_TRUE(version.NomApplication.empty());
  EXPECT_EQ(produit, PMK_VIRAMEL);
  // The position is left after the four words.
  EXPECT_EQ(flux.GetPosition(), 12);

  TBytesStream court(OctetsDepuisHex("FFFF 0000 0900 0000 05"));
  TBinaryFormatter sourceCourte(TEncoding::Default(), true, &court, false, nullptr);
  TVlmFormatterTessarinAncien formatterCourt(&sourceCourte);
  EXPECT_EQ(formatterCourt.LireVersion(version, produit), -1);
  EXPECT_EQ(produit, PMK_VIRAMEL);
}

// ---------------------------------------------------------------- table list

TEST(VlmFormattersTessarin, ListeEtTaillesDesTablesDisparues) {
  TAssociationNomDonneeQuantiteDonnees liste;
  liste.AssocierNomEtValeurPourTable(nullptr, 5);
  EXPECT_EQ(liste.GetNombreElements(), 0);
  liste.AssocierNomEtValeurPourTableDisparue(u"EVENEMENT", 3);
  liste.AssocierNomEtValeurPourTableDisparue(u"EVENEMENT", 9);
  EXPECT_EQ(liste.GetNombreElements(), 2);
  EXPECT_EQ(liste.NiemeNom(1), u"EVENEMENT");
  // The first pair of the name, case counting.
  EXPECT_EQ(liste.QuantitePourNom(u"EVENEMENT"), 3);
  EXPECT_EQ(liste.QuantitePourNom(u"evenement"), 0);
  EXPECT_THROW(liste.NiemeNom(2), EListError);

  const TTailleNetDonneeSupprimee tailles;
  EXPECT_EQ(tailles.Taille(u"DUREESANCTION"), 0);
  EXPECT_EQ(tailles.Taille(u"CATEGORIESUIVI"), 52);
  EXPECT_EQ(tailles.Taille(u"EVENEMENT"), 60);
  EXPECT_EQ(tailles.Taille(u"INTERNETRELATIONCLASSEINFOSDIVERSES"), 12);
  EXPECT_EQ(tailles.Taille(u"INTERNETRELATIONGROUPEINFOSDIVERSES"), 12);
  try {
    tailles.Taille(u"CIVILITE");
    FAIL() << "une table connue a une taille de table disparue";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Elément introuvable");
  }
}

TEST(VlmFormattersTessarin, ListeDesTablesDansLOrdreDeLecture) {
  TBaseCarnetEssai essai({9, 0, 5, 3});
  std::unique_ptr<TVlmFormatterTessarinAncien> formatter = FormatterCarnetDe(essai);
  EXPECT_FALSE(formatter->EstDonneeSuivante());
  const TypeEnteteComptesTessarin entete = EnteteComptesDistincts(*essai.Base);
  formatter->DefinirEntete(entete);

  std::vector<Chaine> attendus;
  for (const TLigneCarnetEssai& ligne : kLignesCarnetEssai)
    if (EstDisparueCarnet(ligne.Nom) || essai.Base->GetNetDonneeParNom(ligne.Nom) != nullptr)
      attendus.push_back(ligne.Nom);
  const TAssociationNomDonneeQuantiteDonnees* liste = formatter->GetListe();
  ASSERT_NE(liste, nullptr);
  std::vector<Chaine> noms;
  for (int32_t i = 0; i < liste->GetNombreElements(); ++i) noms.push_back(liste->NiemeNom(i));
  EXPECT_EQ(noms, attendus);
  // The base of 9.0.5.3 lacks a few tables of the rows; "?" is never there.
  EXPECT_LT(noms.size(), std::size(kLignesCarnetEssai));
  EXPECT_EQ(std::count(noms.begin(), noms.end(), u"?"), 0);
  ASSERT_GE(noms.size(), 2u);
  EXPECT_EQ(noms[1], u"FAMILLE");
  for (const TLigneCarnetEssai& ligne : kLignesCarnetEssai) {
    if (std::count(noms.begin(), noms.end(), Chaine(ligne.Nom)) == 0) continue;
    const uint32_t attendu = ligne.Decalage < 0 ? 0 : static_cast<uint32_t>(1000 + ligne.Decalage / 4);
    EXPECT_EQ(formatter->NombreArticles(ligne.Nom), attendu) << VersUtf8(Chaine(ligne.Nom));
  }
  EXPECT_EQ(formatter->NombreArticles(u"INTERNETENUMERE"), 1000u + 444 / 4);
  EXPECT_EQ(formatter->NombreArticles(u"INTERNETINFOSDIVERSES"), 1000u + 448 / 4);
  EXPECT_EQ(formatter->NombreArticles(u"civilite"), 0u);

  // A second header replaces the first; the list and its counts stay.
  TypeEnteteComptesTessarin seconde{};
  PoserCompteCarnet(seconde, 0, 7);
  formatter->DefinirEntete(seconde);
  TypeEnteteComptesTessarin lue{};
  formatter->LireEnteteComptes(lue);
  EXPECT_EQ(lue, seconde);
  EXPECT_EQ(formatter->GetListe(), liste);
  EXPECT_EQ(formatter->NombreArticles(u"CIVILITE"), 1000u);
}

TEST(VlmFormattersTessarin, UneLecturePourChaqueNomDeLaListe) {
  TBaseCarnetEssai essai({9, 0, 5, 3});
  std::unique_ptr<TVlmFormatterTessarinAncien> formatter = FormatterCarnetDe(essai);
  formatter->DefinirEntete(TypeEnteteComptesTessarin{});
  const int32_t nombre = formatter->GetListe()->GetNombreElements();
  std::vector<std::string> erreurs;
  int32_t lues = 0;
  while (formatter->EstDonneeSuivante()) {
    TObject* donnee = nullptr;
    IPtr<IResultat> erreur;
    formatter->LireNetDonnee(donnee, erreur);
    EXPECT_EQ(donnee == nullptr, bool(erreur)) << lues;
    if (erreur) erreurs.push_back(VersUtf8(erreur->GetMessage()));
    ++lues;
    ASSERT_LE(lues, nombre);
  }
  EXPECT_EQ(lues, nombre);
  // The dropped tables the base of 9.0.5.3 no longer has, each reported.
  EXPECT_EQ(erreurs, (std::vector<std::string>{
                         "La netdonnee CATEGORIESUIVI est écrite dans le fichier mais n'est plus connue (peut-être normal)",
                         "La netdonnee EVENEMENT est écrite dans le fichier mais n'est plus connue (peut-être normal)",
                         "La netdonnee DUREESANCTION est écrite dans le fichier mais n'est plus connue (peut-être "
                         "normal)"}));
}

TEST(VlmFormattersTessarin, CompteDUneTableInconnueRefuse) {
  struct Cas {
    int32_t Decalage;
    uint32_t Compte;
    const char* Message;  // nil: the header is taken
  };
  const Cas cas[] = {
      {148, 2, "Le fichier de notes compte 2 enregistrement(s) de la table ? (compte à l'octet 148 de l'en-tête des "
               "comptes), que cette version ne sait pas lire : le fichier est refusé"},
      {120, 1, "Le fichier de notes compte 1 enregistrement(s) de la table RESPONSABLE (compte à l'octet 120 de "
               "l'en-tête des comptes), que cette version ne sait pas lire : le fichier est refusé"},
      {0, 0x80000000u, "Le fichier de notes compte 2147483648 enregistrements de la table CIVILITE, un nombre "
                       "impossible : le fichier est refusé"},
      {148, 0, nullptr},
      {0, 0x7FFFFFFFu, nullptr},
  };
  for (const Cas& c : cas) {
    TBaseCarnetEssai essai({9, 0, 5, 3});
    std::unique_ptr<TVlmFormatterTessarinAncien> formatter = FormatterCarnetDe(essai);
    TypeEnteteComptesTessarin entete{};
    PoserCompteCarnet(entete, c.Decalage, c.Compte);
    if (c.Message == nullptr) {
      EXPECT_NO_THROW(formatter->DefinirEntete(entete)) << c.Decalage;
      continue;
    }
    try {
      formatter->DefinirEntete(entete);
      ADD_FAILURE() << "compte accepté : " << c.Message;
    } catch (const EExceptionNet& e) {
      EXPECT_EQ(VersUtf8(e.Message()), c.Message);
    }
    EXPECT_FALSE(formatter->EstDonneeSuivante());
  }
}

TEST(VlmFormattersTessarin, LeCarnetAncienNEcritRien) {
  TBytesStream flux;
  TBinaryFormatter source(TEncoding::Default(), true, &flux, false, nullptr);
  TVlmFormatterTessarinAncien formatter(&source);
  IPtr<IResultat> erreur;
  formatter.EcrireEntete(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(flux.GetSize(), 0);
}

// ---------------------------------------------------------------- an old grade book, whole

namespace {

// An old grade book of 9.0.5.3: the head, then 2 civilities, 3 records of
// the dropped "EVENEMENT" and 1 nature of sanction (after "DUREESANCTION",
// which has no records).
std::vector<uint8_t> CarnetAncienComplet(TypeEnteteComptesTessarin& AComptes) {
  PoserCompteCarnet(AComptes, 0, 2);
  PoserCompteCarnet(AComptes, 404, 3);
  PoserCompteCarnet(AComptes, 508, 1);
  TTeteCarnetEssai tete;
  tete.Comptes = AComptes;
  TOctetsCarnetEssai fichier;
  fichier.W(0xFFFF).Brut(tete.Octets());
  TEnregistrementsCarnet enregistrements;
  // "Révérend" and "Dr" in code page 1252.
  enregistrements.Civilite(501, {'R', 0xE9, 'v', 0xE9, 'r', 'e', 'n', 'd'});
  enregistrements.Civilite(502, {'D', 'r'});
  enregistrements.Octets.Brut(std::vector<uint8_t>(180, 0xEE));
  // "Exclusion définitive".
  enregistrements.NatureSanction(601, {'E', 'x', 'c', 'l', 'u', 's', 'i', 'o', 'n', ' ', 'd', 0xE9, 'f', 'i', 'n', 'i',
                                       't', 'i', 'v', 'e'});
  fichier.Brut(enregistrements.Octets.V);
  return fichier.V;
}

}  // namespace

TEST(VlmFormattersTessarin, CarnetAncienLuEnEntier) {
  TInterfaceUtilisateurEnregistreeEssai utilisateur;
  TBaseCarnetEssai essai({9, 0, 5, 3}, 2);
  TypeEnteteComptesTessarin comptes{};
  const std::vector<uint8_t> fichier = CarnetAncienComplet(comptes);
  // Civilities 2 x 28 bytes, "EVENEMENT" 3 x 60, one nature of sanction 64.
  IPtr<IResultat> erreur;
  ASSERT_NO_THROW(LireCarnet(essai, fichier, erreur)) << ArbreCarnetEssai(erreur);
  const std::string arbre = ArbreCarnetEssai(erreur);
  EXPECT_NE(arbre.find("La netdonnee EVENEMENT est écrite dans le fichier mais n'est plus connue (peut-être normal)"),
            std::string::npos)
      << arbre;
  EXPECT_NE(arbre.find("La netdonnee DUREESANCTION est écrite"), std::string::npos) << arbre;
  EXPECT_TRUE(utilisateur.Interface->Messages.empty());

  TXiCivilite* civilites = essai.Xi->XiCivilite();
  TypeCivilite civilite{};
  ASSERT_TRUE(civilites->TryLireArticle(civilites->GetNumeroDIdent(501), civilite));
  EXPECT_EQ(civilite.Nom, u"Révérend");
  ASSERT_TRUE(civilites->TryLireArticle(civilites->GetNumeroDIdent(502), civilite));
  EXPECT_EQ(civilite.Nom, u"Dr");
  // The records after the skipped ones are read where they are.
  TXiNatureSanction* natures = essai.Xi->XiNatureSanction();
  TypeNatureSanction nature{};
  ASSERT_TRUE(natures->TryLireArticle(natures->GetNumeroDIdent(601), nature));
  EXPECT_EQ(nature.Libelle, u"Exclusion définitive");
  // The count header of the head is in the base's slot (number 2).
  const TypeTableEntetesComptesTessarin& table = VlmFormattersTessarin::TableEntetesComptes();
  ASSERT_GT(table.size(), 2u);
  EXPECT_EQ(table[2], comptes);
  // The head was read into the base.
  EXPECT_EQ(essai.Xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiService"),
            CarnetAncienEssai::cCompteurServices);
}

TEST(VlmFormattersTessarin, CompteAuDelaDuFichierRefuseAvantLecture) {
  TBaseCarnetEssai essai({9, 0, 5, 3});
  TypeEnteteComptesTessarin comptes{};
  std::vector<uint8_t> fichier = CarnetAncienComplet(comptes);
  // One byte short of the nature of sanction.
  fichier.pop_back();
  IPtr<IResultat> erreur;
  try {
    LireCarnet(essai, fichier, erreur);
    FAIL() << "un fichier trop court est lu";
  } catch (EExceptionNet& e) {
    const std::string arbre = VersUtf8(e.Message()) + " | " + ArbreCarnetEssai(e.GetResultat());
    EXPECT_NE(arbre.find("Le fichier de notes compte 1 enregistrement(s) de 64 octets de la table NATURESANCTION, "
                         "mais n'en contient plus que 63 octets : le fichier est refusé"),
              std::string::npos)
        << arbre;
  }
}

TEST(VlmFormattersTessarin, FluxDUnOctetRefuse) {
  TBaseCarnetEssai essai({9, 0, 5, 3});
  essai.Base->SetNomBase(u"/donnees/carnets/Carnet.tes", false);
  std::unique_ptr<TVlmFormatterTessarinAncien> formatter = FormatterCarnetDe(essai, {0xFF});
  const Chaine chemin = essai.Base->GetFichierParametres()->GetNomComplet();
  ASSERT_FALSE(chemin.empty());
  IPtr<IResultat> erreur;
  try {
    formatter->LireEntete(erreur);
    FAIL() << "un flux d'un octet est lu";
  } catch (const EExceptionLectureStream& e) {
    EXPECT_EQ(e.Message(), u"LireEnteteFichier " + chemin + u" : Erreur chargement");
  }
}

// ---------------------------------------------------------------- current grade book

TEST(VlmFormattersTessarin, CarnetCourantAllerRetour) {
  FixerHorloge(46000.5);
  TBaseCarnetEssai source({21, 0, 0, 0});
  TXiVille* villes = source.Xi->XiVille();
  TypeVille lyon{0, u"Lyon", 0, Chaine()};
  villes->Creer(&lyon);
  TypeVille nantes{0, u"Nantes", 0, Chaine()};
  const uint32_t supprimee = villes->Creer(&nantes);
  TParametresTessarin* carnet = source.Xi->ParametresTessarin();
  carnet->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 321);
  carnet->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiService", 45);
  carnet->SetDateImport(45999.0);
  // The grades product's backup and archiving are read back active: they are
  // so here already, with their folders.
  TypeParametresSauvegarde sauvegarde;
  sauvegarde.SauvegardeActive = true;
  sauvegarde.RepertoireSauvegarde = u"/sauvegardes";
  source.Xi->ParametresTachesAuto()->SetSauvegardeViramel(sauvegarde);
  TypeParametresArchivageViramel archivage;
  archivage.ArchivageActif = true;
  archivage.RepertoireArchivage = u"/archives";
  source.Xi->ParametresTachesAuto()->SetArchivageViramel(archivage);
  // Deleted in the grade book, still to report: kept by the group only.
  carnet->GetArticlesSupprimes()->AjouterArticleSupprime(villes, supprimee);
  villes->Supprimer(supprimee);

  const auto ecrire = [](TNetBase& ABase) {
    TBytesStream flux;
    {
      TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
      IPtr<IResultat> erreur;
      ABase.Ecrire(&formatter, nullptr, erreur, nullptr);
      EXPECT_FALSE(erreur) << ArbreCarnetEssai(erreur);
    }
    return flux.Octets();
  };
  // A property of the base keeps the date of the write before: after a first
  // write, a base writes what a base that read it writes.
  ecrire(*source.Base);
  const std::vector<uint8_t> ecrits = ecrire(*source.Base);
  // One file, the grade book's single file.
  ASSERT_GT(ecrits.size(), 6u);
  EXPECT_EQ(ecrits[4], 0x46);
  EXPECT_EQ(ecrits[5], 0x0B);

  TBaseCarnetEssai lue({21, 0, 0, 0});
  {
    TBytesStream flux(ecrits);
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    IPtr<IResultat> erreur;
    lue.Base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
    EXPECT_FALSE(erreur) << ArbreCarnetEssai(erreur);
  }
  // Table by table and group by group, the base writes back what it read.
  const std::vector<TSectionCarnetEssai> attendues = SectionsCarnet(ecrits);
  const std::vector<TSectionCarnetEssai> relues = SectionsCarnet(ecrire(*lue.Base));
  ASSERT_EQ(relues.size(), attendues.size());
  ASSERT_GT(attendues.size(), 100u);
  for (size_t i = 0; i < attendues.size(); ++i) {
    EXPECT_EQ(relues[i].Nom, attendues[i].Nom);
    if (relues[i].Octets == attendues[i].Octets) continue;
    size_t difference = 0;
    while (difference < relues[i].Octets.size() && difference < attendues[i].Octets.size() &&
           relues[i].Octets[difference] == attendues[i].Octets[difference])
      ++difference;
    ADD_FAILURE() << attendues[i].Nom << " differe a l'octet " << difference
                  << (i == 0 ? " (groupe " + GroupeAvantCarnet(attendues[i].Octets, difference) + ")" : "");
  }
  TParametresTessarin* carnetLu = lue.Xi->ParametresTessarin();
  EXPECT_EQ(carnetLu->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiDevoir"), 321u);
  EXPECT_EQ(carnetLu->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiService"), 45u);
  EXPECT_EQ(carnetLu->GetDateImport(), 45999.0);
  ASSERT_NE(carnetLu->GetArticlesSupprimes()->GetArticles(lue.Xi->XiVille()), nullptr);
  EXPECT_EQ(carnetLu->GetArticlesSupprimes()->GetArticles(lue.Xi->XiVille())->NbArticles(), 1u);
  LibererHorloge();
}

}  // namespace VlmFormattersTessarinTest
