#include "shell/DictionnaireTraductions.h"

#include <atomic>
#include <string>

#include "foundation/EntitesSgml.h"
#include "foundation/FluxTexte.h"
#include "foundation/Repertoire.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/FluxRessource.h"
#include "platform/OperationsFichiers.h"
#include "platform/RessourcesPlateforme.h"
#include "platform/Ressources.h"
#include "platform/SauvegardeFichiers.h"
#include "platform/ThreadPrincipal.h"
#include "shell/PaquetModuleLangue.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TDictionnaireTraductions, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TSingletonDictionnaireTraductions, TClasseFinalisable, nullptr)

namespace {

constexpr ChaineVue kCleLocaleModule = u"ChangementDeLangue_RS_LocaleModuleDeRessources";
constexpr int32_t kNumeroLocaleModule = 65535;
constexpr int32_t kTailleTamponChaineNumerotee = 1024;

// The program's own numbered entries, read after the DRC maps: an entry the
// language module gives keeps its text and gains its number; the others get
// their built-in text (none when that text is empty).
const TResourceString* const kCatalogueNumerote[] = {&rsLocaleModuleDeRessources};

// ---------------------------------------------------------------- the holder

std::mutex gVerrouDetenteur;  // guards gDictionnaire against worker threads' reads
IPtr<IDictionnaireTraductions> gDictionnaire;
std::atomic<bool> gEnCreation{false};
bool gFinalise = false;
Chaine gNomFichierDRC;

std::mutex gVerrouAbsentes;
std::vector<Chaine> gAbsentes;

Chaine gErreurChargement;

void NoterAbsente(const char* ACle) {
  const Chaine cle = DepuisUtf8(ACle);
  std::lock_guard<std::mutex> verrou(gVerrouAbsentes);
  for (const auto& absente : gAbsentes)
    if (absente == cle) return;
  gAbsentes.push_back(cle);
}

bool SourceTraductions(const TResourceString& AEntree, Chaine& ATexte) {
  IPtr<IDictionnaireTraductions> dictionnaire;
  try {
    TSingletonDictionnaireTraductions::GetDictionnaire(dictionnaire);
  } catch (const Exception&) {
    // Asking for a text never raises: a language module that cannot be read
    // leaves the built-in texts in use, and the check at application
    // initialisation reports why (VerifierModuleDeRessourcesCharge).
    return false;
  }
  if (!dictionnaire) return false;
  Chaine texte;
  if (AEntree.Numero != 0) texte = dictionnaire->TraductionDeRessource(AEntree.Numero, ModulesProgramme::HInstance());
  if (texte.empty()) texte = dictionnaire->TraductionDeCle(DepuisUtf8(AEntree.Cle));
  if (texte.empty()) {
    // A text the module lacks keeps its built-in French rather than showing
    // nothing; each such key is recorded once for the administrator.
    if (AEntree.Defaut != nullptr && AEntree.Defaut[0] != u'\0') NoterAbsente(AEntree.Cle);
    return false;
  }
  ATexte = std::move(texte);
  return true;
}

// ---------------------------------------------------------------- reading the sources

std::vector<uint8_t> LireRessource(const Chaine& ADossier, const Chaine& ANom, bool& ATrouvee) {
  ATrouvee = false;
  std::vector<uint8_t> octets;
  try {
    TResourceStream flux(ADossier, ANom, u"RCDATA");
    octets.resize(static_cast<size_t>(flux.GetSize()));
    if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
    ATrouvee = true;
  } catch (const EResNotFound&) {
    // A module without that resource adds nothing.
  }
  return octets;
}

[[noreturn]] void ChainesIncorrectes(const Chaine& ADossier, const Chaine& ARaison) {
  throw EModuleLangueIncorrect(Format(LoadResString(rsChainesIncorrectes), {ADossier, ARaison}));
}

// The compiled-in text of AKey in the string-table part, from APosition on;
// APosition moves after its closing quote.
Chaine LireValeurDRC(const Chaine& ATexte, const Chaine& ACle, size_t& APosition) {
  const Chaine motif = u"\t" + ACle + u",\t\"";
  const size_t debut = ATexte.find(motif, APosition);
  if (debut == Chaine::npos) return Chaine();
  Chaine valeur;
  size_t i = debut + motif.size();
  while (i < ATexte.size() && ATexte[i] != u'"') {
    if (ATexte[i] == u'\\' && i + 1 < ATexte.size()) {
      ++i;
      valeur += ATexte[i] == u'r' ? u'\r' : ATexte[i] == u'n' ? u'\n' : ATexte[i];
    } else {
      valeur += ATexte[i];
    }
    ++i;
  }
  APosition = i < ATexte.size() ? i + 1 : i;
  return FluxTexte::AjusterFinsDeLigne(valeur, FluxTexte::FDL_CRLF);
}

// Step 3 and 4 of a definition: number an entry the module gave, or add the
// compiled-in text.
void DefinirEntreeNumerotee(TTableTraductions& ATable, const Chaine& ACle, int32_t ANumero, HMODULE AModule,
                            const Chaine& ATexteCompile) {
  if (TTraduction* traduction = ATable.ChercherTraduction(ACle)) {
    if (traduction->IdRessource() != 0) throw Exception(LoadResString(rsChaineRessourceDupliquee) + ACle);
    ATable.ModifierTraduction(traduction, ANumero, AModule);
  } else if (!ATexteCompile.empty()) {
    ATable.CreerTraduction(ACle, ANumero, ATexteCompile, AModule);
  }
}

}  // namespace

// ---------------------------------------------------------------- TDictionnaireTraductions

TDictionnaireTraductions::TDictionnaireTraductions(const Chaine& ANomFichierDRC, bool ALiberationAuto)
    : TObjetInterfacable(ALiberationAuto), FTraductions(std::make_unique<TTableTraductions>()) {
  for (const auto& module : ModulesProgramme::ListeModules())
    if (module.Instance == ModulesProgramme::HInstance()) FModule = module.ResInstance;
  FFichierDRC = ANomFichierDRC;
  ChargerChaines(FModule, *FTraductions);
  ChargerDRC(*FTraductions);
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

bool TDictionnaireTraductions::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TDictionnaireTraductions, IDictionnaireTraductions, INotifiableChangementDeLangue>(
             this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TDictionnaireTraductions::ChargerChaines(HMODULE AModule, TTableTraductions& ATable) {
  const Chaine dossier = ModulesProgramme::DossierDuModule(AModule);
  if (dossier.empty()) return;
  bool trouvee = false;
  const std::vector<uint8_t> octets = LireRessource(dossier, u"CHAINES", trouvee);
  if (!trouvee) return;
  const std::string_view utf8(reinterpret_cast<const char*>(octets.data()), octets.size());
  if (!EstUtf8Valide(utf8)) ChainesIncorrectes(dossier, LoadResString(rsChainesNonUtf8));
  const Chaine texte = DepuisUtf8(utf8);
  const TEntitesXml entites;
  constexpr ChaineVue kDebutCle = u"cle=\"";
  constexpr ChaineVue kFinCle = u"\">";
  constexpr ChaineVue kFinTexte = u"</chaine>";
  size_t position = 0;
  for (;;) {
    const size_t debutCle = texte.find(kDebutCle, position);
    if (debutCle == Chaine::npos) break;
    const size_t cle = debutCle + kDebutCle.size();
    const size_t finCle = texte.find(kFinCle, cle);
    if (finCle == Chaine::npos)
      ChainesIncorrectes(dossier, Format(LoadResString(rsEntreeSansFinDeCle), {static_cast<int64_t>(debutCle + 1)}));
    const size_t debutTexte = finCle + kFinCle.size();
    const size_t finTexte = texte.find(kFinTexte, debutTexte);
    const Chaine valeurCle = FluxTexte::DecoderEntites(texte.substr(cle, finCle - cle), entites, false);
    if (finTexte == Chaine::npos)
      ChainesIncorrectes(dossier, Format(LoadResString(rsEntreeSansFinDeTexte), {valeurCle}));
    const Chaine brut =
        FluxTexte::AjusterFinsDeLigne(texte.substr(debutTexte, finTexte - debutTexte), FluxTexte::FDL_CRLF);
    ATable.CreerTraduction(valeurCle, 0, FluxTexte::DecoderEntites(brut, entites, false), 0);
    position = finTexte + kFinTexte.size();
  }
}

void TDictionnaireTraductions::AnalyserDRC(TTableTraductions& ATable, const Chaine& ATexte, HMODULE AModule) {
  constexpr ChaineVue kDefine = u"#define ";
  size_t recherche = 0;
  size_t positionValeurs = 0;
  for (;;) {
    const size_t define = ATexte.find(kDefine, recherche);
    if (define == Chaine::npos) return;
    const size_t debutCle = define + kDefine.size();
    const size_t blanc = ATexte.find(u' ', debutCle);
    if (blanc == Chaine::npos) return;
    const Chaine cle = ATexte.substr(debutCle, blanc - debutCle);
    const Chaine chiffres = ATexte.substr(blanc + 1, 5);
    bool valide = chiffres.size() == 5;
    for (const Char c : chiffres) valide = valide && c >= u'0' && c <= u'9';
    if (!valide) throw EConvertError(Format(LoadResString(rsEntierInvalide), {chiffres}));
    const int32_t numero = StrToInt(chiffres);
    recherche = blanc + 6;
    if (ATable.ChercherTraduction(cle) != nullptr) {
      DefinirEntreeNumerotee(ATable, cle, numero, AModule, Chaine());
    } else {
      DefinirEntreeNumerotee(ATable, cle, numero, AModule, LireValeurDRC(ATexte, cle, positionValeurs));
    }
  }
}

void TDictionnaireTraductions::ChargerDRC(TTableTraductions& ATable) {
  TEncoding* const encodage = TEncoding::Default();
  const HMODULE programme = ModulesProgramme::HInstance();
  if (!FFichierDRC.empty()) {
    TFichierTexte fichier(FFichierDRC, TFileStream::fmOpenRead);
    Chaine texte;
    fichier.LireContenu(texte, encodage);
    AnalyserDRC(ATable, texte, programme);
  }
  for (const auto& module : ModulesProgramme::ListeModules()) {
    try {
      TRessourceTexte ressource(module.NomFichier, u"DRC", u"RCDATA");
      Chaine texte;
      ressource.LireContenu(texte, encodage);
      AnalyserDRC(ATable, texte, module.Instance);
    } catch (const EResNotFound&) {
      // A module without a DRC map numbers nothing.
    }
  }
  for (const TResourceString* entree : kCatalogueNumerote)
    DefinirEntreeNumerotee(ATable, DepuisUtf8(entree->Cle), entree->Numero, programme, entree->Defaut);
}

bool TDictionnaireTraductions::PreparerModuleDeRessources(HMODULE AModule) {
  std::lock_guard<std::recursive_mutex> verrou(FSection);
  auto table = std::make_unique<TTableTraductions>();
  ChargerChaines(AModule, *table);
  if (table->NombreArticles() == 0) return false;
  ChargerDRC(*table);
  FTraductionsEnAttente = std::move(table);
  FModuleEnAttente = AModule;
  return true;
}

void TDictionnaireTraductions::ActiverModuleDeRessources(HMODULE) {
  std::lock_guard<std::recursive_mutex> verrou(FSection);
  if (!FTraductionsEnAttente) return;
  FTraductions = std::move(FTraductionsEnAttente);
  FModule = FModuleEnAttente;
  FModuleEnAttente = 0;
}

Chaine TDictionnaireTraductions::TraductionDeCle(const Chaine& ACle) {
  std::lock_guard<std::recursive_mutex> verrou(FSection);
  const TTraduction* traduction = FTraductions->ChercherTraduction(ACle);
  return traduction == nullptr ? Chaine() : traduction->Valeur();
}

Chaine TDictionnaireTraductions::TraductionDeRessource(int32_t AIdRessource, HMODULE AModule) {
  std::lock_guard<std::recursive_mutex> verrou(FSection);
  const TTraduction* traduction = FTraductions->ChercherTraduction(AIdRessource, AModule);
  return traduction == nullptr ? Chaine() : traduction->Valeur();
}

void TDictionnaireTraductions::PersonnaliserTraductions(const IPtr<IPersonnalisationTraductions>& APersonnalisation) {
  std::lock_guard<std::recursive_mutex> verrou(FSection);
  FTraductions->PersonnaliserTraductions(APersonnalisation);
}

bool TDictionnaireTraductions::ModuleDeRessourcesCharge() {
  std::lock_guard<std::recursive_mutex> verrou(FSection);
  if (FModule == ModulesProgramme::HInstance()) return false;
  return !TraductionDeRessource(kNumeroLocaleModule, ModulesProgramme::HInstance()).empty() &&
         !TraductionDeCle(Chaine(kCleLocaleModule)).empty();
}

// ---------------------------------------------------------------- TSingletonDictionnaireTraductions

void TSingletonDictionnaireTraductions::GetDictionnaire(IPtr<IDictionnaireTraductions>& ADictionnaire) {
  {
    std::lock_guard<std::mutex> verrou(gVerrouDetenteur);
    ADictionnaire = gDictionnaire;
  }
  if (ADictionnaire || gEnCreation.load() || !EstThreadPrincipal()) return;
  gEnCreation = true;
  try {
    IPtr<IDictionnaireTraductions> dictionnaire(new TDictionnaireTraductions(gNomFichierDRC));
    if (!gFinalise) {
      {
        std::lock_guard<std::mutex> verrou(gVerrouDetenteur);
        gDictionnaire = dictionnaire;
      }
      TChangementDeLangue::EnregistrerNotifiable(dictionnaire);
      EnregistrerFinalisation<TSingletonDictionnaireTraductions>();
    }
    ADictionnaire = dictionnaire;
  } catch (...) {
    gEnCreation = false;
    throw;
  }
  gEnCreation = false;
}

void TSingletonDictionnaireTraductions::Finaliser() {
  IPtr<IDictionnaireTraductions> dictionnaire;
  {
    std::lock_guard<std::mutex> verrou(gVerrouDetenteur);
    dictionnaire = std::move(gDictionnaire);
    gDictionnaire.reset();
  }
  if (dictionnaire) TChangementDeLangue::DesenregistrerNotifiable(dictionnaire);
  gFinalise = true;
}

void TSingletonDictionnaireTraductions::DefinirNomFichierDRC(const Chaine& ANom) { gNomFichierDRC = ANom; }

void TSingletonDictionnaireTraductions::Reinitialiser() {
  Finaliser();
  gFinalise = false;
  gErreurChargement.clear();
  std::lock_guard<std::mutex> verrou(gVerrouAbsentes);
  gAbsentes.clear();
}

std::vector<Chaine> ChainesAbsentesDuModule() {
  std::lock_guard<std::mutex> verrou(gVerrouAbsentes);
  return gAbsentes;
}

// ---------------------------------------------------------------- the routines

Chaine LoadResStringModifiee(const TResourceString& ARessource) {
  Chaine texte;
  return SourceTraductions(ARessource, texte) ? texte : Chaine(ARessource.Defaut);
}

Chaine LoadStrModifiee(int32_t AIdent) {
  for (const auto& module : ModulesProgramme::ListeModules()) {
    try {
      TResourceStream flux(module.NomFichier, IntToStr(AIdent), u"STRING");
      std::string octets(static_cast<size_t>(flux.GetSize()), '\0');
      if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
      Chaine texte = DepuisUtf8(octets);
      // The string tables are read into a buffer of fixed size.
      if (texte.size() >= kTailleTamponChaineNumerotee) texte.resize(kTailleTamponChaineNumerotee - 1);
      return texte;
    } catch (const EResNotFound&) {
      // Not in this module's table: the next module may hold it.
    }
  }
  return Chaine();
}

Chaine FmtLoadStrModifiee(int32_t AIdent, std::initializer_list<TVarRec> AArguments) {
  return Format(LoadStrModifiee(AIdent), AArguments);
}

HMODULE LoadResourceModuleModifiee(const Chaine& ANomModule) {
  try {
    TChangementDeLangue::ChargerModuleDeRessources(0, nullptr);
    for (const auto& module : ModulesProgramme::ListeModules())
      if (module.NomFichier == ANomModule) return module.ResInstance;
  } catch (...) {
    // The platform's request for a resource module never fails: no module is the answer.
  }
  return 0;
}

bool AjouterRessourceDRC(const Chaine& ANomExecutable, const std::vector<uint8_t>& ADonnees) {
  Chaine dossier = ANomExecutable;
  if (!dossier.empty() && dossier.back() != u'/' && dossier.back() != u'\\') dossier += u'/';
  dossier += u"RCDATA";
  if (!CreerRepertoires(dossier)) return false;
  const std::string_view octets(reinterpret_cast<const char*>(ADonnees.data()), ADonnees.size());
  return EcrireFichierSur(dossier + u"/DRC", octets, false);
}

void InitialiserTraductions() {
  gErreurChargement.clear();
  InstallerSourceTraductions(&SourceTraductions);
  try {
    TChangementDeLangue::ChargerModuleDeRessources(0, nullptr);
  } catch (const Exception& E) {
    // Kept for the check at application initialisation, which reports it.
    gErreurChargement = E.Message();
  }
}

void VerifierModuleDeRessourcesCharge() {
  IPtr<IDictionnaireTraductions> dictionnaire;
  Chaine cause = gErreurChargement;
  try {
    TSingletonDictionnaireTraductions::GetDictionnaire(dictionnaire);
  } catch (const Exception& E) {
    cause = E.Message();
  }
  if (dictionnaire && dictionnaire->ModuleDeRessourcesCharge()) return;
  Chaine message = LoadResString(rsInstallationIncorrecte);
  if (!cause.empty()) message += u"\r\n" + cause;
  throw Exception(message);
}
