#include "http/fichiersinternet/DeclarationFichiersInternet.h"

#include <algorithm>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/FluxTexte.h"
#include "foundation/Mathematique.h"
#include "foundation/TraceSimple.h"
#include "foundation/XmlDonnees.h"
#include "http/CheminsRequeteHttp.h"
#include "http/fichiersinternet/OffuscateurJavascript.h"
#include "http/fichiersinternet/ProtectionCRCFichierRessource.h"
#include "http/fichiersinternet/RessourcesFichiersInternet.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/FluxFichierSousRacine.h"
#include "platform/FluxRessource.h"
#include "platform/OperationsFichiers.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/ModulesProgramme.h"
#include "shell/OptionsLibrairies.h"
#include "shell/OptionsProduits.h"

MK_DEFINIR_CLASSE(TDeclarationFichiersInternet, TObject, nullptr)
MK_DEFINIR_CLASSE(TDeclarationFichiersHttp, TDeclarationFichiersInternet, nullptr)

namespace {

constexpr ChaineVue kRacineWeb = u"wwwroot\\";

// The element children of ANoeud named exactly ANom, in document order.
std::vector<IXMLNode> EnfantsNommes(const IXMLNode& ANoeud, ChaineVue ANom) {
  std::vector<IXMLNode> enfants;
  if (!ANoeud) return enfants;
  for (IXMLNode e = ANoeud.PremierEnfant(); e; e = e.Suivant())
    if (e.EstElement() && e.NomNoeud() == ANom) enfants.push_back(e);
  return enfants;
}

Chaine AttributDeNoeud(const IXMLNode& ANoeud, const Chaine& ANom) {
  Chaine valeur;
  TXmlDonnees::GetAttribut(ANoeud, u"", ANom, valeur);
  return valeur;
}

Chaine TexteDeNoeud(const IXMLNode& ANoeud, const Chaine& AEnfant) {
  Chaine texte;
  TXmlDonnees::GetNoeudTexte(ANoeud, AEnfant, texte);
  return texte;
}

Chaine TexteDeFlux(TStream& AFlux) {
  Chaine texte;
  TEncoding* encodage = nullptr;
  AFlux.SetPosition(0);
  FluxTexte::LireContenu(AFlux, texte, TEncoding::UTF8(), encodage);
  return texte;
}

IXMLDocument DocumentDeFlux(TStream* AFlux) {
  return TXmlDonnees::Creer(AFlux ? TexteDeFlux(*AFlux) : Chaine(), u"", false);
}

uint32_t Crc32DeFlux(TStream& AFlux) {
  std::vector<uint8_t> octets(static_cast<size_t>(AFlux.GetSize()));
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  AFlux.SetPosition(0);
  return TMethodesMathematique::Crc32(octets.data(), static_cast<int32_t>(octets.size()));
}

Chaine SansBarreFinale(Chaine AChemin) {
  while (!AChemin.empty() && (AChemin.back() == u'\\' || AChemin.back() == u'/')) AChemin.pop_back();
  return AChemin;
}

}  // namespace

TDeclarationFichiersInternet::TDeclarationFichiersInternet(const Chaine& ANomFichier, const Chaine& AChemin,
                                                           const Chaine& ANomInstance)
    : FChemin(AChemin.empty() ? DisqueVolumeInformations::RepertoireApplication() : AChemin),
      FNomInstance(ANomInstance),
      FNomFichier(ANomFichier) {
  FDeclarationsEnRessource = EstLectureEnRessource();
  Charger();
}

TDeclarationFichiersInternet::~TDeclarationFichiersInternet() = default;

Chaine TDeclarationFichiersInternet::GetNomRessource(ChaineVue ANomInstance, ChaineVue AChemin) {
  Chaine nom = StringReplace(AChemin, kRacineWeb, u"", true, false);
  std::replace(nom.begin(), nom.end(), u'\\', u'_');
  std::replace(nom.begin(), nom.end(), u'.', u'_');
  nom = UpperCase(Chaine(ANomInstance) + u"_" + nom);
  nom = StringReplace(nom, u"+", u"_PLUS_", true, false);
  return StringReplace(nom, u"-", u"_MOINS_", true, false);
}

bool TDeclarationFichiersInternet::EstLectureEnRessource() const {
  return !FNomInstance.empty() && GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource;
}

const uint8_t* TDeclarationFichiersInternet::NumeroEspace(const Chaine& ANom) const {
  const auto it = FListeEspaces.find(ANom);
  return it == FListeEspaces.end() ? nullptr : &it->second;
}

void TDeclarationFichiersInternet::NoterManquant(const Chaine& ANom) {
  FListeFichiersManquants.push_back(ANom);
  FErreurSecurite = true;
}

void TDeclarationFichiersInternet::NoterAltere(const Chaine& ANom) {
  FListeFichiersAlteres.push_back(ANom);
  FErreurSecurite = true;
}

void TDeclarationFichiersInternet::Charger() {
  ChargerChemins();
  ChargerEspaces();
  ChargerDeclarations();
}

void TDeclarationFichiersInternet::Vider() {
  FListeFichiers.clear();
  FFichiers.clear();
  FListeChemins.Clear();
  FListeEspaces.clear();
  FListeFichiersManquants.clear();
  FListeFichiersAlteres.clear();
}

void TDeclarationFichiersInternet::VerifierModeLecture() {
  if (!GOptionsLibrairies.debug) return;
  const bool enRessource = EstLectureEnRessource();
  if (enRessource == FDeclarationsEnRessource) return;
  FDeclarationsEnRessource = enRessource;
  FNombreFichiers = 0;
  Vider();
  Charger();
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::LireRessource(const Chaine& ANomRessource,
                                                                     uint32_t& ACrc) const {
  std::unique_ptr<TStream> flux;
  try {
    flux = std::make_unique<TResourceStream>(ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance()),
                                             ANomRessource, u"RCDATA");
  } catch (const EResNotFound&) {
    return nullptr;
  }
  ACrc = Crc32DeFlux(*flux);
  return flux;
}

IXMLDocument TDeclarationFichiersInternet::ChargerXml(const Chaine& AChemin, const Chaine& ACRC) {
  if (FDeclarationsEnRessource) {
    uint32_t crc = 0;
    std::unique_ptr<TStream> flux = LireRessource(GetNomRessource(FNomInstance, AChemin), crc);
    if (!flux) {
      NoterManquant(AChemin);
      return DocumentDeFlux(nullptr);
    }
    if (!ACRC.empty() && !TProtectionCRCFichierRessource::ComparerCRC32Protege(ACRC, crc)) NoterAltere(AChemin);
    return DocumentDeFlux(flux.get());
  }
  Chaine complet;
  std::unique_ptr<TStream> flux;
  if (CheminSousRacine(FChemin, AChemin, complet)) flux = TFluxFichierSousRacine::Ouvrir(FChemin, complet);
  return DocumentDeFlux(flux.get());
}

void TDeclarationFichiersInternet::ChargerChemins() {
  IXMLNode racine;
  const IXMLDocument document = ChargerXml(Chaine(kRacineWeb) + FNomFichier, u"");
  TXmlDonnees::GetRacine(document, racine);
  for (const IXMLNode& chemin : EnfantsNommes(racine, u"chemin")) {
    const Chaine texte = TexteDeNoeud(chemin, u"");
    Chaine base = FChemin;
    if (!base.empty() && base.back() != u'\\' && base.back() != u'/') base += u'/';
    FListeChemins.Add(SansBarreFinale(base + texte));
  }
}

void TDeclarationFichiersInternet::ChargerEspaces() {
  IXMLNode racine;
  const IXMLDocument document = ChargerXml(Chaine(kRacineWeb) + FNomFichier, u"");
  TXmlDonnees::GetRacine(document, racine);
  for (const IXMLNode& espace : EnfantsNommes(racine, u"espace")) {
    const Chaine nom = TexteDeNoeud(espace, u"");
    int64_t valeur = 0;
    if (!TryStrToInt64(AttributDeNoeud(espace, u"valeur"), valeur)) valeur = 0;
    if (!FListeEspaces.emplace(nom, static_cast<uint8_t>(valeur)).second)
      throw EListError(LoadResString(rsDoublonsNonAutorises));
  }
}

void TDeclarationFichiersInternet::ChargerDeclarations() {
  IXMLNode racine;
  const IXMLDocument document = ChargerXml(Chaine(kRacineWeb) + FNomFichier, u"");
  TXmlDonnees::GetRacine(document, racine);
  for (const IXMLNode& declaration : EnfantsNommes(racine, u"declaration"))
    ChargerFichiersDeclaration(TexteDeNoeud(declaration, u""), AttributDeNoeud(declaration, u"CRC"),
                               AttributDeNoeud(declaration, u"offuscation") == u"ignorer");
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::TrouverFichierDisque(const Chaine& ANom) const {
  for (int32_t i = 0; i < FListeChemins.Count(); ++i) {
    const Chaine& dossier = FListeChemins.Strings(i);
    Chaine complet;
    if (dossier.empty() || !CheminSousRacine(dossier, ANom, complet)) continue;
    std::unique_ptr<TFluxFichierSousRacine> fichier = TFluxFichierSousRacine::Ouvrir(dossier, complet);
    if (fichier) return fichier;
  }
  return nullptr;
}

void TDeclarationFichiersInternet::ChargerFichiersDeclaration(const Chaine& AChemin, const Chaine& ACRC,
                                                              bool ASansOffuscation) {
  IXMLDocument document;
  if (FDeclarationsEnRessource) {
    document = ChargerXml(AChemin, ACRC);
  } else {
    std::unique_ptr<TStream> flux = TrouverFichierDisque(AChemin);
    if (!flux) {
      NoterManquant(AChemin);
      return;
    }
    document = DocumentDeFlux(flux.get());
  }
  IXMLNode racine;
  TXmlDonnees::GetRacine(document, racine);
  for (const IXMLNode& fichier : EnfantsNommes(racine, u"fichier")) {
    ++FNombreFichiers;
    ChargerFichier(fichier, ASansOffuscation);
  }
}

void TDeclarationFichiersInternet::ChargerFichier(const IXMLNode& ANoeud, bool ASansOffuscation) {
  TypeEnsembleEspaces espaces;
  for (const IXMLNode& espace : EnfantsNommes(ANoeud, u"espace")) {
    const uint8_t* numero = NumeroEspace(TexteDeNoeud(espace, u""));
    if (numero) espaces.Inclure(*numero);
  }
  const Chaine media = AttributDeNoeud(ANoeud, u"media");
  const Chaine progression = AttributDeNoeud(ANoeud, u"progression");
  const Chaine commande = AttributDeNoeud(ANoeud, u"commande");
  const Chaine regroupement = AttributDeNoeud(ANoeud, u"regroupement");
  const bool estDebug = commande == u"DEBUG";
  if (estDebug && (FDeclarationsEnRessource || !GOptionsCommunProduitsFichiersInternet.InclureFichiersDebug)) return;
  const bool sansOffuscation = ASansOffuscation || AttributDeNoeud(ANoeud, u"offuscation") == u"ignorer";
  Chaine nom = StringReplace(TexteDeNoeud(ANoeud, u"nom"), u"_PLUS_", u"+", true, false);
  nom = StringReplace(nom, u"_MOINS_", u"-", true, false);
  const Chaine crc = AttributDeNoeud(ANoeud, u"CRC");
  DeclarerFichier(nom,
                  std::make_unique<TInfosPublicationFichierEspaces>(nom, sansOffuscation, espaces, progression, media,
                                                                    FNombreFichiers, crc, regroupement,
                                                                    CommandeDeTexte(commande), u""),
                  crc);
  if (!estDebug) return;
  // The files a debugging file serves are also used in its spaces.
  for (const IXMLNode& imbrique : EnfantsNommes(ANoeud, u"fichier")) {
    const auto it = FListeFichiers.find(LowerCase(TexteDeNoeud(imbrique, u"nom")));
    if (it == FListeFichiers.end()) continue;
    for (int n = 0; n <= 255; ++n)
      if (espaces.Contient(static_cast<uint8_t>(n))) it->second->FEspaces.Inclure(static_cast<uint8_t>(n));
  }
}

void TDeclarationFichiersInternet::DeclarerFichier(const Chaine& ANom,
                                                   std::unique_ptr<TInfosPublicationFichierEspaces> AInfos,
                                                   const Chaine& ACRC) {
  const TypeCommandeFichierInternet commande = AInfos->FCommande;
  const Chaine cle = LowerCase(ANom);
  if (FListeFichiers.find(cle) == FListeFichiers.end()) {
    FListeFichiers.emplace(cle, AInfos.get());
    FFichiers.push_back(std::move(AInfos));
  }
  if (commande == CFI_Regrouper) return;
  if (FDeclarationsEnRessource) {
    uint32_t crc = 0;
    if (!LireRessource(GetNomRessource(FNomInstance, ANom), crc))
      NoterManquant(ANom);
    else if (!TProtectionCRCFichierRessource::ComparerCRC32Protege(ACRC, crc))
      NoterAltere(ANom);
  } else if (!TrouverFichierDisque(ANom)) {
    NoterManquant(ANom);
  }
}

void TDeclarationFichiersInternet::SetListeChemins(const TListeChemins& AListeChemins) {
  VerifierModeLecture();
  FListeChemins.Clear();
  for (int32_t i = 0; i < AListeChemins.Count(); ++i) FListeChemins.Add(AListeChemins.Strings(i));
}

bool TDeclarationFichiersInternet::GetFichier(const Chaine& ANom, TInfosPublicationFichierEspaces*& AInfos) {
  VerifierModeLecture();
  AInfos = nullptr;
  const auto it = FListeFichiers.find(LowerCase(ANom));
  if (it == FListeFichiers.end() || !it->second->EstPublie()) return false;
  AInfos = it->second;
  return true;
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichier(const Chaine& ANomFichier, uint8_t AEspace) {
  VerifierModeLecture();
  TInfosPublicationFichierEspaces* infos = nullptr;
  if (!GetFichier(ANomFichier, infos)) return nullptr;
  if (infos->FCommande == CFI_Regrouper) return GetStreamFichierRegroupe(ANomFichier, AEspace);
  return GetStreamFichierDeclare(ANomFichier, infos);
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichierRegroupe(const Chaine&, uint8_t) {
  return nullptr;
}

Chaine TDeclarationFichiersInternet::GetCRCDeclare(const TInfosPublicationFichierEspaces* AInfos) {
  return AInfos ? AInfos->FCRC : Chaine(u"0");
}

Chaine TDeclarationFichiersInternet::GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t) {
  VerifierModeLecture();
  return GetCRCDeclare(AFichier);
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichierDeclare(
    const Chaine& ANomFichier, TInfosPublicationFichierEspaces* AInfos) {
  if (FDeclarationsEnRessource) {
    uint32_t crc = 0;
    std::unique_ptr<TStream> flux = LireRessource(GetNomRessource(FNomInstance, ANomFichier), crc);
    // A resource that no longer matches its declaration is never served.
    if (!flux || GetCRCDeclare(AInfos) != TProtectionCRCFichierRessource::CalculerCRC32Protege(crc)) return nullptr;
    return flux;
  }
  // The declared path keeps the case the files have on disk.
  std::unique_ptr<TStream> fichier = TrouverFichierDisque(AInfos ? AInfos->FCheminFichier : ANomFichier);
  if (!fichier) return nullptr;
  return OuvrirFichierDisque(ANomFichier, std::move(fichier), AInfos);
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::OuvrirFichierDisque(const Chaine& ANom,
                                                                           std::unique_ptr<TStream> AFichier,
                                                                           TInfosPublicationFichierEspaces* AInfos) {
  if (!AInfos || AInfos->FSansOffuscation) return AFichier;
  const auto& options = GOptionsCommunProduitsFichiersInternet.Offuscateur;
  TypeLangageOffuscation langage;
  if (AInfos->FExtension == u".js" && options.ActiverOffuscateurJs)
    langage = TLO_Javascript;
  else if (AInfos->FExtension == u".css" && options.ActiverOffuscateurCss)
    langage = TLO_Css;
  else
    return AFichier;
  TypeOptionsOffuscation choix;
  if (options.SupprimerCommentaires) choix.Inclure(TOO_SupprimerCommentaires);
  if (options.SupprimerCaracteresInutile) choix.Inclure(TOO_SupprimerCaracteresInutile);
  if (options.SupprimerAssert) choix.Inclure(TOO_SupprimerAssert);
  if (options.SupprimerZonesDebug) choix.Inclure(TOO_SupprimerZoneDEBUG);
  TOffuscateurJavascript offuscateur(langage, GetTraceOffuscation());
  return offuscateur.OffuscerStream(ANom, *AFichier, options.MaxCaracteresLigne, choix);
}

TTraceSimple* TDeclarationFichiersInternet::GetTraceOffuscation() {
  if (GOptionsCommunProduitsFichiersInternet.Offuscateur.ActiverTrace) {
    if (!FTraceOffuscation) {
      Chaine dossier = FChemin;
      if (!dossier.empty() && dossier.back() != u'\\' && dossier.back() != u'/') dossier += u'/';
      dossier += u"Journaux";
      CreerRepertoires(dossier);
      FTraceOffuscation =
          std::make_unique<TTraceSimple>(u"Offuscation", false, 1, false, dossier + u"/LogOffuscation.log");
      FTraceOffuscation->Activer(1);
      FTraceOffuscation->Effacer();
    }
  } else {
    FTraceOffuscation.reset();
  }
  return FTraceOffuscation.get();
}

Chaine TDeclarationFichiersInternet::GetStringFichier(const Chaine& ANomFichier,
                                                      TInfosPublicationFichierEspaces* AInfos) {
  std::unique_ptr<TStream> flux = GetStreamFichierDeclare(ANomFichier, AInfos);
  return flux ? TexteDeFlux(*flux) : Chaine();
}

bool TDeclarationFichiersInternet::RemplirStream(TStream* AStream, const Chaine& ANomFichier) {
  VerifierModeLecture();
  if (!AStream) return false;
  std::unique_ptr<TStream> flux;
  if (FDeclarationsEnRessource) {
    TInfosPublicationFichierEspaces* infos = nullptr;
    if (GetFichier(ANomFichier, infos)) flux = GetStreamFichierDeclare(ANomFichier, infos);
  } else {
    flux = TrouverFichierDisque(ANomFichier);
  }
  if (!flux) return false;
  AStream->SetSize(0);
  AStream->SetPosition(0);
  AStream->CopyFrom(*flux, 0);
  AStream->SetPosition(0);
  return true;
}

Chaine TDeclarationFichiersInternet::GetStringFichierEntier(const Chaine& ANomFichier) {
  TMemoryStream flux;
  if (!RemplirStream(&flux, ANomFichier)) return Chaine();
  return TexteDeFlux(flux);
}

bool TDeclarationFichiersInternet::ExisteFichiersIncorrects() {
  VerifierModeLecture();
  return !FListeFichiersManquants.empty() || !FListeFichiersAlteres.empty();
}

Chaine TDeclarationFichiersInternet::GetMessageFichiersIncorrects() {
  VerifierModeLecture();
  Chaine message = FNomInstance + u"\r\n";
  auto ajouter = [&message](const TResourceString& ATitre, const std::vector<Chaine>& ANoms) {
    if (ANoms.empty()) return;
    message += LoadResString(ATitre) + u"\r\n";
    for (const Chaine& nom : ANoms) message += nom + u"\r\n";
    message += u"\r\n";
  };
  ajouter(rsHttpFichiersManquants, FListeFichiersManquants);
  ajouter(rsHttpFichiersAlteres, FListeFichiersAlteres);
  return message;
}

std::unique_ptr<TListeFichiersServeurHttp> TDeclarationFichiersHttp::GetListeFichiers(
    TFiltreFichiersServeurHttp& AFiltre, bool AVerifierPublie) {
  VerifierModeLecture();
  std::unique_ptr<TListeFichiersServeurHttp> liste = AFiltre.CreerListe();
  for (const auto& infos : Fichiers())
    if (AFiltre.Passe(*infos) && (!AVerifierPublie || infos->EstPublie())) liste->Ajouter(infos.get());
  return liste;
}

std::vector<TInfosPublicationFichierEspaces*> TDeclarationFichiersHttp::MembresGroupe(
    const TInfosPublicationFichierEspaces& AGroupe, uint8_t AEspace) {
  std::vector<TInfosPublicationFichierEspaces*> membres;
  if (!AGroupe.FEspaces.Contient(AEspace)) return membres;
  TFiltreFichiersServeurHttpPourCssEtScript filtre(AEspace, false);
  std::unique_ptr<TListeFichiersServeurHttp> liste = GetListeFichiers(filtre, false);
  for (int32_t i = 0; i < liste->Count(); ++i) {
    auto* membre = static_cast<TInfosPublicationFichierEspaces*>(liste->Element(i));
    if (membre->FRegroupement == AGroupe.FRegroupement && membre->FCommande == CFI_Ignorer &&
        membre->FEspaces.Contient(AEspace))
      membres.push_back(membre);
  }
  return membres;
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::GetStreamFichierRegroupe(const Chaine& ANomFichier,
                                                                             uint8_t AEspace) {
  TInfosPublicationFichierEspaces* groupe = nullptr;
  if (!GetFichier(ANomFichier, groupe)) return nullptr;
  Chaine texte;
  for (TInfosPublicationFichierEspaces* membre : MembresGroupe(*groupe, AEspace))
    texte += GetStringFichier(membre->FCheminFichier, membre) + u"\r\n";
  if (texte.empty()) return nullptr;
  auto flux = std::make_unique<TMemoryStream>();
  std::vector<uint8_t> octets = TEncoding::UTF8()->GetPreamble();
  const std::vector<uint8_t> corps = TEncoding::UTF8()->GetBytes(texte);
  octets.insert(octets.end(), corps.begin(), corps.end());
  flux->WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  flux->SetPosition(0);
  return flux;
}

Chaine TDeclarationFichiersHttp::GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t AEspace) {
  VerifierModeLecture();
  if (!AFichier || AFichier->FCommande != CFI_Regrouper) return GetCRCDeclare(AFichier);
  Chaine empreintes;
  for (TInfosPublicationFichierEspaces* membre : MembresGroupe(*AFichier, AEspace)) empreintes += membre->FCRC;
  return TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32(empreintes));
}

std::unique_ptr<TListeFichiersServeurHttp> TDeclarationFichiersHttp::FichiersDEnteteDEspace(uint8_t AGenreEspace) {
  VerifierModeLecture();
  TFiltreFichiersServeurHttpPourCssEtScript filtre(AGenreEspace, true);
  return GetListeFichiers(filtre, true);
}

bool TDeclarationFichiersHttp::AvecScriptDEspace(uint8_t AGenreEspace) {
  std::unique_ptr<TListeFichiersServeurHttp> liste = FichiersDEnteteDEspace(AGenreEspace);
  for (int32_t i = 0; i < liste->Count(); ++i)
    if (static_cast<TInfosPublicationFichierEspaces*>(liste->Element(i))->FExtension == u".js") return true;
  return false;
}

Chaine TDeclarationFichiersHttp::ComposeCssEtScriptDEspace(uint8_t AGenreEspace, const Chaine& AProfilConnexion) {
  std::unique_ptr<TListeFichiersServeurHttp> liste = FichiersDEnteteDEspace(AGenreEspace);
  Chaine balises;
  int32_t progressions = 0;
  for (int32_t i = 0; i < liste->Count(); ++i) {
    auto* infos = static_cast<TInfosPublicationFichierEspaces*>(liste->Element(i));
    const Chaine adresse =
        u"E_" + IntToStr(AGenreEspace) + u"_C_" + GetCRC32Fichier(infos, AGenreEspace) + u"/" + infos->FUrl;
    if (infos->FProgression != u"false") {
      balises += u"<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"" + infos->FUrl +
                 u"\");</script>";
      ++progressions;
    }
    if (infos->FExtension == u".css") {
      balises += u"<link rel=\"stylesheet\" type=\"text/css\" href=\"" + adresse + u"\" ";
      if (!infos->FMedia.empty()) balises += u" media=\"" + infos->FMedia + u"\"";
      balises += u"/>\r\n";
    } else if (infos->FExtension == u".js") {
      balises += u"<script type=\"text/javascript\" src=\"" + adresse + u"\"></script>\r\n";
    }
  }
  // The translated texts become script strings: escaped as the translation
  // script escapes its texts, so that no translation can end the string or
  // the element.
  Chaine entete = u"<script type=\"text/javascript\">\n";
  entete += u"var GModeOptimise = true;\n";
  entete += AProfilConnexion.empty() ? Chaine(u"var GProfilConnexion = undefined;\n")
                                     : u"var GProfilConnexion = " + AProfilConnexion + u";\n";
  entete += u"var GNbFichiersSources = " + IntToStr(progressions + 1) + u";\n";
  entete += u"var GTraductionsVeuillezPatienter =\"" +
            TGestionnaireTraductionHttp::EchapperTexteScript(LoadResString(rsHttpVeuillezPatienter)) + u"\";\n";
  entete += u"var GTraductionsChargementSources =\"" +
            TGestionnaireTraductionHttp::EchapperTexteScript(LoadResString(rsHttpChargementSources)) + u"\";\n";
  entete += u"var GTraductionsParametres        =\"" +
            TGestionnaireTraductionHttp::EchapperTexteScript(LoadResString(rsHttpRecuperationParametres)) +
            u"\";\n";
  entete += u"</script> \n";
  return entete + balises;
}
