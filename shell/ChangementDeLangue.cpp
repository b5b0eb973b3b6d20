#include "shell/ChangementDeLangue.h"

#include <memory>

#include "foundation/ClientHttp.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Hachage.h"
#include "foundation/Repertoire.h"
#include "foundation/Trace.h"
#include "foundation/UrlDecomposee.h"
#include "platform/Chaines.h"
#include "platform/Flux.h"
#include "platform/LocalesWindows.h"
#include "shell/PaquetModuleLangue.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TListeNotifiables, TObject, nullptr)
MK_DEFINIR_CLASSE(TModuleDeRessources, TObject, nullptr)
MK_DEFINIR_CLASSE(TImplChangementDeLangue, TClasseFinalisable, nullptr)
MK_DEFINIR_CLASSE(TChangementDeLangue, TClasseNonInstanciable, nullptr)

namespace {

constexpr ChaineVue kCRLF = u"\r\n";
constexpr ChaineVue kCleDefaut = u"Defaut";
constexpr ChaineVue kCleCheminMiseAJour = u"\r\nCheminMiseAJour=";
constexpr ChaineVue kMenuVisible = u"\r\nMenuChangementDeLangue=Visible";

// Program-wide state, main thread only.
std::unique_ptr<TListeNotifiables> gListe;
std::unique_ptr<Chaine> gConfigLng;
bool gFinaliseurEnregistre = false;
// A party may unregister itself while a change runs: the list then stays
// until the change is over.
int32_t gChargementsEnCours = 0;

void EnregistrerFinaliseur() {
  if (gFinaliseurEnregistre) return;
  gFinaliseurEnregistre = true;
  TClasseFinalisable::EnregistrerFinalisation<TImplChangementDeLangue>();
}

TListeNotifiables& Liste() {
  if (!gListe) {
    gListe = std::make_unique<TListeNotifiables>();
    EnregistrerFinaliseur();
  }
  return *gListe;
}

void LibererListeSiVide() {
  if (gChargementsEnCours == 0 && gListe && gListe->EstVide()) gListe.reset();
}

Chaine CheminMiseAJour() {
  const Chaine& texte = TImplChangementDeLangue::TexteConfigLng();
  const size_t debut = texte.find(kCleCheminMiseAJour);
  if (debut == Chaine::npos) return Chaine();
  const size_t valeur = debut + kCleCheminMiseAJour.size();
  const size_t fin = texte.find(kCRLF, valeur);
  return texte.substr(valeur, fin == Chaine::npos ? Chaine::npos : fin - valeur);
}

// The module's name: the path's part after its last separator or colon.
Chaine NomDuModule(const Chaine& AChemin) {
  const size_t pos = AChemin.find_last_of(u"\\/:");
  return pos == Chaine::npos ? AChemin : AChemin.substr(pos + 1);
}

Chaine StatutReponse(TRequeteHttp& ARequete) { return ARequete.EnTete(19); }

}  // namespace

// ---------------------------------------------------------------- TListeNotifiables

bool TListeNotifiables::Enregistrer(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
  FListe.push_back(ANotifiable);
  return true;
}

bool TListeNotifiables::Desenregistrer(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
  for (auto it = FListe.begin(); it != FListe.end(); ++it) {
    if (*it == ANotifiable) {
      FListe.erase(it);
      return true;
    }
  }
  return false;
}

bool TListeNotifiables::ChargerModuleDeRessources(const Chaine& AFichierRessources, const Chaine& ACheminMiseAJour,
                                                  TCustomTraceur* ATraceur) {
  TModuleDeRessources module(AFichierRessources, ATraceur);
  if (!ACheminMiseAJour.empty()) {
    try {
      module.MettreAJour(ACheminMiseAJour);
    } catch (const Exception& E) {
      // A failed refresh keeps the module as it is; the load goes on with it.
      if (ATraceur != nullptr) ATraceur->TracerChaine(E.Message());
    }
  }
  const HMODULE handle = module.Handle(false);
  if (handle == 0) return false;
  // By index over the live list: a party created while the others prepare
  // (the translation dictionary, on the first text asked for) registers at
  // the end and is asked in turn. Each party is held while it is asked.
  for (size_t i = 0; i < FListe.size(); ++i) {
    const IPtr<INotifiableChangementDeLangue> partie = FListe[i];
    if (!partie->PreparerModuleDeRessources(handle)) return false;
  }
  module.AttacherATousLesModules();
  for (size_t i = 0; i < FListe.size(); ++i) {
    const IPtr<INotifiableChangementDeLangue> partie = FListe[i];
    partie->ActiverModuleDeRessources(handle);
  }
  return true;
}

// ---------------------------------------------------------------- TModuleDeRessources

TModuleDeRessources::TModuleDeRessources(const Chaine& ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(ANomFichier), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
  if (FDernierHandle != 0) ModulesProgramme::LibererModule(FDernierHandle);
}

HMODULE TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  if (FDernierHandle == 0) FDernierHandle = ModulesProgramme::ChargerModuleCommeDonnees(FNomFichier);
  const HMODULE handle = FDernierHandle;
  if (AAppelantProprietaire) FDernierHandle = 0;
  return handle;
}

void TModuleDeRessources::Tracer(const Chaine& ALigne) {
  if (FTraceur != nullptr) FTraceur->TracerChaine(ALigne);
}

void TModuleDeRessources::AttacherATousLesModules() {
  // Texts are looked up only for a tracer: the first text asked for builds
  // the translation dictionary, which must not be built half way through
  // the attachment.
  if (FTraceur != nullptr) Tracer(LoadResString(rsChargementDe) + FNomFichier);
  for (const auto& module : ModulesProgramme::ListeModules()) {
    if (module.ResInstance != 0 && module.ResInstance != module.Instance)
      ModulesProgramme::LibererModule(module.ResInstance);
    ModulesProgramme::DefinirModuleRessources(module.Instance, Handle(true));
  }
}

bool TModuleDeRessources::MettreAJour(const Chaine& ACheminMiseAJour) {
  const Chaine adresse = ACheminMiseAJour + NomDuModule(FNomFichier);
  Tracer(LoadResString(rsMiseAJourDe) + FNomFichier + LoadResString(rsDepuis) + adresse);
  TypeUrlDecomposee url;
  url.Decomposer(adresse);
  const Chaine autorisation = url.EnteteAutorisation();
  TClientHttp client(nullptr, url.PortIp, url.NomServeur);

  bool aJour = false;
  bool digestPublie = false;
  Chaine digestServeur;
  {
    TRequeteHttp requete(&client, url.Https, url.ParamUrl + u".md5", u"GET");
    requete.Executer({}, autorisation);
    if (StatutReponse(requete) == u"200") {
      const auto& octets = requete.Reponse();
      digestServeur = DepuisAnsi(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
      digestPublie = true;
    }
  }
  if (digestPublie && TDirectory::Exists(FNomFichier)) {
    try {
      aJour = CompareText(Hachage::MD5EnHexa(Hachage::MD5Octets(PaquetModuleLangue::Empaqueter(FNomFichier))), digestServeur) == 0;
    } catch (const EModuleLangueIncorrect&) {
      // A damaged local module is simply not up to date: the download replaces it.
      aJour = false;
    }
  }
  Tracer(FNomFichier + LoadResString(aJour ? rsMD5OKPasDeMAJ : rsMD5InvalideMiseAJourNecessaire));

  if (!aJour) {
    // A module replaces the texts of the whole program: it is taken only
    // from a server whose certificate was verified, and only when its bytes
    // are those the published digest names.
    if (!url.Https) {
      Tracer(LoadResString(rsMiseAJourRefuseeNonSecurisee) + adresse);
    } else if (!digestPublie) {
      Tracer(LoadResString(rsMiseAJourRefuseeSansMD5) + adresse);
    } else {
      TRequeteHttp requete(&client, true, url.ParamUrl, u"GET");
      requete.Executer({}, autorisation);
      if (StatutReponse(requete) == u"200") {
        if (CompareText(Hachage::MD5EnHexa(Hachage::MD5Octets(requete.Reponse())), digestServeur) != 0) {
          Tracer(LoadResString(rsMiseAJourRefuseeMD5Different) + adresse);
        } else {
          aJour = PaquetModuleLangue::InstallerPaquet(requete.Reponse(), digestServeur, FNomFichier);
        }
      }
    }
  }
  Tracer(aJour ? FNomFichier + LoadResString(rsEstAJour) : LoadResString(rsEchecMiseAJourDe) + FNomFichier);
  return aJour;
}

// ---------------------------------------------------------------- TImplChangementDeLangue

const Chaine& TImplChangementDeLangue::TexteConfigLng() {
  if (!gConfigLng) {
    gConfigLng = std::make_unique<Chaine>();
    EnregistrerFinaliseur();
    const Chaine nom = DisqueVolumeInformations::RepertoireApplication() + u"Config.lng";
    try {
      TFileStream fichier(nom, TFileStream::fmOpenRead);
      std::string octets(static_cast<size_t>(fichier.GetSize()), '\0');
      if (!octets.empty()) fichier.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
      *gConfigLng = DepuisAnsi(octets);
    } catch (const Exception&) {
      // A missing or unreadable Config.lng chooses no module: loading then fails.
      gConfigLng->clear();
    }
  }
  return *gConfigLng;
}

bool TImplChangementDeLangue::EnregistrerNotifiable(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
  return Liste().Enregistrer(ANotifiable);
}

bool TImplChangementDeLangue::DesenregistrerNotifiable(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
  const bool resultat = gListe && gListe->Desenregistrer(ANotifiable);
  LibererListeSiVide();
  return resultat;
}

bool TImplChangementDeLangue::MenuChangementDeLangueAutorise() {
  return TexteConfigLng().find(kMenuVisible) != Chaine::npos;
}

Chaine TImplChangementDeLangue::NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll) {
  const Chaine& texte = TexteConfigLng();
  if (texte.empty()) return Chaine();
  Chaine langue, langueEtPays;
  if (ALocale != 0) {
    Chaine pays;
    NomsIsoLocale(ALocale, langue, pays);
    langueEtPays = langue + u"-" + pays;
  }
  const bool miseAJourConfiguree = texte.find(kCleCheminMiseAJour) != Chaine::npos;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find(kCRLF, debut);
    if (fin == Chaine::npos) fin = texte.size();
    const ChaineVue ligne(texte.data() + debut, fin - debut);
    debut = fin + kCRLF.size();
    const size_t egal = ligne.find(u'=');
    if (egal == ChaineVue::npos) continue;
    const ChaineVue cle = ligne.substr(0, egal);
    if (cle.empty() || (cle != langueEtPays && cle != langue && cle != kCleDefaut)) continue;
    const Chaine candidat = DisqueVolumeInformations::RepertoireApplication() + Chaine(ligne.substr(egal + 1));
    if (!AAvecVerifPresenceDll || TDirectory::Exists(candidat) || miseAJourConfiguree) return candidat;
  }
  throw Exception(LoadResString(rsConfigLngIncorrect));
}

bool TImplChangementDeLangue::ChargerModuleDeRessources(uint32_t ALocale, TCustomTraceur* ATraceur) {
  const Chaine nom = NomModulePourLaLocale(ALocale, true);
  if (nom.empty()) return false;
  return ChargerModuleDeRessources(nom, ATraceur);
}

bool TImplChangementDeLangue::ChargerModuleDeRessources(const Chaine& AFichierRessources, TCustomTraceur* ATraceur) {
  const Chaine cheminMiseAJour = CheminMiseAJour();
  bool resultat = false;
  ++gChargementsEnCours;
  try {
    resultat = Liste().ChargerModuleDeRessources(AFichierRessources, cheminMiseAJour, ATraceur);
  } catch (...) {
    --gChargementsEnCours;
    LibererListeSiVide();
    throw;
  }
  --gChargementsEnCours;
  LibererListeSiVide();
  return resultat;
}

void TImplChangementDeLangue::Finaliser() {
  gListe.reset();
  gConfigLng.reset();
  gFinaliseurEnregistre = false;
  gChargementsEnCours = 0;
}
