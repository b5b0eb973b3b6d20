#include "tools/ServeurPrincipalSimule/FluxSimules.h"

#include <algorithm>
#include <fstream>

#include "datacore/EntetesNetFichier.h"
#include "datacore/SqueletteNetFichier.h"
#include "datacore/UtilitairesSqueletteNetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Cryptage.h"
#include "foundation/Hachage.h"
#include "foundation/NetFormatter.h"
#include "link/InfosFluxNetBase.h"
#include "platform/CompressionZlib.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

bool LireFichierSimule(const std::string& AChemin, std::vector<uint8_t>& AOctets, std::string& AErreur) {
  std::ifstream fichier(AChemin, std::ios::binary);
  if (!fichier) {
    AErreur = "fichier illisible : " + AChemin;
    return false;
  }
  // One read of the whole file: a copy is some megabytes, which a byte-wise
  // iterator read slowly in the sanitized builds.
  fichier.seekg(0, std::ios::end);
  AOctets.resize(static_cast<size_t>(std::max<std::streamoff>(fichier.tellg(), 0)));
  fichier.seekg(0);
  fichier.read(reinterpret_cast<char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
  if (!fichier) {
    AErreur = "fichier illisible : " + AChemin;
    return false;
  }
  return true;
}

namespace {

// A base file over its formatter, with its skeleton when the product's
// readers recognise it.
struct TBaseLue {
  explicit TBaseLue(const std::vector<uint8_t>& AOctets)
      : Flux(AOctets), Lecteur(TEncoding::UTF8(), true, &Flux, false, nullptr) {
    IPtr<IListeNetFormatterClass> liste(new TListeNetFormatterClassViraMel());
    TNetFormatterClass classe = liste->ChercherClasse(&Lecteur, Chaine());
    if (classe == nullptr) return;
    std::unique_ptr<TNetFormatter> formatter(classe->CreateSurFormatter(&Lecteur));
    auto* monoFichier = dynamic_cast<INetFormatterMonoFichier*>(formatter.get());
    if (monoFichier == nullptr) return;
    IPtr<IDecoupeurDonneesBrutes> decoupeur(
        new TDecoupeurDonneesBrutesStandard(TDecoupeurDonneesBrutesStandard::cTailleBlocProgramme));
    Flux.SetPosition(0);
    Squelette = monoFichier->ConstruireSquelette(decoupeur.get());
    Flux.SetPosition(0);
  }
  TBytesStream Flux;
  TBinaryFormatter Lecteur;
  std::unique_ptr<TSqueletteNetFichier> Squelette;
};

std::string EmpreinteMD5(const std::vector<uint8_t>& AOctets) {
  const TypeHachageMD5 empreinte = Hachage::MD5Octets(AOctets);
  return VersUtf8(Cryptage::BinaireEnHexa(empreinte.data(), static_cast<int32_t>(empreinte.size())));
}

}  // namespace

std::unique_ptr<TSqueletteNetFichier> SqueletteBaseSimulee(const std::vector<uint8_t>& AOctets) {
  TBaseLue base(AOctets);
  return std::move(base.Squelette);
}

MK_DEFINIR_CLASSE(TGestionnaireTransfertFluxSimule, TObjetInterfacable, nullptr)

TGestionnaireTransfertFluxSimule::TGestionnaireTransfertFluxSimule(std::function<void(const std::string&)> ASortie)
    : TObjetInterfacable(true), FSortie(std::move(ASortie)) {}

TGestionnaireTransfertFluxSimule::~TGestionnaireTransfertFluxSimule() = default;

bool TGestionnaireTransfertFluxSimule::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireTransfertFluxSimule, IGestionnaireTransfertFlux>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TGestionnaireTransfertFluxSimule::ChargerBase(const std::string& AChemin, std::string& AErreur) {
  std::vector<uint8_t> octets;
  if (!LireFichierSimule(AChemin, octets, AErreur)) return false;
  const size_t separateur = AChemin.find_last_of('/');
  FNomBase = DepuisUtf8(separateur == std::string::npos ? AChemin : AChemin.substr(separateur + 1));
  RemplacerBase(std::move(octets));
  try {
    TBaseLue base(FBase);
    if (base.Squelette && base.Squelette->FGestionEnteteNetBase)
      FIdentifiantBase = EntetesNetFichier::GetIdentifiantBase(base.Squelette->FEnteteNetBase);
  } catch (const Exception&) {
    // Not a base the product reads: it is still served whole.
  }
  return true;
}

bool TGestionnaireTransfertFluxSimule::ChargerParametres(const std::string& AChemin, std::string& AErreur) {
  return LireFichierSimule(AChemin, FParametres, AErreur);
}

std::string TGestionnaireTransfertFluxSimule::Executer(const std::vector<std::string>& AArguments) {
  int32_t taille = 0;
  if (AArguments.size() < 2 || !TryStrToInt(DepuisUtf8(AArguments[1]), taille) || taille < 0)
    return "ERREUR usage : flux <taille> [vide|long|refus|annonce=<n>]";
  FTailleEssai = taille;
  FTailleAnnonceeEssai.reset();
  FModeEssai = ME_Normal;
  for (size_t i = 2; i < AArguments.size(); ++i) {
    const std::string& option = AArguments[i];
    if (option == "vide") {
      FModeEssai = ME_Vide;
    } else if (option == "long") {
      FModeEssai = ME_Long;
    } else if (option == "refus") {
      FModeEssai = ME_Refus;
    } else if (option.rfind("annonce=", 0) == 0) {
      int64_t annonce = 0;
      if (!TryStrToInt64(DepuisUtf8(option.substr(8)), annonce)) return "ERREUR annonce invalide : " + option;
      FTailleAnnonceeEssai = annonce;
    } else {
      return "ERREUR option inconnue : " + option;
    }
  }
  return "OK";
}

std::vector<uint8_t> TGestionnaireTransfertFluxSimule::FluxComplet() const {
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  formatter.WriteString(FNomBase);
  formatter.WriteInteger(static_cast<int32_t>(FBase.size()));
  if (!FBase.empty()) formatter.WriteBuffer(FBase.data(), static_cast<int32_t>(FBase.size()));
  return flux.Bytes();
}

const std::vector<uint8_t>& TGestionnaireTransfertFluxSimule::FluxCompletCompresse() {
  if (FCompletCompresse.empty()) {
    const std::vector<uint8_t> complet = FluxComplet();
    FCompletCompresse = CompresserZlib(complet.data(), complet.size());
  }
  return FCompletCompresse;
}

std::vector<uint8_t> TGestionnaireTransfertFluxSimule::FluxBase(TInfosFlux* AInfos, bool& APartiel,
                                                                size_t& AEmpreintes) {
  APartiel = false;
  const auto* demande = dynamic_cast<TInfosProductionFluxNetBase*>(AInfos);
  AEmpreintes = demande != nullptr ? demande->Empreintes.size() : 0;
  if (AEmpreintes == 0) return FluxComplet();
  TBytesStream fluxEmpreintes(demande->Empreintes);
  TBinaryFormatter lecteurEmpreintes(TEncoding::UTF8(), true, &fluxEmpreintes, false, nullptr);
  uint32_t tailleEmpreinte = 0;
  TypeTableauEmpreintesElementSquelette client;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteurEmpreintes, tailleEmpreinte, client);
  TBaseLue base(FBase);
  if (client.empty() || !base.Squelette) return FluxComplet();
  const int64_t debut = base.Squelette->GetNombreElements() > 0 ? base.Squelette->GetElement(0).FDebut : 0;
  const std::vector<uint8_t> tete(FBase.begin(), FBase.begin() + debut);
  TBytesStream minimal;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &minimal, false, nullptr);
  if (!TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&cible, &base.Lecteur, tete, {}, client, *base.Squelette))
    return FluxComplet();
  APartiel = true;
  return minimal.Bytes();
}

uint32_t TGestionnaireTransfertFluxSimule::DemanderInfosFlux(int32_t, TInfosFlux* AInfos, int64_t& ATaille,
                                                             IPtr<IInterface>& AInfosReponse) {
  TTransfert transfert;
  transfert.Emission = true;
  bool partiel = false;
  bool compresse = false;
  size_t empreintes = 0;
  const Chaine classe = AInfos->ClassName();
  if (dynamic_cast<TInfosProductionFluxNetBase*>(AInfos) != nullptr) {
    if (FBase.empty()) throw Exception(u"aucune base servie (--base)");
    transfert.Octets = FluxBase(AInfos, partiel, empreintes);
    // The same bytes as any whole download of this base: compressed once.
    if (!partiel && !AInfos->SansCompression()) {
      transfert.Octets = FluxCompletCompresse();
      compresse = true;
    }
    AInfosReponse = IPtr<IInterface>((new TInfosFluxNetBaseProduit(FNomBase, partiel))->CommeInterface());
  } else if (dynamic_cast<TInfosFluxParametresUtilisateur*>(AInfos) != nullptr) {
    TBytesStream flux;
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    formatter.WriteInteger(static_cast<int32_t>(FParametres.size()));
    if (!FParametres.empty()) formatter.WriteBuffer(FParametres.data(), static_cast<int32_t>(FParametres.size()));
    transfert.Octets = flux.Bytes();
    AInfosReponse = IPtr<IInterface>((new TInfosFlux(true))->CommeInterface());
  } else {
    if (FModeEssai == ME_Refus) throw Exception(u"description refusée");
    transfert.Octets.resize(static_cast<size_t>(FTailleEssai));
    for (size_t i = 0; i < transfert.Octets.size(); ++i) transfert.Octets[i] = static_cast<uint8_t>(i * 7 % 251);
    AInfosReponse = IPtr<IInterface>((new TInfosFlux(true, AInfos->SansCompression()))->CommeInterface());
  }
  if (!compresse && !AInfos->SansCompression() && !transfert.Octets.empty())
    transfert.Octets = CompresserZlib(transfert.Octets.data(), transfert.Octets.size());
  ATaille = static_cast<int64_t>(transfert.Octets.size());
  if (FTailleAnnonceeEssai) ATaille = *FTailleAnnonceeEssai;
  const uint32_t ident = FProchainIdent++;
  FTransferts[ident] = std::move(transfert);
  FSortie("FLUX demande " + std::to_string(ident) + " " + VersUtf8(classe) + " empreintes=" +
          std::to_string(empreintes) + " taille=" + std::to_string(ATaille) + " partiel=" + (partiel ? "1" : "0"));
  return ident;
}

void TGestionnaireTransfertFluxSimule::DemanderFlux(uint32_t AIdent, uint32_t APosition, uint32_t ATaille,
                                                    std::vector<uint8_t>& ADonnees) {
  const auto transfert = FTransferts.find(AIdent);
  if (transfert == FTransferts.end() || !transfert->second.Emission) throw Exception(u"transfert inconnu");
  const std::vector<uint8_t>& octets = transfert->second.Octets;
  if (APosition > octets.size()) throw Exception(u"position hors du flux");
  size_t taille = std::min<size_t>(ATaille, octets.size() - APosition);
  if (FModeEssai == ME_Vide) taille = 0;
  ADonnees.assign(octets.begin() + APosition, octets.begin() + APosition + taille);
  if (FModeEssai == ME_Long) ADonnees.push_back(0);
  FSortie("FLUX morceau " + std::to_string(AIdent) + " " + std::to_string(APosition) + " " +
          std::to_string(ADonnees.size()));
}

uint32_t TGestionnaireTransfertFluxSimule::EnvoyerInfosFlux(int32_t, TInfosFlux* AInfos, int64_t ATaille) {
  if (ATaille < 0 || ATaille > (int64_t{1} << 30)) throw Exception(u"taille refusée");
  TTransfert transfert;
  transfert.SansCompression = AInfos->SansCompression();
  transfert.TailleAnnoncee = ATaille;
  const uint32_t ident = FProchainIdent++;
  FTransferts[ident] = std::move(transfert);
  FSortie("FLUX envoi " + std::to_string(ident) + " " + VersUtf8(AInfos->ClassName()) +
          " taille=" + std::to_string(ATaille));
  return ident;
}

void TGestionnaireTransfertFluxSimule::EnvoyerFlux(uint32_t AIdent, uint32_t APosition,
                                                   const std::vector<uint8_t>& ADonnees) {
  const auto transfert = FTransferts.find(AIdent);
  if (transfert == FTransferts.end() || transfert->second.Emission) throw Exception(u"transfert inconnu");
  std::vector<uint8_t>& octets = transfert->second.Octets;
  if (APosition != octets.size() ||
      static_cast<int64_t>(octets.size() + ADonnees.size()) > transfert->second.TailleAnnoncee)
    throw Exception(u"morceau hors du flux annoncé");
  octets.insert(octets.end(), ADonnees.begin(), ADonnees.end());
  FSortie("FLUX morceau " + std::to_string(AIdent) + " " + std::to_string(APosition) + " " +
          std::to_string(ADonnees.size()));
}

void TGestionnaireTransfertFluxSimule::SignalerTransfertFluxTermine(uint32_t AIdent, bool ASucces) {
  const auto transfert = FTransferts.find(AIdent);
  if (transfert != FTransferts.end()) {
    if (ASucces && !transfert->second.Emission &&
        static_cast<int64_t>(transfert->second.Octets.size()) == transfert->second.TailleAnnoncee) {
      std::vector<uint8_t> octets = transfert->second.Octets;
      if (!transfert->second.SansCompression && !octets.empty())
        octets = DecompresserZlib(octets.data(), octets.size(), size_t{1} << 30);
      FSortie("FLUX recu " + std::to_string(AIdent) + " " + std::to_string(octets.size()) +
              " md5=" + EmpreinteMD5(octets));
    }
    FTransferts.erase(transfert);
  }
  FSortie("FLUX termine " + std::to_string(AIdent) + " " + (ASucces ? "1" : "0"));
}
