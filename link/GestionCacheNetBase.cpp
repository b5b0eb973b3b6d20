#include "link/GestionCacheNetBase.h"

#include <algorithm>
#include <cstring>

#include "datacore/NetBase.h"
#include "datacore/SqueletteNetFichier.h"
#include "datacore/UtilitairesSqueletteNetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ChiffreurAES128.h"
#include "foundation/Cryptage.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Fichier.h"
#include "foundation/FluxEnPlace.h"
#include "foundation/Hachage.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/NetFormatter.h"
#include "foundation/Repertoire.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/RessourcesTransfertFlux.h"
#include "link/TransfertFlux.h"
#include "platform/BoucleMessages.h"
#include "platform/CheminsSysteme.h"
#include "platform/CompressionZlib.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/FichiersPrives.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "shell/OptionsProduits.h"

namespace {

constexpr char16_t kNomFichierPaire[] = u"CleCache.bin";
constexpr char16_t kExtensionCache[] = u".cnb";
constexpr size_t kTailleFichierPaire = 3 * sizeof(TypeNombre2048);
constexpr int32_t kOctetsRemplissage = 205;
constexpr size_t kTailleEnTeteCache = TGestionCacheNetBase::cTailleBlocCle + 4;

bool CaractereNomSur(char16_t ACaractere) {
  return (ACaractere >= u'A' && ACaractere <= u'Z') || (ACaractere >= u'a' && ACaractere <= u'z') ||
         (ACaractere >= u'0' && ACaractere <= u'9') || ACaractere == u'_' || ACaractere == u'-';
}

// The identifier comes from the main server or from a base file: it names a
// file only when it cannot climb out of the folder nor clash with the
// system's rules; anything else is named by its digest.
Chaine NomSurIdentifiant(const Chaine& AIdentifiant) {
  if (!AIdentifiant.empty() && AIdentifiant.size() <= 64 &&
      std::all_of(AIdentifiant.begin(), AIdentifiant.end(), CaractereNomSur))
    return AIdentifiant;
  const TypeHachageMD5 empreinte = Hachage::MD5Chaine(AIdentifiant);
  return Cryptage::BinaireEnHexa(empreinte.data(), static_cast<int32_t>(empreinte.size()));
}

TypeNombre2048 Inverse(const uint8_t* AOctets) {
  TypeNombre2048 nombre;
  std::reverse_copy(AOctets, AOctets + nombre.size(), nombre.begin());
  return nombre;
}

std::vector<uint8_t> LireFichier(const Chaine& AChemin) {
  TMemoryStream flux;
  flux.LoadFromFile(AChemin);
  return flux.Octets();
}

// 0600, replaced whole: a crash never leaves half a file.
void EcrirePrive(const Chaine& AChemin, const std::vector<uint8_t>& AOctets) {
  if (!EcrireFichierAtomique(AChemin, std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()),
                             true))
    throw EFCreateError(AChemin);
}

// The copy's window: a percentage bar.
constexpr TypeOptionsProgression cOptionsProgressionCache = cOptionProgressionPourcentage;

}  // namespace

MK_DEFINIR_CLASSE(TGestionCacheNetBase, TObjetInterfacable, nullptr)

TGestionCacheNetBase::TGestionCacheNetBase(const IPtr<IInformationApplication>& AInformationApplication,
                                           const IPtr<IListeNetFormatterClass>& AListeFormatters,
                                           const IPtr<IDecoupeurDonneesBrutes>& ADecoupeur,
                                           const IPtr<IInstanciateurProgression>& AInstanciateurProgression,
                                           const IPtr<IGestionUtilisateurConnecte>& AGestionUtilisateurConnecte)
    : TObjetInterfacable(true),
      FInformationApplication(AInformationApplication),
      FListeFormatters(AListeFormatters),
      FDecoupeur(ADecoupeur),
      FInstanciateurProgression(AInstanciateurProgression),
      FGestionUtilisateurConnecte(AGestionUtilisateurConnecte) {}

TGestionCacheNetBase::~TGestionCacheNetBase() { AttendreEcriture(); }

void TGestionCacheNetBase::AttendreEcriture() {
  if (FEcriture.joinable()) FEcriture.join();
}

bool TGestionCacheNetBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionCacheNetBase, IGestionCacheNetBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

uint8_t TGestionCacheNetBase::GenreUtilisateurConnecte() {
  // Created at start, the cache may precede the login's manager: the
  // registered one is taken then.
  IPtr<IGestionUtilisateurConnecte> gestion = FGestionUtilisateurConnecte
                                                  ? FGestionUtilisateurConnecte
                                                  : I_GestionUtilisateurConnecte::GestionUtilisateurConnecte();
  return gestion ? static_cast<uint8_t>(gestion->GenreUtilisateur()) : 0;
}

// ------------------------------------------------------------------ paths

Chaine TGestionCacheNetBase::RepertoireCache() {
  Chaine commun = TDirectory::SpecialFolder(CSIDL_COMMON_APPDATA);
  if (commun.empty()) return Chaine();
  Chaine produit;
  Chaine version = u"0-0";
  IPtr<IInformationApplication> information =
      FInformationApplication ? FInformationApplication : I_InformationApplication::InformationApplication();
  if (information) {
    produit = information->GetNomProduit();
    TypeVersion v;
    information->GetVersion(v);
    version = IntToStr(v.Numeros.Length() > 0 ? v.Numeros[0] : 0) + u"-" +
              IntToStr(v.Numeros.Length() > 1 ? v.Numeros[1] : 0);
  }
  return AvecSeparateurFinal(commun) + u"MorvaneKelsa/" + produit + u"-" + version + u"/";
}

Chaine TGestionCacheNetBase::CheminFichierCache(const Chaine& AIdentifiant, uint8_t AGenreUtilisateur) {
  try {
    const Chaine repertoire = RepertoireCache();
    if (repertoire.empty()) return Chaine();
    return repertoire +
           Format(u"%s_%.2x", {NomSurIdentifiant(AIdentifiant), static_cast<int32_t>(AGenreUtilisateur)}) +
           kExtensionCache;
  } catch (const Exception&) {
    // No path: no cache.
    return Chaine();
  }
}

std::vector<Chaine> TGestionCacheNetBase::NomsFichiersConserves() {
  return {Chaine(u"*") + kExtensionCache, kNomFichierPaire};
}

void TGestionCacheNetBase::NomFichierCache(TNetBase* ANetBase, Chaine& AChemin) {
  AChemin = ANetBase != nullptr ? CheminFichierCache(ANetBase->GetIdentifiant(), GenreUtilisateurConnecte()) : Chaine();
}

// ------------------------------------------------------------ key material

bool TGestionCacheNetBase::PaireDisponible(bool ACreer) {
  if (FPaire) return true;
  const Chaine repertoire = RepertoireCache();
  if (repertoire.empty()) return false;
  const Chaine chemin = repertoire + kNomFichierPaire;
  if (TFile::Exists(chemin)) {
    const std::vector<uint8_t> octets = LireFichier(chemin);
    if (octets.size() == kTailleFichierPaire) {
      TypePaireExposants2048 paire;
      std::memcpy(paire.Module.data(), octets.data(), 256);
      std::memcpy(paire.ExposantChiffrement.data(), octets.data() + 256, 256);
      std::memcpy(paire.ExposantDechiffrement.data(), octets.data() + 512, 256);
      FPaire = paire;
      return true;
    }
  }
  if (!ACreer) return false;
  TypePaireExposants2048 paire;
  if (!GenererPaireExposants2048(paire) || !CreerRepertoiresPrives(repertoire)) return false;
  std::vector<uint8_t> octets(paire.Module.begin(), paire.Module.end());
  octets.insert(octets.end(), paire.ExposantChiffrement.begin(), paire.ExposantChiffrement.end());
  octets.insert(octets.end(), paire.ExposantDechiffrement.begin(), paire.ExposantDechiffrement.end());
  EcrirePrive(chemin, octets);
  FPaire = paire;
  return true;
}

void TGestionCacheNetBase::TirerCleEtVecteur(TypeCle16& ACle, TypeCle16& AVecteur) {
  ACle = TChiffreurAES128::GenererVecteurInitialisation();
  AVecteur = TChiffreurAES128::GenererVecteurInitialisation();
}

std::array<uint8_t, 256> TGestionCacheNetBase::EnvelopperCle(const TypeCle16& ACle, const TypeCle16& AVecteur) {
  std::array<uint8_t, 256> bloc{};
  bloc[0] = 0;
  bloc[1] = 2;
  Cryptage::TypeEtatCryptage etat;
  Cryptage::InitialiserFlux(etat, ACle.data(), static_cast<int32_t>(ACle.size()));
  for (int32_t i = 0; i < kOctetsRemplissage; ++i) {
    const uint8_t octet = static_cast<uint8_t>(Cryptage::MotSuivant(etat) & 0xFF);
    bloc[2 + i] = octet == 0 ? 255 : octet;
  }
  bloc[207] = 0;
  std::copy(ACle.begin(), ACle.end(), bloc.begin() + 208);
  std::copy(AVecteur.begin(), AVecteur.end(), bloc.begin() + 224);
  const TypeHachageMD5 empreinte = Hachage::MD5Buffer(bloc.data() + 208, 32);
  std::copy(empreinte.begin(), empreinte.end(), bloc.begin() + 240);
  TypeNombre2048 resultat{};
  if (!PaireDisponible(false) ||
      !ExponentiationModulaire2048(Inverse(bloc.data()), FPaire->ExposantChiffrement, FPaire->Module, resultat))
    throw Exception(LoadResString(rsLienDechiffrementCleAES));
  std::array<uint8_t, 256> enveloppe;
  std::reverse_copy(resultat.begin(), resultat.end(), enveloppe.begin());
  return enveloppe;
}

bool TGestionCacheNetBase::DevelopperCle(const std::array<uint8_t, 256>& ABloc, TypeCle16& ACle, TypeCle16& AVecteur) {
  TypeNombre2048 resultat{};
  if (!PaireDisponible(false) ||
      !ExponentiationModulaire2048(Inverse(ABloc.data()), FPaire->ExposantDechiffrement, FPaire->Module, resultat))
    return false;
  std::array<uint8_t, 256> bloc;
  std::reverse_copy(resultat.begin(), resultat.end(), bloc.begin());
  const TypeHachageMD5 empreinte = Hachage::MD5Buffer(bloc.data() + 208, 32);
  if (bloc[0] != 0 || bloc[1] != 2 || bloc[207] != 0 ||
      !std::equal(empreinte.begin(), empreinte.end(), bloc.begin() + 240))
    return false;
  std::copy(bloc.begin() + 208, bloc.begin() + 224, ACle.begin());
  std::copy(bloc.begin() + 224, bloc.begin() + 240, AVecteur.begin());
  return true;
}

// ------------------------------------------------------------------ cipher

namespace {

// The file's bytes: the wrapped key block, N, then AClair enciphered under
// K and V. Touches nothing shared: the cache's thread runs it.
std::vector<uint8_t> AssemblerFichierCache(const std::array<uint8_t, 256>& AEnveloppe, const uint8_t* AClair,
                                           size_t ATaille, const TGestionCacheNetBase::TypeCle16& ACle,
                                           const TGestionCacheNetBase::TypeCle16& AVecteur) {
  TChiffreurAES128 chiffreur(ACle, TChiffreurAES128::ModeCBC);
  chiffreur.SetVecteurInitialisation(AVecteur);
  const std::vector<uint8_t> chiffre = chiffreur.Chiffrer(std::vector<uint8_t>(AClair, AClair + ATaille));
  std::vector<uint8_t> fichier(AEnveloppe.begin(), AEnveloppe.end());
  const uint32_t taille = static_cast<uint32_t>(chiffre.size());
  for (int i = 0; i < 4; ++i) fichier.push_back(static_cast<uint8_t>(taille >> (8 * i)));
  fichier.insert(fichier.end(), chiffre.begin(), chiffre.end());
  return fichier;
}

}  // namespace

std::vector<uint8_t> TGestionCacheNetBase::ChiffrerCache(const std::vector<uint8_t>& AClair) {
  TypeCle16 cle{}, vecteur{};
  TirerCleEtVecteur(cle, vecteur);
  return AssemblerFichierCache(EnvelopperCle(cle, vecteur), AClair.data(), AClair.size(), cle, vecteur);
}

std::vector<uint8_t> TGestionCacheNetBase::DechiffrerCache(const std::vector<uint8_t>& AFichier) {
  std::array<uint8_t, 256> enveloppe{};
  if (AFichier.size() < kTailleEnTeteCache) throw Exception(LoadResString(rsLienDechiffrementCleAES));
  std::copy(AFichier.begin(), AFichier.begin() + cTailleBlocCle, enveloppe.begin());
  TypeCle16 cle{}, vecteur{};
  if (!DevelopperCle(enveloppe, cle, vecteur)) throw Exception(LoadResString(rsLienDechiffrementCleAES));
  uint32_t taille = 0;
  for (int i = 0; i < 4; ++i) taille |= static_cast<uint32_t>(AFichier[cTailleBlocCle + i]) << (8 * i);
  const uint64_t presents = AFichier.size() - kTailleEnTeteCache;
  if (taille != presents)
    throw Exception(Format(LoadResString(rsLienFichierCacheInvalide),
                           {static_cast<int64_t>(taille), static_cast<int64_t>(presents)}));
  TChiffreurAES128 chiffreur(cle, TChiffreurAES128::ModeCBC);
  chiffreur.SetVecteurInitialisation(vecteur);
  return chiffreur.Dechiffrer(AFichier.data() + kTailleEnTeteCache, static_cast<int32_t>(taille));
}

// -------------------------------------------------------------- reading

bool TGestionCacheNetBase::RecupererEmpreintes(const Chaine& AIdentifiant, std::vector<uint8_t>& AEmpreintes,
                                               std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                                               std::unique_ptr<TBinaryFormatter>& ALecteur) {
  AEmpreintes.clear();
  ASquelette.reset();
  ALecteur.reset();
  // A copy being saved is read once whole.
  AttendreEcriture();
  try {
    const Chaine chemin = CheminFichierCache(AIdentifiant, GenreUtilisateurConnecte());
    if (chemin.empty() || !TFile::Exists(chemin) || !FListeFormatters) return false;
    const std::vector<uint8_t> compresse = DechiffrerCache(LireFichier(chemin));
    // The inflated copy is taken over by the reader's stream, not copied.
    auto lecteur = std::make_unique<TBinaryFormatter>(
        TEncoding::UTF8(), true,
        new TFluxMemoireEnPlace(DecompresserZlib(compresse.data(), compresse.size(),
                                                 static_cast<size_t>(ParametresTransfertFlux().TailleMaxDecompressee))),
        true, nullptr);
    TNetFormatterClass classe = FListeFormatters->ChercherClasse(lecteur.get(), Chaine());
    if (classe == nullptr) return false;
    std::unique_ptr<TNetFormatter> formatter(classe->CreateSurFormatter(lecteur.get()));
    auto* monoFichier = dynamic_cast<INetFormatterMonoFichier*>(formatter.get());
    if (monoFichier == nullptr) return false;
    lecteur->GetStream()->SetPosition(0);
    std::unique_ptr<TSqueletteNetFichier> squelette = monoFichier->ConstruireSquelette(FDecoupeur.get());
    if (!squelette) return false;
    std::vector<uint8_t> empreintes;
    TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squelette, empreintes);
    lecteur->GetStream()->SetPosition(0);
    AEmpreintes = std::move(empreintes);
    ASquelette = std::move(squelette);
    ALecteur = std::move(lecteur);
    return true;
  } catch (...) {
    // A copy that cannot be used only means a full download.
    AEmpreintes.clear();
    ASquelette.reset();
    ALecteur.reset();
    return false;
  }
}

void TGestionCacheNetBase::ReconstituerFlux(const std::vector<uint8_t>& ARecus, TBinaryFormatter* ALecteur,
                                            const TSqueletteNetFichier& ASquelette, std::vector<uint8_t>& AComplet) {
  AComplet.clear();
  try {
    ALecteur->GetStream()->SetPosition(0);
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(ARecus, ALecteur, AComplet, ASquelette);
  } catch (...) {
    // An empty result has the caller ask for the whole stream.
    AComplet.clear();
  }
}

// -------------------------------------------------------------- writing

void TGestionCacheNetBase::SurveillerBase(TNetBase* ANetBase) {
  if (ANetBase != nullptr)
    ANetBase->EvenementNetBase().Add(TEvenementNetBase(this, &TGestionCacheNetBase::SurEvenementNetBase));
}

void TGestionCacheNetBase::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
  if (ANetBase == nullptr) return;
  if (AEvenement == evt_DestructionBase) {
    if (ANetBase == FBaseACopier) FBaseACopier = nullptr;
    return;
  }
  if (AEvenement != evt_ChargementBaseChange) return;
  // Only a base that has just become loaded is copied: when it is being
  // read, or being unloaded (possibly after a failed read), its tables are
  // not the base the server sent.
  if (ANetBase->EstOperationEnCours(onb_Lecture) || !ANetBase->EstOperationEnCours(onb_Chargee) ||
      ANetBase->GetVersionDonnees().Numeros.Length() == 0) {
    if (ANetBase == FBaseACopier) FBaseACopier = nullptr;
    return;
  }
  // The copy is no part of the load: whoever waits for the base (the
  // publication) goes first, the copy comes from the main loop next.
  const bool dejaPostee = FBaseACopier != nullptr;
  FBaseACopier = ANetBase;
  if (dejaPostee) return;
  PosterSurThreadPrincipal([vivant = std::weak_ptr<bool>(FVivant), this] {
    if (vivant.lock()) CopierBaseChargee();
  });
}

void TGestionCacheNetBase::CopierBaseChargee() {
  TNetBase* base = FBaseACopier;
  FBaseACopier = nullptr;
  if (base == nullptr || base->EstOperationEnCours(onb_Lecture) || !base->EstOperationEnCours(onb_Chargee)) return;
  IPtr<IProgression> progression;
  try {
    if (FInstanciateurProgression && GOptionsCommunProduits.DebugGestionCache.AffichePatience) {
      FInstanciateurProgression->CreerProgression(u"Ecriture du cache en cours", cOptionsProgressionCache, progression);
      if (progression) progression->Afficher();
    }
    Ecrire(base, progression.get(), true);
    if (progression) progression->Masquer();
  } catch (...) {
    if (progression) progression->Masquer();
    // The cache is best-effort: its failures never reach the user.
  }
}

void TGestionCacheNetBase::EcrireCache(TNetBase* ANetBase, IProgression* AProgression) {
  Ecrire(ANetBase, AProgression, false);
}

void TGestionCacheNetBase::Ecrire(TNetBase* ANetBase, IProgression* AProgression, bool AEnArrierePlan) {
  if (ANetBase == nullptr) return;
  // One copy at a time: the last one written is the last one saved.
  AttendreEcriture();
  try {
    const Chaine nom = ANetBase->GetIdentifiant();
    auto memoire = std::make_unique<TMemoryStream>();
    {
      TBinaryFormatter formatter(TEncoding::UTF8(), true, memoire.get(), false, nullptr);
      IPtr<IResultat> erreur;
      ANetBase->DebuterOperation(onb_EcritureSansSession);
      try {
        ANetBase->Ecrire(&formatter, AProgression, erreur, nullptr);
      } catch (...) {
        ANetBase->TerminerOperation(onb_EcritureSansSession);
        throw;
      }
      ANetBase->TerminerOperation(onb_EcritureSansSession);
      // A write that collected errors is no copy of the base.
      if (erreur && erreur->EstErreur()) return;
    }
    const Chaine chemin = CheminFichierCache(nom, GenreUtilisateurConnecte());
    if (chemin.empty() || memoire->GetSize() < 4) return;
    if (!CreerRepertoiresPrives(RepertoireCache()) || !PaireDisponible(true)) return;
    // What needs the cache's state is done here; the thread only deflates,
    // enciphers and saves the bytes it is handed.
    TypeCle16 cle{}, vecteur{};
    TirerCleEtVecteur(cle, vecteur);
    const std::array<uint8_t, 256> enveloppe = EnvelopperCle(cle, vecteur);
    auto sauver = [memoire = std::move(memoire), enveloppe, cle, vecteur, chemin] {
      try {
        const std::vector<uint8_t> compresse =
            CompresserZlib(memoire->Memory() + 4, static_cast<size_t>(memoire->GetSize() - 4));
        EcrirePrive(chemin, AssemblerFichierCache(enveloppe, compresse.data(), compresse.size(), cle, vecteur));
      } catch (...) {
        // The cache is best-effort: its failures never reach the user.
      }
    };
    if (AEnArrierePlan)
      FEcriture = std::thread(std::move(sauver));
    else
      sauver();
  } catch (...) {
    // The cache is best-effort: its failures never reach the user.
  }
}

namespace GestionCacheNetBase {

IPtr<IGestionCacheNetBase> GestionCacheNetBase() { return GetExtensionTypee<IGestionCacheNetBase>(); }

void DeclarerGestionCacheNetBase() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionCacheNetBase::IID, IPtr<IInterface>(static_cast<IGestionCacheNetBase*>(new TGestionCacheNetBase(
                                     nullptr, IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassViraMel()),
                                     IPtr<IDecoupeurDonneesBrutes>(new TDecoupeurDonneesBrutesStandard(
                                         TDecoupeurDonneesBrutesStandard::cTailleBlocProgramme)),
                                     nullptr, nullptr))));
}

}  // namespace GestionCacheNetBase
