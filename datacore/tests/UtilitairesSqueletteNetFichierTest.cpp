#include "datacore/UtilitairesSqueletteNetFichier.h"

#include <gtest/gtest.h>

#include "datacore/tests/FluxBaseEssai.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Hachage.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "shell/OptionsLibrairies.h"

namespace UtilitairesSqueletteNetFichierTest {

namespace {

std::string HexOctets(const std::vector<uint8_t>& AOctets) {
  TBytesStream flux(AOctets);
  return Hex(flux);
}

// Chunks of 4 bytes, each fingerprinted by its first byte: small enough to
// write the wire formats out by hand.
class TDecoupeurEssai : public TObjetInterfacable, public IDecoupeurDonneesBrutes {
 public:
  TDecoupeurEssai() : TObjetInterfacable(true) {}
  uint32_t TailleEmpreinte() override { return 1; }
  void Decouper(TypeGenreElementSquelette, const std::vector<uint8_t>& AOctets,
                TypeTableauInfosDonneesBrute& AInfos) override {
    AInfos.clear();
    for (size_t debut = 0; debut < AOctets.size(); debut += 4) {
      TypeInfosDonneesBrute info;
      info.Ordre = static_cast<int32_t>(debut / 4);
      info.Debut = static_cast<int64_t>(debut);
      info.Taille = static_cast<int64_t>(std::min<size_t>(4, AOctets.size() - debut));
      info.Empreinte = {AOctets[debut]};
      AInfos.push_back(info);
    }
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDecoupeurEssai, IDecoupeurDonneesBrutes>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A skeleton made by hand over a stream: a 2-byte head, "PARAMETRES" and
// the elements given, cut by the test splitter.
std::unique_ptr<TSqueletteNetFichier> SqueletteALaMain(const std::vector<uint8_t>& AOctets,
                                                       const std::vector<std::pair<Chaine, int64_t>>& AElements) {
  auto squelette = std::make_unique<TSqueletteNetFichier>();
  squelette->FTailleEmpreinte = 1;
  TBytesStream flux(AOctets);
  TConstructeurSquelette constructeur(squelette.get(), IPtr<IDecoupeurDonneesBrutes>(new TDecoupeurEssai).get(), &flux);
  int64_t position = 2;
  for (const auto& [nom, taille] : AElements) {
    if (nom == u"PARAMETRES") {
      constructeur.GererParametresBase(position, position + taille);
    } else {
      constructeur.FPositionSignature = position;
      constructeur.GererNetDonnee(nom, position + taille);
    }
    position += taille;
  }
  return squelette;
}

const std::vector<uint8_t> kServeur = {0x48, 0x48, 0x01, 0x02, 0x03, 0x04, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
const std::vector<uint8_t> kClient = {0x48, 0x48, 0x01, 0x02, 0x03, 0x04, 0x10, 0x11, 0x12, 0x13, 0x99, 0x98};

struct EntreeLue {
  Chaine nom;
  uint32_t statut = 0;
  uint32_t nombreBlocs = 0;
  std::vector<uint32_t> envoyes;
  size_t octetsEnvoyes = 0;
};

struct FluxMinimalLu {
  std::vector<uint8_t> tete;
  std::vector<EntreeLue> entrees;
  uint32_t taille = 0;
  uint8_t drapeau = 0;
};

FluxMinimalLu LireFluxMinimal(const std::vector<uint8_t>& AOctets) {
  TBytesStream flux(AOctets);
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  FluxMinimalLu lu;
  const auto bloc = [&]() {
    uint32_t taille = 0;
    f.ReadLongWord(taille);
    std::vector<uint8_t> octets(taille);
    if (taille > 0) f.ReadRaw(octets.data(), static_cast<int32_t>(taille));
    return octets;
  };
  lu.tete = bloc();
  uint32_t nombre = 0;
  f.ReadLongWord(nombre);
  for (uint32_t i = 0; i < nombre; ++i) {
    EntreeLue entree;
    f.ReadString(entree.nom);
    f.ReadLongWord(entree.statut);
    if (entree.statut == SFES_PartielClient) {
      uint32_t envoyes = 0;
      f.ReadLongWord(entree.nombreBlocs);
      f.ReadLongWord(envoyes);
      for (uint32_t k = 0; k < envoyes; ++k) {
        uint32_t ordre = 0;
        f.ReadLongWord(ordre);
        entree.envoyes.push_back(ordre);
        entree.octetsEnvoyes += bloc().size();
      }
    } else if (entree.statut == SFES_CompletServeur) {
      entree.octetsEnvoyes = bloc().size();
    }
    lu.entrees.push_back(entree);
  }
  f.ReadLongWord(lu.taille);
  f.ReadByte(lu.drapeau);
  return lu;
}

// The whole exchange: the client's skeleton and fingerprint list, the
// sender's skeleton and minimal stream, then the rebuild on the client.
struct Echange {
  Echange(const std::vector<uint8_t>& AServeur, const std::vector<uint8_t>& AClient, int32_t ABloc = 16)
      : serveur(AServeur), client(AClient), decoupeur(new TDecoupeurDonneesBrutesStandard(ABloc)) {
    squeletteClient = client.FNetFormatter.ConstruireSquelette(decoupeur.get());
    TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squeletteClient, listeEmpreintes);
    TBytesStream fluxListe(listeEmpreintes);
    TBinaryFormatter lecteur(TEncoding::UTF8(), true, &fluxListe, false, nullptr);
    uint32_t taille = 0;
    TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteur, taille, empreintesClient);
    squeletteServeur = serveur.FNetFormatter.ConstruireSquelette(decoupeur.get());
    const int64_t debut = squeletteServeur->GetElement(0).FDebut;
    tete.assign(AServeur.begin(), AServeur.begin() + debut);
  }

  bool Fabriquer(const std::vector<Chaine>& ANomsExclus = {}) {
    TBytesStream flux;
    TBinaryFormatter cible(TEncoding::UTF8(), true, &flux, false, nullptr);
    const bool resultat = TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(
        &cible, &serveur.FFormatter, tete, ANomsExclus, empreintesClient, *squeletteServeur);
    minimal = flux.Bytes();
    return resultat;
  }

  std::vector<uint8_t> Reconstituer() {
    std::vector<uint8_t> complet;
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(minimal, &client.FFormatter, complet, *squeletteClient);
    return complet;
  }

  TSourceEssai serveur;
  TSourceEssai client;
  IPtr<IDecoupeurDonneesBrutes> decoupeur;
  std::unique_ptr<TSqueletteNetFichier> squeletteClient;
  std::unique_ptr<TSqueletteNetFichier> squeletteServeur;
  std::vector<uint8_t> listeEmpreintes;
  TypeTableauEmpreintesElementSquelette empreintesClient;
  std::vector<uint8_t> tete;
  std::vector<uint8_t> minimal;
};

TFluxBaseEssai FluxTables() {
  TFluxBaseEssai flux;
  flux.Parametres = OctetsEssai(30, 1);
  flux.Donnees = {{u"Eleve", OctetsEssai(100, 2)}, {u"Classe", OctetsEssai(20, 3)}, {u"Matiere", OctetsEssai(45, 4)}};
  return flux;
}

// Switches the whole-stream digest option on for one test.
class TAvecEmpreinteFluxComplet {
 public:
  TAvecEmpreinteFluxComplet() { GOptionsLibrairies.GestionTransfertFlux.CalculEmpreinteFluxComplet = true; }
  ~TAvecEmpreinteFluxComplet() { GOptionsLibrairies.GestionTransfertFlux.CalculEmpreinteFluxComplet = false; }
};

}  // namespace

TEST(UtilitairesSqueletteNetFichier, ListeEmpreintesOctets) {
  const auto squelette = SqueletteALaMain(kServeur, {{u"PARAMETRES", 4}, {u"T1", 6}});
  std::vector<uint8_t> octets;
  TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squelette, octets);
  EXPECT_EQ(HexOctets(octets),
            "01000000" "01000000" "02000000"
            "0A000000" "504152414D4554524553" "02000000" "01000000" "01"
            "02000000" "5431" "03000000" "02000000" "10" "14");

  TBytesStream flux(octets);
  TBinaryFormatter lecteur(TEncoding::UTF8(), true, &flux, false, nullptr);
  uint32_t taille = 0;
  TypeTableauEmpreintesElementSquelette empreintes;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteur, taille, empreintes);
  EXPECT_EQ(taille, 1u);
  ASSERT_EQ(empreintes.size(), 2u);
  EXPECT_EQ(empreintes[0].Nom, u"PARAMETRES");
  EXPECT_EQ(empreintes[0].Genre, GES_ParametresBase);
  EXPECT_EQ(empreintes[1].Nom, u"T1");
  EXPECT_EQ(empreintes[1].Genre, GES_NetDonnee);
  EXPECT_EQ(empreintes[1].Empreintes, (std::vector<std::vector<uint8_t>>{{0x10}, {0x14}}));
}

TEST(UtilitairesSqueletteNetFichier, ListeSansCommandes) {
  TFluxBaseEssai essai = FluxTables();
  essai.Commandes = {OctetsEssai(9, 1)};
  TSourceEssai source(essai.Octets());
  const auto squelette = source.FNetFormatter.ConstruireSquelette(nullptr);
  std::vector<uint8_t> octets;
  TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squelette, octets);
  TBytesStream flux(octets);
  TBinaryFormatter lecteur(TEncoding::UTF8(), true, &flux, false, nullptr);
  uint32_t taille = 9;
  TypeTableauEmpreintesElementSquelette empreintes;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteur, taille, empreintes);
  EXPECT_EQ(taille, 0u);
  ASSERT_EQ(empreintes.size(), 4u);
  EXPECT_EQ(empreintes[3].Nom, u"Matiere");
  EXPECT_TRUE(empreintes[3].Empreintes.empty());
}

struct CasListeIllisible {
  const char* nom;
  std::string hex;
};

TEST(UtilitairesSqueletteNetFichier, ListeIllisibleDonneTableauVide) {
  const CasListeIllisible cas[] = {
      {"version 2", "02000000" "01000000" "00000000"},
      {"vide", ""},
      {"tronquee", "01000000" "01000000" "02000000" "0A000000" "5041"},
      {"compte enorme", "01000000" "20000000" "FFFFFFFF" "00000000"},
      {"empreintes enormes", "01000000" "00001000" "01000000" "00000000" "03000000" "FFFFFF7F"},
      {"genre inconnu", "01000000" "01000000" "01000000" "00000000" "09000000" "00000000"},
  };
  for (const auto& c : cas) {
    for (bool lever : {true, false}) {
      TMemoryStream flux;
      RemplirDepuisHex(flux, c.hex);
      TBinaryFormatter lecteur(TEncoding::UTF8(), lever, &flux, false, nullptr);
      uint32_t taille = 5;
      TypeTableauEmpreintesElementSquelette empreintes(3);
      TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteur, taille, empreintes);
      EXPECT_TRUE(empreintes.empty()) << c.nom;
      EXPECT_EQ(taille, 0u) << c.nom;
    }
  }
}

TEST(UtilitairesSqueletteNetFichier, FluxMinimalOctets) {
  const auto squeletteServeur = SqueletteALaMain(kServeur, {{u"PARAMETRES", 4}, {u"T1", 6}});
  const auto squeletteClient = SqueletteALaMain(kClient, {{u"PARAMETRES", 4}, {u"T1", 6}});
  std::vector<uint8_t> liste;
  TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squeletteClient, liste);
  TBytesStream fluxListe(liste);
  TBinaryFormatter lecteurListe(TEncoding::UTF8(), true, &fluxListe, false, nullptr);
  uint32_t taille = 0;
  TypeTableauEmpreintesElementSquelette empreintesClient;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteurListe, taille, empreintesClient);

  TBytesStream source(kServeur);
  TBinaryFormatter formatterSource(TEncoding::UTF8(), true, &source, false, nullptr);
  TBytesStream minimal;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &minimal, false, nullptr);
  ASSERT_TRUE(TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&cible, &formatterSource, {0xAA, 0xBB}, {},
                                                                    empreintesClient, *squeletteServeur));
  EXPECT_EQ(Hex(minimal),
            "02000000" "AABB"
            "02000000"
            "0A000000" "504152414D4554524553" "00000000"
            "02000000" "5431" "01000000" "02000000" "01000000" "01000000" "02000000" "1415"
            "0C000000"
            "00");

  TBytesStream copie(kClient);
  TBinaryFormatter formatterCopie(TEncoding::UTF8(), true, &copie, false, nullptr);
  std::vector<uint8_t> complet;
  TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(minimal.Bytes(), &formatterCopie, complet,
                                                           *squeletteClient);
  EXPECT_EQ(complet, (std::vector<uint8_t>{0xAA, 0xBB, 0x01, 0x02, 0x03, 0x04, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
}

TEST(UtilitairesSqueletteNetFichier, CopieIdentiqueToutChezLeClient) {
  TAvecEmpreinteFluxComplet avecEmpreinte;
  TFluxBaseEssai essai = FluxTables();
  essai.Commandes = {OctetsEssai(12, 7)};
  const std::vector<uint8_t> octets = essai.Octets();
  Echange echange(octets, octets);
  ASSERT_TRUE(echange.Fabriquer());
  const FluxMinimalLu lu = LireFluxMinimal(echange.minimal);
  EXPECT_EQ(lu.tete, std::vector<uint8_t>(octets.begin(), octets.begin() + 320));
  ASSERT_EQ(lu.entrees.size(), 5u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lu.entrees[i].statut, SFES_CompletClient) << i;
  EXPECT_EQ(lu.entrees[4].nom, u"COMMANDES");
  EXPECT_EQ(lu.entrees[4].statut, SFES_CompletServeur);
  EXPECT_EQ(lu.entrees[4].octetsEnvoyes, 7u + 4u + 12u);
  EXPECT_EQ(lu.taille, octets.size());
  EXPECT_EQ(lu.drapeau, 1);
  EXPECT_EQ(echange.Reconstituer(), octets);
}

TEST(UtilitairesSqueletteNetFichier, SansOptionPasDEmpreinte) {
  const std::vector<uint8_t> octets = FluxTables().Octets();
  Echange echange(octets, octets);
  ASSERT_TRUE(echange.Fabriquer());
  EXPECT_EQ(LireFluxMinimal(echange.minimal).drapeau, 0);
  EXPECT_EQ(echange.Reconstituer(), octets);
}

TEST(UtilitairesSqueletteNetFichier, UnOctetChangeDansUneGrandeTable) {
  TAvecEmpreinteFluxComplet avecEmpreinte;
  TFluxBaseEssai essai;
  essai.Parametres = OctetsEssai(30, 1);
  // With its framing (8 + 9 + 15 + 4 bytes) the element holds exactly 100,000 bytes.
  essai.Donnees = {{u"Eleve", OctetsEssai(100000 - 36, 2)}, {u"Classe", OctetsEssai(20, 3)}};
  const std::vector<uint8_t> client = essai.Octets();
  essai.Donnees[0].Contenu[70000] ^= 0x5A;
  const std::vector<uint8_t> serveur = essai.Octets();
  Echange echange(serveur, client, TDecoupeurDonneesBrutesStandard::cTailleBlocProgramme);
  ASSERT_EQ(echange.squeletteServeur->GetElement(1).FTaille, 100000);
  ASSERT_TRUE(echange.Fabriquer());
  const FluxMinimalLu lu = LireFluxMinimal(echange.minimal);
  ASSERT_EQ(lu.entrees.size(), 3u);
  EXPECT_EQ(lu.entrees[0].statut, SFES_CompletClient);
  EXPECT_EQ(lu.entrees[1].statut, SFES_PartielClient);
  EXPECT_EQ(lu.entrees[1].nombreBlocs, 4u);
  EXPECT_EQ(lu.entrees[1].envoyes, std::vector<uint32_t>{2});
  EXPECT_EQ(lu.entrees[1].octetsEnvoyes, 32768u);
  EXPECT_EQ(lu.entrees[2].statut, SFES_CompletClient);
  EXPECT_EQ(echange.Reconstituer(), serveur);
}

TEST(UtilitairesSqueletteNetFichier, TableAgrandieEnFin) {
  TFluxBaseEssai essai = FluxTables();
  const std::vector<uint8_t> client = essai.Octets();
  // "Eleve" (36 + 100 bytes: 8 full chunks of 16, then 8 bytes) grows by 40 bytes.
  const std::vector<uint8_t> ajout = OctetsEssai(40, 9);
  essai.Donnees[0].Contenu.insert(essai.Donnees[0].Contenu.end(), ajout.begin(), ajout.end());
  const std::vector<uint8_t> serveur = essai.Octets();
  Echange echange(serveur, client);
  ASSERT_TRUE(echange.Fabriquer());
  const FluxMinimalLu lu = LireFluxMinimal(echange.minimal);
  EXPECT_EQ(lu.entrees[1].statut, SFES_PartielClient);
  EXPECT_EQ(lu.entrees[1].nombreBlocs, 11u);
  // The size field of the section changed too (element bytes 32 to 35:
  // chunk 2), then the former partial chunk 8 and the new ones.
  EXPECT_EQ(lu.entrees[1].envoyes, (std::vector<uint32_t>{2, 8, 9, 10}));
  EXPECT_EQ(echange.Reconstituer(), serveur);
}

TEST(UtilitairesSqueletteNetFichier, TablePlusCourteChezLeServeur) {
  TFluxBaseEssai essai = FluxTables();
  const std::vector<uint8_t> client = essai.Octets();
  essai.Donnees[2].Contenu.resize(12);
  const std::vector<uint8_t> serveur = essai.Octets();
  Echange echange(serveur, client);
  ASSERT_TRUE(echange.Fabriquer());
  EXPECT_EQ(echange.Reconstituer(), serveur);
}

TEST(UtilitairesSqueletteNetFichier, ClientPlusLongAuxBlocsDeTeteIdentiques) {
  // The client's element ends with chunks that the sender's does not have,
  // its leading chunks all equal: the client keeps only the sender's count.
  const auto squeletteServeur = SqueletteALaMain(kServeur, {{u"PARAMETRES", 4}, {u"T1", 4}});
  std::vector<uint8_t> client = kServeur;
  const auto squeletteClient = SqueletteALaMain(client, {{u"PARAMETRES", 4}, {u"T1", 6}});
  std::vector<uint8_t> liste;
  TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squeletteClient, liste);
  TBytesStream fluxListe(liste);
  TBinaryFormatter lecteurListe(TEncoding::UTF8(), true, &fluxListe, false, nullptr);
  uint32_t taille = 0;
  TypeTableauEmpreintesElementSquelette empreintesClient;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteurListe, taille, empreintesClient);

  const std::vector<uint8_t> serveur(kServeur.begin(), kServeur.begin() + 10);
  TBytesStream source(serveur);
  TBinaryFormatter formatterSource(TEncoding::UTF8(), true, &source, false, nullptr);
  TBytesStream minimal;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &minimal, false, nullptr);
  ASSERT_TRUE(TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&cible, &formatterSource, {0x48, 0x48}, {},
                                                                    empreintesClient, *squeletteServeur));
  EXPECT_EQ(LireFluxMinimal(minimal.Bytes()).entrees[1].statut, SFES_PartielClient);
  TBytesStream copie(client);
  TBinaryFormatter formatterCopie(TEncoding::UTF8(), true, &copie, false, nullptr);
  std::vector<uint8_t> complet;
  TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(minimal.Bytes(), &formatterCopie, complet,
                                                           *squeletteClient);
  EXPECT_EQ(complet, serveur);
}

TEST(UtilitairesSqueletteNetFichier, TableEnPlusOuEnMoinsRefusee) {
  TFluxBaseEssai essai = FluxTables();
  const std::vector<uint8_t> octets = essai.Octets();
  TFluxBaseEssai plus = essai;
  plus.Donnees.push_back({u"Salle", OctetsEssai(8, 5)});
  TFluxBaseEssai moins = essai;
  moins.Donnees.pop_back();
  {
    Echange echange(plus.Octets(), octets);
    EXPECT_FALSE(echange.Fabriquer());
  }
  {
    Echange echange(moins.Octets(), octets);
    EXPECT_FALSE(echange.Fabriquer());
  }
  {
    // Same count, another name at the same place.
    TFluxBaseEssai renomme = essai;
    renomme.Donnees[1].Nom = u"Groupe";
    Echange echange(renomme.Octets(), octets);
    EXPECT_FALSE(echange.Fabriquer());
  }
}

TEST(UtilitairesSqueletteNetFichier, NomExcluFiltre) {
  TAvecEmpreinteFluxComplet avecEmpreinte;
  const TFluxBaseEssai essai = FluxTables();
  const std::vector<uint8_t> octets = essai.Octets();
  Echange echange(octets, octets);
  ASSERT_TRUE(echange.Fabriquer({u"classe"}));
  const FluxMinimalLu lu = LireFluxMinimal(echange.minimal);
  EXPECT_EQ(lu.entrees[2].nom, u"Classe");
  EXPECT_EQ(lu.entrees[2].statut, SFES_FiltrerServeur);
  const TElementSquelette& classe = echange.squeletteServeur->GetElement(2);
  EXPECT_EQ(lu.taille, octets.size() - static_cast<size_t>(classe.FTaille));
  EXPECT_EQ(lu.drapeau, 0);
  std::vector<uint8_t> attendu = octets;
  attendu.erase(attendu.begin() + classe.FDebut, attendu.begin() + classe.FDebut + classe.FTaille);
  EXPECT_EQ(echange.Reconstituer(), attendu);
}

TEST(UtilitairesSqueletteNetFichier, CommandesAjouteesApresLeSquelette) {
  const TFluxBaseEssai essai = FluxTables();
  const std::vector<uint8_t> octets = essai.Octets();
  Echange echange(octets, octets);
  // Commands appended to the sender's stream after its skeleton was made.
  TFluxBaseEssai avecCommandes = essai;
  avecCommandes.Commandes = {OctetsEssai(10, 3)};
  const std::vector<uint8_t> serveur = avecCommandes.Octets();
  echange.serveur.FFlux.SetSize(0);
  echange.serveur.FFlux.Write(serveur.data(), static_cast<int32_t>(serveur.size()));
  ASSERT_TRUE(echange.Fabriquer());
  const FluxMinimalLu lu = LireFluxMinimal(echange.minimal);
  ASSERT_EQ(lu.entrees.size(), 5u);
  EXPECT_EQ(lu.entrees[4].nom, u"COMMANDES");
  EXPECT_EQ(lu.entrees[4].statut, SFES_CompletServeur);
  EXPECT_EQ(lu.entrees[4].octetsEnvoyes, serveur.size() - octets.size());
  EXPECT_EQ(echange.Reconstituer(), serveur);
}

TEST(UtilitairesSqueletteNetFichier, FluxMinimalEndommageRefuse) {
  TAvecEmpreinteFluxComplet avecEmpreinte;
  TFluxBaseEssai essai = FluxTables();
  const std::vector<uint8_t> client = essai.Octets();
  essai.Donnees[0].Contenu[50] ^= 1;
  Echange echange(essai.Octets(), client);
  ASSERT_TRUE(echange.Fabriquer());
  const std::vector<uint8_t> bon = echange.minimal;
  ASSERT_EQ(echange.Reconstituer(), essai.Octets());

  const auto refuse = [&](std::vector<uint8_t> AMinimal, const char* ACas) {
    echange.minimal = std::move(AMinimal);
    try {
      echange.Reconstituer();
      ADD_FAILURE() << ACas << " : accepté";
    } catch (const EExceptionLectureStream& E) {
      EXPECT_EQ(E.Message(), u"Problème d'intégrité du flux reconstitué") << ACas;
    }
  };
  std::vector<uint8_t> tronque(bon.begin(), bon.end() - 3);
  refuse(tronque, "tronqué");
  std::vector<uint8_t> empreinteFausse = bon;
  empreinteFausse.back() ^= 0xFF;
  refuse(empreinteFausse, "empreinte");
  std::vector<uint8_t> tailleFausse = bon;
  tailleFausse[tailleFausse.size() - 21] ^= 0x01;
  refuse(tailleFausse, "taille");
  std::vector<uint8_t> enteteEnorme = bon;
  enteteEnorme[3] = 0x7F;
  refuse(enteteEnorme, "tête énorme");
  refuse({}, "vide");
  // A block of the sent chunk altered: the digest catches it.
  const FluxMinimalLu lu = LireFluxMinimal(bon);
  ASSERT_EQ(lu.entrees[1].statut, SFES_PartielClient);
  // After the block: the entries "Classe" (14 bytes) and "Matiere" (15),
  // the size, the flag and the digest (21).
  std::vector<uint8_t> blocAltere = bon;
  blocAltere[bon.size() - 50 - 4] ^= 0x10;
  refuse(blocAltere, "bloc");
  // The client's skeleton does not match the copy (elements missing).
  echange.minimal = bon;
  TSqueletteNetFichier vide;
  std::vector<uint8_t> complet;
  EXPECT_THROW(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(bon, &echange.client.FFormatter, complet, vide),
               EExceptionLectureStream);
  EXPECT_TRUE(complet.empty());
}

}  // namespace UtilitairesSqueletteNetFichierTest
