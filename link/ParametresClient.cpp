#include "link/ParametresClient.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Repertoire.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/GestionClient.h"
#include "link/MkClient.h"
#include "platform/Conversions.h"
#include "platform/Environnement.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/OperationsFichiers.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/ApplicationMorvane.h"

namespace {

constexpr char16_t cNomFichier[] = u"Client.cfg";
constexpr int16_t cMarqueur = -2;
constexpr uint16_t cVersionEcrite[4] = {21, 0, 0, 15};
constexpr size_t cTailleBlocVersion = 64;
// The marker, the version block and the screen byte.
constexpr size_t cTailleEntete = 2 + cTailleBlocVersion + 1;
constexpr size_t cTailleChaine = sizeof(TypeChaineCourte255);
constexpr size_t cTailleChaineAncienne = sizeof(TypeChaineCourte255Ansi);
constexpr size_t cTailleLigne = sizeof(TypeServeursIP);
constexpr size_t cTailleLigneAncienne = 156;
static_assert(cTailleChaine == 512 && cTailleChaineAncienne == 256);

std::unique_ptr<TXiServeursIP> gServeursIP;
bool gParametresPropres = true;
bool gSansFichierPartage = false;
uint8_t gOctetEcran = 0;
Chaine gFichierNonLu;
Chaine gErreurFichierNonLu;

int32_t ComparerTextes(const Chaine& A, const Chaine& B) {
  int32_t resultat = 0;
  Type_ProduitMorvaneKelsa::ComparerChaine(A, B, resultat);
  return resultat;
}

int32_t Signe(int64_t AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

// Reading from the file's bytes: running past the end is the stream's
// read error, as for a truncated file.
class TLecteurOctets {
 public:
  explicit TLecteurOctets(const std::vector<uint8_t>& AOctets) : FOctets(AOctets) {}
  const uint8_t* Lire(size_t ATaille) {
    if (ATaille > Reste()) throw EReadError(LoadResString(rsErreurLectureFlux));
    const uint8_t* debut = FOctets.data() + FPosition;
    FPosition += ATaille;
    return debut;
  }
  uint16_t Mot() {
    const uint8_t* p = Lire(2);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  uint32_t Cardinal() {
    const uint8_t* p = Lire(4);
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
  }
  size_t Reste() const { return FOctets.size() - FPosition; }

 private:
  const std::vector<uint8_t>& FOctets;
  size_t FPosition = 0;
};

void AjouterMot(std::vector<uint8_t>& AOctets, uint16_t AValeur) {
  AOctets.push_back(static_cast<uint8_t>(AValeur));
  AOctets.push_back(static_cast<uint8_t>(AValeur >> 8));
}

void AjouterCardinal(std::vector<uint8_t>& AOctets, uint32_t AValeur) {
  for (int decalage = 0; decalage < 32; decalage += 8) AOctets.push_back(static_cast<uint8_t>(AValeur >> decalage));
}

template <class T>
void AjouterBloc(std::vector<uint8_t>& AOctets, const T& ABloc) {
  const auto* p = reinterpret_cast<const uint8_t*>(&ABloc);
  AOctets.insert(AOctets.end(), p, p + sizeof(T));
}

// A wide short string of capacity 255 as the file keeps it.
Chaine LireChaine(TLecteurOctets& ALecteur, bool AAncien) {
  if (AAncien) return ChaineCourte::ChaineCourteAnsiEnChaine(ALecteur.Lire(cTailleChaineAncienne), 255);
  TypeChaineCourte255 chaine;
  std::memcpy(&chaine, ALecteur.Lire(cTailleChaine), cTailleChaine);
  return chaine.EnChaine();
}

// A row of the old format: single-byte strings at 8, 69 and 102.
TypeServeursIP LireLigneAncienne(const uint8_t* ALigne) {
  TypeServeursIP serveur;
  serveur.HorsEtablissement = ALigne[0];
  serveur.NumeroEtablissement = static_cast<uint32_t>(ALigne[4]) | (static_cast<uint32_t>(ALigne[5]) << 8) |
                                (static_cast<uint32_t>(ALigne[6]) << 16) | (static_cast<uint32_t>(ALigne[7]) << 24);
  serveur.NomMachine = ChaineCourte::ChaineCourteAnsiEnChaine(ALigne + 8, 60);
  serveur.NomPort = ChaineCourte::ChaineCourteAnsiEnChaine(ALigne + 69, 32);
  serveur.Designation = ChaineCourte::ChaineCourteAnsiEnChaine(ALigne + 102, 50);
  return serveur;
}

int8_t gDisqueDistantForce = -1;

bool EstSurDisqueDistant() {
  if (gDisqueDistantForce >= 0) return gDisqueDistantForce != 0;
  TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  return application != nullptr && application->EstSurDisqueDistant();
}

bool LireFichierParametres(const Chaine& AFichier, std::vector<uint8_t>& AOctets) {
  if (!TFile::Exists(AFichier)) return false;
  TFileStream flux(AFichier, TFileStream::fmOpenRead);
  const int64_t taille = flux.Seek(0, TSeekOrigin::soEnd);
  flux.Seek(0, TSeekOrigin::soBeginning);
  AOctets.resize(static_cast<size_t>(taille));
  if (taille > 0) flux.ReadBuffer(AOctets.data(), static_cast<int32_t>(taille));
  return true;
}

// False, nothing changed, for a marker other than -2.
bool LireContenu(const std::vector<uint8_t>& AOctets, IGestionClient* AGestionClient) {
  TMkClientDonnees* client = AGestionClient != nullptr ? AGestionClient->Client() : nullptr;
  TLecteurOctets lecteur(AOctets);
  if (static_cast<int16_t>(lecteur.Mot()) != cMarqueur) return false;
  const uint8_t* bloc = lecteur.Lire(cTailleBlocVersion);
  // The oldest format is told by the first number of the version that
  // wrote it; the flag follows the four numbers.
  const bool ancien = bloc[0] < 11;
  if (AGestionClient != nullptr) AGestionClient->SetIndicateurEcranClient((bloc[8] & 0x7F) != 0);
  gOctetEcran = *lecteur.Lire(1);
  const Chaine portUdp = LireChaine(lecteur, ancien);
  const uint16_t protocole = lecteur.Mot();
  const Chaine portTcpLocal = LireChaine(lecteur, ancien);
  if (client != nullptr) {
    client->SetPortUdpServeur(portUdp);
    if (TCommunicationTcpClient* tcp = client->CommunicationTcp())
      tcp->SetProtocole(static_cast<TypeDefinitionProtocole>(protocole & 0x7F));
    client->SetPortTcpLocal(portTcpLocal);
  }
  ParametresClient::CreerServeursIP();
  const uint32_t nombre = lecteur.Cardinal();
  // The file may sit in a shared folder and be cut or damaged: a count that
  // its remaining bytes cannot hold is the read error of a truncated file,
  // before anything is read or reserved for it.
  const size_t tailleLigne = ancien ? cTailleLigneAncienne : cTailleLigne;
  if (nombre > lecteur.Reste() / tailleLigne) throw EReadError(LoadResString(rsErreurLectureFlux));
  for (uint32_t i = 0; i < nombre; ++i) {
    const uint8_t* ligne = lecteur.Lire(tailleLigne);
    TypeServeursIP serveur;
    if (ancien) {
      serveur = LireLigneAncienne(ligne);
    } else {
      std::memcpy(&serveur, ligne, cTailleLigne);
      // Reading a text checks its stored length against its capacity.
      serveur.NomMachine.EnChaine();
      serveur.NomPort.EnChaine();
      serveur.Designation.EnChaine();
    }
    gServeursIP->Creer(serveur);
  }
  return true;
}

std::vector<uint8_t> Contenu(IGestionClient* AGestionClient) {
  TMkClientDonnees* client = AGestionClient != nullptr ? AGestionClient->Client() : nullptr;
  std::vector<uint8_t> octets;
  AjouterMot(octets, static_cast<uint16_t>(cMarqueur));
  uint8_t bloc[cTailleBlocVersion] = {};
  for (int i = 0; i < 4; ++i) {
    bloc[2 * i] = static_cast<uint8_t>(cVersionEcrite[i]);
    bloc[2 * i + 1] = static_cast<uint8_t>(cVersionEcrite[i] >> 8);
  }
  bloc[8] = AGestionClient != nullptr && AGestionClient->GetIndicateurEcranClient() ? 1 : 0;
  octets.insert(octets.end(), bloc, bloc + cTailleBlocVersion);
  octets.push_back(gOctetEcran);
  TCommunicationTcpClient* tcp = client != nullptr ? client->CommunicationTcp() : nullptr;
  AjouterBloc(octets, TypeChaineCourte255(client != nullptr ? client->PortUdpServeur() : Chaine()));
  AjouterMot(octets, static_cast<uint16_t>(tcp != nullptr ? (tcp->Protocole() & 0x7F) : 0));
  AjouterBloc(octets, TypeChaineCourte255(client != nullptr ? client->PortTcpLocal() : Chaine()));
  const std::vector<TypeServeursIP> lignes = gServeursIP ? gServeursIP->Lignes() : std::vector<TypeServeursIP>();
  AjouterCardinal(octets, static_cast<uint32_t>(lignes.size()));
  for (const TypeServeursIP& ligne : lignes) AjouterBloc(octets, ligne);
  return octets;
}

}  // namespace

// ---- TXiServeursIP

int32_t TXiServeursIP::ComparerIndex2(const TypeServeursIP& A, const TypeServeursIP& B, int32_t ANombreChamps) {
  if (ANombreChamps < 1) return 0;
  if (const int32_t r = Signe(static_cast<int64_t>(A.HorsEtablissement != 0) - (B.HorsEtablissement != 0)); r != 0)
    return r;
  if (ANombreChamps < 2) return 0;
  if (const int32_t r = Signe(static_cast<int64_t>(A.NumeroEtablissement) - B.NumeroEtablissement); r != 0) return r;
  if (ANombreChamps < 3) return 0;
  if (const int32_t r = ComparerTextes(A.NomMachine.EnChaine(), B.NomMachine.EnChaine()); r != 0) return r;
  if (ANombreChamps < 4) return 0;
  return ComparerTextes(A.NomPort.EnChaine(), B.NomPort.EnChaine());
}

bool TXiServeursIP::Creer(const TypeServeursIP& AServeur) {
  const auto position =
      std::lower_bound(FLignes.begin(), FLignes.end(), AServeur,
                       [](const TypeServeursIP& A, const TypeServeursIP& B) { return ComparerIndex2(A, B) < 0; });
  if (position != FLignes.end() && ComparerIndex2(*position, AServeur) == 0) return false;
  FCourant = FLignes.insert(position, AServeur) - FLignes.begin();
  return true;
}

bool TXiServeursIP::ModifierCourant(const TypeServeursIP& AServeur) {
  if (FCourant < 0) return false;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(FLignes.size()); ++i)
    if (i != FCourant && ComparerIndex2(FLignes[static_cast<size_t>(i)], AServeur) == 0) return false;
  FLignes.erase(FLignes.begin() + FCourant);
  FCourant = -1;
  return Creer(AServeur);
}

bool TXiServeursIP::SupprimerCourant() {
  if (FCourant < 0) return false;
  FLignes.erase(FLignes.begin() + FCourant);
  FCourant = -1;
  return true;
}

bool TXiServeursIP::Chercher(const TypeServeursIP& ACle, int32_t ANombreChamps) {
  for (size_t i = 0; i < FLignes.size(); ++i)
    if (ComparerIndex2(FLignes[i], ACle, ANombreChamps) == 0) {
      FCourant = static_cast<std::ptrdiff_t>(i);
      return true;
    }
  return false;
}

std::vector<TypeServeursIP> TXiServeursIP::LignesParNom() const {
  std::vector<TypeServeursIP> lignes = FLignes;
  std::stable_sort(lignes.begin(), lignes.end(), [](const TypeServeursIP& A, const TypeServeursIP& B) {
    return ComparerTextes(A.NomMachine.EnChaine(), B.NomMachine.EnChaine()) < 0;
  });
  return lignes;
}

const TypeServeursIP* TXiServeursIP::Courant() const {
  return FCourant >= 0 ? &FLignes[static_cast<size_t>(FCourant)] : nullptr;
}

namespace ParametresClient {

TXiServeursIP* ServeursIP() { return gServeursIP.get(); }

void CreerServeursIP() { gServeursIP = std::make_unique<TXiServeursIP>(); }

void LibererServeursIP() { gServeursIP.reset(); }

bool ChercherServeurEtablissement(uint32_t ANumeroEtablissement) {
  if (!gServeursIP) return false;
  TypeServeursIP cle;
  cle.HorsEtablissement = 1;
  cle.NumeroEtablissement = ANumeroEtablissement;
  if (!gServeursIP->Chercher(cle, 2)) return false;
  const TypeServeursIP* trouve = gServeursIP->Courant();
  return trouve->HorsEtablissement != 0 && trouve->NumeroEtablissement == ANumeroEtablissement;
}

bool EnregistrerServeurEtablissement(uint32_t ANumeroEtablissement, const TypeServeursIP& AServeur) {
  if (!gServeursIP) CreerServeursIP();
  if (ChercherServeurEtablissement(ANumeroEtablissement)) return gServeursIP->ModifierCourant(AServeur);
  return gServeursIP->Creer(AServeur);
}

bool ParametresPropres() { return gParametresPropres; }
void SetParametresPropres(bool AValeur) { gParametresPropres = AValeur; }
bool SansFichierPartage() { return gSansFichierPartage; }
void SetSansFichierPartage(bool AValeur) { gSansFichierPartage = AValeur; }
uint8_t OctetEcran() { return gOctetEcran; }
void SetOctetEcran(uint8_t AValeur) { gOctetEcran = AValeur; }

bool SurDisqueDistant() { return EstSurDisqueDistant(); }
void ForcerDisqueDistant(int8_t AValeur) { gDisqueDistantForce = AValeur; }

Chaine RepertoireLocal() {
  Chaine dossier;
  if (LireVariableEnvironnement(u"MK_DOSSIER_CLIENT_LOCAL", dossier) && !dossier.empty()) {
    if (dossier.back() != u'/') dossier += u'/';
    return dossier;
  }
  return TDirectory::RacineDonnees() + u"VIRAMEL_TEMP/";
}

Chaine CheminLecture() {
  return (gParametresPropres && EstSurDisqueDistant() ? RepertoireLocal()
                                                      : DisqueVolumeInformations::RepertoireApplication()) +
         cNomFichier;
}

Chaine CheminEcriture() {
  return (EstSurDisqueDistant() && !gSansFichierPartage ? RepertoireLocal()
                                                        : DisqueVolumeInformations::RepertoireApplication()) +
         cNomFichier;
}

void ChargerParametresClient(IGestionClient* AGestionClient) { ChargerFichier(CheminLecture(), AGestionClient); }

Chaine FichierNonLu() { return gFichierNonLu; }
Chaine ErreurFichierNonLu() { return gErreurFichierNonLu; }
void OublierFichierNonLu() {
  gFichierNonLu.clear();
  gErreurFichierNonLu.clear();
}

void EnregistrerParametresClient(IGestionClient* AGestionClient) {
  const Chaine fichier = CheminEcriture();
  if (!gFichierNonLu.empty() && fichier == gFichierNonLu) return;
  CreerRepertoires(fichier.substr(0, fichier.rfind(u'/')));
  EnregistrerFichier(fichier, AGestionClient);
}

void ChargerFichier(const Chaine& AFichier, IGestionClient* AGestionClient) {
  std::vector<uint8_t> octets;
  try {
    if (!LireFichierParametres(AFichier, octets)) {
      if (gParametresPropres)
        ImporterParametresRegistre(AGestionClient != nullptr ? AGestionClient->Client() : nullptr);
      return;
    }
    if (gFichierNonLu == AFichier) OublierFichierNonLu();
    if (!LireContenu(octets, AGestionClient)) gFichierNonLu = AFichier;
  } catch (const EReadError&) {
    TFile::Delete(AFichier);
    if (AGestionClient != nullptr && AGestionClient->Client() != nullptr)
      AGestionClient->Client()->ReinitialiserPorts();
  } catch (const Exception& AErreur) {
    // A content that cannot be right (a text longer than its field): what
    // was read of it is dropped, the file kept for the user to see to.
    CreerServeursIP();
    gFichierNonLu = AFichier;
    gErreurFichierNonLu = AErreur.Message();
  }
}

bool EnregistrerFichier(const Chaine& AFichier, IGestionClient* AGestionClient) {
  // Written whole beside the file and renamed over it: a write that fails
  // leaves no partly written settings, in particular in a shared folder.
  return EcrireFichierAtomique(AFichier, Contenu(AGestionClient));
}

void LireOctetEcranLocal() {
  const Chaine fichier = RepertoireLocal() + cNomFichier;
  std::vector<uint8_t> octets;
  try {
    if (!LireFichierParametres(fichier, octets)) return;
  } catch (const EReadError&) {
    octets.clear();
  }
  if (octets.size() < cTailleEntete) {
    TFile::Delete(fichier);
    return;
  }
  gOctetEcran = octets[cTailleEntete - 1];
}

void ImporterParametresRegistre(TMkClient* AClient) {
  CreerServeursIP();
  if (AClient != nullptr) {
    AClient->ReinitialiserPorts();
    const Chaine portUdp = ObjRegistre::LireClient(u"Port UDP Envoi");
    if (!portUdp.empty()) AClient->SetPortUdpServeur(portUdp);
  }
  const auto renseigne = [](const Chaine& AValeur) { return !AValeur.empty() && AValeur != u" "; };
  bool trouve = false;
  for (int32_t n = 1;; ++n) {
    const Chaine prefixe = u"Serveur " + IntToStr(n);
    const Chaine adresse = ObjRegistre::LireClient(prefixe + u" AdresseIP");
    if (!renseigne(adresse)) break;
    TypeServeursIP serveur;
    serveur.NomMachine = adresse;
    serveur.NomPort = ObjRegistre::LireClient(prefixe + u" PortTCP");
    serveur.Designation = ObjRegistre::LireClient(prefixe + u" Desc");
    gServeursIP->Creer(serveur);
    trouve = true;
  }
  if (!trouve) {
    const Chaine adresse = ObjRegistre::LireClient(u"Parametres Ip Local Fixe");
    if (renseigne(adresse)) {
      TypeServeursIP serveur;
      serveur.NomMachine = adresse;
      serveur.NomPort = u"49300";
      serveur.Designation = u"Serveur local";
      gServeursIP->Creer(serveur);
    }
  }
  for (uint32_t numero : {1u, 2u}) {
    const Chaine prefixe = u"Serveur Etab" + IntToStr(static_cast<int32_t>(numero));
    TypeServeursIP serveur;
    serveur.HorsEtablissement = 1;
    serveur.NumeroEtablissement = numero;
    serveur.NomMachine = ObjRegistre::LireClient(prefixe + u" AdresseIP");
    serveur.NomPort = ObjRegistre::LireClient(prefixe + u" PortTCP");
    serveur.Designation = serveur.NomMachine.EnChaine();
    gServeursIP->Creer(serveur);
  }
}

}  // namespace ParametresClient
