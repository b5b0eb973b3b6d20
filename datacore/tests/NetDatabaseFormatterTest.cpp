#include "datacore/NetDatabaseFormatter.h"

#include <gtest/gtest.h>

#include <string>

#include "datacore/AliasFichierCommandes.h"
#include "datacore/CommandeModification.h"
#include "datacore/FichierReseau.h"
#include "datacore/NetBase.h"
#include "datacore/tests/FluxBaseEssai.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ListeNetFormatterClass.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace NetDatabaseFormatterTest {

namespace {

const TypeVersion kVersion = Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 15}, u"VIRAMEL");
const Chaine kIdentifiant = u"{0F8E3B2A-1C4D-4E5F-8A9B-0C1D2E3F4A5B}";

// The parameters file of the test base: its parameter block is one string.
class TFichierParametresFmt : public TNetFichierParametres {
 public:
  TFichierParametresFmt(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter)
      : TNetFichierParametres(ANetBase, AClasseFormatter, u".fmt") {}
  void LireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override {
    AErreur.reset();
    AFormatter->ReadString(FLu);
    if (FLireUnOctetDeTrop) {
      uint8_t octet = 0;
      AFormatter->ReadByte(octet);
    }
    if (FErreurLecture) AErreur = IPtr<IResultat>(new TErreur(u"paramètres illisibles"));
  }
  void EcrireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override {
    AErreur.reset();
    AFormatter->WriteString(FValeur);
    if (FLeverEnEcriture) throw EInvalidOperation(u"panne des paramètres");
  }
  Chaine FValeur = u"école";
  Chaine FLu;
  bool FLireUnOctetDeTrop = false;
  bool FErreurLecture = false;
  bool FLeverEnEcriture = false;
};

// A base whose parameters file holds two data, "Alpha" and "Beta", once a
// data version is set.
class TNetBaseFmt : public TNetBase {
 public:
  explicit TNetBaseFmt(TMulticastEventsManager* AEvenements, uint32_t AOperations = 0)
      : TNetBase(0, nullptr, ClasseFichierParametres<TFichierParametresFmt>(), AEvenements, nullptr,
                 ClasseFormatter<TBinaryFormatter>(), AOperations, nullptr) {}
  TypeVersion GetVersionProgramme() override { return kVersion; }
  void RecenserNetXi() override {
    AttacherDonnee(u".fmt", new TDonneeEssai(this, u"Alpha"));
    AttacherDonnee(u".fmt", new TDonneeEssai(this, u"Beta"));
  }
  void PreparerBaseXi() override {
    ++FPreparations;
    TNetBase::PreparerBaseXi();
  }
  TDonneeEssai* Donnee(const Chaine& ANom) { return static_cast<TDonneeEssai*>(GetNetDonneeParNom(ANom)); }
  TFichierParametresFmt* Fichier() { return static_cast<TFichierParametresFmt*>(GetFichierParametres()); }
  int32_t FPreparations = 0;
};

// A base, its parameters file open on a memory stream, and the formatter on it.
struct TBaseFmt {
  explicit TBaseFmt(const std::vector<uint8_t>& AOctets = {}, uint32_t AOperations = 0)
      : Base(&Evenements, AOperations), Flux(new TBytesStream(AOctets)) {
    Base.Fichier()->SetFichierReseau(new TFichierReseau(Flux, ClasseFormatter<TBinaryFormatter>(), true));
    Formatter = std::make_unique<TNetDatabaseFormatterEssai>(static_cast<INetFichierBase*>(Base.Fichier()));
  }
  // The version that registers the data, and an identifier.
  void Preparer() {
    Base.SetVersionDonnees(kVersion, true);
    Base.SetIdentifiant(kIdentifiant);
    Base.Donnee(u"Alpha")->FValeur = 7;
    Base.Donnee(u"Beta")->FValeur = -2;
  }
  void EcrireTout() {
    IPtr<IResultat> erreur;
    Formatter->EcrireEntete(erreur);
    EXPECT_FALSE(erreur);
    for (const char16_t* nom : {u"Alpha", u"Beta"}) {
      Formatter->EcrireNetDonnee(Base.Donnee(nom), erreur);
      EXPECT_FALSE(erreur);
    }
  }
  Chaine NomComplet() { return Base.Fichier()->GetNomComplet(); }

  TMulticastEventsManager Evenements;
  TNetBaseFmt Base;
  TBytesStream* Flux;  // owned by the opened file
  std::unique_ptr<TNetDatabaseFormatterEssai> Formatter;
};

// The file of the test base as TFluxBaseEssai builds it.
TFluxBaseEssai FichierEssai() {
  TFluxBaseEssai essai;
  essai.Parametres = OctetsDepuisHex("06000000 C3A9636F6C65");
  essai.Donnees = {{u"Alpha", OctetsDepuisHex("07000000")}, {u"Beta", OctetsDepuisHex("FEFFFFFF")}};
  return essai;
}

// A command of one value; "CF" in command sections when its alias is declared.
class TCommandeFmt : public TCommandeModification {
  MK_SERIALIZABLE(TCommandeFmt, TCommandeModification);

 public:
  explicit TCommandeFmt(bool ALiberationAuto = false) : TCommandeModification(nullptr, ALiberationAuto) {}
  void Serialiser(IFormatter* AFormatter, const TFSFichierCommandes*) override { AFormatter->WriteLongInt(FValeur); }
  void Deserialiser(IFormatter* AFormatter, const TFSFichierCommandes*) override { AFormatter->ReadLongInt(FValeur); }
  using TCommandeModification::Deserialiser;
  using TCommandeModification::Serialiser;
  int32_t FValeur = 0;
};

class TCommandeFmtSansAlias : public TCommandeFmt {
  MK_SERIALIZABLE(TCommandeFmtSansAlias, TCommandeFmt);

 public:
  using TCommandeFmt::TCommandeFmt;
};

// Any serialisable object that is not a command.
class TPasUneCommande : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TPasUneCommande, TObjetSerialisable);

 public:
  explicit TPasUneCommande(bool ALiberationAuto = false) : TObjetSerialisable(ALiberationAuto) {}
};

}  // namespace

MK_DEFINIR_SERIALIZABLE(TCommandeFmt, TCommandeModification)
MK_DEFINIR_SERIALIZABLE(TCommandeFmtSansAlias, TCommandeFmt)
MK_DEFINIR_OBJET_SERIALISABLE(TPasUneCommande, TObjetSerialisable)

namespace {

void DeclarerCommandesFmt() {
  TCommandeFmt::GetMetaInfoClasse();
  TCommandeFmtSansAlias::GetMetaInfoClasse();
  TPasUneCommande::GetMetaInfoClasse();
  AliasFichierCommandes::DeclarerAlias(TCommandeFmt::StaticClass(), u"CF");
}

std::string HexFlux(TBytesStream* AFlux) { return Hex(AFlux->Bytes()); }

}  // namespace

// ------------------------------------------------------------ writing

TEST(NetDatabaseFormatter, EntetesEtSectionParamOctets) {
  TBaseFmt c;
  c.Preparer();
  IPtr<IResultat> erreur;
  c.Formatter->EcrireEntete(erreur);
  EXPECT_FALSE(erreur);
  const std::string entete = "0000" "01" "01" "07" "564952414D454C" + std::string(2 * 248, '0') +
                             "15000000" "00000000" "00000000" "0F000000";
  const std::string enteteBase = "02000000" "26"
                                 "7B30463845334232412D314334442D344535462D384139422D3043314432453346344135427D" "00";
  const std::string param = "05000000" "504152414D" "0A000000" "06000000" "C3A9636F6C65";
  EXPECT_EQ(HexFlux(c.Flux), entete + enteteBase + param);
  EXPECT_EQ(c.Formatter->GetEnteteNetFichier().SousVersionFichier, 1);
}

TEST(NetDatabaseFormatter, SectionDataOctets) {
  TBaseFmt c;
  c.Preparer();
  c.EcrireTout();
  const std::vector<uint8_t> octets = c.Flux->Bytes();
  const std::vector<uint8_t> donnees(octets.begin() + 320 + 23, octets.end());
  EXPECT_EQ(Hex(donnees),
            "04000000" "44415441" "05000000" "416C706861" "0C000000" "54446F6E6E65654573736169"
            "04000000" "07000000"
            "04000000" "44415441" "04000000" "42657461" "0C000000" "54446F6E6E65654573736169"
            "04000000" "FEFFFFFF");
  // The whole file is the layout built byte by byte, apart from the class names.
  EXPECT_EQ(c.Flux->GetSize(), static_cast<int64_t>(FichierEssai().Octets().size()) + 2);
}

TEST(NetDatabaseFormatter, IdentifiantTropLongCoupe) {
  TBaseFmt c;
  c.Preparer();
  c.Base.SetIdentifiant(kIdentifiant + u"-en-trop");
  IPtr<IResultat> erreur;
  c.Formatter->EcrireEntete(erreur);
  EXPECT_EQ(EntetesNetFichier::GetIdentifiantBase(c.Formatter->GetEnteteNetBase()), kIdentifiant);
  EXPECT_EQ(c.Flux->Bytes()[280], 38);
}

TEST(NetDatabaseFormatter, ErreurDeSerialisationGardeLaSection) {
  TBaseFmt c;
  c.Preparer();
  c.Base.Donnee(u"Alpha")->FEtapesEnErreur = {"AvantEcriture"};
  IPtr<IResultat> erreur;
  c.Formatter->EcrireEntete(erreur);
  c.Formatter->EcrireNetDonnee(c.Base.Donnee(u"Alpha"), erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"Erreur de sérialisation NetDonnee Alpha");
  // The section stays, with the size of what was written.
  const std::vector<uint8_t> octets = c.Flux->Bytes();
  EXPECT_EQ(Hex(std::vector<uint8_t>(octets.end() - 8, octets.end())), "04000000" "07000000");
}

TEST(NetDatabaseFormatter, PanneDesParametresTailleCorrigee) {
  TBaseFmt c;
  c.Preparer();
  c.Base.Fichier()->FLeverEnEcriture = true;
  IPtr<IResultat> erreur;
  EXPECT_THROW(c.Formatter->EcrireEntete(erreur), EInvalidOperation);
  const std::vector<uint8_t> octets = c.Flux->Bytes();
  EXPECT_EQ(Hex(std::vector<uint8_t>(octets.begin() + 329, octets.end())), "0A000000" "06000000" "C3A9636F6C65");
}

TEST(NetDatabaseFormatter, SansFichierDeParametresPasDeSectionParam) {
  TBytesStream flux;
  TBinaryFormatter source(TEncoding::UTF8(), true, &flux, false, nullptr);
  TNetDatabaseFormatterEssai f(static_cast<IFormatter*>(&source));
  IPtr<IResultat> erreur;
  f.EcrireEntete(erreur);
  EXPECT_EQ(flux.GetSize(), 320);
  EXPECT_EQ(Hex(flux.Bytes()), "0000" "01" "01" + std::string(2 * 316, '0'));
}

// A stream that takes no byte (a full disk).
class TFluxPlein : public TMemoryStream {
 public:
  int32_t Write(const void*, int32_t) override { return 0; }
};

TEST(NetDatabaseFormatter, EcritureRefuseeParLeFlux) {
  TFluxPlein flux;
  TBinaryFormatter source(TEncoding::UTF8(), false, &flux, false, nullptr);
  TNetDatabaseFormatterEssai f(static_cast<IFormatter*>(&source));
  f.SetLeverExceptions(false);
  IPtr<IResultat> erreur;
  EXPECT_THROW(f.EcrireEntete(erreur), EExceptionEcritureFichier);
  // With the raise flag the formatter's own write error comes first.
  f.SetLeverExceptions(true);
  EXPECT_THROW(f.EcrireEntete(erreur), EWriteError);
}

// ------------------------------------------------------------ reading

TEST(NetDatabaseFormatter, AllerRetour) {
  TBaseFmt ecrit;
  ecrit.Preparer();
  ecrit.EcrireTout();

  TBaseFmt lu(ecrit.Flux->Bytes());
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(lu.Base.Fichier()->FLu, u"école");
  EXPECT_EQ(lu.Base.GetIdentifiant(), kIdentifiant);
  EXPECT_TRUE(Type_ProduitMorvaneKelsa::VersionsEgales(lu.Base.GetVersionDonnees(), kVersion));
  EXPECT_EQ(lu.Base.GetVersionDonnees().NomApplication, u"VIRAMEL");
  EXPECT_TRUE(Type_ProduitMorvaneKelsa::VersionsEgales(lu.Base.GetVersionFichierLu(), kVersion));
  EXPECT_EQ(lu.Formatter->GetEnteteNetFichier().VersionFichier, 1);
  EXPECT_EQ(lu.Formatter->GetEnteteNetFichier().SousVersionFichier, 1);

  std::vector<Chaine> noms;
  while (lu.Formatter->EstDonneeSuivante()) {
    TObject* donnee = nullptr;
    lu.Formatter->LireNetDonnee(donnee, erreur);
    EXPECT_FALSE(erreur);
    ASSERT_NE(donnee, nullptr);
    noms.push_back(static_cast<TCustomNetDonnee*>(donnee)->GetNom());
  }
  EXPECT_EQ(noms, (std::vector<Chaine>{u"Alpha", u"Beta"}));
  EXPECT_EQ(lu.Base.Donnee(u"Alpha")->FValeur, 7);
  EXPECT_EQ(lu.Base.Donnee(u"Beta")->FValeur, -2);
  // The end of the stream right after the last section: no commands.
  EXPECT_FALSE(lu.Formatter->EstCommandeSuivante());
  EXPECT_EQ(lu.Flux->GetPosition(), lu.Flux->GetSize());
}

TEST(NetDatabaseFormatter, FluxAgglomerePrepareLaBase) {
  for (bool agglomere : {false, true}) {
    TBaseFmt lu(FichierEssai().Octets(), agglomere ? 1u << onb_LectureFluxAgglomere : 0u);
    IPtr<IResultat> erreur;
    lu.Formatter->LireEntete(erreur);
    EXPECT_EQ(lu.Base.FPreparations, agglomere ? 1 : 0);
    // The stored data of the version read are there to receive the sections.
    EXPECT_NE(lu.Base.Donnee(u"Alpha"), nullptr);
  }
}

TEST(NetDatabaseFormatter, SqueletteSansToucherALaBase) {
  TFluxBaseEssai essai = FichierEssai();
  essai.Commandes = {OctetsDepuisHex("02000000 4346 0B000000")};
  TBaseFmt c(essai.Octets());
  c.Flux->SetPosition(5);
  const auto squelette = c.Formatter->ConstruireSquelette(nullptr);
  EXPECT_EQ(squelette->GetNombreElements(), 4);
  EXPECT_EQ(squelette->GetElement(2).FNom, u"Beta");
  EXPECT_EQ(c.Flux->GetPosition(), 5);
  EXPECT_EQ(c.Base.GetIdentifiant(), u"");
  EXPECT_EQ(c.Base.GetVersionDonnees().Numeros.Length(), 0);
  EXPECT_EQ(c.Base.Fichier()->FLu, u"");
  EXPECT_EQ(c.Base.NbDonnees(), 0);
}

TEST(NetDatabaseFormatter, FichierVersion10) {
  TFluxBaseEssai essai = FichierEssai();
  essai.Version10 = true;
  TBaseFmt lu(essai.Octets());
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  EXPECT_EQ(lu.Base.Fichier()->FLu, u"école");
  EXPECT_EQ(lu.Base.GetIdentifiant(), u"");
  EXPECT_EQ(lu.Formatter->GetEnteteNetBase().NombreNetDonnees, 2);
  EXPECT_EQ(lu.Flux->GetPosition(), 280 + 13 + 10);
  int32_t sections = 0;
  while (lu.Formatter->EstDonneeSuivante()) {
    TObject* donnee = nullptr;
    lu.Formatter->LireNetDonnee(donnee, erreur);
    ++sections;
  }
  EXPECT_EQ(sections, 2);
  EXPECT_EQ(lu.Base.Donnee(u"Beta")->FValeur, -2);
}

TEST(NetDatabaseFormatter, DonneeInconnueSauteeEtComptee) {
  TFluxBaseEssai essai = FichierEssai();
  essai.Donnees.insert(essai.Donnees.begin() + 1, {u"Gamma", OctetsDepuisHex("0102030405")});
  TBaseFmt lu(essai.Octets());
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  std::vector<Chaine> erreurs;
  while (lu.Formatter->EstDonneeSuivante()) {
    TObject* donnee = nullptr;
    lu.Formatter->LireNetDonnee(donnee, erreur);
    if (erreur) {
      EXPECT_EQ(donnee, nullptr);
      erreurs.push_back(erreur->GetMessage());
    }
  }
  EXPECT_EQ(erreurs, std::vector<Chaine>{
                         u"La netdonnee Gamma est écrite dans le fichier mais n'est plus connue (peut-être normal)"});
  EXPECT_EQ(lu.Base.Donnee(u"Beta")->FValeur, -2);
}

TEST(NetDatabaseFormatter, ErreurDeDeserialisationPuisSuite) {
  TBaseFmt lu(FichierEssai().Octets());
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  lu.Base.Donnee(u"Alpha")->FEtapesEnErreur = {"ApresLecture"};
  ASSERT_TRUE(lu.Formatter->EstDonneeSuivante());
  TObject* donnee = nullptr;
  lu.Formatter->LireNetDonnee(donnee, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"Erreur de désérialisation NetDonnee Alpha");
  EXPECT_TRUE(lu.Formatter->EstDonneeSuivante());
  lu.Formatter->LireNetDonnee(donnee, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_FALSE(lu.Formatter->EstDonneeSuivante());
}

TEST(NetDatabaseFormatter, TailleDeSectionDifferente) {
  TFluxBaseEssai essai = FichierEssai();
  essai.Donnees[0].Contenu = OctetsDepuisHex("07000000 AA");
  TBaseFmt lu(essai.Octets());
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  ASSERT_TRUE(lu.Formatter->EstDonneeSuivante());
  TObject* donnee = nullptr;
  try {
    lu.Formatter->LireNetDonnee(donnee, erreur);
    FAIL() << "taille acceptée";
  } catch (const EExceptionLectureStream& E) {
    EXPECT_EQ(E.Message(), u"Différence de taille écrite et lue de la netdonnee Alpha");
  }
}

TEST(NetDatabaseFormatter, TailleDeSectionAuDelaDuFlux) {
  std::vector<uint8_t> octets = FichierEssai().Octets();
  // The size of "Beta" (the last 4 bytes before its content) made huge.
  octets[octets.size() - 5] = 0x7F;
  TBaseFmt lu(octets);
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  TObject* donnee = nullptr;
  ASSERT_TRUE(lu.Formatter->EstDonneeSuivante());
  lu.Formatter->LireNetDonnee(donnee, erreur);
  ASSERT_TRUE(lu.Formatter->EstDonneeSuivante());
  EXPECT_THROW(lu.Formatter->LireNetDonnee(donnee, erreur), EExceptionLectureStream);
}

TEST(NetDatabaseFormatter, NombreDeSectionsDifferent) {
  TFluxBaseEssai essai = FichierEssai();
  essai.NombreNetDonnees = 3;
  TBaseFmt lu(essai.Octets());
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  TObject* donnee = nullptr;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(lu.Formatter->EstDonneeSuivante());
    lu.Formatter->LireNetDonnee(donnee, erreur);
  }
  try {
    lu.Formatter->EstDonneeSuivante();
    FAIL() << "compte accepté";
  } catch (const EExceptionLectureStream& E) {
    EXPECT_EQ(E.Message(), u"Nombre de tables lues inférieur au nombre de tables écrites");
  }
}

struct CasEnteteRefuse {
  const char* nom;
  std::function<std::vector<uint8_t>()> octets;
  bool lever;
  bool erreurLectureFlux;
};

TEST(NetDatabaseFormatter, EntetesRefuses) {
  const std::vector<uint8_t> bon = FichierEssai().Octets();
  const CasEnteteRefuse cas[] = {
      {"entête de fichier tronqué", [&] { return std::vector<uint8_t>(bon.begin(), bon.begin() + 200); }, true, true},
      {"entête de fichier tronqué, sans exceptions", [&] { return std::vector<uint8_t>(bon.begin(), bon.begin() + 200); },
       false, false},
      {"entête de base tronqué, sans exceptions", [&] { return std::vector<uint8_t>(bon.begin(), bon.begin() + 290); },
       false, false},
      {"identifiant endommagé",
       [&] {
         auto o = bon;
         o[280] = 60;
         return o;
       },
       true, false},
      {"premier tag autre que PARAM",
       [&] {
         auto o = bon;
         o[324] = 'X';
         return o;
       },
       true, false},
      {"taille de PARAM au-delà du flux",
       [&] {
         auto o = bon;
         o[332] = 0x40;
         return o;
       },
       true, false},
  };
  for (const auto& c : cas) {
    TBaseFmt lu(c.octets());
    lu.Formatter->SetLeverExceptions(c.lever);
    IPtr<IResultat> erreur;
    try {
      lu.Formatter->LireEntete(erreur);
      ADD_FAILURE() << c.nom << " : accepté";
    } catch (const EExceptionLectureStream& E) {
      EXPECT_FALSE(c.erreurLectureFlux) << c.nom;
      EXPECT_EQ(E.Message(), u"LireEnteteFichier " + lu.NomComplet() + u" : Erreur chargement") << c.nom;
    } catch (const EReadError&) {
      EXPECT_TRUE(c.erreurLectureFlux) << c.nom;
    }
  }
}

TEST(NetDatabaseFormatter, ParametresQuiNeFinissentPasALeurTaille) {
  for (bool unOctetDeTrop : {false, true}) {
    TFluxBaseEssai essai = FichierEssai();
    if (!unOctetDeTrop) essai.Parametres.push_back(0xEE);
    TBaseFmt lu(essai.Octets());
    lu.Base.Fichier()->FLireUnOctetDeTrop = unOctetDeTrop;
    IPtr<IResultat> erreur;
    EXPECT_THROW(lu.Formatter->LireEntete(erreur), EExceptionLectureStream);
  }
}

TEST(NetDatabaseFormatter, ErreurDesParametresRendue) {
  TBaseFmt lu(FichierEssai().Octets());
  lu.Base.Fichier()->FErreurLecture = true;
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"paramètres illisibles");
}

// ------------------------------------------------------------ commands

TEST(NetDatabaseFormatter, CommandesAjouteesEnFinEtReluesDansLOrdre) {
  DeclarerCommandesFmt();
  TBaseFmt c(FichierEssai().Octets());
  c.Flux->SetPosition(100);
  TCommandeFmt premiere;
  premiere.FValeur = 11;
  TCommandeFmtSansAlias seconde;
  seconde.FValeur = -3;
  IPtr<IResultat> erreur;
  c.Formatter->EcrireCommande(&premiere, erreur);
  EXPECT_FALSE(erreur);
  c.Flux->SetPosition(0);
  c.Formatter->EcrireCommande(&seconde, erreur);
  const std::vector<uint8_t> octets = c.Flux->Bytes();
  const size_t taille = FichierEssai().Octets().size();
  EXPECT_EQ(Hex(std::vector<uint8_t>(octets.begin() + static_cast<std::ptrdiff_t>(taille), octets.end())),
            "03000000" "434D44" "0A000000" "02000000" "4346" "0B000000"
            "03000000" "434D44" "1D000000" "15000000" "54434F4D4D414E4445464D5453414E53414C494153" "FDFFFFFF");

  TBaseFmt lu(octets);
  lu.Formatter->LireEntete(erreur);
  TObject* donnee = nullptr;
  while (lu.Formatter->EstDonneeSuivante()) lu.Formatter->LireNetDonnee(donnee, erreur);
  std::vector<int32_t> valeurs;
  std::vector<Chaine> classes;
  while (lu.Formatter->EstCommandeSuivante()) {
    TObject* objet = nullptr;
    lu.Formatter->LireCommande(objet, erreur);
    std::unique_ptr<TObject> commande(objet);
    ASSERT_NE(dynamic_cast<TCommandeFmt*>(objet), nullptr);
    valeurs.push_back(static_cast<TCommandeFmt*>(objet)->FValeur);
    classes.push_back(objet->ClassName());
  }
  EXPECT_EQ(valeurs, (std::vector<int32_t>{11, -3}));
  EXPECT_EQ(classes, (std::vector<Chaine>{u"TCommandeFmt", u"TCommandeFmtSansAlias"}));
}

TEST(NetDatabaseFormatter, CommandeMalDimensionneeOuNonCommande) {
  DeclarerCommandesFmt();
  const std::vector<uint8_t> fichier = FichierEssai().Octets();
  const auto lire = [&](const std::string& ACommande) {
    std::vector<uint8_t> octets = fichier;
    const std::vector<uint8_t> commande = OctetsDepuisHex(ACommande);
    octets.insert(octets.end(), commande.begin(), commande.end());
    TBaseFmt lu(octets);
    IPtr<IResultat> erreur;
    lu.Formatter->LireEntete(erreur);
    TObject* donnee = nullptr;
    while (lu.Formatter->EstDonneeSuivante()) lu.Formatter->LireNetDonnee(donnee, erreur);
    EXPECT_TRUE(lu.Formatter->EstCommandeSuivante());
    TObject* objet = nullptr;
    try {
      lu.Formatter->LireCommande(objet, erreur);
      delete objet;
      ADD_FAILURE() << ACommande << " : acceptée";
    } catch (const EExceptionLectureStream& E) {
      EXPECT_EQ(E.Message(), u"LireCommande " + lu.NomComplet() + u" : Erreur chargement");
    }
  };
  // Size one byte too large, then a size beyond the stream.
  lire("03000000 434D44 0B000000 02000000 4346 0B000000 00");
  lire("03000000 434D44 FF000000 02000000 4346 0B000000");
  // A serialisable object that is not a command.
  lire("03000000 434D44 14000000 0F000000 54504153554E45434F4D4D414E4445 00");
}

// A base file whose command section (27 bytes) names a result, "TERREUR":
// results go with their last reference, so the section cannot give a command
// its reader would own; it is refused naming the class, and nothing read is
// freed twice.
TEST(NetDatabaseFormatter, SectionDeCommandeNommantUnResultatRefusee) {
  DeclarerResultats();
  const std::string fichier =
      // File header: signature 0, layout 1.1, "VIRAMEL" and 248 zero bytes, 21.0.0.15.
      "0000" "01" "01" "07" "56495241 4D454C" + std::string(496, '0') + "15000000 00000000 00000000 0F000000"
      // Base header: no stored datum, the identifier, padding.
      "00000000" "26" "7B30463845334232412D314334442D344535462D384139422D3043314432453346344135427D" "00"
      // "PARAM", size 10, the parameter block "école".
      "05000000 504152414D" "0A000000" "06000000 C3A9636F6C65"
      // "CMD", size 27: "TERREUR", no sub-result, the message "mauvaise".
      "03000000 434D44" "1B000000" "07000000 54455252455552" "00000000" "08000000 6D61757661697365";
  TBaseFmt lu(OctetsDepuisHex(fichier));
  IPtr<IResultat> erreur;
  lu.Formatter->LireEntete(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(lu.Base.Fichier()->FLu, u"école");
  EXPECT_FALSE(lu.Formatter->EstDonneeSuivante());
  ASSERT_TRUE(lu.Formatter->EstCommandeSuivante());
  TObject* objet = nullptr;
  try {
    lu.Formatter->LireCommande(objet, erreur);
    delete objet;
    ADD_FAILURE() << "commande acceptée";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find(u"\"TERREUR\""), Chaine::npos) << VersUtf8(e.Message());
  }
  EXPECT_EQ(objet, nullptr);
}

TEST(NetDatabaseFormatter, EchecDEcritureDeCommande) {
  TBaseFmt c(FichierEssai().Octets());
  TPasUneCommande pasUneCommande;
  IPtr<IResultat> erreur;
  EXPECT_THROW(c.Formatter->EcrireCommande(&pasUneCommande, erreur), EExceptionEcritureCommande);
}

// ------------------------------------------------------------ class operations

TEST(NetDatabaseFormatter, LireVersionSansDeplacer) {
  TSourceEssai source(FichierEssai().Octets());
  source.FFlux.SetPosition(300);
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(source.FNetFormatter.LireVersion(version, produit), 1);
  EXPECT_TRUE(Type_ProduitMorvaneKelsa::VersionsEgales(version, kVersion));
  EXPECT_EQ(produit, PMK_VIRAMEL);
  EXPECT_EQ(source.FFlux.GetPosition(), 300);

  TSourceEssai courte(std::vector<uint8_t>(100, 0));
  courte.FFlux.SetPosition(42);
  EXPECT_EQ(courte.FNetFormatter.LireVersion(version, produit), -1);
  EXPECT_EQ(courte.FFlux.GetPosition(), 42);
  EXPECT_TRUE(courte.FNetFormatter.GetLeverExceptions());
}

TEST(NetDatabaseFormatter, ClasseDuRegistre) {
  class TListeEssai : public TListeNetFormatterClass {
   protected:
    void Declarer() override {
      FClasseCourante = ClasseNetFormatter<TNetDatabaseFormatterEssai>();
      FClasses = {FClasseCourante};
    }
  };
  EXPECT_TRUE(TNetDatabaseFormatter::Accepte(0, u".vlm", nullptr));
  EXPECT_FALSE(TNetDatabaseFormatter::Accepte(0x0B50, u".vlm", nullptr));
  const IPtr<IListeNetFormatterClass> liste(new TListeEssai());
  TSourceEssai source(FichierEssai().Octets());
  TNetFormatterClass classe = nullptr;
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(liste->LireVersion(&source.FFormatter, u".vlm", classe, version, produit), 1);
  EXPECT_EQ(classe, ClasseNetFormatter<TNetDatabaseFormatterEssai>());
  EXPECT_EQ(produit, PMK_VIRAMEL);
  EXPECT_EQ(version.NomApplication, u"VIRAMEL");
  EXPECT_EQ(TNetDatabaseFormatterEssai(&source.FFormatter).FormatCommandes(), TFSFichierCommandes::Classe());
  EXPECT_TRUE(Supports<INetFormatterMonoFichier>(static_cast<IFormatter*>(&source.FNetFormatter)));
}

}  // namespace NetDatabaseFormatterTest
