#include "shell/ParametresServeurHttp.h"

#include "foundation/XMLUtils.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "shell/IncidentsConfiguration.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TParametresServiceNTServeurHttp, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TParametresServiceWebAdmin, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TParametresConnexionClientRiche, TObjetInterfacable, nullptr)

namespace {

// The group's element in the parameter file itself; nil when missing.
IDOMElement Groupe(IPersistanceParametresApplicatif& APersistance, const Chaine& ABalise) {
  IDOMElement racine;
  APersistance.Racine(racine);
  if (!racine) return IDOMElement();
  for (const IDOMNode& enfant : racine.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ABalise) return enfant;
  return IDOMElement();
}

// The text of the child ANom; empty when missing.
Chaine Valeur(const IDOMElement& AGroupe, const Chaine& ANom, bool* AExiste = nullptr) {
  for (const IDOMNode& enfant : AGroupe.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ANom) {
      if (AExiste != nullptr) *AExiste = true;
      return enfant.Texte();
    }
  if (AExiste != nullptr) *AExiste = false;
  return Chaine();
}

// A new, emptied group element, format 1.
IDOMElement NouveauGroupe(IPersistanceParametresApplicatif& APersistance, const Chaine& ABalise) {
  IDOMElement groupe;
  APersistance.NoeudAEcrire(ABalise, 1, groupe, true);
  return groupe;
}

void AjouterValeur(const IDOMElement& AGroupe, const Chaine& ANom, const Chaine& AValeur) {
  IDOMNode noeud;
  TXMLFormateur::AjouterElement(AGroupe, ANom, noeud, -1, AValeur);
}

const Chaine kServiceNT = u"PARAMETRESSERVICENT";
const Chaine kWebAdmin = u"PARAMETRESSERVICEWEBADMIN";
const Chaine kClientRiche = u"PARAMETRESCONNEXIONCLIENTRICHE";

}  // namespace

// ------------------------------------------------------------ PARAMETRESSERVICENT

TParametresServiceNTServeurHttp::TParametresServiceNTServeurHttp(
    const IPtr<IPersistanceParametresApplicatif>& APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {
  FMotDePasse.SetMotDePasse(u"");
  Lire();
}

bool TParametresServiceNTServeurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TParametresServiceNTServeurHttp, IGestionParametresServiceNT>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TParametresServiceNTServeurHttp::Lire() {
  if (FPersistance == nullptr) return;
  const IDOMElement groupe = Groupe(*FPersistance, kServiceNT);
  if (!groupe) return;
  FAdresseIPServeur = Valeur(groupe, u"ADRESSEIPSERVEUR");
  FPortTCPServeur = Valeur(groupe, u"PORTTCPSERVEUR");
  bool existe = false;
  const Chaine hexa = Valeur(groupe, u"MOTDEPASSE", &existe);
  // A lost or damaged password must not keep the server from starting: the
  // administrator enters it again. Its text is never reported.
  try {
    FMotDePasse.DepuisHexa(hexa);
  } catch (const EConvertError&) {
    IncidentsConfiguration::Signaler(
        Format(LoadResString(existe ? rsMotDePasseServiceIllisible : rsMotDePasseServiceAbsent), {kServiceNT}));
  }
}

void TParametresServiceNTServeurHttp::Ecrire() {
  if (FPersistance == nullptr) return;
  const IDOMElement groupe = NouveauGroupe(*FPersistance, kServiceNT);
  AjouterValeur(groupe, u"ADRESSEIPSERVEUR", FAdresseIPServeur);
  AjouterValeur(groupe, u"PORTTCPSERVEUR", FPortTCPServeur);
  AjouterValeur(groupe, u"MOTDEPASSE", FMotDePasse.EnHexa());
  FPersistance->Enregistrer();
}

void TParametresServiceNTServeurHttp::SetAdresseIPServeur(const Chaine& AValeur) {
  FAdresseIPServeur = AValeur;
  Ecrire();
}

void TParametresServiceNTServeurHttp::SetPortTCPServeur(const Chaine& AValeur) {
  FPortTCPServeur = AValeur;
  Ecrire();
}

void TParametresServiceNTServeurHttp::SetMotDePasse(const TypeMotDePasseCrypte& AValeur) {
  FMotDePasse = AValeur;
  Ecrire();
}

// ------------------------------------------------------ PARAMETRESSERVICEWEBADMIN

TParametresServiceWebAdmin::TParametresServiceWebAdmin(const IPtr<IPersistanceParametresApplicatif>& APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {
  Lire();
}

bool TParametresServiceWebAdmin::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TParametresServiceWebAdmin, IGestionParametresServiceWebAdmin>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TParametresServiceWebAdmin::Lire() {
  if (FPersistance == nullptr) return;
  const IDOMElement groupe = Groupe(*FPersistance, kWebAdmin);
  if (!groupe) return;
  FAdministrable = StrToIntDef(Valeur(groupe, u"ADMINISTRABLE"), 0) != 0;
  FPortTCP = Valeur(groupe, u"PORTTCP");
  const Chaine adresse = Trim(Valeur(groupe, u"ADRESSE"));
  if (!adresse.empty()) FAdresse = adresse;
}

void TParametresServiceWebAdmin::Ecrire() {
  if (FPersistance == nullptr) return;
  const IDOMElement groupe = NouveauGroupe(*FPersistance, kWebAdmin);
  if (FAdministrable) AjouterValeur(groupe, u"ADMINISTRABLE", u"1");
  AjouterValeur(groupe, u"PORTTCP", FPortTCP);
  if (FAdresse != cAdresseParDefaut) AjouterValeur(groupe, u"ADRESSE", FAdresse);
  FPersistance->Enregistrer();
}

void TParametresServiceWebAdmin::SetPortTCP(const Chaine& AValeur) {
  FPortTCP = AValeur;
  Ecrire();
}

void TParametresServiceWebAdmin::SetAdministrable(bool AValeur) {
  FAdministrable = AValeur;
  Ecrire();
}

void TParametresServiceWebAdmin::SetAdresse(const Chaine& AValeur) {
  FAdresse = Trim(AValeur).empty() ? Chaine(cAdresseParDefaut) : Trim(AValeur);
  Ecrire();
}

// ------------------------------------------------ PARAMETRESCONNEXIONCLIENTRICHE

TParametresConnexionClientRiche::TParametresConnexionClientRiche(
    const IPtr<IPersistanceParametresApplicatif>& APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {
  Lire();
}

bool TParametresConnexionClientRiche::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TParametresConnexionClientRiche, IParametresConnexionClientRiche>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TParametresConnexionClientRiche::Lire() {
  if (FPersistance == nullptr) return;
  const IDOMElement groupe = Groupe(*FPersistance, kClientRiche);
  if (!groupe) return;
  FDesignation = Valeur(groupe, u"DESIGNATION");
  FAdresseExterne = Valeur(groupe, u"ADRESSEEXTERNE");
  FPortExterne = Valeur(groupe, u"PORTEXTERNE");
}

void TParametresConnexionClientRiche::Ecrire() {
  if (FPersistance == nullptr) return;
  const IDOMElement groupe = NouveauGroupe(*FPersistance, kClientRiche);
  AjouterValeur(groupe, u"DESIGNATION", FDesignation);
  AjouterValeur(groupe, u"ADRESSEEXTERNE", FAdresseExterne);
  AjouterValeur(groupe, u"PORTEXTERNE", FPortExterne);
  FPersistance->Enregistrer();
}

void TParametresConnexionClientRiche::SetDesignation(const Chaine& AValeur) {
  FDesignation = AValeur;
  Ecrire();
}

void TParametresConnexionClientRiche::SetAdresseExterne(const Chaine& AValeur) {
  FAdresseExterne = AValeur;
  Ecrire();
}

void TParametresConnexionClientRiche::SetPortExterne(const Chaine& AValeur) {
  FPortExterne = AValeur;
  Ecrire();
}

// ------------------------------------------------------ PARAMETRESTRANSFERTLOGHIER

Chaine LireRacineTransfertsLogHier(IPersistanceParametresApplicatif* APersistance) {
  if (APersistance == nullptr) return Chaine();
  const IDOMElement groupe = Groupe(*APersistance, u"PARAMETRESTRANSFERTLOGHIER");
  return groupe ? Trim(Valeur(groupe, u"RACINE")) : Chaine();
}
