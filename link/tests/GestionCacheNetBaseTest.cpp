// The local base cache: the file's name by identifier and user kind, its
// layout to the byte under a test key pair (link/tests/data), the key block
// checked on its own terms, what an altered or short file gives, a copy
// written from a base and read back with its fingerprints, the pair made at
// the first write and kept private, and the writing on the loading event
// (once the event's other handlers are done, saved by the cache's thread).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "datacore/NetBase.h"
#include "datacore/Progression.h"
#include "datacore/tests/ProgressionEssai.h"
#include "datacore/SqueletteNetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ChiffreurAES128.h"
#include "foundation/Cryptage.h"
#include "foundation/Fichier.h"
#include "foundation/Hachage.h"
#include "foundation/Repertoire.h"
#include "link/GestionCacheNetBase.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/tests/AidesBaseFlux.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/CheminsSysteme.h"
#include "platform/CompressionZlib.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "shell/OptionsProduits.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"

namespace GestionCacheNetBaseTest {

using AidesBaseFlux::LireOctets;
using AidesBaseFlux::TBaseFluxEssai;
using AidesBaseFlux::TDossierEssai;

std::string CheminDonnee(const std::string& ANom) {
  return DossierSourcesEssai() + "/link/tests/data/" + ANom;
}

TypePaireExposants2048 PaireEssai() {
  const std::vector<uint8_t> octets = LireOctets(DepuisUtf8(CheminDonnee("cle-cache-essai.bin")));
  TypePaireExposants2048 paire;
  EXPECT_EQ(octets.size(), 768u);
  if (octets.size() != 768) return paire;
  std::memcpy(paire.Module.data(), octets.data(), 256);
  std::memcpy(paire.ExposantChiffrement.data(), octets.data() + 256, 256);
  std::memcpy(paire.ExposantDechiffrement.data(), octets.data() + 512, 256);
  return paire;
}

// Key 00..0F, vector 10..1F, when fixed.
class TCacheEssai : public TGestionCacheNetBase {
 public:
  using TGestionCacheNetBase::TGestionCacheNetBase;
  bool Fixe = false;

 protected:
  void TirerCleEtVecteur(TypeCle16& ACle, TypeCle16& AVecteur) override {
    if (!Fixe) return TGestionCacheNetBase::TirerCleEtVecteur(ACle, AVecteur);
    for (uint8_t i = 0; i < 16; ++i) {
      ACle[i] = i;
      AVecteur[i] = static_cast<uint8_t>(16 + i);
    }
  }
};

// The progress windows the cache opens: each call, in order.
class TProgressionCache : public ProgressionEssai::TProgressionMuette, public IInstanciateurProgression {
 public:
  TProgressionCache() : TProgressionMuette(false) {}
  void CreerProgression(const Chaine& ATexte, TypeOptionsProgression AOptions,
                        IPtr<IProgression>& AProgression) override {
    Appels.push_back("creer " + VersUtf8(ATexte) + " " + std::to_string(AOptions));
    AProgression = IPtr<IProgression>(static_cast<IProgression*>(this));
  }
  void SetTexte(const Chaine& ATexte) override { Appels.push_back("texte " + VersUtf8(ATexte)); }
  void Afficher() override { Appels.push_back("afficher"); }
  void Masquer() override { Appels.push_back("masquer"); }
  std::vector<std::string> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TProgressionCache, IInstanciateurProgression>(this, AIID, AObj) ||
           TProgressionMuette::ChercherInterface(AIID, AObj);
  }
};

class GestionCacheNetBase : public ::testing::Test {
 protected:
  void SetUp() override {
    TDirectory::FixerRacineDonnees(FRacine.Chemin());
    FUtilisateur = IPtr<TGestionUtilisateurConnecte>(new TGestionUtilisateurConnecte(nullptr));
    FCache = IPtr<TCacheEssai>(new TCacheEssai(
        IPtr<IInformationApplication>(new AidesBaseFlux::TInformationFluxEssai()),
        IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassViraMel()),
        IPtr<IDecoupeurDonneesBrutes>(new TDecoupeurDonneesBrutesStandard(1024)),
        IPtr<IInstanciateurProgression>(static_cast<IInstanciateurProgression*>(&FFenetres)),
        IPtr<IGestionUtilisateurConnecte>(static_cast<IGestionUtilisateurConnecte*>(FUtilisateur.get()))));
  }
  void TearDown() override { TDirectory::FixerRacineDonnees(Chaine()); }

  void Genre(uint8_t AGenre) {
    FUtilisateur->EnregistrerLogin(NonAutorise, static_cast<TypeGenreUtilisateur>(AGenre), 0, 0);
  }
  Chaine Repertoire() const { return FRacine.Chemin() + u"commun/MorvaneKelsa/VIRAMEL-21-3/"; }
  // Runs what the main loop holds (the copy posted by the loading event),
  // then waits for the copy's saving.
  void TerminerEcriture() {
    while (TraiterMessagePret()) {
    }
    FCache->AttendreEcriture();
  }

  TProgressionCache FFenetres;
  TDossierEssai FRacine;
  TDossierEssai FBases;
  IPtr<TGestionUtilisateurConnecte> FUtilisateur;
  IPtr<TCacheEssai> FCache;
};

TEST_F(GestionCacheNetBase, NomDuFichier) {
  struct Cas {
    const char16_t* identifiant;
    uint8_t genre;
    Chaine nom;
  };
  const Cas cas[] = {
      {u"Base-1_x", 4, u"Base-1_x_04.cnb"},
      {u"Base-1_x", 0x1A, u"Base-1_x_1A.cnb"},
      // Anything else than [A-Za-z0-9_-] is named by its digest.
      {u"{5E0D3C2A-7A41-4C43-9A6B-2F1E8D7C6B5A}", 0, u""},
      {u"../../etc/x", 0, u""},
      {u"", 1, u""},
  };
  for (const Cas& c : cas) {
    const Chaine chemin = FCache->CheminFichierCache(c.identifiant, c.genre);
    ASSERT_EQ(chemin.rfind(Repertoire(), 0), 0u) << VersUtf8(chemin);
    const Chaine nom = chemin.substr(Repertoire().size());
    if (!c.nom.empty()) {
      EXPECT_EQ(nom, c.nom);
      continue;
    }
    const TypeHachageMD5 empreinte = Hachage::MD5Chaine(c.identifiant);
    EXPECT_EQ(nom, Cryptage::BinaireEnHexa(empreinte.data(), 16) + Format(u"_%.2x.cnb", {c.genre}));
  }
}

TEST_F(GestionCacheNetBase, FichierEtalon) {
  FCache->DefinirPaireExposants(PaireEssai());
  FCache->Fixe = true;
  const std::vector<uint8_t> clair{'c', 'o', 'p', 'i', 'e'};
  const std::vector<uint8_t> fichier = FCache->ChiffrerCache(clair);
  // Made apart from the program: the block raised with Python's integers, the
  // ciphertext by the openssl command.
  const std::string etalon = CheminDonnee("cache-essai.cnb");
  EXPECT_EQ(AidesReseau::Hexa(fichier), AidesReseau::Hexa(LireOctets(DepuisUtf8(etalon))));

  // 256-byte key block, uint32 N, N bytes of AES-128-CBC.
  ASSERT_EQ(fichier.size(), 256u + 4 + 16);
  EXPECT_EQ(AidesReseau::Hexa(std::vector<uint8_t>(fichier.begin() + 256, fichier.begin() + 260)), "10000000");
  // The block, reversed, raised to the unwrap exponent, reversed again.
  const TypePaireExposants2048 paire = PaireEssai();
  TypeNombre2048 nombre{}, resultat{};
  std::reverse_copy(fichier.begin(), fichier.begin() + 256, nombre.begin());
  ASSERT_TRUE(ExponentiationModulaire2048(nombre, paire.ExposantDechiffrement, paire.Module, resultat));
  std::vector<uint8_t> bloc(resultat.rbegin(), resultat.rend());
  EXPECT_EQ(bloc[0], 0);
  EXPECT_EQ(bloc[1], 2);
  Cryptage::TypeEtatCryptage etat;
  const uint8_t cle[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  Cryptage::InitialiserFlux(etat, cle, 16);
  for (int i = 0; i < 205; ++i) {
    uint8_t attendu = static_cast<uint8_t>(Cryptage::MotSuivant(etat) & 0xFF);
    if (attendu == 0) attendu = 255;
    ASSERT_EQ(bloc[2 + i], attendu) << i;
  }
  EXPECT_EQ(bloc[207], 0);
  EXPECT_EQ(AidesReseau::Hexa(std::vector<uint8_t>(bloc.begin() + 208, bloc.begin() + 240)),
            "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
  const TypeHachageMD5 empreinte = Hachage::MD5Buffer(bloc.data() + 208, 32);
  EXPECT_TRUE(std::equal(empreinte.begin(), empreinte.end(), bloc.begin() + 240));
  // The ciphertext under K and V.
  TypeCleChiffrement k;
  std::copy(cle, cle + 16, k.begin());
  TChiffreurAES128 aes(k, TChiffreurAES128::ModeCBC);
  TypeVecteurInitialisation v;
  for (uint8_t i = 0; i < 16; ++i) v[i] = static_cast<uint8_t>(16 + i);
  aes.SetVecteurInitialisation(v);
  EXPECT_EQ(aes.Dechiffrer(fichier.data() + 260, 16), clair);
  EXPECT_EQ(FCache->DechiffrerCache(fichier), clair);
}

TEST_F(GestionCacheNetBase, BlocOuTailleAlteres) {
  FCache->DefinirPaireExposants(PaireEssai());
  const std::vector<uint8_t> clair(100, 7);
  const std::vector<uint8_t> fichier = FCache->ChiffrerCache(clair);
  for (size_t rang : {size_t{0}, size_t{1}, size_t{100}, size_t{255}}) {
    std::vector<uint8_t> altere = fichier;
    altere[rang] ^= 0x01;
    try {
      FCache->DechiffrerCache(altere);
      ADD_FAILURE() << "byte " << rang;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Problème déchiffrement clé AES") << rang;
    }
  }
  // N against the file's size, either way; a file shorter than its header.
  for (int delta : {-1, 1}) {
    std::vector<uint8_t> altere = fichier;
    if (delta < 0)
      altere.pop_back();
    else
      altere.push_back(0);
    EXPECT_THROW(FCache->DechiffrerCache(altere), Exception) << delta;
  }
  EXPECT_THROW(FCache->DechiffrerCache(std::vector<uint8_t>(fichier.begin(), fichier.begin() + 259)), Exception);
  // Another pair cannot read it.
  TypePaireExposants2048 autre;
  ASSERT_TRUE(GenererPaireExposants2048(autre));
  FCache->DefinirPaireExposants(autre);
  EXPECT_THROW(FCache->DechiffrerCache(fichier), Exception);
}

TEST_F(GestionCacheNetBase, CopieEcriteRelueAvecEmpreintes) {
  TBaseFluxEssai base;
  const std::vector<uint8_t> fichierBase = base.Creer(FBases.Chemin(), 40);
  Genre(2);
  // No copy yet.
  std::vector<uint8_t> empreintes{1};
  std::unique_ptr<TSqueletteNetFichier> squelette;
  std::unique_ptr<TBinaryFormatter> lecteur;
  EXPECT_FALSE(FCache->RecupererEmpreintes(base.Identifiant(), empreintes, squelette, lecteur));
  EXPECT_TRUE(empreintes.empty());

  FCache->EcrireCache(base.Base.get(), nullptr);
  Chaine chemin;
  FCache->NomFichierCache(base.Base.get(), chemin);
  EXPECT_EQ(chemin, FCache->CheminFichierCache(base.Identifiant(), 2));
  struct stat infos {};
  ASSERT_EQ(::stat(CheminNatif(chemin).c_str(), &infos), 0);
  EXPECT_EQ(infos.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(CheminNatif(Repertoire() + u"CleCache.bin").c_str(), &infos), 0);
  EXPECT_EQ(infos.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(CheminNatif(Repertoire()).c_str(), &infos), 0);
  EXPECT_EQ(infos.st_mode & 0777, 0700u);
  // The copy is not the base in clear.
  const std::vector<uint8_t> copie = LireOctets(chemin);
  EXPECT_EQ(std::search(copie.begin(), copie.end(), fichierBase.begin() + 64, fichierBase.begin() + 96), copie.end());

  ASSERT_TRUE(FCache->RecupererEmpreintes(base.Identifiant(), empreintes, squelette, lecteur));
  EXPECT_FALSE(empreintes.empty());
  ASSERT_TRUE(squelette);
  ASSERT_TRUE(lecteur);
  // The reader holds the base as it writes itself, less the 4-byte size of
  // its one file; only the parameter block, which carries the time of each
  // write, may differ from a later write.
  TMemoryStream ecrit;
  {
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &ecrit, false, nullptr);
    IPtr<IResultat> erreur;
    base.Base->Ecrire(&formatter, nullptr, erreur, nullptr);
  }
  const std::vector<uint8_t> octetsEcrits = ecrit.Octets();
  ASSERT_GT(octetsEcrits.size(), 4u);
  TMemoryStream* flux = dynamic_cast<TMemoryStream*>(lecteur->GetStream());
  ASSERT_NE(flux, nullptr);
  const std::vector<uint8_t> copieLue = flux->Octets();
  ASSERT_EQ(copieLue.size() + 4, octetsEcrits.size());
  const TElementSquelette* parametres = nullptr;
  for (int32_t i = 0; i < squelette->GetNombreElements(); ++i)
    if (squelette->GetElement(i).FNom == cNomElementParametres) parametres = &squelette->GetElement(i);
  ASSERT_NE(parametres, nullptr);
  for (size_t i = 0; i < copieLue.size(); ++i) {
    const bool dansParametres = static_cast<int64_t>(i) >= parametres->FDebut &&
                                static_cast<int64_t>(i) < parametres->FDebut + parametres->FTaille;
    if (!dansParametres) {
      ASSERT_EQ(copieLue[i], octetsEcrits[4 + i]) << i;
    }
  }

  // The other kind of user has no copy.
  Genre(4);
  EXPECT_FALSE(FCache->RecupererEmpreintes(base.Identifiant(), empreintes, squelette, lecteur));
  EXPECT_FALSE(lecteur);
  FCache->EcrireCache(base.Base.get(), nullptr);
  EXPECT_TRUE(TFile::Exists(FCache->CheminFichierCache(base.Identifiant(), 2)));
  EXPECT_TRUE(TFile::Exists(FCache->CheminFichierCache(base.Identifiant(), 4)));

  // A new cache object reads the pair kept in the folder.
  IPtr<TCacheEssai> autre(new TCacheEssai(
      IPtr<IInformationApplication>(new AidesBaseFlux::TInformationFluxEssai()),
      IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassViraMel()),
      IPtr<IDecoupeurDonneesBrutes>(new TDecoupeurDonneesBrutesStandard(1024)), nullptr,
      IPtr<IGestionUtilisateurConnecte>(static_cast<IGestionUtilisateurConnecte*>(FUtilisateur.get()))));
  EXPECT_TRUE(autre->RecupererEmpreintes(base.Identifiant(), empreintes, squelette, lecteur));

  // An altered key block: no copy, nothing raised.
  std::vector<uint8_t> altere = LireOctets(chemin);
  altere[17] ^= 0x40;
  AidesBaseFlux::EcrireOctets(chemin, altere);
  Genre(2);
  EXPECT_FALSE(FCache->RecupererEmpreintes(base.Identifiant(), empreintes, squelette, lecteur));
  EXPECT_TRUE(empreintes.empty());
  EXPECT_FALSE(squelette);
  EXPECT_FALSE(lecteur);
}

TEST_F(GestionCacheNetBase, ReconstitutionRateeDonneVide) {
  TBaseFluxEssai base;
  base.Creer(FBases.Chemin(), 10);
  FCache->EcrireCache(base.Base.get(), nullptr);
  std::vector<uint8_t> empreintes;
  std::unique_ptr<TSqueletteNetFichier> squelette;
  std::unique_ptr<TBinaryFormatter> lecteur;
  ASSERT_TRUE(FCache->RecupererEmpreintes(base.Identifiant(), empreintes, squelette, lecteur));
  std::vector<uint8_t> complet{1};
  FCache->ReconstituerFlux({1, 2, 3, 4, 5}, lecteur.get(), *squelette, complet);
  EXPECT_TRUE(complet.empty());
}

TEST_F(GestionCacheNetBase, EcritureSurChangementDeChargement) {
  TBaseFluxEssai base;
  base.Creer(FBases.Chemin(), 10);
  FCache->SurveillerBase(base.Base.get());
  const Chaine chemin = FCache->CheminFichierCache(base.Identifiant(), 0);
  auto changer = [&] { base.Base->EvenementNetBase().Invoke()(base.Base.get(), evt_ChargementBaseChange); };
  struct Cas {
    const char* nom;
    bool chargee;
    bool enLecture;
    TypeEvenementNetBase evenement;
    bool ecrit;
  };
  const Cas cas[] = {
      {"déchargée", false, false, evt_ChargementBaseChange, false},
      {"en lecture", true, true, evt_ChargementBaseChange, false},
      {"autre événement", true, false, evt_FinLectureBase, false},
      {"chargée", true, false, evt_ChargementBaseChange, true},
  };
  for (const Cas& c : cas) {
    TFile::Delete(chemin);
    if (c.chargee)
      base.Base->DebuterOperation(onb_Chargee);
    else
      base.Base->TerminerOperation(onb_Chargee);
    if (c.enLecture)
      base.Base->DebuterOperation(onb_Lecture);
    else
      base.Base->TerminerOperation(onb_Lecture);
    base.Base->EvenementNetBase().Invoke()(base.Base.get(), c.evenement);
    // Whoever handles the event after the cache (the publication) does not
    // wait for the copy: it is made from the main loop, then saved.
    EXPECT_FALSE(TFile::Exists(chemin)) << c.nom;
    EXPECT_EQ(FCache->EcritureEnCours(), c.ecrit) << c.nom;
    TerminerEcriture();
    EXPECT_EQ(TFile::Exists(chemin), c.ecrit) << c.nom;
  }
  // The cache's own write leaves no operation behind.
  EXPECT_FALSE(base.Base->EstOperationEnCours(onb_EcritureSansSession));
  // Unloaded, or read again, before the main loop comes to the copy: none.
  for (const bool relue : {false, true}) {
    TFile::Delete(chemin);
    changer();
    if (relue)
      base.Base->DebuterOperation(onb_Lecture);
    else
      base.Base->TerminerOperation(onb_Chargee);
    changer();
    TerminerEcriture();
    EXPECT_FALSE(TFile::Exists(chemin)) << (relue ? "relue" : "déchargée");
    base.Base->TerminerOperation(onb_Lecture);
    base.Base->DebuterOperation(onb_Chargee);
  }
  // A base whose data version is empty is never written.
  TFile::Delete(chemin);
  base.Base->SetVersionDonnees(TypeVersion(), false);
  changer();
  TerminerEcriture();
  EXPECT_FALSE(TFile::Exists(chemin));
  base.Base->TerminerOperation(onb_Chargee);
}

// The copy of a loaded base shows its window around the base's writing
// while the common option asks for it; none otherwise.
TEST_F(GestionCacheNetBase, FenetreDeLaCopieSelonLOption) {
  TBaseFluxEssai base;
  base.Creer(FBases.Chemin(), 10);
  FCache->SurveillerBase(base.Base.get());
  base.Base->DebuterOperation(onb_Chargee);
  const bool avant = GOptionsCommunProduits.DebugGestionCache.AffichePatience;
  for (const bool option : {true, false}) {
    GOptionsCommunProduits.DebugGestionCache.AffichePatience = option;
    FFenetres.Appels.clear();
    base.Base->EvenementNetBase().Invoke()(base.Base.get(), evt_ChargementBaseChange);
    TerminerEcriture();
    EXPECT_TRUE(TFile::Exists(FCache->CheminFichierCache(base.Identifiant(), 0)));
    if (!option) {
      EXPECT_TRUE(FFenetres.Appels.empty());
      continue;
    }
    ASSERT_GE(FFenetres.Appels.size(), 3u);
    EXPECT_EQ(FFenetres.Appels.front(), "creer Ecriture du cache en cours 32");
    EXPECT_EQ(FFenetres.Appels[1], "afficher");
    EXPECT_EQ(FFenetres.Appels.back(), "masquer");
  }
  GOptionsCommunProduits.DebugGestionCache.AffichePatience = avant;
  base.Base->TerminerOperation(onb_Chargee);
}

// A base that goes before the main loop comes to its copy is not touched.
TEST_F(GestionCacheNetBase, BaseDetruiteAvantSaCopie) {
  const Chaine chemin = [&] {
    TBaseFluxEssai base;
    base.Creer(FBases.Chemin(), 10);
    FCache->SurveillerBase(base.Base.get());
    base.Base->DebuterOperation(onb_Chargee);
    base.Base->EvenementNetBase().Invoke()(base.Base.get(), evt_ChargementBaseChange);
    EXPECT_TRUE(FCache->EcritureEnCours());
    return FCache->CheminFichierCache(base.Identifiant(), 0);
  }();
  EXPECT_FALSE(FCache->EcritureEnCours());
  TerminerEcriture();
  EXPECT_FALSE(TFile::Exists(chemin));
}

}  // namespace GestionCacheNetBaseTest
