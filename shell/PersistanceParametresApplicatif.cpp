#include "shell/PersistanceParametresApplicatif.h"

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

void TPersistanceParametresApplicatif::Charger() {
  FDocument = TDocumentXml::Creer();
  if (TFile::Exists(FNomFichier)) {
    try {
      // Blanks are kept so that a hand-laid-out file is written back as it was.
      FDocument.ChargerFichier(FNomFichier, true);
      if (FDocument.ElementDocument().NomNoeud() != kRacine) throw EXMLDocError(LoadResString(rsRootInvalide));
      return;
    } catch (const Exception& E) {
      // The file is kept for an administrator to look at, never destroyed.
      Chaine deCote;
      if (MettreFichierDeCote(FNomFichier, deCote))
        IncidentsConfiguration::Signaler(
            Format(LoadResString(rsFichierParametresIllisible), {FNomFichier, E.Message(), deCote}));
      else
        IncidentsConfiguration::Signaler(Format(LoadResString(rsFichierParametresIllisibleGarde),
                                                {FNomFichier, E.Message(), SysErrorMessage(GetLastError())}));
      FDocument = TDocumentXml::Creer();
    }
  }
  FDocument.DefinirDeclaration(u"1.0", u"UTF-8");
  FDocument.SetElementDocument(FDocument.CreerElement(kRacine));
  FDocumentRecupere = IXMLDocument();
  if (FRecuperateur != nullptr) FRecuperateur->Charger(FDocumentRecupere);
}

bool TPersistanceParametresApplicatif::Enregistrer() {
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
    if ((!dossier.empty() && !CreerRepertoires(dossier)) || !EcrireFichierSur(FNomFichier, FDocument.EnUtf8(), true)) {
      IncidentsConfiguration::Signaler(
          Format(LoadResString(rsEnregistrementParametresImpossible), {FNomFichier, SysErrorMessage(GetLastError())}));
      return false;
    }
  } catch (const Exception& E) {
    IncidentsConfiguration::Signaler(
        Format(LoadResString(rsEnregistrementParametresImpossible), {FNomFichier, E.Message()}));
    return false;
  }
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
