// The settings files beside the program (shell/format-fichiers-parametres.md):
// each options wrapper's option file ("<options name>.xml", the property
// tree in its XML form, SauvegardeurXML.h), loaded as the program loads them
// at start, and the parameter file (".xcfg",
// read by the three groups of the server). The first input byte chooses the
// file; the rest is its content. A file that cannot be read is put aside and
// reported: nothing is raised.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "foundation/MotDePasseCrypte.h"
#include "platform/Texte.h"
#include "shell/IncidentsConfiguration.h"
#include "shell/OptionsWrappers.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzFichierOptions {

std::unique_ptr<TOptionsWrapper> Wrapper(uint8_t ACode) {
  switch (ACode) {
    case 0:
      return std::make_unique<TOptionsWrapperLibrairies>();
    case 1:
      return std::make_unique<TOptionsWrapperCommunProduits>();
    case 2:
      return std::make_unique<TOptionsWrapperCommunProduitsFichiersInternet>();
    case 3:
      return std::make_unique<TOptionsWrapperCommunProduitsServeurHttp>();
    case 4:
      return std::make_unique<TOptionsWrapperImpressionVIRAMEL>();
    case 5:
      return std::make_unique<TOptionsWrapperServeurHttp>();
    case 6:
      return std::make_unique<TOptionsWrapperVIRAMEL>();
    case 7:
      return std::make_unique<TOptionsWrapperTarvik>();
    default:
      return nullptr;
  }
}
constexpr uint8_t kNombreWrappers = 8;
constexpr uint8_t kNombreFichiers = kNombreWrappers + 1;

const char16_t* const kParametres = u"Serveur.xcfg";

// The three groups of the server read from the parameter file.
void LireParametres() {
  const IPtr<IPersistanceParametresApplicatif> persistance(new TPersistanceParametresApplicatif(
      Fuzz::DossierFichiers() + kParametres, IPtr<IRecuperateurConfiguration>()));
  IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
  IPtr<TParametresConnexionClientRiche> clientRiche(new TParametresConnexionClientRiche(persistance));
}

void Graine(uint8_t ACode, const Chaine& AChemin) {
  std::vector<uint8_t> graine{ACode};
  const std::vector<uint8_t> octets = Fuzz::LireFichier(AChemin);
  graine.insert(graine.end(), octets.begin(), octets.end());
  Fuzz::EcrireGraine("fichier-" + std::to_string(ACode), graine);
}

void SupprimerFichiersOptions(const Chaine& AFichier) {
  std::error_code erreur;
  const std::filesystem::path chemin(VersUtf8(AFichier));
  for (const auto& entree : std::filesystem::directory_iterator(chemin.parent_path(), erreur))
    if (entree.path().filename().string().rfind(chemin.filename().string(), 0) == 0)
      std::filesystem::remove(entree.path(), erreur);
}

}  // namespace FuzzFichierOptions

namespace FuzzFichierOptions {

void InitialiserCible() {
  // No one to ask: the file is read and the reading reported.
  TOptionsWrapper::SetConfirmerLecture(nullptr);
}

void EcrireGraines() {
  for (uint8_t code = 0; code < kNombreWrappers; ++code) {
    std::unique_ptr<TOptionsWrapper> wrapper = Wrapper(code);
    wrapper->Initialiser();
    wrapper->ToFile();
    Graine(code, wrapper->FichierSauvegarde());
    SupprimerFichiersOptions(wrapper->FichierSauvegarde());
  }
  {
    const IPtr<IPersistanceParametresApplicatif> persistance(new TPersistanceParametresApplicatif(
        Fuzz::DossierFichiers() + kParametres, IPtr<IRecuperateurConfiguration>()));
    IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
    webAdmin->SetAdministrable(true);
    webAdmin->SetPortTCP(u"8001");
    IPtr<TParametresConnexionClientRiche> clientRiche(new TParametresConnexionClientRiche(persistance));
    clientRiche->SetDesignation(u"Lycée Pasteur & co");
    clientRiche->SetAdresseExterne(u"ent.exemple.fr");
    clientRiche->SetPortExterne(u"443");
    IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
    serviceNT->SetAdresseIPServeur(u"10.0.0.5");
    serviceNT->SetPortTCPServeur(u"49300");
    TypeMotDePasseCrypte motDePasse;
    motDePasse.SetMotDePasse(u"secret");
    serviceNT->SetMotDePasse(motDePasse);
  }
  Graine(kNombreWrappers, Fuzz::DossierFichiers() + kParametres);
  Fuzz::ViderDossierFichiers();
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const uint8_t code = AOctets[0] % kNombreFichiers;
  if (code == kNombreWrappers) {
    Fuzz::EcrireFichier(kParametres, AOctets + 1, ATaille - 1);
    Fuzz::Tolerer({}, [] { LireParametres(); });
    Fuzz::ViderDossierFichiers();
  } else {
    const Chaine fichier = Wrapper(code)->FichierSauvegarde();
    const std::filesystem::path chemin(VersUtf8(fichier));
    {
      std::error_code erreur;
      std::filesystem::create_directories(chemin.parent_path(), erreur);
    }
    {
      std::FILE* f = std::fopen(chemin.c_str(), "wb");
      if (f == nullptr) Fuzz::Signaler("cannot write " + chemin.string());
      if (ATaille > 1) std::fwrite(AOctets + 1, 1, ATaille - 1, f);
      std::fclose(f);
    }
    // As the program starts: every record to its defaults, then each
    // option file present is loaded.
    Fuzz::Tolerer({}, [] { ChargerOptions(); });
    SupprimerFichiersOptions(fichier);
    // The records back to their defaults for the next input.
    ChargerOptions();
  }
  // The reports of unreadable files are kept for the program's start-up
  // screen: not across inputs.
  IncidentsConfiguration::Vider();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"fichier_options", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFichierOptions
