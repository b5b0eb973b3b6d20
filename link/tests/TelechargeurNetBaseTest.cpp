// The download of the published base and of the user's parameters from the
// simulated main server serving a base file: whole without a cache, then
// through the cache (fingerprints sent, the changed parts received and the
// whole file rebuilt), exactly one full download when the copy's key block
// is altered or the rebuild fails, the stream passed on unchanged when the
// server answers FluxPartiel False, and the parameters read into the base.
// MK_FICHIER_BASE_FLUX names another base file to run the round trip on
// (the generated school base, say).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "datacore/NetBase.h"
#include "datacore/SqueletteNetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Fichier.h"
#include "foundation/Repertoire.h"
#include "link/GestionCacheNetBase.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/TelechargeurNetBase.h"
#include "link/tests/AidesBaseFlux.h"
#include "platform/BoucleMessages.h"
#include "platform/CheminsSysteme.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace TelechargeurNetBaseTest {

using AidesBaseFlux::LireOctets;
using AidesBaseFlux::TBaseFluxEssai;
using AidesBaseFlux::TDossierEssai;
using Lignes = std::vector<std::string>;

// The base stream: the base's name, then the file as one size-prefixed
// block, and nothing after.
struct TFluxBaseLu {
  Chaine Nom;
  std::vector<uint8_t> Fichier;
};
TFluxBaseLu LireFluxBase(TStream& AFlux) {
  TFluxBaseLu lu;
  AFlux.SetPosition(0);
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &AFlux, false, nullptr);
  formatter.ReadString(lu.Nom);
  int32_t taille = 0;
  formatter.ReadInteger(taille);
  EXPECT_EQ(taille, AFlux.GetSize() - AFlux.GetPosition());
  lu.Fichier.resize(static_cast<size_t>(taille));
  if (taille > 0) formatter.ReadBuffer(lu.Fichier.data(), taille);
  return lu;
}

// The cache whose rebuilds fail: what is received is cut short.
class TCacheReconstitutionRatee : public TObjetInterfacable, public IGestionCacheNetBase {
 public:
  explicit TCacheReconstitutionRatee(IGestionCacheNetBase* ACache) : TObjetInterfacable(true), FCache(ACache) {}
  bool RecupererEmpreintes(const Chaine& AIdentifiant, std::vector<uint8_t>& AEmpreintes,
                           std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                           std::unique_ptr<TBinaryFormatter>& ALecteur) override {
    return FCache->RecupererEmpreintes(AIdentifiant, AEmpreintes, ASquelette, ALecteur);
  }
  void ReconstituerFlux(const std::vector<uint8_t>& ARecus, TBinaryFormatter* ALecteur,
                        const TSqueletteNetFichier& ASquelette, std::vector<uint8_t>& AComplet) override {
    std::vector<uint8_t> recus = ARecus;
    recus.resize(recus.size() / 2);
    ++Reconstitutions;
    FCache->ReconstituerFlux(recus, ALecteur, ASquelette, AComplet);
  }
  void SurveillerBase(TNetBase* ANetBase) override { FCache->SurveillerBase(ANetBase); }
  void EcrireCache(TNetBase* ANetBase, IProgression* AProgression) override {
    FCache->EcrireCache(ANetBase, AProgression);
  }
  void NomFichierCache(TNetBase* ANetBase, Chaine& AChemin) override { FCache->NomFichierCache(ANetBase, AChemin); }
  int Reconstitutions = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCacheReconstitutionRatee, IGestionCacheNetBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<IGestionCacheNetBase> FCache;
};

class TelechargeurNetBase : public ::testing::Test {
 protected:
  void SetUp() override {
    TDirectory::FixerRacineDonnees(FRacine.Chemin());
    FCache = IPtr<TGestionCacheNetBase>(new TGestionCacheNetBase(
        IPtr<IInformationApplication>(new AidesBaseFlux::TInformationFluxEssai()),
        IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassViraMel()),
        IPtr<IDecoupeurDonneesBrutes>(
            new TDecoupeurDonneesBrutesStandard(TDecoupeurDonneesBrutesStandard::cTailleBlocProgramme)),
        nullptr, nullptr));
  }
  void TearDown() override { TDirectory::FixerRacineDonnees(Chaine()); }

  // Downloads both streams with ACache under AIdentifiant; the server's
  // lines of the two transfers.
  Lignes Telecharger(IGestionCacheNetBase* ACache, const Chaine& AIdentifiant, std::unique_ptr<TStream>& ABase,
                     std::unique_ptr<TStream>& AParametres) {
    IPtr<TTelechargeurNetBaseServeurPublie> telechargeur(
        new TTelechargeurNetBaseServeurPublie(IPtr<IGestionCacheNetBase>(ACache), AIdentifiant, {}));
    Chaine message = u"?";
    telechargeur->Telecharger(nullptr, 0, 3, 4, ABase, AParametres, message);
    EXPECT_TRUE(message.empty());
    // Up to the end of the parameters' transfer, the last one.
    Lignes lignes;
    for (bool parametres = false; !parametres;) {
      const Lignes partie = FLiaison.LignesFlux("FLUX termine");
      if (partie.empty()) break;
      lignes.insert(lignes.end(), partie.begin(), partie.end());
      for (const std::string& ligne : partie)
        parametres |= ligne.find(" TInfosFluxParametresUtilisateur ") != std::string::npos;
    }
    return lignes;
  }
  // The base transfers' description lines.
  static Lignes DemandesBase(const Lignes& ALignes) {
    Lignes demandes;
    for (const std::string& ligne : ALignes)
      if (ligne.find(" TInfosProductionFluxNetBase ") != std::string::npos)
        demandes.push_back(ligne.substr(ligne.find(" empreintes=") + 1));
    return demandes;
  }

  TDossierEssai FRacine;
  TDossierEssai FBases;
  AidesBaseFlux::TLiaisonFluxEssai FLiaison;
  IPtr<TGestionCacheNetBase> FCache;
};

TEST_F(TelechargeurNetBase, SansCacheFluxInchange) {
  TBaseFluxEssai base;
  const std::vector<uint8_t> fichier = base.Creer(FBases.Chemin(), 30);
  ASSERT_TRUE(FLiaison.Connecter({"--base", CheminNatif(base.Chemin)}));
  std::unique_ptr<TStream> fluxBase, parametres;
  const Lignes demandes = DemandesBase(Telecharger(nullptr, base.Identifiant(), fluxBase, parametres));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].rfind("empreintes=0 ", 0), 0u) << demandes[0];
  EXPECT_NE(demandes[0].find(" partiel=0"), std::string::npos) << demandes[0];
  ASSERT_TRUE(fluxBase);
  ASSERT_TRUE(parametres);
  EXPECT_EQ(fluxBase->GetPosition(), 0);
  const TFluxBaseLu lu = LireFluxBase(*fluxBase);
  EXPECT_EQ(lu.Nom, u"Base" + base.Base->GetFichierParametres()->GetExtension());
  EXPECT_EQ(lu.Fichier, fichier);
  // No parameters served: one empty block.
  EXPECT_EQ(AidesReseau::Hexa(dynamic_cast<TMemoryStream&>(*parametres).Octets()), "00000000");
}

TEST_F(TelechargeurNetBase, PartielParLeCacheEtParametresLus) {
  TBaseFluxEssai base;
  base.Creer(FBases.Chemin(), 300);
  FCache->EcrireCache(base.Base.get(), nullptr);
  const std::vector<uint8_t> fichier = base.AjouterVilleEtEnregistrer(u"Orvault");
  // The user's parameters as the base writes them (a new base has none).
  TBytesStream octetsParametres;
  {
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &octetsParametres, false, nullptr);
    IPtr<IResultat> erreur;
    base.Base->EcrireParametresUtilisateur(&formatter, erreur);
    EXPECT_FALSE(erreur && erreur->EstErreur());
  }
  const Chaine cheminParametres = FBases.Chemin() + u"parametres.bin";
  AidesBaseFlux::EcrireOctets(cheminParametres, octetsParametres.Bytes());
  ASSERT_TRUE(FLiaison.Connecter({"--base", CheminNatif(base.Chemin), "--parametres", CheminNatif(cheminParametres)}));
  std::unique_ptr<TStream> fluxBase, parametres;
  const Lignes lignes = Telecharger(FCache.get(), base.Identifiant(), fluxBase, parametres);
  const Lignes demandes = DemandesBase(lignes);
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].rfind("empreintes=0 ", 0), std::string::npos) << demandes[0];
  EXPECT_NE(demandes[0].find(" partiel=1"), std::string::npos) << demandes[0];
  // Fewer bytes travelled than the file holds.
  const int64_t transmis = std::stoll(demandes[0].substr(demandes[0].find("taille=") + 7));
  EXPECT_LT(transmis, static_cast<int64_t>(fichier.size()) / 4);
  const TFluxBaseLu lu = LireFluxBase(*fluxBase);
  EXPECT_EQ(lu.Nom, u"Base" + base.Base->GetFichierParametres()->GetExtension());
  EXPECT_EQ(lu.Fichier, fichier);

  // The parameters stream is read into the base.
  parametres->SetPosition(0);
  TBinaryFormatterWithSize lecteur(TEncoding::UTF8(), true, parametres.get(), false, nullptr);
  IPtr<IResultat> erreur;
  base.Base->LireInfosUtilisateurDansStream(&lecteur, nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(parametres->GetPosition(), parametres->GetSize());
}

TEST_F(TelechargeurNetBase, BlocCleAltereUnSeulTelechargementComplet) {
  TBaseFluxEssai base;
  base.Creer(FBases.Chemin(), 50);
  FCache->EcrireCache(base.Base.get(), nullptr);
  const std::vector<uint8_t> fichier = base.AjouterVilleEtEnregistrer(u"Orvault");
  Chaine chemin;
  FCache->NomFichierCache(base.Base.get(), chemin);
  std::vector<uint8_t> copie = LireOctets(chemin);
  copie[100] ^= 0x01;
  AidesBaseFlux::EcrireOctets(chemin, copie);
  ASSERT_TRUE(FLiaison.Connecter({"--base", CheminNatif(base.Chemin)}));
  std::unique_ptr<TStream> fluxBase, parametres;
  const Lignes demandes = DemandesBase(Telecharger(FCache.get(), base.Identifiant(), fluxBase, parametres));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].rfind("empreintes=0 ", 0), 0u) << demandes[0];
  EXPECT_EQ(LireFluxBase(*fluxBase).Fichier, fichier);
}

TEST_F(TelechargeurNetBase, ReconstitutionRateeUnSeulTelechargementComplet) {
  TBaseFluxEssai base;
  base.Creer(FBases.Chemin(), 50);
  FCache->EcrireCache(base.Base.get(), nullptr);
  const std::vector<uint8_t> fichier = base.AjouterVilleEtEnregistrer(u"Orvault");
  ASSERT_TRUE(FLiaison.Connecter({"--base", CheminNatif(base.Chemin)}));
  IPtr<TCacheReconstitutionRatee> cache(new TCacheReconstitutionRatee(FCache.get()));
  std::unique_ptr<TStream> fluxBase, parametres;
  const Lignes demandes = DemandesBase(Telecharger(cache.get(), base.Identifiant(), fluxBase, parametres));
  ASSERT_EQ(demandes.size(), 2u);
  EXPECT_EQ(demandes[0].rfind("empreintes=0 ", 0), std::string::npos) << demandes[0];
  EXPECT_NE(demandes[0].find(" partiel=1"), std::string::npos) << demandes[0];
  EXPECT_EQ(demandes[1].rfind("empreintes=0 ", 0), 0u) << demandes[1];
  EXPECT_NE(demandes[1].find(" partiel=0"), std::string::npos) << demandes[1];
  EXPECT_EQ(cache->Reconstitutions, 1);
  EXPECT_EQ(LireFluxBase(*fluxBase).Fichier, fichier);
}

TEST_F(TelechargeurNetBase, FluxPartielFauxPasseInchange) {
  TBaseFluxEssai base;
  base.Creer(FBases.Chemin(), 20);
  FCache->EcrireCache(base.Base.get(), nullptr);
  // The server serves bytes it cannot cut into parts.
  std::vector<uint8_t> autre(5000);
  for (size_t i = 0; i < autre.size(); ++i) autre[i] = static_cast<uint8_t>(i * 13);
  const Chaine chemin = FBases.Chemin() + u"Autre.bin";
  AidesBaseFlux::EcrireOctets(chemin, autre);
  ASSERT_TRUE(FLiaison.Connecter({"--base", CheminNatif(chemin)}));
  std::unique_ptr<TStream> fluxBase, parametres;
  const Lignes demandes = DemandesBase(Telecharger(FCache.get(), base.Identifiant(), fluxBase, parametres));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].rfind("empreintes=0 ", 0), std::string::npos) << demandes[0];
  EXPECT_NE(demandes[0].find(" partiel=0"), std::string::npos) << demandes[0];
  const TFluxBaseLu lu = LireFluxBase(*fluxBase);
  EXPECT_EQ(lu.Nom, u"Autre.bin");
  EXPECT_EQ(lu.Fichier, autre);
}

// Any base file: downloaded whole, read into a base, which the cache copies
// when it becomes loaded; the next download is partial and rebuilds the
// server's bytes.
TEST_F(TelechargeurNetBase, AllerRetourDUnFichierDeBase) {
  TBaseFluxEssai source;
  Chaine chemin;
  if (const char* donne = std::getenv("MK_FICHIER_BASE_FLUX")) {
    chemin = DepuisCheminNatif(donne);
  } else {
    source.Creer(FBases.Chemin(), 200);
    chemin = source.Chemin;
  }
  const std::vector<uint8_t> fichier = LireOctets(chemin);
  ASSERT_FALSE(fichier.empty());
  ASSERT_TRUE(FLiaison.Connecter({"--base", CheminNatif(chemin)}));

  TBaseFluxEssai client;
  FCache->SurveillerBase(client.Base.get());
  std::unique_ptr<TStream> fluxBase, parametres;
  Lignes demandes = DemandesBase(Telecharger(FCache.get(), u"pas-encore", fluxBase, parametres));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].rfind("empreintes=0 ", 0), 0u);
  EXPECT_EQ(LireFluxBase(*fluxBase).Fichier, fichier);

  // Read as the client data module reads it: the name, then the base.
  fluxBase->SetPosition(0);
  {
    TBinaryFormatter nom(TEncoding::UTF8(), true, fluxBase.get(), false, nullptr);
    Chaine lu;
    nom.ReadString(lu);
  }
  TBinaryFormatterWithSize lecteur(TEncoding::UTF8(), true, fluxBase.get(), false, nullptr);
  IPtr<IResultat> erreur;
  client.Base->LireDepuisFluxAgglomere(&lecteur, nullptr, erreur);
  ASSERT_TRUE(client.Base->EstOperationEnCours(onb_Chargee));
  const Chaine identifiant = client.Identifiant();
  ASSERT_FALSE(identifiant.empty());
  // The copy is made from the main loop once the load is done, then saved
  // by the cache's thread.
  while (TraiterMessagePret()) {
  }
  FCache->AttendreEcriture();
  EXPECT_TRUE(TFile::Exists(FCache->CheminFichierCache(identifiant, 0)));

  demandes = DemandesBase(Telecharger(FCache.get(), identifiant, fluxBase, parametres));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].rfind("empreintes=0 ", 0), std::string::npos) << demandes[0];
  EXPECT_NE(demandes[0].find(" partiel=1"), std::string::npos) << demandes[0];
  EXPECT_EQ(LireFluxBase(*fluxBase).Fichier, fichier);
  client.Base->FermerBase(false, 0, nullptr, 0);
}

}  // namespace TelechargeurNetBaseTest
