#include "shell/ServiceControlManager.h"

#include <algorithm>

#include "platform/Exceptions.h"

#include "foundation/Fichier.h"
#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/Environnement.h"
#include "platform/Format.h"
#include "platform/ListeChaines.h"
#include "platform/ParcoursRepertoire.h"
#include "platform/Ressources.h"
#include "platform/UnitesSystemd.h"
#include "shell/MkRegistre.h"
#include "shell/RessourcesShell.h"
#include "shell/ServiceNTMorvane.h"

namespace {

const Chaine kCleOrdreGroupes = u"SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder";
const Chaine kExtensionUnite = u".service";

Chaine& DossierUnitesCourant() {
  static Chaine dossier = u"/etc/systemd/system/";
  return dossier;
}

TExecuteurCommande& ExecuteurCourant() {
  static TExecuteurCommande executeur;
  return executeur;
}

bool Systemctl(std::vector<Chaine> AArguments, TResultatExecution& AResultat) {
  AArguments.insert(AArguments.begin(), u"systemctl");
  if (ExecuteurCourant()) return ExecuteurCourant()(AArguments, AResultat);
  return ExecuterProgramme(AArguments, AResultat);
}

bool SystemctlReussi(std::vector<Chaine> AArguments) {
  TResultatExecution resultat;
  return Systemctl(std::move(AArguments), resultat) && resultat.CodeSortie == 0;
}

Chaine NomUnite(const Chaine& AIdentifiant) { return AIdentifiant + kExtensionUnite; }
Chaine CheminUnite(const Chaine& AIdentifiant) { return DossierUnitesCourant() + NomUnite(AIdentifiant); }

// A value on one line of the unit: systemd reads no escape there, only its
// specifiers, and a final backslash would join the next line to it.
Chaine ValeurLigneUnite(ChaineVue AValeur) {
  Chaine resultat;
  for (char16_t c : AValeur) {
    if (c < 0x20 || c == 0x7F) {
      resultat += u' ';
    } else if (c == u'%') {
      resultat += u"%%";
    } else {
      resultat += c;
    }
  }
  while (!resultat.empty() && (resultat.back() == u'\\' || resultat.back() == u' ')) resultat.pop_back();
  return resultat;
}

Chaine LireValeurLigneUnite(ChaineVue AValeur) {
  Chaine resultat;
  for (size_t i = 0; i < AValeur.size(); ++i) {
    resultat += AValeur[i];
    if (AValeur[i] == u'%' && i + 1 < AValeur.size() && AValeur[i + 1] == u'%') ++i;
  }
  return resultat;
}

bool FichierExiste(const Chaine& AChemin) { return TFile::Exists(AChemin); }

void AjouterGroupeALOrdreDesGroupes(const Chaine& AGroupe) {
  MkRegistre::TRegistre registre(kCleOrdreGroupes);
  TStringList groupes;
  registre.LireMachineClefMultiStr(u"List", groupes, MkRegistre::TypeRegistreAlternatif::RA_Registre64);
  if (registre.WasError() || groupes.IndexOf(AGroupe) >= 0) return;
  groupes.Add(AGroupe);
  registre.EcrireMachineClefMultiStr(u"List", groupes, MkRegistre::TypeRegistreAlternatif::RA_Registre64);
}

const TResourceString* MessageEtat(uint32_t AEtat) {
  switch (AEtat) {
    case 0: return &rsServiceSupprime;
    case SERVICE_STOPPED: return &rsServiceArrete;
    case SERVICE_START_PENDING: return &rsServiceEnDemarrage;
    case SERVICE_STOP_PENDING: return &rsServiceEnArret;
    case SERVICE_RUNNING: return &rsServiceLance;
    case SERVICE_CONTINUE_PENDING: return &rsServiceEnRedemarrage;
    case SERVICE_PAUSE_PENDING: return &rsServiceVaEtreSuspendu;
    case SERVICE_PAUSED: return &rsServiceSuspendu;
    default: return nullptr;
  }
}

}  // namespace

const TEntreeService* TListeServices::Service(int32_t ANumero) const {
  if (ANumero < 1 || ANumero > NombreServices()) return nullptr;
  return &FServices[static_cast<size_t>(ANumero - 1)];
}

bool TListeServices::Charger() {
  FServices.clear();
  std::vector<TEntreeRepertoire> entrees;
  if (!ListerRepertoire(DossierUnitesCourant(), u"*.service", entrees)) return false;
  for (const TEntreeRepertoire& entreeRepertoire : entrees) {
    const Chaine& nom = entreeRepertoire.Nom;
    if (entreeRepertoire.EstRepertoire || nom.size() <= kExtensionUnite.size() || !nom.ends_with(kExtensionUnite)) continue;
    TStringList lignes;
    try {
      lignes.LoadFromFile(DossierUnitesCourant() + nom, TEncoding::UTF8());
    } catch (const Exception&) {
      // A unit that cannot be read is no service of ours to show.
      continue;
    }
    TEntreeService entree;
    entree.Identifiant = nom.substr(0, nom.size() - kExtensionUnite.size());
    for (int32_t i = 0; i < lignes.Count(); ++i) {
      const Chaine& ligne = lignes[i];
      if (ligne.starts_with(u"Description=")) entree.Titre = LireValeurLigneUnite(ChaineVue(ligne).substr(12));
      if (ligne.starts_with(u"ExecStart=")) entree.LigneDeCommande = ligne.substr(10);
    }
    FServices.push_back(std::move(entree));
  }
  return true;
}

Chaine TServiceControlManager::QuoterPourExecStart(ChaineVue AArgument) {
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  Chaine resultat = u"\"";
  for (char16_t c : AArgument) {
    switch (c) {
      case u'\\': resultat += u"\\\\"; break;
      case u'"': resultat += u"\\\""; break;
      case u'%': resultat += u"%%"; break;
      case u'$': resultat += u"$$"; break;
      case u'\n': resultat += u"\\n"; break;
      case u'\t': resultat += u"\\t"; break;
      case u'\r': resultat += u"\\r"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          resultat += u"\\x";
          resultat += kHex[c >> 4];
          resultat += kHex[c & 0xF];
        } else {
          resultat += c;
        }
    }
  }
  resultat += u'"';
  return resultat;
}

bool TServiceControlManager::IdentifiantValide(ChaineVue AIdentifiant) {
  if (AIdentifiant.empty() || AIdentifiant.size() > 200 || AIdentifiant[0] == u'.') return false;
  return std::all_of(AIdentifiant.begin(), AIdentifiant.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u':' ||
           c == u'_' || c == u'.' || c == u'@' || c == u'-';
  });
}

Chaine TServiceControlManager::TexteUnite(const TServiceNTMorvane& AService, const Chaine& AProgramme) {
  Chaine commande = QuoterPourExecStart(AProgramme);
  for (const Chaine& parametre : AService.FParametresLigneDeCommande) commande += u" " + QuoterPourExecStart(parametre);
  commande += u" " + QuoterPourExecStart(u"-svc");
  Chaine texte;
  if (!AService.FDescription.empty()) texte += u"# " + ValeurLigneUnite(AService.FDescription) + u"\n";
  texte += u"[Unit]\n";
  texte += u"Description=" + ValeurLigneUnite(kPrefixeTitreService + AService.Titre()) + u"\n";
  // Failures are restarted for ever, as the last restart action repeats.
  texte += u"StartLimitIntervalSec=0\n";
  texte += u"\n[Service]\n";
  texte += u"Type=simple\n";
  texte += u"ExecStart=" + commande + u"\n";
  texte += u"Restart=on-failure\n";
  texte += u"RestartSec=60\n";
  // The stop waits up to a minute (the publication setting's default) for
  // the queued web inputs to reach the main server: systemd must not kill
  // the program before it gives up on them and journals them.
  texte += u"TimeoutStopSec=90\n";
  texte += u"\n[Install]\n";
  texte += u"WantedBy=multi-user.target\n";
  return texte;
}

bool TServiceControlManager::InstallerServiceNT(const TServiceNTMorvane& AService) {
  if (AService.EstLance()) return false;
  if (!IdentifiantValide(AService.Identifiant())) return false;
  const Chaine programme = CheminExecutable();
  // The program's own path is not read for variables by systemd, so a "$"
  // could not be written there safely.
  if (programme.empty() || programme[0] != u'/' || programme.find(u'$') != Chaine::npos) return false;
  const std::string texte = VersUtf8(TexteUnite(AService, programme));
  if (!EcrireFichierUnite(CheminUnite(AService.Identifiant()), std::vector<uint8_t>(texte.begin(), texte.end())))
    return false;
  if (!AService.NomGroupe().empty()) AjouterGroupeALOrdreDesGroupes(AService.NomGroupe());
  return SystemctlReussi({u"daemon-reload"}) && SystemctlReussi({u"enable", NomUnite(AService.Identifiant())});
}

bool TServiceControlManager::DesinstallerServiceNT(const TServiceNTMorvane& AService) {
  return DesinstallerServiceNT(AService.Identifiant());
}

bool TServiceControlManager::DesinstallerServiceNT(const Chaine& AIdentifiant) {
  if (!IdentifiantValide(AIdentifiant) || !FichierExiste(CheminUnite(AIdentifiant))) return false;
  SystemctlReussi({u"disable", NomUnite(AIdentifiant)});
  if (!TFile::Delete(CheminUnite(AIdentifiant))) return false;
  SystemctlReussi({u"daemon-reload"});
  return true;
}

bool TServiceControlManager::IlExisteUnServiceMorvane() {
  TListeServices liste;
  liste.Charger();
  for (int32_t i = 1; i <= liste.NombreServices(); ++i) {
    if (liste.Service(i)->Titre.starts_with(kPrefixeTitreService)) return true;
  }
  return false;
}

bool TServiceControlManager::IlExisteUnServiceMorvane(const Chaine& ACritereTitre, const Chaine& AFichierExe) {
  TStringList idents;
  TStringList titres;
  return ChercherServicesMorvane(idents, titres, AFichierExe, ACritereTitre);
}

bool TServiceControlManager::ChercherServicesMorvane(TStringList& AIdentsSvc, TStringList& ATitresSvc,
                                                     const Chaine& AFichierExe, const Chaine& ACritereTitre) {
  TListeServices liste;
  liste.Charger();
  bool trouve = false;
  const Chaine fichier = LowerCase(AFichierExe);
  const Chaine fichierQuote = LowerCase(QuoterPourExecStart(AFichierExe));
  for (int32_t i = 1; i <= liste.NombreServices(); ++i) {
    const TEntreeService& service = *liste.Service(i);
    if (!service.Titre.starts_with(kPrefixeTitreService)) continue;
    if (!ACritereTitre.empty() && service.Titre.find(ACritereTitre) == Chaine::npos) continue;
    if (!AFichierExe.empty()) {
      const Chaine commande = LowerCase(service.LigneDeCommande);
      if (!commande.starts_with(fichier) && !commande.starts_with(fichierQuote)) continue;
    }
    AIdentsSvc.Add(service.Identifiant);
    ATitresSvc.Add(service.Titre);
    trouve = true;
  }
  return trouve;
}

bool TServiceControlManager::DesinstallerServicesMorvane(const Chaine& ACritereTitre, Chaine& ARapport) {
  ARapport.clear();
  TStringList idents;
  TStringList titres;
  if (!ChercherServicesMorvane(idents, titres, Chaine(), ACritereTitre)) return false;
  for (int32_t i = 0; i < idents.Count(); ++i) {
    DesinstallerServiceNT(idents[i]);
    // systemctl answers once the manager has done the work: the state read
    // now is the state after the removal.
    const TResourceString* message = MessageEtat(EtatDuServiceNT(idents[i]));
    if (!message) continue;
    if (!ARapport.empty()) ARapport += u"\r\n";
    ARapport += Format(LoadResString(*message), {titres[i]});
  }
  return true;
}

bool TServiceControlManager::ServiceNTEstInstalle(const TServiceNTMorvane& AService) {
  return EtatDuServiceNT(AService) != 0;
}

bool TServiceControlManager::ServiceNTEstInstalle(const Chaine& AIdentifiant) {
  return EtatDuServiceNT(AIdentifiant) != 0;
}

uint32_t TServiceControlManager::EtatDuServiceNT(const TServiceNTMorvane& AService) {
  return EtatDuServiceNT(AService.Identifiant());
}

uint32_t TServiceControlManager::EtatDuServiceNT(const Chaine& AIdentifiant) {
  if (!IdentifiantValide(AIdentifiant) || !FichierExiste(CheminUnite(AIdentifiant))) return 0;
  TResultatExecution resultat;
  if (!Systemctl({u"show", u"--property=ActiveState", u"--value", NomUnite(AIdentifiant)}, resultat) ||
      resultat.CodeSortie != 0)
    return 0;
  const Chaine etat = Trim(DepuisUtf8(resultat.Sortie));
  if (etat == u"active" || etat == u"reloading") return SERVICE_RUNNING;
  if (etat == u"activating") return SERVICE_START_PENDING;
  if (etat == u"deactivating") return SERVICE_STOP_PENDING;
  if (etat == u"inactive" || etat == u"failed" || etat == u"maintenance") return SERVICE_STOPPED;
  return 0;
}

bool TServiceControlManager::StopperServiceNT(const Chaine& AIdentifiant) {
  if (!IdentifiantValide(AIdentifiant) || !FichierExiste(CheminUnite(AIdentifiant))) return false;
  return SystemctlReussi({u"stop", u"--no-block", NomUnite(AIdentifiant)});
}

const Chaine& TServiceControlManager::DossierUnites() { return DossierUnitesCourant(); }

void TServiceControlManager::DefinirDossierUnites(const Chaine& ADossier) {
  DossierUnitesCourant() = ADossier;
  if (!ADossier.empty() && ADossier.back() != u'/') DossierUnitesCourant() += u'/';
}

void TServiceControlManager::DefinirExecuteur(TExecuteurCommande AExecuteur) {
  ExecuteurCourant() = std::move(AExecuteur);
}
