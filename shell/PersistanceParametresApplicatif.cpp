#include "shell/PersistanceParametresApplicatif.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/XMLUtils.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/Environnement.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/SauvegardeFichiers.h"
#include "shell/IncidentsConfiguration.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable, nullptr)

namespace {

const Chaine kRacine = u"ROOT";
const Chaine kVersion = u"VERSION";

Chaine NomFichierParDefaut() {
  return DisqueVolumeInformations::RepertoireApplication() + NomExecutableSansExtension() + u".xcfg";
}

// What an unreadable file may still show of its groups: a file cut short
// keeps those before the cut. Its first mebibyte is enough for that.
std::string LireDebutFichier(const Chaine& ANom) {
  constexpr size_t cTailleMax = 1 << 20;
  std::ifstream flux(CheminNatif(ANom), std::ios::binary);
  std::string octets(cTailleMax, '\0');
  flux.read(octets.data(), static_cast<std::streamsize>(octets.size()));
  octets.resize(static_cast<size_t>(std::max<std::streamsize>(flux.gcount(), 0)));
  return octets;
}

// The names of the elements found one level under the document element, in
// their order, each once: a tolerant reading of tags that stops at nothing
// (declarations, comments and end tags only move the depth).
std::vector<Chaine> GroupesReconnaissables(const std::string& AOctets) {
  std::vector<Chaine> groupes;
  int32_t profondeur = 0;
  for (size_t i = AOctets.find('<'); i != std::string::npos; i = AOctets.find('<', i + 1)) {
    const size_t fin = AOctets.find('>', i);
    const char suivant = i + 1 < AOctets.size() ? AOctets[i + 1] : '\0';
    if (suivant == '/') {
      --profondeur;
      continue;
    }
    size_t n = i + 1;
    while (n < AOctets.size() && (std::isalnum(static_cast<unsigned char>(AOctets[n])) || AOctets[n] == '_'))
      ++n;
    // Declarations and comments have no name; a name cut by the end of the
    // bytes is not one.
    if (n == i + 1 || n == AOctets.size()) continue;
    const Chaine nom = DepuisUtf8(AOctets.substr(i + 1, n - i - 1));
    if (profondeur == 1 && std::find(groupes.begin(), groupes.end(), nom) == groupes.end()) groupes.push_back(nom);
    const bool vide = fin != std::string::npos && fin > i && AOctets[fin - 1] == '/';
    if (!vide) ++profondeur;
  }
  return groupes;
}

}  // namespace

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(
    const Chaine& ANomFichier, const IPtr<IRecuperateurConfiguration>& ARecuperateur)
    : TObjetInterfacable(true), FRecuperateur(ARecuperateur), FNomFichier(ANomFichier) {
  if (FNomFichier.empty()) FNomFichier = NomFichierParDefaut();
  Charger();
}

bool TPersistanceParametresApplicatif::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TPersistanceParametresApplicatif, IPersistanceParametresApplicatif>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

Chaine TPersistanceParametresApplicatif::NomFichierSecours() const { return FNomFichier + u".secours"; }

void TPersistanceParametresApplicatif::Charger() {
  FDocument = TDocumentXml::Creer();
  FDocumentRecupere = IXMLDocument();
  FFichierCorrect = false;
  if (TFile::Exists(FNomFichier)) {
    Chaine raison;
    if (LireFichier(FNomFichier, FDocument, raison)) {
      FFichierCorrect = true;
      return;
    }
    if (ReprendreSecours(raison)) return;
    FDocument = TDocumentXml::Creer();
  }
  FDocument.DefinirDeclaration(u"1.0", u"UTF-8");
  FDocument.SetElementDocument(FDocument.CreerElement(kRacine));
  if (FRecuperateur != nullptr) FRecuperateur->Charger(FDocumentRecupere);
}

bool TPersistanceParametresApplicatif::LireFichier(const Chaine& ANom, IXMLDocument& ADocument, Chaine& ARaison) {
  ADocument = TDocumentXml::Creer();
  try {
    // Blanks are kept so that a hand-laid-out file is written back as it was.
    ADocument.ChargerFichier(ANom, true);
    if (ADocument.ElementDocument().NomNoeud() != kRacine) throw EXMLDocError(LoadResString(rsRootInvalide));
    return true;
  } catch (const Exception& E) {
    ARaison = E.Message();
    return false;
  }
}

bool TPersistanceParametresApplicatif::ReprendreSecours(const Chaine& ARaison) {
  // The groups the unreadable file still shows, read before it moves.
  const std::vector<Chaine> groupes = GroupesReconnaissables(LireDebutFichier(FNomFichier));
  // The unreadable file is kept for an administrator to look at, never
  // destroyed.
  Chaine deCote;
  const bool misDeCote = MettreFichierDeCote(FNomFichier, deCote);
  Chaine texte = misDeCote ? Format(LoadResString(rsFichierParametresIllisible), {FNomFichier, ARaison, deCote})
                           : Format(LoadResString(rsFichierParametresIllisibleGarde),
                                    {FNomFichier, ARaison, SysErrorMessage(GetLastError())});
  const Chaine secours = NomFichierSecours();
  Chaine raisonSecours;
  if (TFile::Exists(secours) && LireFichier(secours, FDocument, raisonSecours)) {
    texte += Format(LoadResString(rsSecoursParametresRepris), {secours});
    // Copied back under the file's name at once: a stop before the next save
    // must not find the file missing and start from the defaults.
    if (misDeCote) {
      if (CopierFichierDurable(secours, FNomFichier))
        FFichierCorrect = true;
      else
        texte += Format(LoadResString(rsSecoursParametresNonRecopie), {SysErrorMessage(GetLastError())});
    }
    IncidentsConfiguration::Signaler(texte, IncidentsConfiguration::TypeGravite::Avertissement);
    return true;
  }
  if (!TFile::Exists(secours)) {
    texte += Format(LoadResString(rsSecoursParametresAbsent), {secours});
  } else {
    // Put aside too: the next save would otherwise replace it.
    Chaine secoursDeCote;
    if (MettreFichierDeCote(secours, secoursDeCote))
      texte += Format(LoadResString(rsSecoursParametresIllisible), {secours, raisonSecours, secoursDeCote});
    else
      texte += Format(LoadResString(rsSecoursParametresIllisibleGarde), {secours, raisonSecours});
  }
  texte += LoadResString(rsReglagesParametresPerdus);
  if (!groupes.empty()) {
    Chaine liste;
    for (const Chaine& groupe : groupes) liste += (liste.empty() ? u"" : u", ") + groupe;
    texte += Format(LoadResString(rsGroupesParametresPerdus), {liste});
  }
  if (misDeCote) texte += Format(LoadResString(rsReparationFichierParametres), {deCote});
  IncidentsConfiguration::Signaler(texte, IncidentsConfiguration::TypeGravite::Anomalie);
  return false;
}

bool TPersistanceParametresApplicatif::Enregistrer() {
  bool ecrit = false;
  Chaine raison;
  try {
    // The file always starts with its declaration, even when the one read had none.
    if (FDocument.Version().empty()) FDocument.DefinirDeclaration(u"1.0", u"UTF-8");
    IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication();
    if (info != nullptr) {
      TypeVersion version;
      info->GetVersion(version);
      FDocument.ElementDocument().EcrireAttribut(kVersion,
                                                 Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(version, u".", 0));
    }
    const Chaine dossier = DossierDuChemin(FNomFichier);
    const std::string octets = FDocument.EnUtf8();
    // Only a file known to be correct becomes the backup: an unreadable one
    // that could not be put aside must not replace the last good copy.
    ecrit = (dossier.empty() || CreerRepertoires(dossier)) &&
            (FFichierCorrect ? EcrireFichierEnGardantLePrecedent(FNomFichier, octets, true, NomFichierSecours())
                             : EcrireFichierSur(FNomFichier, octets, true));
    if (!ecrit) raison = SysErrorMessage(GetLastError());
  } catch (const Exception& E) {
    ecrit = false;
    raison = E.Message();
  }
  if (!ecrit) {
    // One report for a run of failed saves (every setting saves the file).
    if (!FEnregistrementEnEchec)
      IncidentsConfiguration::Signaler(
          Format(LoadResString(rsEnregistrementFichierParametresImpossible), {FNomFichier, raison}),
          IncidentsConfiguration::TypeGravite::Anomalie);
    FEnregistrementEnEchec = true;
    return false;
  }
  FFichierCorrect = true;
  if (FEnregistrementEnEchec)
    IncidentsConfiguration::Signaler(Format(LoadResString(rsEnregistrementFichierParametresRetabli), {FNomFichier}),
                                     IncidentsConfiguration::TypeGravite::Information);
  FEnregistrementEnEchec = false;
  if (FRecuperateur != nullptr) {
    // The copy is a convenience for later versions: its failure does not
    // make the save fail.
    try {
      FRecuperateur->Enregistrer(FDocument);
    } catch (const Exception& E) {
      IncidentsConfiguration::Signaler(E.Message());
    }
  }
  return true;
}

void TPersistanceParametresApplicatif::Racine(IDOMElement& AElement) {
  AElement = FDocument ? FDocument.ElementDocument() : IDOMElement();
}

void TPersistanceParametresApplicatif::RacineRecuperee(IDOMElement& AElement) {
  AElement = FDocumentRecupere ? FDocumentRecupere.ElementDocument() : IDOMElement();
}

bool TPersistanceParametresApplicatif::ChercherNoeud(const IDOMNode& AParent, const Chaine& ABalise,
                                                     int32_t& ANumeroFormat, IDOMElement& AElement) {
  AElement = IDOMElement();
  if (!AParent) return false;
  for (const IDOMNode& enfant : AParent.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ABalise) {
      AElement = enfant;
      break;
    }
  if (!AElement) return false;
  Chaine texte;
  AElement.LireAttribut(kVersion, texte);
  ANumeroFormat = StrToIntDef(texte, 1);
  return true;
}

bool TPersistanceParametresApplicatif::LireNoeud(const Chaine& ABalise, IDOMElement& AElement, int32_t& ANumeroFormat,
                                                 bool& ARecupere) {
  IDOMElement racine;
  Racine(racine);
  ARecupere = false;
  if (ChercherNoeud(racine, ABalise, ANumeroFormat, AElement)) return true;
  RacineRecuperee(racine);
  ARecupere = true;
  if (ChercherNoeud(racine, ABalise, ANumeroFormat, AElement)) return true;
  ARecupere = false;
  return false;
}

void TPersistanceParametresApplicatif::NoeudAEcrire(const Chaine& ABalise, int32_t ANumeroFormat, IDOMElement& AElement,
                                                    bool AVider) {
  IDOMElement racine;
  Racine(racine);
  int32_t numero = 0;
  ChercherNoeud(racine, ABalise, numero, AElement);
  if (AElement && AVider) {
    TXMLFormateur::SupprimerElement(AElement);
    AElement = IDOMElement();
  }
  if (!AElement) TXMLFormateur::AjouterElement(racine, ABalise, AElement, -1);
  if (ANumeroFormat != 0) AElement.EcrireAttribut(kVersion, IntToStr(ANumeroFormat));
}
